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
// --tuning, --map-spot and --map-spacing need --map, --with-spikes, --window and --measure
// need either, and --measure is for curves without spikes. Throws UsageError.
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

// Computes every tuning curve and the map for the run's parameters (as the window holds
// them once computed), each on a fresh model, and returns the files' contents in the order
// given. recording gives the seed, time unit and refractory period of --with-spikes.
// Throws ModelError when a computation fails.
std::vector<TuningFile> computeTuningFiles(const TuningOptions& t, const ModelParameters& run,
                                           const RecordingSettings& recording, const QString& programAndVersion,
                                           const QDateTime& when);

} // namespace mirelto::batch
