#pragma once
// The one place that knows the order of the model's computations: the receptive field,
// the stimulus laid over it, then the response (the coverage test, the ordering by delay
// and the PSTH series). Asking for a step brings the steps before it up to date first; a
// step whose inputs have not changed since the chain last ran it is not run again.
//
// The chain works on a model: its parameters, its computed maps and its cache. What the
// chain remembers of the steps it ran lives in that cache, so a model handed from one
// chain to the next keeps it, and a model whose cache is shared with a copy (one taken
// for a worker thread, say) gets a cache of its own whenever a chain works on it. Code that writes into a model's
// maps itself, past the chain, calls forget() before asking the chain again.
#include "core/chain/neuron_model.h"
#include "core/chain/stimulus_form.h"

namespace mirelto {

class NeuronChain {
public:
    explicit NeuronChain(NeuronModel& m);

    NeuronModel& model() const { return m_; }

    // The receptive field of the parameters (P.RadiusOfReceptiveField receives its
    // radius). Throws ModelError as computeReceptiveField does, changing nothing.
    void field();
    // The field, then the stimulus the parameters describe laid over it. Throws
    // ModelError as computeStimulus does.
    const Stimulus& stimulus();
    // The field and stimulus, then whether the stimulus lights a point of the field
    // with a positive delay (ShortestCoveredDelay is set).
    bool covered();
    // The timing of the response to the field as it stands; throws ModelError for a
    // time scale that is not a positive finite number.
    PSTHTiming timing();
    // The whole chain: field, stimulus, ordering by delay and the PSTH series (which
    // always runs: it starts from the response held by the last run). Returns covered().
    bool response();

    // Makes the next request run every step again.
    void forget();

private:
    NeuronModel& m_;
};

} // namespace mirelto
