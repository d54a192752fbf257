#pragma once
// The stimulus a tuning curve's point should show, set by hand from the point's x: what
// each kind promises, written without the kinds' own code so that tests can hold a run's
// points against single PSTH runs of these stimuli.
#include "core/params/parameters.h"
#include "core/experiment/tuning_kinds.h"

#include <cmath>
#include <string_view>

namespace mirelto::testing {

inline ModelParameters tuningPointParameters(ModelParameters p, const TuningVariable* v, double x, const TuningSettings& s)
{
    const std::string_view kind = v->batchName();
    if (kind == "size") {
        p.StimulusXOffset = p.StimulusYOffset = 0;
        p.RadiusOfStimulus = x;
    } else if (kind == "spatial-frequency") {
        p.StimulusXOffset = p.StimulusYOffset = 0;
        p.StimulusType = 2;
        p.RadiusOfStimulus = s.pixelsPerDegree / (4 * x);
    } else if (kind == "position") {
        const double a = s.positionAngleDegrees * 3.14159265358979323846 / 180;
        p.StimulusType = 1;
        p.InvertedStimulus = 0;
        // The nearest pixel, the product rounded off its last bits first, so that a spot on
        // an axis stays on it and a half lands away from the centre on both sides.
        p.StimulusXOffset = std::round(std::round(x * std::cos(a) * 1e9) / 1e9);
        p.StimulusYOffset = std::round(std::round(x * std::sin(a) * 1e9) / 1e9);
    } else if (kind == "orientation") {
        p.StimulusXOffset = p.StimulusYOffset = 0;
        p.StimulusType = 2;
        p.StimulusRotationAngle = x;
    }
    return p;
}

} // namespace mirelto::testing
