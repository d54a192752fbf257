#pragma once
// Recorded spike trains as CSV: RFC 4180, UTF-8, numbers with a full stop in the shortest
// form that reads back to the same double, as every results file of the program.
#include "core/params/parameters.h"
#include "core/spikes/recording.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace mirelto {

// "# Seed=", "# Trials=", "# TimeUnitMs=", "# RefractoryMs=" lines.
QByteArray recordingCommentLines(const RecordingSettings& r);

// Program and date lines, the parameters, the recording's settings, then "trial,time_ms"
// and one row per spike, trials numbered from 1, in trial then time order.
QByteArray spikesCsv(const ModelParameters& p, const RecordingSettings& r,
                     const std::vector<std::vector<double>>& trials, const QString& programAndVersion,
                     const QDateTime& when);

// The sweep's long table: "run,<varied keys>,trial,time_ms" rows (see sweepHeader).
inline const QString SweepSpikeColumns = QStringLiteral("trial,time_ms");
QByteArray sweepSpikeRows(std::int64_t run, const std::vector<double>& values,
                          const std::vector<std::vector<double>>& trials);

} // namespace mirelto
