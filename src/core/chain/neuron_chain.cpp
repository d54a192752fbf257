#include "core/chain/neuron_chain.h"

#include "core/chain/neuron_model_p.h"

#include <cstring>

namespace mirelto {
namespace {

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Everything the stimulus step reads from the parameters, by its bits.
void stimulusKey(const ModelParameters& p, std::uint64_t (&key)[5])
{
    key[0] = bitsOf(p.RadiusOfStimulus);
    key[1] = bitsOf(p.StimulusXOffset);
    key[2] = bitsOf(p.StimulusYOffset);
    key[3] = bitsOf(p.StimulusRotationAngle);
    key[4] = 0;
}

bool fieldCurrent(const NeuronModel::Cache& c, const ModelParameters& p)
{
    const auto& s = c.chain;
    return s.field && c.fieldValid && s.fieldGeneration == c.fieldGeneration && s.distanceToSoma == p.DistanceToSoma
        && s.speed == p.Speed && s.period == p.Period && s.decay == p.ExponentialDecay
        && s.fieldEngine == p.GraphicsEngine;
}

bool stimulusCurrent(const NeuronModel::Cache& c, const ModelParameters& p)
{
    const auto& s = c.chain;
    std::uint64_t key[5];
    stimulusKey(p, key);
    return s.stimulus && std::memcmp(key, s.stimulusKey, sizeof key) == 0 && s.stimulusType == p.StimulusType
        && s.inverted == p.InvertedStimulus && s.stimulusEngine == p.GraphicsEngine;
}

} // namespace

NeuronChain::NeuronChain(NeuronModel& m) : m_(m) { ownCache(m_); }

void NeuronChain::forget()
{
    auto& s = modelCache(m_).chain;
    s.field = s.stimulus = false;
}

void NeuronChain::field()
{
    // A copy of a model shares its cache until it computes (one may have been taken for
    // a worker thread since the last request); what the chain remembers and the caches
    // it writes must be this model's alone.
    ownCache(m_);
    auto& c = modelCache(m_);
    if (fieldCurrent(c, m_.P)) {
        // The typed radius gives way to the computed one, as a run of the step does.
        m_.P.RadiusOfReceptiveField = c.fieldRadius;
        m_.MaximalDelay = c.fieldMaximalDelay;
        return;
    }
    c.chain.field = c.chain.stimulus = false;
    computeReceptiveField(m_);
    auto& s = c.chain;
    s.fieldGeneration = c.fieldGeneration;
    s.distanceToSoma = m_.P.DistanceToSoma;
    s.speed = m_.P.Speed;
    s.period = m_.P.Period;
    s.decay = m_.P.ExponentialDecay;
    s.fieldEngine = m_.P.GraphicsEngine;
    s.field = true;
}

const Stimulus& NeuronChain::stimulus()
{
    field();
    auto& c = modelCache(m_);
    if (!(c.chain.stimulus && m_.CurrentStimulus && stimulusCurrent(c, m_.P))) {
        c.chain.stimulus = false;
        computeStimulus(m_);
        auto& s = c.chain;
        // A pass over every pixel that only the response needs: dragging the stimulus
        // with its picture shown asks for the stimulus alone.
        s.coverage = false;
        stimulusKey(m_.P, s.stimulusKey);
        s.stimulusType = m_.P.StimulusType;
        s.inverted = m_.P.InvertedStimulus;
        s.stimulusEngine = m_.P.GraphicsEngine;
        s.stimulus = true;
    }
    return *m_.CurrentStimulus;
}

bool NeuronChain::covered()
{
    stimulus();
    auto& s = modelCache(m_).chain;
    if (!s.coverage) {
        s.covered = coverageTest(m_);
        s.shortestCoveredDelay = m_.ShortestCoveredDelay;
        s.coverage = true;
    }
    m_.ShortestCoveredDelay = s.shortestCoveredDelay;
    return s.covered;
}

PSTHTiming NeuronChain::timing()
{
    field();
    return psthTiming(m_);
}

bool NeuronChain::response()
{
    const bool lit = covered();
    if (!m_.PSTHPrepared)
        preparePSTH(m_);
    computePSTHSeries(m_, psthTiming(m_));
    return lit;
}

} // namespace mirelto
