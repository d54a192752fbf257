/*
 * Builds a Recording by one of three routes: running the chain on a model first, reading the
 * series a model already holds, or taking a bare rate. All end in drawTrials, which does the
 * validating.
 */
#include "core/spikes/recording.h"

#include "core/chain/neuron_chain.h"

namespace mirelto {

Recording record(NeuronModel& m, const ModelParameters& p, const RecordingSettings& settings)
{
    m.P = p;
    NeuronChain(m).response(); // an unlit field fires at the spontaneous rate: still a recording
    return recordComputed(m, settings);
}

Recording recordComputed(const NeuronModel& m, const RecordingSettings& settings)
{
    Recording r;
    r.rate = m.PSTHSeries;
    r.timeScale = m.P.TimeScale;
    r.pointMs = r.timeScale * settings.spikes.timeUnitMs;
    r.trialMs = trialDurationMs(r.rate.size(), r.timeScale, settings.spikes);
    r.signalOnMs = m.Timing.SignalOnDuration * settings.spikes.timeUnitMs;
    r.trials = drawTrials(r.rate, r.timeScale, settings.spikes, settings.seed, settings.trials);
    return r;
}

Recording recordRate(std::vector<double> rate, double pointMs, double signalOnMs, const RecordingSettings& settings)
{
    Recording r;
    r.rate = std::move(rate);
    // drawTrials multiplies by timeUnitMs again, so this quotient restores pointMs: 2 ms points
    // with a 0.5 ms unit give a scale of 4.
    r.timeScale = pointMs / settings.spikes.timeUnitMs;
    r.pointMs = pointMs;
    r.trialMs = trialDurationMs(r.rate.size(), r.timeScale, settings.spikes);
    r.signalOnMs = signalOnMs;
    // Uses r.rate because the rate argument has been moved from.
    r.trials = drawTrials(r.rate, r.timeScale, settings.spikes, settings.seed, settings.trials);
    return r;
}

} // namespace mirelto
