#pragma once
// Reverse correlation: the neuron's response to white noise, spikes drawn from it, the
// spike-triggered average (STA) and the model's true kernel on the same blocks and lags.
//
// The response is the time model's, rate(t) = SpontaneousActivity + sum over the field's
// points p of w(p) c(p, t - d(p)), with c the contrast of p's block in the frame
// floor((t - d(p)) / F) (0 before the first frame) and d in ms through the time unit. It is
// sampled at M = ceil(F / 1 ms) samples a frame (step F / M), the rate of a sample holding
// over the sample, and the spikes come from the recording's generator on that series
// (firing at max(rate, 0)). Because the response is linear in the contrasts, each block's
// weights are summed once per lag and sample phase: at phase r of a frame, the point p
// sees the frame lag(p, r) = -floor((r F / M - d(p)) / F) before the current one.
//
// The true kernel of block b at lag l is the mean over the M phases of the summed weights
// of b's points that see the frame l before: the weight with which that frame's contrast
// enters the rate during a frame, on average. Its sum over all lags is the sum of the
// field's weights over the block.
//
// The STA at lag l is the mean over all spikes of the frame shown l frames before the
// frame floor(t / F) in which the spike at t (ms) falls (frames before the first count as
// contrast 0).
#include "core/chain/neuron_model.h"
#include "core/noise/white_noise.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mirelto {

struct ReverseCorrelationSettings {
    double durationMs = 60000; // rounded up to whole frames
    int lags = 2;              // lags 0..lags frames
    int trials = 1;            // the same noise, spikes drawn anew each trial
    std::uint64_t seed = 1;    // the spikes'
    double timeUnitMs = 1;     // milliseconds per model time unit (the delays' unit)
    double refractoryMs = 0;
};

struct ReverseCorrelationLimits {
    static constexpr double MaxDurationMs = 3600000; // an hour of model time
    static constexpr int MaxLags = 100;
    static constexpr int NonlinearityBins = 20;
    static constexpr int GrowthPoints = 20;
};

// The model's kernel on the blocks covering the field.
struct NoiseKernel {
    NoiseGrid grid;               // the smallest rectangle of blocks holding every field point
    int samplesPerFrame = 1;      // M
    double stepMs = 1;            // F / M
    int longestLag = 0;           // the largest lag any point is seen at
    std::vector<double> kernel;   // [lag 0..longestLag][row][column]
    std::vector<double> blockSum; // [row][column]: the field's weights summed over the block
    // Per phase, the nonzero (cell, lag, weight) of the summed weights.
    struct Entry {
        std::uint32_t cell, lag;
        double weight;
    };
    std::vector<std::vector<Entry>> byPhase;
};

struct NonlinearityBin {
    double prediction = 0; // the mean STA prediction of the bin's frames
    double spikeRate = 0;  // spikes per second in those frames, per trial
    double modelRate = 0;  // the mean rectified rate the spikes were drawn from
    std::int64_t frames = 0;
};

struct CorrelationPoint {
    double minutes = 0; // model time recorded so far
    double correlation = 0;
};

struct ReverseCorrelation {
    NoiseGrid grid;
    std::vector<double> x, y;      // the blocks' centre offsets: per column, per row
    std::vector<double> lagsMs;    // l F
    std::vector<double> sta;       // [lag][row][column]
    std::vector<double> kernel;    // [lag][row][column]
    std::vector<double> blockSum;  // [row][column]
    // Pearson correlations: of STA and kernel over every lag and block, and of the STA
    // summed over lags with the block sums. NaN when either side does not vary.
    double correlation = 0, spatialCorrelation = 0;
    std::vector<CorrelationPoint> growth; // the spatial correlation as the recording grows
    std::vector<std::vector<double>> spikes; // per trial, ms from the first frame
    std::int64_t spikeCount = 0;
    std::int64_t frames = 0;
    double stepMs = 0;
    std::vector<double> rate; // the sampled rate the spikes were drawn from, sample j at j stepMs
    // The rate against the STA's linear prediction sum_l sum_b STA_b(l) c_b(n - l),
    // in equal bins over its range (empty bins left out).
    std::vector<NonlinearityBin> nonlinearity;
};

// Called with the fraction done; false stops the run (ModelError NoiseStopped).
using NoiseProgress = std::function<bool(double)>;
// Called on the run's thread with each point of the growth curve as soon as the STA so far
// gives it, in the order of ReverseCorrelation::growth, which ends with the same points.
using NoiseGrowth = std::function<void(const CorrelationPoint&)>;

// Refuses (ModelError) settings out of range: the duration (0 exclusive to an hour), lags
// (0..MaxLags), trials and the spikes' settings as the recording refuses them.
void checkReverseCorrelation(const NoiseStimulus& s, const ReverseCorrelationSettings& r);

// The kernel of the field m holds (computed and ordered by the caller, as the chain does).
NoiseKernel noiseKernel(const NeuronModel& m, const NoiseStimulus& s, double timeUnitMs);

// The field of m's parameters (through its chain) and the reverse correlation. Throws
// ModelError for values checkReverseCorrelation refuses, a field with no point, a rate
// that overflows, a trial expected to hold too many spikes, no spike at all, or a stop.
// The growth curve's points (GrowthPoints of them, spread evenly over the frames) are made
// as the recording goes, each from the STA of the frames so far.
ReverseCorrelation reverseCorrelation(NeuronModel& m, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                                      const NoiseProgress& progress = {}, const NoiseGrowth& grown = {});

// The Pearson correlation of a and b (same length); NaN when either does not vary.
double pearson(const std::vector<double>& a, const std::vector<double>& b);

} // namespace mirelto
