/*
 * Ties each setting name to a ModelParameters member through two constant tables, so values can be
 * read and written by key. Lookup returns pointers into those tables, and parameterValue and
 * setParameterValue follow whichever member pointer the key holds. The mystery-cell functions copy
 * the shown set first, then overwrite the hidden keys from the teacher's set or the defaults.
 */
#include "core/params/parameter_keys.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

namespace mirelto {

namespace {

using P = ModelParameters;

// An integer row needs nullptr in second place, because the getter and setter test `real` first.
// hiddenKeys returns its keys in this order.
const std::vector<ParameterKey> RunKeys{
    {"RadiusOfReceptiveField", &P::RadiusOfReceptiveField},
    {"DistanceToSoma", &P::DistanceToSoma},
    {"ExponentialDecay", &P::ExponentialDecay},
    {"Parameter1", &P::Speed},
    {"Parameter2", &P::Period},
    {"RadiusOfStimulus", &P::RadiusOfStimulus},
    {"StimulusXOffset", &P::StimulusXOffset},
    {"StimulusYOffset", &P::StimulusYOffset},
    {"StimulusType", nullptr, &P::StimulusType},
    {"StimulusRotationAngle", &P::StimulusRotationAngle},
    {"InvertedStimulus", nullptr, &P::InvertedStimulus},
    {"SpontaneousActivity", &P::SpontaneousActivity},
    {"TimeScale", &P::TimeScale},
};

// findParameterKey picks these rows by index, so the begin row must stay first.
const std::vector<ParameterKey> WindowKeys{
    {"PSTHBegin", nullptr, &P::PSTHBegin},
    {"PSTHEnd", nullptr, &P::PSTHEnd},
};

// Folds only A to Z, independent of the locale; other bytes must match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

} // namespace

const std::vector<ParameterKey>& runParameterKeys() { return RunKeys; }
const std::vector<ParameterKey>& averagingWindowKeys() { return WindowKeys; }

const ParameterKey* findParameterKey(std::string_view name)
{
    for (const auto* list : {&RunKeys, &WindowKeys})
        for (const ParameterKey& k : *list)
            if (sameIgnoringCase(name, k.name))
                return &k;
    // The long names resolve to the same keys, so the result's name reads "PSTHBegin" or
    // "PSTHEnd", not the text passed in.
    if (sameIgnoringCase(name, "begin_PSTH_circular_stimulus_of_variable_radius_experiment"))
        return &WindowKeys[0];
    if (sameIgnoringCase(name, "end_PSTH_circular_stimulus_of_variable_radius_experiment"))
        return &WindowKeys[1];
    return nullptr;
}

bool isFieldKey(const ParameterKey& key)
{
    // An integer key's `real` is null and equals no field member, so it ends up false.
    for (double ModelParameters::*m : FieldMembers)
        if (key.real == m)
            return true;
    return false;
}

bool isStimulusKey(const ParameterKey& key)
{
    // string_view compares the characters, not the pointers; letter case must match the table's
    // spelling.
    static constexpr std::string_view StimulusKeys[] = {"RadiusOfStimulus", "StimulusXOffset", "StimulusYOffset",
                                                         "StimulusType", "StimulusRotationAngle", "InvertedStimulus"};
    return std::find(std::begin(StimulusKeys), std::end(StimulusKeys), std::string_view(key.name)) != std::end(StimulusKeys);
}

std::vector<const ParameterKey*> hiddenKeys(bool stimulusHidden)
{
    std::vector<const ParameterKey*> keys;
    for (const ParameterKey& k : runParameterKeys())
        if (isFieldKey(k) || (stimulusHidden && isStimulusKey(k)))
            keys.push_back(&k);
    return keys;
}

ModelParameters mysteryParameters(const ModelParameters& teacher, bool stimulusHidden, const ModelParameters& shown)
{
    ModelParameters p = shown;
    // The teacher's real field values go in because the model still computes with them; a hidden
    // stimulus gets defaults instead.
    copyFieldValues(p, teacher);
    if (stimulusHidden)
        for (const ParameterKey& k : runParameterKeys())
            if (isStimulusKey(k))
                setParameterValue(p, k, parameterValue(ModelDefaults, k));
    p.FieldHidden = true;
    return p;
}

ModelParameters revealedParameters(const ModelParameters& teacher, bool stimulusHidden, const ModelParameters& shown)
{
    ModelParameters p = shown;
    // hiddenKeys covers all of FieldMembers, so the teacher's whole field is restored.
    for (const ParameterKey* k : hiddenKeys(stimulusHidden))
        setParameterValue(p, *k, parameterValue(teacher, *k));
    p.FieldHidden = false;
    return p;
}

void copyFieldValues(ModelParameters& to, const ModelParameters& from)
{
    for (double ModelParameters::*m : FieldMembers)
        to.*m = from.*m;
}

double parameterValue(const ModelParameters& p, const ParameterKey& key)
{
    return key.real ? p.*key.real : static_cast<double>(p.*key.integer);
}

bool setParameterValue(ModelParameters& p, const ParameterKey& key, double value)
{
    if (key.real) {
        p.*key.real = value;
        return true;
    }
    // Checked before the cast, which is undefined outside int32. For example 2.5 differs from its
    // floor 2, so it is refused and p stays unchanged.
    if (!std::isfinite(value) || value != std::floor(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return false;
    p.*key.integer = static_cast<std::int32_t>(value);
    return true;
}

} // namespace mirelto
