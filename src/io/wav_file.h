#pragma once
// WAV files of the recording's sound: PCM, 16-bit, mono, little-endian.
#include <QByteArray>
#include <cstdint>
#include <span>

namespace mirelto {

// The whole file: RIFF header, "fmt " and "data" chunks.
QByteArray wavBytes(std::span<const std::int16_t> samples, int sampleRate);

} // namespace mirelto
