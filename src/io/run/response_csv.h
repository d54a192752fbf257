#pragma once
// The response over time as CSV: the results header, the parameters and the stimulus as
// comments, for a stimulus that repeats its harmonics as comments too, then
// "time_ms,rate" rows (numbers as every results file writes them).
#include "core/params/parameters.h"
#include "core/time/response_trace.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace mirelto {

// harmonics may be null (a stimulus that does not repeat, or no whole cycle).
QByteArray responseCsv(const ModelParameters& p, const QString& stimulusText, const ResponseTrace& trace,
                       const Harmonics* harmonics, const QString& programAndVersion, const QDateTime& when);

} // namespace mirelto
