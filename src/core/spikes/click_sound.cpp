/*
 * Turns trials of spike times into one 16-bit track. clickTrack validates its arguments, maps each
 * spike's time to a sample through sampleAt, adds the shared click waveform there into a 32-bit
 * buffer, and scales and narrows the sums last. The checks must come first, because the buffer is
 * sized from the same numbers.
 */
#include "core/spikes/click_sound.h"

#include "core/params/model_error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirelto {

namespace {

// About 1.5 ms: long enough to hear as a click, short enough that clicks of a cell
// firing at a few hundred spikes per second stay apart.
constexpr std::size_t ClickLength = 64;

std::array<std::int16_t, ClickLength> makeClick()
{
    std::array<std::int16_t, ClickLength> c{};
    for (std::size_t i = 0; i < ClickLength; ++i) {
        const double t = static_cast<double>(i);
        // A damped oscillation at about 2.8 kHz starting at its crest.
        c[i] = static_cast<std::int16_t>(std::lround(20000.0 * std::exp(-t / 10.0) * std::cos(2 * M_PI * t / 16.0)));
    }
    return c;
}

} // namespace

std::span<const std::int16_t> clickWaveform()
{
    // Built on the first call and kept for the program's life, so the returned span stays valid.
    static const std::array<std::int16_t, ClickLength> click = makeClick();
    return click;
}

std::int64_t sampleAt(double ms, double slowDown)
{
    // floor, not a plain cast, keeps a time just before zero negative: -0.01 ms gives sample -1,
    // not 0.
    return static_cast<std::int64_t>(std::floor(ms * slowDown * SoundSampleRate / 1000.0));
}

std::vector<std::int16_t> clickTrack(const std::vector<std::vector<double>>& trials, double trialMs, double slowDown,
                                     double volume)
{
    if (!std::isfinite(trialMs) || trialMs <= 0)
        throw ModelError(ErrorCode::SoundTrialNotPositive);
    if (!std::isfinite(slowDown) || slowDown < 1 || slowDown > 20)
        throw ModelError(ErrorCode::SlowDownRange);
    if (!std::isfinite(volume) || volume < 0 || volume > 1)
        throw ModelError(ErrorCode::VolumeRange);
    const double seconds = static_cast<double>(trials.size()) * trialMs * slowDown / 1000.0;
    // Written as a negated comparison so that a NaN length is refused too.
    if (!(seconds <= MaxSoundSeconds))
        throw ModelError(ErrorCode::SoundTooLong);

    const std::int64_t length = sampleAt(static_cast<double>(trials.size()) * trialMs, slowDown);
    std::vector<std::int32_t> mix(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)), 0);
    const auto click = clickWaveform();
    for (std::size_t k = 0; k < trials.size(); ++k) {
        const double offset = static_cast<double>(k) * trialMs;
        for (double t : trials[k]) {
            // The offset is added before rounding, so trial starts do not drift: with 10.01 ms
            // trials, trial 100 starts at sample 44144, while 100 rounded lengths of 441 would
            // give 44100.
            const std::int64_t start = sampleAt(offset + t, slowDown);
            for (std::size_t i = 0; i < click.size(); ++i) {
                const std::int64_t s = start + static_cast<std::int64_t>(i);
                // A click running past the end loses its tail; one starting before sample 0 is
                // dropped whole.
                if (s < 0 || s >= length)
                    break;
                mix[static_cast<std::size_t>(s)] += click[i];
            }
        }
    }
    // Volume is applied before clipping: two coinciding crests sum to 40000, which at volume 0.5
    // becomes 20000 and is not clipped.
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * volume), -32768L, 32767L));
    return out;
}

} // namespace mirelto
