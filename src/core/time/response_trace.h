#pragma once
// The response of the neuron to a stimulus in time:
//
//     rate(t) = SpontaneousActivity + sum over the field's points p of w(p) c(p, t - d(p))
//
// with w the field's signed weight and d its delay (in milliseconds through the time
// unit), sampled every step from time 0. A flash of contrast 1 and the signal-ON period,
// sampled at the PSTH's time scale, is the PSTH: the same additions in the same order.
#include "core/chain/neuron_model.h"
#include "core/time/time_stimulus.h"

#include <vector>

namespace mirelto {

struct ResponseTrace {
    std::vector<double> timeMs; // j * step
    std::vector<double> rate;
    double stepMs = 0;
    double onsetMs = 0;
    double stimulusEndMs = 0;  // onset + the stimulus's duration
    double transientEndMs = 0; // onset + the field's maximal delay: every point has started
    double frequencyHz = 0;    // the stimulus's temporal frequency; 0 when it does not repeat
};

struct Harmonics {
    double F0 = 0;          // the mean
    double F1 = 0, F1PhaseDeg = 0;
    double F2 = 0, F2PhaseDeg = 0;
    double F1OverF0 = 0;
    int cycles = 0;         // whole cycles analysed
};

// The field of m's parameters (computed through its chain, as the window would) and the
// response to s. An Unset duration of the sampling lasts until the response is back at
// rest (the stimulus's end plus the field's maximal delay); an Unset duration of s is the field's signal-ON period (a moving bar's:
// the time it takes to cross the field), an Unset step the PSTH's time scale. Throws
// ModelError for a value checkSampling refuses or a field the chain refuses; nothing of
// the trace is returned then.
ResponseTrace computeResponse(NeuronModel& m, const TimeStimulus& s, ResponseSampling r);

// F0, F1 and F2 over the whole cycles of the steady state: from the end of the transient
// to the end of the stimulus or of the trace, whichever comes first. The phases are those
// of rate = F0 + F1 cos(2 pi f t + phase) + ..., t from the onset. Throws ModelError for a
// stimulus that does not repeat or a trace that holds no whole cycle of its steady state.
Harmonics harmonics(const ResponseTrace& t);

} // namespace mirelto
