#pragma once
// The command line of mirelto-batch: what to compute and where to write it.
#include "batch_tuning.h"
#include "usage_error.h"
#include "io/export.h"
#include "io/run/run_input.h"
#include "core/params/parameter_keys.h"
#include "core/spikes/recording.h"
#include "core/noise/white_noise.h"
#include "core/time/time_stimulus.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace mirelto::batch {

inline constexpr std::int64_t MaximumRuns = 10'000'000;

struct Variation {
    const ParameterKey* key = nullptr;
    std::vector<double> values; // count values from start to stop, the last exactly stop
};

enum class PictureKind { Field, Stimulus, Psth, Experiment };

struct PictureOutput {
    PictureKind kind;
    PictureFormat format;
    QString path;
};

struct Options {
    enum class Command { Run, Sweep, Help, Version } command = Command::Help;
    QString params;
    std::vector<Setting> settings;
    std::vector<Variation> variations;
    QString psth, experiment, summary;
    std::vector<PictureOutput> pictures;
    // The recording: spike trains (run and sweep) and their clicks (run) drawn from the PSTH.
    QString spikes, sound;
    RecordingSettings recording;
    // Tuning curves and the field map (run).
    TuningOptions tuning;
    // The response over time to a stimulus of its own (run): --stimulus as typed, parsed.
    QString stimulusText, response;
    TimeStimulus stimulus;
    double durationMs = TimeStimulus::Unset, stepMs = TimeStimulus::Unset;
    // Reverse correlation (run): --stimulus noise:... with --sta, --noise-frames and --lags.
    bool noise = false;
    NoiseStimulus noiseStimulus;
    QString sta, noiseFrames, nonlinearity;
    int lags = 2;
    std::int64_t shardIndex = 1, shardCount = 1; // --shard K/N
    bool header = true;
    int jobs = 0; // 0: one per core

    // The number of runs of the whole sweep (all shards); 1 for run.
    std::int64_t runCount() const;
};

// Reads the arguments after the program name. Throws UsageError with a message that
// names the offending argument.
Options parseArguments(const QStringList& args);

// count values evenly spaced from start to stop, both included (count 1: start, which
// must then equal stop). Throws UsageError for a count below 1.
std::vector<double> evenlySpaced(double start, double stop, std::int64_t count);

QString usageText();
// The --tuning option's description in the help, built from the registered kinds and
// wrapped as the rest of the help.
QString tuningKindsHelp();

} // namespace mirelto::batch
