#pragma once
// The runs of mirelto-batch: the model computed as the window computes it, one run or a
// sweep over many threads.
#include "batch_options.h"
#include "io/run/run_input.h"
#include "core/chain/neuron_model.h"
#include "core/chain/simulation.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mirelto::batch {

struct RunOutcome {
    std::vector<double> values;      // the varied values
    std::optional<QString> error;    // set when the run failed
    bool covered = true;
    ModelParameters params;          // as computed (field radius included)
    std::vector<double> psth;        // when asked for
    std::optional<ExperimentResult> experiment;
    std::vector<QByteArray> tuningRows; // per output of SweepPlan::tuning, its rows of this run
};

struct SweepPlan {
    ModelParameters loaded;
    std::vector<Setting> settings;
    std::vector<Variation> variations;
    bool psth = false, experiment = false;
    // The tuning curves and the map, each run computing them as a lone run does, with the
    // recording's seed, time unit and refractory period for --with-spikes.
    TuningOptions tuning;
    RecordingSettings recording;
    std::int64_t shardIndex = 1, shardCount = 1;
    int jobs = 1;
};

// The values of run `index` (0-based): the first variation varies slowest.
std::vector<double> sweepValues(const std::vector<Variation>& variations, std::int64_t index);
// The number of runs of the plan's shard.
std::int64_t shardRunCount(const SweepPlan& plan);

// What one thread of a sweep holds at most: its model's maps and caches (about 30 MB)
// and the outcomes it runs ahead of the writer.
constexpr std::int64_t SweepThreadBytes = std::int64_t(40) << 20;
// A thread that also computes tuning curves or a map holds a second model while it does.
constexpr std::int64_t SweepTuningThreadBytes = 2 * SweepThreadBytes;
// The memory this process may still take: the system's available memory, less where a
// control group's limit is nearer; nullopt when neither can be read.
std::optional<std::int64_t> availableMemoryBytes();
// The most threads a sweep may run with `available` bytes, each holding threadBytes: half
// of them, so that the rest of the machine keeps room; at least one.
int affordableJobs(std::int64_t available, std::int64_t threadBytes = SweepThreadBytes);

// Computes the shard's runs on plan.jobs threads (a model of its own each) and hands
// each outcome to deliver on the calling thread, in run order, with its 0-based index in
// the whole sweep. deliver returning false stops the sweep early (runs already started
// finish and are dropped). progress(done, total) follows every delivery.
void runSweep(const SweepPlan& plan,
              const std::function<bool(std::int64_t index, RunOutcome&& outcome)>& deliver,
              const std::function<void(std::int64_t done, std::int64_t total)>& progress = {});

} // namespace mirelto::batch
