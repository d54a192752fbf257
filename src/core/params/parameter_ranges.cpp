/*
 * Finds the editor range for a setting name and brings whole parameter sets within those limits.
 * applyLoadRules corrects first and checks afterwards, so a negative Speed is replaced by 1 while
 * one of 27 is refused with ModelError.
 */
#include "core/params/parameter_ranges.h"

#include "core/params/model_error.h"
#include "core/params/parameter_keys.h"
#include "core/params/shortest_real.h"

#include <cstring>

namespace mirelto {

const ParameterRange* parameterRange(std::string_view key)
{
    const ParameterKey* k = findParameterKey(key);
    if (!k)
        return nullptr;
    static const struct {
        const char* name;
        const ParameterRange* range;
    } table[] = {
        {"RadiusOfReceptiveField", &ranges::RadiusOfReceptiveField},
        {"DistanceToSoma", &ranges::DistanceToSoma},
        {"ExponentialDecay", &ranges::ExponentialDecay},
        {"Parameter1", &ranges::Speed},
        {"Parameter2", &ranges::Period},
        {"RadiusOfStimulus", &ranges::RadiusOfStimulus},
        {"StimulusXOffset", &ranges::StimulusXOffset},
        {"StimulusYOffset", &ranges::StimulusYOffset},
        {"StimulusType", &ranges::StimulusType},
        {"StimulusRotationAngle", &ranges::StimulusRotationAngle},
        {"InvertedStimulus", &ranges::InvertedStimulus},
        {"SpontaneousActivity", &ranges::SpontaneousActivity},
        {"TimeScale", &ranges::TimeScale},
        {"PSTHBegin", &ranges::PSTHBegin},
        {"PSTHEnd", &ranges::PSTHEnd},
    };
    // k->name has the key table's spelling whatever case the caller used, so an exact comparison
    // is enough.
    for (const auto& row : table)
        if (std::strcmp(row.name, k->name) == 0)
            return row.range;
    return nullptr;
}

void correctAppliedParameters(ModelParameters& p)
{
    // Only negative values are replaced: -3 becomes 1, but 0 stays 0. ExponentialDecay is not
    // corrected here, so applyLoadRules refuses a negative one.
    for (double* v : {&p.RadiusOfReceptiveField, &p.DistanceToSoma, &p.Speed, &p.Period})
        if (*v < 0)
            *v = 1;
    if (p.SpontaneousActivity <= 0)
        p.SpontaneousActivity = 0;
    if (p.TimeScale <= 0)
        p.TimeScale = 1;
    if (p.RadiusOfStimulus < 0)
        p.RadiusOfStimulus = 0;
    if (p.StimulusType < ranges::StimulusType.min || p.StimulusType > ranges::StimulusType.max)
        p.StimulusType = stimulus_type::Circular;
}

void applyLoadRules(ModelParameters& p)
{
    // Works in place, so p keeps these corrections even when a later check throws.
    correctAppliedParameters(p);
    p.InvertedStimulus = p.InvertedStimulus != 0 ? 1 : 0;
    // A value no editor would accept is refused rather than moved silently into range.
    for (const ParameterKey& k : runParameterKeys()) {
        // The integer run keys, StimulusType and InvertedStimulus, were made valid above; the
        // receptive field's radius is computed, not typed.
        if (!k.real || k.real == &ModelParameters::RadiusOfReceptiveField)
            continue;
        const ParameterRange* range = parameterRange(k.name);
        const double v = p.*k.real;
        // With TimeScale 0.0005, v * scale is 0.5, below the minimum 1, so it throws. The first
        // key out of range ends the loop.
        if (range && !inRange(*range, v))
            throw ModelError(ErrorCode::ParameterOutsideRange,
                             {std::string(k.name) + (keyShown(p, k) ? "=" + shortestRealText(v) : std::string()),
                              std::int64_t{range->min}, std::int64_t{range->max}, std::int64_t{range->scale}});
    }
}

} // namespace mirelto
