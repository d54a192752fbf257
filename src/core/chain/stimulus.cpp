// The stimulus laid over the receptive field: the contrast it puts on each pixel at its
// onset.
#include "core/chain/neuron_model.h"

#include "core/chain/neuron_model_p.h"
#include "core/chain/stimulus_form.h"
#include "core/params/model_error.h"

#include <cmath>
#include <utility>

namespace mirelto {

void computeStimulus(NeuronModel& m)
{
    // The refusals in the order the page has always given them: size and offsets, then
    // what the form itself refuses.
    if (!std::isfinite(m.P.RadiusOfStimulus))
        throw ModelError(ErrorCode::StimulusSizeNotFinite);
    if (!std::isfinite(m.P.StimulusXOffset) || !std::isfinite(m.P.StimulusYOffset))
        throw ModelError(ErrorCode::StimulusOffsetsNotFinite);
    layStimulus(m, stimulusOf(m.P));
}

void layStimulus(NeuronModel& m, std::shared_ptr<const Stimulus> stimulus)
{
    clearUpperVectorState();
    requireArrays(m);
    if (!stimulus)
        throw ModelError(ErrorCode::StimulusMissing);
    auto& c = modelCache(m);
    c.chain.stimulus = false;
    stimulus->litMap(m.StimulusMap, c.litScratch);
    m.CurrentStimulus = std::move(stimulus);
    m.PSTHPrepared = false;
}

} // namespace mirelto
