#pragma once
// One run of the model as the window would compute it, for callers that take their
// parameters by name and from files rather than from editors: the command-line runner
// and the Python module.
#include "core/params/parameter_ranges.h"
#include "core/chain/neuron_model.h"
#include "core/params/parameter_keys.h"
#include "core/noise/reverse_correlation.h"
#include "core/time/response_trace.h"

#include <QString>
#include <stdexcept>
#include <vector>

namespace mirelto {

// A parameter named or valued in a way that cannot be taken; the message says why.
class ParameterInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A parameter file that cannot be read: missing, a folder, or unreadable.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that was read but is no parameter file: empty, a picture, a program.
class FileContentError : public FileError {
public:
    using FileError::FileError;
};

// Long arguments are cut so that a pasted file does not flood the terminal.
QString shownArgument(const QString& text);

// The settable parameters' names, comma-separated, as the usage text lists them.
QString keyList();
// The checks made of Key=value for every caller that takes values by name. The key by
// name in any letter case (throws ParameterInputError listing the parameters for an
// unknown name or the computed field radius); the value against the key's editor range,
// or for the averaging window against what a PSTH can hold (throws ParameterInputError
// naming the key and its range, also for a value that is not a finite number). Messages
// start with "option: " when option is not empty.
const ParameterKey* settableKey(const QString& name, const QString& option);
void checkValue(const ParameterKey* key, double value, const QString& option);

// applyLoadRules (core/params/parameter_ranges.h, included here for the callers) is what
// values read from a file go through.

// Reads a parameter file (as the window saves it, or the settings file) and applies the
// load rules. A file that is not there is an error here, where the window would take the
// defaults. Throws FileError when it cannot be read, FileContentError when it holds none
// of a parameter file's sections, and ModelError for a value the load
// rules refuse; both messages name the file. A mystery cell is computed as it is, with
// FieldHidden set, so that no output names its field; a damaged one is a FileError.
ModelParameters loadParameterFile(const QString& path);

struct Setting {
    const ParameterKey* key = nullptr;
    double value = 0;
};

// Parameters of one run and which averaging-window ends were typed (checked against the
// PSTH's range) rather than loaded (moved into it, as the sliders do).
struct RunInput {
    ModelParameters params;
    bool beginTyped = false, endTyped = false;
};

// The run's parameters: the loaded ones, then the settings, then the run's varied values.
RunInput runInput(const ModelParameters& loaded, const std::vector<Setting>& settings,
                  const std::vector<const ParameterKey*>& variedKeys = {}, const std::vector<double>& variedValues = {});

// Computes the chain for the run on m, as a window given these parameters computes it
// (the field, the stimulus and PSTHSeries; their pictures are the renderer's). Returns
// whether the stimulus lights a point of the field. Throws ModelError.
bool computeRun(NeuronModel& m, const RunInput& in);

// The response over time to s on m, the field made from the run's parameters as
// computeRun makes it. Throws ModelError as computeResponse does.
ResponseTrace computeRunResponse(NeuronModel& m, const RunInput& in, const TimeStimulus& s, const ResponseSampling& r);

// The reverse correlation of white noise s on m, the field made from the run's parameters
// as computeRun makes it. Throws ModelError as reverseCorrelation does.
ReverseCorrelation computeRunReverseCorrelation(NeuronModel& m, const RunInput& in, const NoiseStimulus& s,
                                                const ReverseCorrelationSettings& r, const NoiseProgress& progress = {});

} // namespace mirelto
