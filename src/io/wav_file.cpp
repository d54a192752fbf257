/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples, with every
 * number written low byte first whatever the machine's own byte order.
 */
#include "wav_file.h"

namespace mirelto {

namespace {

void put16(QByteArray& b, std::uint16_t v)
{
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& b, std::uint32_t v)
{
    put16(b, static_cast<std::uint16_t>(v & 0xffff));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

QByteArray wavBytes(std::span<const std::int16_t> samples, int sampleRate)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray b;
    b.reserve(static_cast<qsizetype>(44 + dataBytes));
    b.append("RIFF");
    // The RIFF size leaves out the first 8 bytes (the tag and this number), so 44 - 8 = 36 plus
    // the data: three samples give 36 + 6 = 42.
    put32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, static_cast<std::uint32_t>(sampleRate));
    put32(b, static_cast<std::uint32_t>(sampleRate) * 2); // bytes per second
    put16(b, 2);  // bytes per frame
    put16(b, 16); // bits per sample
    b.append("data");
    put32(b, dataBytes);
    for (std::int16_t s : samples)
        put16(b, static_cast<std::uint16_t>(s));
    return b;
}

} // namespace mirelto
