#pragma once
// The parameters that shape a run, by the names the settings file gives them: the one
// vocabulary of exported results, their comment lines and the batch runner's options.
#include "core/params/parameters.h"

#include <string_view>
#include <vector>

namespace mirelto {

struct ParameterKey {
    const char* name;                               // the settings file's key
    double ModelParameters::*real = nullptr;        // exactly one of real and integer is set
    std::int32_t ModelParameters::*integer = nullptr;
};

// The receptive field, stimulus and PSTH parameters, in the settings file's order.
const std::vector<ParameterKey>& runParameterKeys();
// The averaging window's two keys ("PSTHBegin", "PSTHEnd").
const std::vector<ParameterKey>& averagingWindowKeys();
// A key of either list, or the settings file's own names of the averaging window's keys,
// regardless of ASCII letter case; nullptr for any other name. io/text/parameter_text.h reads
// a QString name.
const ParameterKey* findParameterKey(std::string_view name);

// The receptive field's four inputs and its computed radius: what a mystery cell hides.
bool isFieldKey(const ParameterKey& key);
inline constexpr double ModelParameters::*FieldMembers[] = {
    &ModelParameters::RadiusOfReceptiveField, &ModelParameters::ExponentialDecay, &ModelParameters::DistanceToSoma,
    &ModelParameters::Speed, &ModelParameters::Period};
// Whether key's value of p may be shown or written anywhere: every output that lists
// parameters asks this, so a hidden field leaves by none of them.
inline bool keyShown(const ModelParameters& p, const ParameterKey& key) { return !p.FieldHidden || !isFieldKey(key); }
// Copies the field's values (FieldMembers) from `from` into `to`.
void copyFieldValues(ModelParameters& to, const ModelParameters& from);

// The stimulus keys a teacher may hide as well.
bool isStimulusKey(const ParameterKey& key);
// What a mystery cell hides: the field's keys, and the stimulus's with stimulusHidden.
std::vector<const ParameterKey*> hiddenKeys(bool stimulusHidden);
// A mystery cell as shown: `shown` with the teacher's field (and the default stimulus
// where it is hidden), the field marked hidden; and as revealed: every hidden value the
// teacher's, the field shown again.
ModelParameters mysteryParameters(const ModelParameters& teacher, bool stimulusHidden, const ModelParameters& shown);
ModelParameters revealedParameters(const ModelParameters& teacher, bool stimulusHidden, const ModelParameters& shown);

double parameterValue(const ModelParameters& p, const ParameterKey& key);
// Sets the value; an integer key takes only a whole number within its range (false).
bool setParameterValue(ModelParameters& p, const ParameterKey& key, double value);

} // namespace mirelto
