/*
 * Measures a firing rate by drawing spike trials from a series and counting them in a window.
 * spikeMeasure wraps spikeRate for an experiment, which passes in the model and the step number;
 * pointSeed turns that step into the seed handed to drawTrials.
 */
#include "core/spikes/spike_measure.h"
#include "core/spikes/mix64.h"

#include "core/params/model_error.h"

#include <cmath>

namespace mirelto {

// The final mask clears the top bit, so the result passes drawTrials' seed check for whatever
// runSeed comes in.
std::uint64_t pointSeed(std::uint64_t runSeed, std::int64_t step)
{
    // Point 0 of seed s must not draw what seed s itself draws in a recording, nor point 1
    // what seed s + 1 draws: mix both before they meet.
    return mix64(mix64(runSeed) ^ mix64(static_cast<std::uint64_t>(step) + 0x5851f42d4c957f2dULL)) & SpikeLimits::MaxSeed;
}

Measurement spikeRate(std::span<const double> series, double timeScale, AveragingWindow window,
                      const RecordingSettings& settings, std::int64_t step)
{
    checkAveragingWindow(window.begin, window.end);
    if (settings.trials < SpikeLimits::MinTrials || settings.trials > SpikeLimits::MaxTrials)
        throw ModelError(ErrorCode::TrialsRange, {std::int64_t{SpikeLimits::MinTrials}, std::int64_t{SpikeLimits::MaxTrials}});
    // The window's end is exclusive, so it may equal the series' size.
    if (static_cast<std::size_t>(window.end) > series.size())
        throw ModelError(ErrorCode::SpikeWindowPastPsth);
    const auto trials =
        drawTrials(series, timeScale, settings.spikes, pointSeed(settings.seed, step), settings.trials);
    const double pointMs = timeScale * settings.spikes.timeUnitMs;
    const double fromMs = static_cast<double>(window.begin) * pointMs;
    const double toMs = static_cast<double>(window.end) * pointMs;
    const double seconds = (toMs - fromMs) / 1000.0;
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw ModelError(ErrorCode::SpikeWindowNoTime);
    const CountStatistics counts = countStatistics(trials, fromMs, toMs);
    Measurement out;
    out.value = counts.mean / seconds;
    // Counts 1, 2, 3, 2 over 0.5 s have mean 2 and variance 2/3: the rate is 4 and the error
    // sqrt((2/3) / 4) / 0.5, about 0.82. A single trial has no variance and leaves the error
    // unset.
    if (counts.variance)
        out.standardError = std::sqrt(*counts.variance / static_cast<double>(trials.size())) / seconds;
    return out;
}

ExperimentMeasure spikeMeasure(const RecordingSettings& settings)
{
    // Captures the settings by value, so the returned function does not depend on the caller's
    // object staying alive.
    return [settings](const NeuronModel& m, std::int32_t step) {
        return spikeRate(m.PSTHSeries, m.P.TimeScale, {m.P.PSTHBegin, m.P.PSTHEnd}, settings, step);
    };
}

} // namespace mirelto
