#pragma once
// The runs of mirelto-batch: the model computed as the window computes it, one run or a
// sweep over many threads.
#include "batch_options.h"
#include "io/run/run_input.h"
#include "io/run/sweep_memory.h"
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

// The machine's memory, as io/run/sweep_memory.h measures it for every sweep.
using mirelto::affordableJobs;
using mirelto::availableMemoryBytes;
using mirelto::SweepThreadBytes;
using mirelto::SweepTuningThreadBytes;

// Computes the shard's runs on plan.jobs threads (a model of its own each) and hands
// each outcome to deliver on the calling thread, in run order, with its 0-based index in
// the whole sweep. deliver returning false stops the sweep early (runs already started
// finish and are dropped). progress(done, total) follows every delivery.
void runSweep(const SweepPlan& plan,
              const std::function<bool(std::int64_t index, RunOutcome&& outcome)>& deliver,
              const std::function<void(std::int64_t done, std::int64_t total)>& progress = {});

} // namespace mirelto::batch
