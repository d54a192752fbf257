/*
 * Writes a response trace as one CSV text, built in memory: comment lines first, with the
 * harmonics among them when there are some, then one row per sample of the trace.
 */
#include "io/run/response_csv.h"

#include "io/results_csv.h"

#include <cmath>

namespace mirelto {

QByteArray responseCsv(const ModelParameters& p, const QString& stimulusText, const ResponseTrace& trace,
                       const Harmonics* harmonics, const QString& programAndVersion, const QDateTime& when)
{
    const QByteArray eol = QByteArrayLiteral("\r\n");
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(p);
    out += commentLine(QStringLiteral("stimulus"), stimulusText);
    out += commentLine(QStringLiteral("transient_end_ms"), shortestReal(trace.transientEndMs));
    if (harmonics) {
        // This order is the order of the lines in the file.
        const std::pair<const char*, double> values[] = {
            {"F0", harmonics->F0},         {"F1", harmonics->F1},         {"F1_phase_deg", harmonics->F1PhaseDeg},
            {"F2", harmonics->F2},         {"F2_phase_deg", harmonics->F2PhaseDeg},
            {"F1_over_F0", harmonics->F1OverF0}};
        // Values that are not finite are picked out before shortestReal is called: NaN gives nan,
        // negative infinity gives -inf.
        for (const auto& [key, value] : values)
            out += commentLine(QLatin1String(key), std::isnan(value)   ? QStringLiteral("nan")
                                                   : std::isinf(value) ? QString::fromLatin1(value > 0 ? "inf" : "-inf")
                                                                       : shortestReal(value));
    }
    out += QByteArrayLiteral("time_ms,rate") + eol;
    // The number of rates sets the number of rows, so timeMs must be at least as long as rate.
    for (std::size_t j = 0; j < trace.rate.size(); ++j)
        out += shortestReal(trace.timeMs[j]).toLatin1() + ',' + shortestReal(trace.rate[j]).toLatin1() + eol;
    return out;
}

} // namespace mirelto
