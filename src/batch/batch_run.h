#pragma once
// The runs of mirelto-batch: the model computed as the window computes it, one run or a
// sweep over many threads.
#include "batch_options.h"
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

// Values read from a file reach the model as the window takes them when it loads that
// file: negative lengths replaced, the stimulus type and inversion made valid. Throws
// ModelError, naming the key, for a value outside its editor's range.
void applyLoadRules(ModelParameters& p);

// A parameter file that cannot be read: missing, a folder, or unreadable.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a parameter file (as the window saves it, or the settings file) and applies the
// load rules. A file that is not there is an error here, where the window would take the
// defaults. Throws FileError when it cannot be read and ModelError for a value the load
// rules refuse; both messages name the file. A mystery cell is computed as it is, with
// FieldHidden set, so that no output names its field; a damaged one is a FileError.
ModelParameters loadParameterFile(const QString& path);

// Parameters of one run and which averaging-window ends were typed (checked against the
// PSTH's range) rather than loaded (moved into it, as the sliders do).
struct RunInput {
    ModelParameters params;
    bool beginTyped = false, endTyped = false;
};

// The run's parameters: the loaded ones, then the --set values, then the run's varied
// values.
RunInput runInput(const ModelParameters& loaded, const std::vector<Setting>& settings,
                  const std::vector<const ParameterKey*>& variedKeys = {}, const std::vector<double>& variedValues = {});

// Computes the chain for the run on m, as a window given these parameters computes it
// (the field, the stimulus and PSTHSeries; their pictures are the renderer's). Returns
// whether the stimulus lights a point of the field. Throws ModelError.
bool computeRun(NeuronModel& m, const RunInput& in);

struct RunOutcome {
    std::vector<double> values;      // the varied values
    std::optional<QString> error;    // set when the run failed
    bool covered = true;
    ModelParameters params;          // as computed (field radius included)
    std::vector<double> psth;        // when asked for
    std::optional<ExperimentResult> experiment;
};

struct SweepPlan {
    ModelParameters loaded;
    std::vector<Setting> settings;
    std::vector<Variation> variations;
    bool psth = false, experiment = false;
    std::int64_t shardIndex = 1, shardCount = 1;
    int jobs = 1;
};

// The values of run `index` (0-based): the first variation varies slowest.
std::vector<double> sweepValues(const std::vector<Variation>& variations, std::int64_t index);
// The number of runs of the plan's shard.
std::int64_t shardRunCount(const SweepPlan& plan);

// Computes the shard's runs on plan.jobs threads (a model of its own each) and hands
// each outcome to deliver on the calling thread, in run order, with its 0-based index in
// the whole sweep. deliver returning false stops the sweep early (runs already started
// finish and are dropped). progress(done, total) follows every delivery.
void runSweep(const SweepPlan& plan,
              const std::function<bool(std::int64_t index, RunOutcome&& outcome)>& deliver,
              const std::function<void(std::int64_t done, std::int64_t total)>& progress = {});

} // namespace mirelto::batch
