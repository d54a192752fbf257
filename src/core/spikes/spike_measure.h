#pragma once
// The "With spikes" measure of a tuning curve or a map: at each point, N trials of the
// recording's spike generator drawn from the point's PSTH, and the mean rate over the
// averaging window with its standard error. Each point has a seed of its own, derived
// from the run's seed and the point's number, so that a point's spikes do not depend on
// which other points were measured, and a run repeats exactly with the same seed.
#include "core/experiment/experiment_engine.h"
#include "core/spikes/recording.h"

#include <cstdint>
#include <span>

namespace mirelto {

// The seed of point `step` of a run seeded with runSeed: within 0..SpikeLimits::MaxSeed.
std::uint64_t pointSeed(std::uint64_t runSeed, std::int64_t step);

// Spikes of settings.trials trials drawn from `series` (seed pointSeed(settings.seed,
// step)) counted over the averaging window [begin, end) (PSTH points, so the times
// begin x timeScale x timeUnitMs to end x ...), as a rate in spikes per second: the mean
// over trials and, with two trials or more, its standard error (sample standard
// deviation / sqrt(trials)). Throws ModelError as the generator does and for an
// averaging window that has no average.
Measurement spikeRate(std::span<const double> series, double timeScale, AveragingWindow window,
                      const RecordingSettings& settings, std::int64_t step);

// The same on the PSTH a step computed, with the model's averaging window.
ExperimentMeasure spikeMeasure(const RecordingSettings& settings);

} // namespace mirelto
