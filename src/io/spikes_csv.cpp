/*
 * Turns recorded spike trains into CSV text in memory, either as a complete file with comment
 * lines and a header or as bare rows for a sweep's longer table. Both forms share one row builder,
 * which puts a ready-made prefix before the trial number and spike time.
 */
#include "spikes_csv.h"

#include "results_csv.h"

namespace mirelto {

namespace {

const QByteArray Eol = QByteArrayLiteral("\r\n");

QByteArray spikeRows(const QByteArray& prefix, const std::vector<std::vector<double>>& trials)
{
    QByteArray out;
    // A trial without spikes gives no row but still uses up its number, so a gap in the trial
    // column marks a silent trial.
    for (std::size_t k = 0; k < trials.size(); ++k) {
        const QByteArray trial = prefix + QByteArray::number(static_cast<qulonglong>(k + 1)) + ',';
        for (double t : trials[k])
            out += trial + shortestReal(t).toLatin1() + Eol;
    }
    return out;
}

} // namespace

QByteArray recordingCommentLines(const RecordingSettings& r)
{
    return commentLine(QStringLiteral("Seed"), QString::number(r.seed)) +
           commentLine(QStringLiteral("Trials"), QString::number(r.trials)) +
           commentLine(QStringLiteral("TimeUnitMs"), shortestReal(r.spikes.timeUnitMs)) +
           commentLine(QStringLiteral("RefractoryMs"), shortestReal(r.spikes.refractoryMs));
}

QByteArray spikesCsv(const ModelParameters& p, const RecordingSettings& r,
                     const std::vector<std::vector<double>>& trials, const QString& programAndVersion,
                     const QDateTime& when)
{
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(p);
    out += recordingCommentLines(r);
    out += SweepSpikeColumns.toLatin1() + Eol;
    return out + spikeRows({}, trials);
}

QByteArray sweepSpikeRows(std::int64_t run, const std::vector<double>& values,
                          const std::vector<std::vector<double>>& trials)
{
    QByteArray prefix = QByteArray::number(static_cast<qlonglong>(run)) + ',';
    // Run 7 with the values 0.5 and 1.5 gives the prefix "7,0.5,1.5,", which every row of that run
    // repeats.
    for (double v : values)
        prefix += shortestReal(v).toLatin1() + ',';
    return spikeRows(prefix, trials);
}

} // namespace mirelto
