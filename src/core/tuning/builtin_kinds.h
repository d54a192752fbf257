/*
 * Factories that hand the caller sole ownership of a tuning kind as a const TuningVariable, so
 * code that includes this header works through the base interface and needs none of the concrete
 * classes.
 */
#pragma once
// The program's own tuning kinds; the registry lists them.
#include "core/tuning/tuning_variable.h"

#include <memory>

namespace mirelto::tuning {

std::unique_ptr<const TuningVariable> makeSizeKind();
std::unique_ptr<const TuningVariable> makeSpatialFrequencyKind();
std::unique_ptr<const TuningVariable> makePositionKind();
std::unique_ptr<const TuningVariable> makeOrientationKind();
std::unique_ptr<const TuningVariable> makeTemporalFrequencyKind();
std::unique_ptr<const TuningVariable> makeSpatialPhaseKind();
std::unique_ptr<const TuningVariable> makeContrastKind();
std::unique_ptr<const TuningVariable> makeAnnulusKind();

} // namespace mirelto::tuning
