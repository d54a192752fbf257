#pragma once
// The difference-of-Gaussians fit of a tuning curve or a field map as the laboratory
// measured it: R = response - spontaneous activity, multiplied by the centre's sign
// (+1 for an ON centre, -1 for an OFF centre), weighted by the standard errors when it
// was measured with spikes; the points are those the summary is taken on (the pixels a
// position used, a grating's pattern response). Size, spatial-frequency and position
// curves are fitted; the orientation has no such model.
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"
#include "core/fit/dog_fit.h"

#include <optional>

namespace mirelto {

// The data of the fit of a tuning run, with the run's centre sign (an ON centre when it
// has none); throws ModelError FitKindNotFitted for a kind without a model, FitStimulusInTime
// for a run on a stimulus in time.
FitData fitDataOf(const TuningRun& run);
// The data of the fit of a map's measured points; the degrees take pixelsPerDegree. The
// centre's sign is the sign of the map's own centred spot (ON when it was not measured).
FitData fitDataOf(const FieldMap& map, double pixelsPerDegree);
double mapCentreSign(const FieldMap& map);
// The fitted map over the measured one's grid: the map with every point's R the fit's, back
// in the map's own sign (fitDataOf took it in the centre's), every grid point filled.
FieldMap fittedMap(const DogFit& fit, const FieldMap& map);

// Whether a kind's curves have a fit, and with which model.
bool tuningKindFits(const TuningVariable& v);
std::optional<FitModel> tuningFitModel(const TuningVariable& v);

// The fitted curve as the run's plot shows its points (the average spike frequency: the
// fit's R back in the centre's sign, plus the spontaneous activity, plus half the whole
// field's response where the fit took the pattern's response), at `count` x values from
// the run's first x to its last, evenly spaced (in log x where the kind's axis is).
void fittedCurve(const DogFit& fit, const TuningRun& run, int count, std::vector<double>& x, std::vector<double>& y);

} // namespace mirelto
