// WAV files of the recording's sound.
#include "io/wav_file.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace mirelto {
namespace {

// Reads each header field at its fixed byte offset, so a field that is shifted or has its bytes
// swapped fails.
TEST(WavFile, HeaderAndSamplesAreLittleEndianPcm)
{
    // Both ends of the 16-bit range, and 1, whose two bytes differ and so reveal their order.
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768};
    const QByteArray b = wavBytes(samples, 44100);
    // Stops the test on a wrong size, since the reads below would run past a shorter array.
    ASSERT_EQ(b.size(), 44 + 10);
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    EXPECT_EQ(b.left(4), "RIFF");
    // The RIFF size excludes its first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 4), 36u + 10u);
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 16), 16u);
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 20), 1u); // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 22), 1u); // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 24), 44100u);
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 28), 88200u);
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 32), 2u);
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 34), 16u);
    EXPECT_EQ(b.mid(36, 4), "data");
    // Five samples of 2 bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 40), 10u);
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(qFromLittleEndian<qint16>(d + 44 + 2 * i), samples[i]);
}

} // namespace
} // namespace mirelto
