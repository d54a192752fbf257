#pragma once
// Spike trains drawn from a PSTH: the recording's model of an irregular, trial-to-trial
// different response whose expected rate is the exact one. No widgets.
//
// The rate of point j is max(0, series[j]) spikes per second over the model time
// [j, j+1) x TimeScale; one model time unit lasts timeUnitMs milliseconds. A trial covers
// every point of the series. Spikes follow an inhomogeneous Poisson process with that
// piecewise-constant rate, drawn exactly by time rescaling; an absolute refractory period
// then removes every spike closer than refractoryMs to the last one kept (which is no
// longer a Poisson process: the counts become more regular).
//
// Every machine draws the same spikes: trial k of a seed comes from its own
// std::mt19937_64, whose output sequence for a given seed the C++ standard fixes, seeded
// with a mix of the seed and k computed here, and the transforms from its 64-bit outputs to uniform and exponential numbers are this file's.
// Trial k is therefore the same whatever the number of trials drawn with it.
#include "core/spikes/trial_drawer.h" // uniformFromBits, exponentialFromBits
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mirelto {

struct SpikeSettings {
    double timeUnitMs = 1;   // milliseconds per model time unit
    double refractoryMs = 0; // absolute refractory period; 0 for none
};

// The ranges the recording accepts (the window's text boxes and the batch runner's
// options check them).
struct SpikeLimits {
    static constexpr int MinTrials = 1, MaxTrials = 1000;
    static constexpr double MinTimeUnitMs = 0.1, MaxTimeUnitMs = 1000;
    static constexpr double MinRefractoryMs = 0, MaxRefractoryMs = 5;
    static constexpr int MinBinWidth = 1, MaxBinWidth = 64;
    static constexpr std::uint64_t MaxSeed = 0x7fffffffffffffffULL; // 2^63 - 1
    // A trial expected to hold more spikes than this is refused rather than drawn: a
    // response that strong is no recording anyone could look at or listen to.
    static constexpr double MaxExpectedSpikesPerTrial = 1e6;
};

// Throws ModelError (TimeUnitRange, RefractoryRange) for settings outside SpikeLimits.
void checkSpikeSettings(const SpikeSettings& settings);

// The spike times (milliseconds from the stimulus onset, ascending) of one trial; trial
// numbers start at 1. Throws ModelError when the settings lie outside SpikeLimits, when
// timeScale is not a positive finite number, or when the trial's expected count exceeds
// MaxExpectedSpikesPerTrial. Non-finite rates fire nothing.
std::vector<double> drawTrial(std::span<const double> series, double timeScale, const SpikeSettings& settings,
                              std::uint64_t seed, std::uint64_t trial);

// Trials first .. first + count - 1, in order.
std::vector<std::vector<double>> drawTrials(std::span<const double> series, double timeScale,
                                            const SpikeSettings& settings, std::uint64_t seed, int count,
                                            std::uint64_t first = 1);

// The length of one trial in milliseconds: points x timeScale x timeUnitMs.
double trialDurationMs(std::size_t points, double timeScale, const SpikeSettings& settings);
// The expected number of spikes in one trial: the integral of the rectified rate.
double expectedSpikesPerTrial(std::span<const double> series, double timeScale, const SpikeSettings& settings);

// The spike PSTH: bins of binWidth points (the last one may be shorter), each the count of
// all trials' spikes in it divided by trials and by the bin's length in seconds.
struct SpikeHistogram {
    std::vector<double> binStartMs; // the start of each bin
    std::vector<double> binEndMs;   // its end
    std::vector<double> rate;       // spikes per second
};
SpikeHistogram spikeHistogram(const std::vector<std::vector<double>>& trials, std::size_t points, double timeScale,
                              const SpikeSettings& settings, int binWidth);

// Spikes per trial in [fromMs, toMs): their mean, sample variance (n - 1) and the Fano
// factor (variance / mean). Variance needs two trials, the Fano factor a positive mean.
struct CountStatistics {
    double mean = 0;
    std::optional<double> variance;
    std::optional<double> fano;
};
CountStatistics countStatistics(const std::vector<std::vector<double>>& trials, double fromMs, double toMs);

} // namespace mirelto
