#pragma once
// WAV files of the recording's sound: PCM, 16-bit, mono, little-endian.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace mirelto {

// The whole file: RIFF header, "fmt " and "data" chunks.
QByteArray wavBytes(std::span<const std::int16_t> samples, int sampleRate);

// Writes the file through the program's save (a failed write leaves no half file); on
// failure error names the file and the reason.
bool writeWavFile(const QString& path, std::span<const std::int16_t> samples, int sampleRate, QString* error);

} // namespace mirelto
