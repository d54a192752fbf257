#pragma once
// The sound of a recording: one short click per spike, as a rig's audio monitor plays a
// cell. The same spike trains drive the raster, the speaker and the WAV file. No widgets.
#include <cstdint>
#include <span>
#include <vector>

namespace mirelto {

inline constexpr int SoundSampleRate = 44100; // 16-bit mono

// A sound longer than this is refused: it would take hundreds of megabytes and nobody
// listens to it.
inline constexpr double MaxSoundSeconds = 3600;

// One click: a short decaying pulse, loudest at its first sample, so that the click of a
// spike starts exactly at the spike's sample.
std::span<const std::int16_t> clickWaveform();

// The sample of a time: floor(ms x SoundSampleRate / 1000 x slowDown).
std::int64_t sampleAt(double ms, double slowDown = 1);

// The trials back to back, trial k (from 0) starting at k x trialMs, every time stretched
// by slowDown; each spike's click starts at the spike's sample and clicks that overlap
// add up (clipped to the 16-bit range). volume scales the clicks (0 to 1). Throws
// ModelError for a sound longer than MaxSoundSeconds or a trial length, slow-down or
// volume that is not a finite number in range.
std::vector<std::int16_t> clickTrack(const std::vector<std::vector<double>>& trials, double trialMs,
                                     double slowDown = 1, double volume = 1);

} // namespace mirelto
