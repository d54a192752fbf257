/*
 * Draws spike trials from a rate series and summarises them. drawTrials validates once and
 * converts the rates to expected counts per point, then feeds those to a fresh TrialDrawer for
 * each trial. spikeHistogram and countStatistics work on the resulting spike times alone: the
 * first bins them over the series' points, the second counts them in a window and relies on each
 * trial being in ascending order.
 */
#include "core/spikes/spike_train.h"
#include "core/spikes/trial_drawer.h"

#include "core/params/model_error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace mirelto {

namespace {

// Both bounds are inclusive; NaN and infinities fail.
bool within(double v, double lo, double hi) { return std::isfinite(v) && lo <= v && v <= hi; }

void checkSettings(double timeScale, const SpikeSettings& s)
{
    if (!std::isfinite(timeScale) || timeScale <= 0)
        throw ModelError(ErrorCode::SpikeTimeScaleNotPositive);
    if (!within(s.timeUnitMs, SpikeLimits::MinTimeUnitMs, SpikeLimits::MaxTimeUnitMs))
        throw ModelError(ErrorCode::TimeUnitRange);
    if (!within(s.refractoryMs, SpikeLimits::MinRefractoryMs, SpikeLimits::MaxRefractoryMs))
        throw ModelError(ErrorCode::RefractoryRange);
}

} // namespace

// The time scale of 1 is a valid placeholder, so only the settings' own ranges can make this
// throw.
void checkSpikeSettings(const SpikeSettings& s) { checkSettings(1, s); }

double trialDurationMs(std::size_t points, double timeScale, const SpikeSettings& settings)
{
    return static_cast<double>(points) * timeScale * settings.timeUnitMs;
}

// The count before refractory removal, so a trial with a refractory period may average fewer.
// Rates 100, -20 and 50 at 1 ms per point give 150 x 0.001 = 0.15.
double expectedSpikesPerTrial(std::span<const double> series, double timeScale, const SpikeSettings& settings)
{
    const double pointSeconds = timeScale * settings.timeUnitMs / 1000.0;
    double sum = 0;
    for (double r : series)
        sum += firingRate(r);
    return sum * pointSeconds;
}

namespace {

// The expected count of every point, checked once for all trials drawn from it.
std::vector<double> pointMasses(std::span<const double> series, double timeScale, const SpikeSettings& settings,
                                std::uint64_t seed)
{
    checkSettings(timeScale, settings);
    if (seed > SpikeLimits::MaxSeed)
        throw ModelError(ErrorCode::SeedRange);
    // The limit is tested before the masses are allocated, and the negated comparison also refuses
    // a sum that is not a number.
    const double expected = expectedSpikesPerTrial(series, timeScale, settings);
    if (!(expected <= SpikeLimits::MaxExpectedSpikesPerTrial))
        throw ModelError(ErrorCode::TooManySpikes);
    const double pointSeconds = timeScale * settings.timeUnitMs / 1000.0;
    std::vector<double> masses(series.size());
    for (std::size_t j = 0; j < series.size(); ++j)
        masses[j] = firingRate(series[j]) * pointSeconds;
    return masses;
}

// Each call builds its own drawer from the seed and trial number, so no generator state passes
// from one trial to the next.
std::vector<double> drawFromMasses(const std::vector<double>& masses, double expected, double pointMs,
                                   double refractoryMs, std::uint64_t seed, std::uint64_t trial)
{
    TrialDrawer drawer(seed, trial, pointMs, refractoryMs);
    std::vector<double> spikes;
    // Room for the Poisson mean plus four standard deviations and a margin: 148 spikes when 100
    // are expected. It is only a capacity; a longer trial still grows the vector. The limit
    // checked in pointMasses keeps this size bounded.
    spikes.reserve(static_cast<std::size_t>(expected + 4 * std::sqrt(expected) + 8));
    for (const double mass : masses)
        drawer.add(mass, spikes);
    return spikes;
}

} // namespace

std::vector<double> drawTrial(std::span<const double> series, double timeScale, const SpikeSettings& settings,
                              std::uint64_t seed, std::uint64_t trial)
{
    // A count of 1 yields exactly one trial, so front() has an element to return.
    return drawTrials(series, timeScale, settings, seed, 1, trial).front();
}

std::vector<std::vector<double>> drawTrials(std::span<const double> series, double timeScale,
                                            const SpikeSettings& settings, std::uint64_t seed, int count,
                                            std::uint64_t first)
{
    if (count < SpikeLimits::MinTrials || count > SpikeLimits::MaxTrials)
        throw ModelError(ErrorCode::TrialsRange, {std::int64_t{SpikeLimits::MinTrials}, std::int64_t{SpikeLimits::MaxTrials}});
    // Has to run before the lines below: it is what rejects a bad time scale, bad settings, an
    // oversized seed or too many expected spikes.
    const std::vector<double> masses = pointMasses(series, timeScale, settings, seed);
    const double expected = expectedSpikesPerTrial(series, timeScale, settings);
    const double pointMs = timeScale * settings.timeUnitMs;
    std::vector<std::vector<double>> trials;
    trials.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        trials.push_back(drawFromMasses(masses, expected, pointMs, settings.refractoryMs, seed,
                                        first + static_cast<std::uint64_t>(k)));
    return trials;
}

SpikeHistogram spikeHistogram(const std::vector<std::vector<double>>& trials, std::size_t points, double timeScale,
                              const SpikeSettings& settings, int binWidth)
{
    checkSettings(timeScale, settings);
    if (binWidth < SpikeLimits::MinBinWidth || binWidth > SpikeLimits::MaxBinWidth)
        throw ModelError(ErrorCode::BinWidthRange, {std::int64_t{SpikeLimits::MinBinWidth}, std::int64_t{SpikeLimits::MaxBinWidth}});
    const double pointMs = timeScale * settings.timeUnitMs;
    const std::size_t width = static_cast<std::size_t>(binWidth);
    // Rounds up so that leftover points get a bin: 10 points at width 4 make 3 bins, the last
    // holding 2 points.
    const std::size_t bins = (points + width - 1) / width;
    SpikeHistogram h;
    h.binStartMs.resize(bins);
    h.binEndMs.resize(bins);
    h.rate.assign(bins, 0.0);
    std::vector<std::size_t> counts(bins, 0);
    for (const auto& trial : trials)
        for (double t : trial) {
            // Spike times lie in [j, j + 1) x pointMs; guard the rounding at a point's end.
            const double point = std::floor(t / pointMs);
            // The negated test skips NaN as well as negative times, before the cast to an unsigned
            // index.
            if (!(point >= 0))
                continue;
            // A time that rounds up to the series' end counts in the last point: with 10 points
            // and width 4, point 10 becomes 9 and falls in bin 2.
            const std::size_t j = std::min(static_cast<std::size_t>(point), points - 1);
            ++counts[j / width];
        }
    // With no trials the divisor is 1, so the rates come out as zero instead of 0 / 0.
    const double n = trials.empty() ? 1.0 : static_cast<double>(trials.size());
    for (std::size_t b = 0; b < bins; ++b) {
        const std::size_t from = b * width, to = std::min(points, from + width);
        h.binStartMs[b] = static_cast<double>(from) * pointMs;
        h.binEndMs[b] = static_cast<double>(to) * pointMs;
        // Uses the bin's real length, so a short last bin is not underestimated: 3 spikes in 5
        // trials over 2 points of 1 ms give 3 / 5 / 0.002 = 300 per second.
        const double seconds = static_cast<double>(to - from) * pointMs / 1000.0;
        h.rate[b] = static_cast<double>(counts[b]) / n / seconds;
    }
    return h;
}

CountStatistics countStatistics(const std::vector<std::vector<double>>& trials, double fromMs, double toMs)
{
    CountStatistics s;
    // Without trials the mean stays 0 and both optionals stay empty.
    if (trials.empty())
        return s;
    std::vector<double> counts;
    counts.reserve(trials.size());
    for (const auto& trial : trials) {
        // Binary searches, so the trial must be sorted. Using lower_bound for both ends counts a
        // spike exactly at fromMs and leaves out one exactly at toMs.
        const auto lo = std::lower_bound(trial.begin(), trial.end(), fromMs);
        const auto hi = std::lower_bound(lo, trial.end(), toMs);
        counts.push_back(static_cast<double>(hi - lo));
    }
    double sum = 0;
    for (double c : counts)
        sum += c;
    s.mean = sum / static_cast<double>(counts.size());
    // Counts 2, 4, 6 have mean 4 and squares summing to 8, so the variance is 8 / 2 = 4 and the
    // Fano factor 1. The inner test avoids dividing by a zero mean.
    if (counts.size() >= 2) {
        double squares = 0;
        for (double c : counts)
            squares += (c - s.mean) * (c - s.mean);
        s.variance = squares / static_cast<double>(counts.size() - 1);
        if (s.mean > 0)
            s.fano = *s.variance / s.mean;
    }
    return s;
}

} // namespace mirelto
