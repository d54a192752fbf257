#pragma once
// A sweep of one tuning kind (core/tuning/) as an ExperimentKind: every point is one
// stimulus and one PSTH, bit for bit what a single PSTH run of that stimulus computes
// (runTuning in tuning_run.h runs them). What each kind sets lives with the kind.
#include "core/experiment/experiment_engine.h"
#include "core/params/parameters.h"
#include "core/tuning/tuning_variable.h"

#include <memory>
#include <vector>

namespace mirelto {

// The sweep's x values: `points` values from `from` to `to`, evenly spaced or evenly in
// log x, the first exactly `from` and the last exactly `to`. Point i of n is
// (from (n-1-i) + to i) / (n-1) (in log x for a logarithmic sweep), so that whole-number
// ends and steps give whole numbers.
std::vector<double> tuningValues(const TuningSweep& sweep);

class TuningKind : public ExperimentKind {
public:
    virtual const TuningVariable& variable() const = 0;
    virtual const TuningSweep& sweep() const = 0;
    virtual const TuningSettings& settings() const = 0;
    // The x value of every step, in step order.
    virtual const std::vector<double>& values() const = 0;
};

// Checks the sweep and the settings and makes the kind. Throws ModelError with a message
// naming the accepted range: points outside MinPoints..MaxPoints; from or to not finite,
// outside the kind's range, or not from < to; a logarithmic sweep without positive ends;
// pixels per degree or the angle out of range or not finite; whatever the kind's own
// refusal says (a spatial frequency above P / 2, bars below half a pixel, is refused
// naming that highest frequency).
std::shared_ptr<const TuningKind> makeTuningKind(const TuningSweep& sweep, const TuningSettings& settings,
                                                 const ModelParameters& atStart);

} // namespace mirelto
