#pragma once
// A recording from the model neuron: its PSTH for a parameter set, computed through the
// chain, and the spike trains drawn from it. The window's recording, the batch runner and
// the Python module all record through here, so they draw the same spikes.
#include "core/chain/neuron_model.h"
#include "core/spikes/spike_train.h"

#include <cstdint>
#include <vector>

namespace mirelto {

// How a recording is drawn: with the parameters, enough to draw it again.
struct RecordingSettings {
    SpikeSettings spikes;
    std::uint64_t seed = 1;
    int trials = 20;
};

struct Recording {
    std::vector<double> rate;                // the PSTH series the spikes are drawn from
    double timeScale = 1;                    // model time units per PSTH point
    double pointMs = 1;                      // one point in milliseconds
    double trialMs = 0;                      // the whole trial
    double signalOnMs = 0;                   // the stimulus is on from 0 to this
    std::vector<std::vector<double>> trials; // spike times in ms, trial 1 first
};

// Computes the PSTH of p on m (its pictures and series are overwritten) and draws
// settings.trials trials from it. Throws ModelError as the chain and the generator do.
Recording record(NeuronModel& m, const ModelParameters& p, const RecordingSettings& settings);
// Draws the trials from the PSTH m holds (computed by a caller that has already run the
// chain its own way). Throws ModelError as the generator does.
Recording recordComputed(const NeuronModel& m, const RecordingSettings& settings);
// Draws the trials from a rate sampled every pointMs milliseconds (a response over time,
// whose delays were taken at settings.spikes.timeUnitMs), the stimulus on from 0 to
// signalOnMs. Throws ModelError as the generator does.
Recording recordRate(std::vector<double> rate, double pointMs, double signalOnMs, const RecordingSettings& settings);

} // namespace mirelto
