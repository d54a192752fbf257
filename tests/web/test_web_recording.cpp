// The page's recording against the desktop's: the same spikes for the same seed, the same
// spike PSTH, and the batch runner's spike and sound files byte for byte.
#include "web_recording.h"

#include "core/chain/simulation.h"
#include "core/spikes/click_sound.h"
#include "io/run/run_input.h"
#include "io/results_csv.h"
#include "io/spikes_csv.h"
#include "io/wav_file.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <memory>

namespace {

using mirelto::web::WebNeuron;
using mirelto::web::WebRecording;

// Records the same neuron with the same seed on both sides and compares trials, histogram, spike
// file and sound exactly. The order matters: the neuron is run, then recorded, and the histogram,
// files and clicks are all drawn from that recording. The second test makes one good recording and
// checks that refused settings leave it standing.
TEST(WebRecording, DrawsTheDesktopsSpikesAndWritesItsFiles)
{
    struct Case {
        int trials;
        const char* seed;
        double unitMs, refractoryMs;
        int bin;
        double slowDown, volume;
    };
    // The second seed is 2^63 - 1, the largest one accepted. Seeds travel as text; a double would
    // round this one to 2^63.
    const Case cases[] = {{20, "1", 1, 0, 4, 1, 1}, {3, "9223372036854775807", 0.5, 2, 1, 3, 0.4}};
    for (const Case& c : cases) {
        WebNeuron web;
        ASSERT_EQ(web.set("TimeScale", 0.25), "");
        ASSERT_EQ(web.run(), "");
        WebRecording rec;
        ASSERT_EQ(rec.record(web, c.trials, c.seed, c.unitMs, c.refractoryMs), "");

        mirelto::ModelParameters p;
        p.TimeScale = 0.25;
        auto m = std::make_unique<mirelto::NeuronModel>();
        mirelto::computeRun(*m, mirelto::RunInput{p});
        mirelto::RecordingSettings s;
        s.trials = c.trials;
        s.seed = std::stoull(c.seed);
        s.spikes = {c.unitMs, c.refractoryMs};
        const mirelto::Recording want = mirelto::recordComputed(*m, s);
        // Stops the test on a wrong count, before the loop asks for trials by number.
        ASSERT_EQ(rec.trialCount(), c.trials);
        // The page numbers trials from 1 and the desktop's vector from 0, so trial 1 is compared
        // with trials[0].
        for (int k = 1; k <= c.trials; ++k)
            EXPECT_EQ(rec.trial(k), want.trials[std::size_t(k - 1)]) << k;
        EXPECT_EQ(rec.trialMs(), want.trialMs);
        EXPECT_EQ(rec.signalOnMs(), want.signalOnMs);

        ASSERT_EQ(rec.histogram(c.bin), "");
        // Built from the desktop's own trials, with the same time unit and refractory period as
        // the recording.
        const mirelto::SpikeHistogram h = mirelto::spikeHistogram(want.trials, want.rate.size(), want.timeScale, s.spikes, c.bin);
        EXPECT_EQ(rec.lastHistogram().rate, h.rate);
        EXPECT_EQ(rec.lastHistogram().binStartMs, h.binStartMs);

        const QDateTime when(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
        EXPECT_EQ(rec.spikesCsv(when.toString(Qt::ISODate).toStdString()),
                  mirelto::spikesCsv(m->P, s, want.trials, mirelto::programAndVersion(), when).toStdString());
        std::string refusal;
        const std::vector<unsigned char> wav = rec.wav(c.slowDown, c.volume, &refusal);
        EXPECT_EQ(refusal, "");
        const QByteArray desktop =
            mirelto::wavBytes(mirelto::clickTrack(want.trials, want.trialMs, c.slowDown, c.volume), mirelto::SoundSampleRate);
        // Both strings are built with their full length, so zero bytes in the sound do not cut the
        // comparison short.
        EXPECT_EQ(std::string(wav.begin(), wav.end()), desktop.toStdString());
        // Listen's trials come after the shown ones, each alone.
        const std::uint64_t next = std::uint64_t(c.trials) + 1;
        // The number is 21 after 20 trials and 4 after 3. The desktop draws that trial directly
        // from the seed and its number, without drawing the earlier ones again.
        EXPECT_EQ(rec.listenClicks(next, c.slowDown, &refusal),
                  mirelto::clickTrack({mirelto::drawTrial(want.rate, want.timeScale, s.spikes, s.seed, next)}, want.trialMs,
                                      c.slowDown));
        EXPECT_EQ(refusal, "");
    }
}

TEST(WebRecording, RefusesBadSettingsAndKeepsTheLastRecording)
{
    WebNeuron web;
    ASSERT_EQ(web.run(), "");
    WebRecording rec;
    ASSERT_EQ(rec.record(web, 5, "7", 1, 0), "");
    const std::vector<double> first = rec.trial(1);
    // Each row spoils one setting of the good recording above, mostly just past its limit: 0 and
    // 1001 trials, or 2^63 as the seed. "1e3" is refused too, although it reads as a whole number
    // in other notations.
    const struct {
        int trials;
        const char* seed;
        double unit, refractory;
        const char* refusal;
    } bad[] = {
        {0, "7", 1, 0, "The number of trials must lie from 1 to 1000."},
        {1001, "7", 1, 0, "The number of trials must lie from 1 to 1000."},
        {5, "-1", 1, 0, "The seed must be a whole number from 0 to 9223372036854775807."},
        {5, "9223372036854775808", 1, 0, "The seed must be a whole number from 0 to 9223372036854775807."},
        {5, "1e3", 1, 0, "The seed must be a whole number from 0 to 9223372036854775807."},
        {5, "", 1, 0, "The seed must be a whole number from 0 to 9223372036854775807."},
        {5, "7", 0.01, 0, "The time unit must lie from 0.1 to 1000 ms."},
        {5, "7", std::nan(""), 0, "The time unit must lie from 0.1 to 1000 ms."},
        {5, "7", 1, 6, "The refractory period must lie from 0 to 5 ms."},
    };
    for (const auto& b : bad) {
        EXPECT_EQ(rec.record(web, b.trials, b.seed, b.unit, b.refractory), b.refusal) << b.seed;
        // Checked after every row, so a refusal that damaged the recording is caught at the row
        // that caused it.
        EXPECT_EQ(rec.trial(1), first);
    }
    EXPECT_EQ(rec.histogram(0), "The bin width must lie from 1 to 64 points.");
    // Five trials were recorded, so 0 and 6 lie just outside 1 to 5 and give an empty list.
    EXPECT_TRUE(rec.trial(0).empty());
    EXPECT_TRUE(rec.trial(6).empty());
    std::string refusal;
    // wav returns bytes, so its refusal comes back through the pointer and the bytes stay empty.
    EXPECT_TRUE(rec.wav(0, 1, &refusal).empty());
    EXPECT_EQ(refusal, "The slow-down must lie from 1 to 20.");
}

} // namespace
