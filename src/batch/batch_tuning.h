#pragma once
// mirelto-batch's tuning curves and field map: the options that ask for them and the
// files they write, computed by the same model functions the window runs.
#include "core/experiment/field_map.h"
#include "core/spikes/recording.h"
#include "core/experiment/tuning_run.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mirelto::batch {

struct TuningOutput {
    TuningSweep sweep;
    QString path;
};

struct TuningOptions {
    std::vector<TuningOutput> tunings; // --tuning KIND:FROM:TO:POINTS[:log]=FILE, in order
    TuningSettings settings;           // --pixels-per-degree, --position-angle
    std::optional<int> withSpikes;     // --with-spikes N: trials per point
    QString map;                       // --map FILE
    MapSettings mapSettings;           // --map-spot, --map-spacing
    bool fit = false;                  // --fit
    LabMeasurement measurement;        // --window, --measure (the time unit is --time-unit-ms)
    QStringList given;                 // the options of this kind given, each once

    bool wanted() const { return !tunings.empty() || !map.isEmpty(); }
    QStringList outputs() const;
};

// The option names this file reads; all take a value.
const QStringList& tuningOptionNames();
// Reads one of them into t. Throws UsageError naming the option for a malformed value,
// a number out of its range, or an option given twice (--tuning may repeat).
void parseTuningOption(const QString& name, const QString& value, TuningOptions& t);
// Whether the options given fit together: --pixels-per-degree and --position-angle need a
// --tuning (the pixels per degree also serve the map's fit), --map-spot and --map-spacing
// need --map, --with-spikes, --window, --measure and --fit need either, and --measure is
// for curves without spikes. Throws UsageError.
void checkTuningOptions(const TuningOptions& t);

struct TuningFile {
    QString path;
    QByteArray bytes;
};

// Checks every tuning's range against the run's computed parameters (the radius of a
// grating, the highest frequency the picture shows) and the map's grid against the field's
// radius, and the window against the cell's PSTH (times in units of timeUnitMs), before
// anything else is computed: UsageError naming the option and the range.
// maximalDelay (model time units) refuses a stimulus in time too short for a whole cycle.
void checkTuningRanges(const TuningOptions& t, const ModelParameters& run, double timeUnitMs, double maximalDelay = 0);

// --with-spikes as the recording's settings with its trials; none for the exact rate.
std::optional<RecordingSettings> tuningSpikes(const TuningOptions& t, const RecordingSettings& recording);

// --window and --measure with the recording's time unit.
LabMeasurement tuningMeasurement(const TuningOptions& t, const RecordingSettings& recording);

struct TuningResults {
    std::vector<TuningRun> tunings; // in the order given
    std::optional<FieldMap> map;
};

// Computes every tuning curve and the map for the run's parameters (as the window holds
// them once computed), each on a fresh model, so that nothing of earlier runs carries
// over. Throws ModelError when a computation fails (a range the run's field refuses too).
TuningResults computeTunings(const TuningOptions& t, const ModelParameters& run, const RecordingSettings& recording);

// Computes every tuning curve and the map for the run's parameters (as the window holds
// them once computed), each on a fresh model, and returns the files' contents in the order
// given, each with its fit's lines when t.fit. recording gives the seed, time unit and refractory period of --with-spikes.
// Throws ModelError when a computation fails.
std::vector<TuningFile> computeTuningFiles(const TuningOptions& t, const ModelParameters& run,
                                           const RecordingSettings& recording, const QString& programAndVersion,
                                           const QDateTime& when);

// A sweep's tables of the tuning curves and the map, one per output in the order of
// t.outputs(): the header of each (the program, the fixed parameters, what every run
// shares, then "run,<keys>,<the lone file's columns>"), and one run's rows, each the lone
// file's row after prefix.
std::vector<QByteArray> sweepTuningHeaders(const TuningOptions& t, const ModelParameters& base, const QStringList& keys,
                                           const RecordingSettings& recording, const QString& programAndVersion);
std::vector<QByteArray> sweepTuningRows(const TuningResults& results, const QByteArray& prefix);

} // namespace mirelto::batch
