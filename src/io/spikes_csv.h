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
// and one row per spike, trials numbered from 1, in trial then time order. Spikes drawn
// from the response to a stimulus in time name it (its text, timeStimulusText) in a
// "# Stimulus=" line after the settings.
QByteArray spikesCsv(const ModelParameters& p, const RecordingSettings& r,
                     const std::vector<std::vector<double>>& trials, const QString& programAndVersion,
                     const QDateTime& when, const QString& timeStimulus = {});

// The same file in parts, for one written as its trials are drawn: the lines before the
// rows, then trial k's rows (k from 1), each row starting with prefix.
QByteArray spikesCsvHeader(const ModelParameters& p, const RecordingSettings& r, const QString& programAndVersion,
                           const QDateTime& when, const QString& timeStimulus = {});
QByteArray spikeTrialRows(const QByteArray& prefix, std::uint64_t k, const std::vector<double>& trial);
// The prefix of a sweep's rows of one run.
QByteArray sweepRowPrefix(std::int64_t run, const std::vector<double>& values);

// The sweep's long table: "run,<varied keys>,trial,time_ms" rows (see sweepHeader).
inline const QString SweepSpikeColumns = QStringLiteral("trial,time_ms");
QByteArray sweepSpikeRows(std::int64_t run, const std::vector<double>& values,
                          const std::vector<std::vector<double>>& trials);

} // namespace mirelto
