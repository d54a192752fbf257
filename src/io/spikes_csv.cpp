/*
 * Lays out recorded spike trains as CSV bytes, for a single recording or for the runs of a sweep.
 * Both ways end in spikeTrialRows, which writes one trial; spikeRows numbers the trials and joins
 * their rows behind a prefix, empty for a single recording and made by sweepRowPrefix for a run. A
 * caller that writes trial by trial has to put the header first and number its trials itself.
 */
#include "spikes_csv.h"

#include "results_csv.h"

namespace mirelto {

namespace {

const QByteArray Eol = QByteArrayLiteral("\r\n");

QByteArray spikeRows(const QByteArray& prefix, const std::vector<std::vector<double>>& trials)
{
    QByteArray out;
    // k counts from 0 here, while the number written counts from 1.
    for (std::size_t k = 0; k < trials.size(); ++k)
        out += spikeTrialRows(prefix, k + 1, trials[k]);
    return out;
}

} // namespace

QByteArray spikeTrialRows(const QByteArray& prefix, std::uint64_t k, const std::vector<double>& trial)
{
    QByteArray out;
    // The prefix has to be empty or end in a comma, since none is put between it and the trial
    // number: "3,0.5," with trial 2 and a spike at 12.5 gives 3,0.5,2,12.5. A trial without spikes
    // leaves no row.
    const QByteArray start = prefix + QByteArray::number(static_cast<qulonglong>(k)) + ',';
    for (double t : trial)
        out += start + shortestReal(t).toLatin1() + Eol;
    return out;
}

QByteArray spikesCsvHeader(const ModelParameters& p, const RecordingSettings& r, const QString& programAndVersion,
                           const QDateTime& when, const QString& timeStimulus)
{
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(p);
    out += recordingCommentLines(r);
    if (!timeStimulus.isEmpty())
        out += "# Stimulus=" + timeStimulus.toUtf8() + Eol;
    return out + SweepSpikeColumns.toLatin1() + Eol;
}

QByteArray sweepRowPrefix(std::int64_t run, const std::vector<double>& values)
{
    QByteArray prefix = QByteArray::number(static_cast<qlonglong>(run)) + ',';
    for (double v : values)
        prefix += shortestReal(v).toLatin1() + ',';
    return prefix;
}

QByteArray recordingCommentLines(const RecordingSettings& r)
{
    return commentLine(QStringLiteral("Seed"), QString::number(r.seed)) +
           commentLine(QStringLiteral("Trials"), QString::number(r.trials)) +
           commentLine(QStringLiteral("TimeUnitMs"), shortestReal(r.spikes.timeUnitMs)) +
           commentLine(QStringLiteral("RefractoryMs"), shortestReal(r.spikes.refractoryMs));
}

QByteArray spikesCsv(const ModelParameters& p, const RecordingSettings& r,
                     const std::vector<std::vector<double>>& trials, const QString& programAndVersion,
                     const QDateTime& when, const QString& timeStimulus)
{
    return spikesCsvHeader(p, r, programAndVersion, when, timeStimulus) + spikeRows({}, trials);
}

QByteArray sweepSpikeRows(std::int64_t run, const std::vector<double>& values,
                          const std::vector<std::vector<double>>& trials)
{
    return spikeRows(sweepRowPrefix(run, values), trials);
}

} // namespace mirelto
