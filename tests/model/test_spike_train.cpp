// The recording's spike generator: its statistics against the rate it draws from, its
// reproducibility, and its refusals.
#include "core/spikes/click_sound.h"
#include "core/params/model_error.h"
#include "core/spikes/spike_train.h"
#include "model_test_support.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace mirelto {
namespace {

using testing::newModel;
using testing::psthRun;

std::vector<double> constantRate(double rate, std::size_t points = 1024) { return std::vector<double>(points, rate); }

// A rate that steps through silence, a negative (rectified) stretch and two levels.
std::vector<double> steppedRate()
{
    std::vector<double> s(1024, 0.0);
    for (std::size_t j = 100; j < 300; ++j)
        s[j] = 80;
    for (std::size_t j = 300; j < 400; ++j)
        s[j] = -50;
    for (std::size_t j = 400; j < 900; ++j)
        s[j] = 250;
    return s;
}

// The expected number of spikes in a window: rate per second times milliseconds, over 1000. Points
// at or below zero add nothing, so steppedRate at 1 ms a point gives 200 * 80 / 1000 + 500 * 250 /
// 1000 = 141 over the whole trial.
double integralMs(const std::vector<double>& series, double pointMs, double fromMs, double toMs)
{
    double sum = 0;
    for (std::size_t j = 0; j < series.size(); ++j) {
        // Clips the point's interval to the window, so a window may cut a point. With 3.5 ms
        // points and a window from 358.4 ms, point 102 (357 to 360.5 ms) counts for 2.1 ms.
        const double a = std::max(fromMs, j * pointMs), b = std::min(toMs, (j + 1) * pointMs);
        if (b > a && series[j] > 0)
            sum += series[j] * (b - a) / 1000.0;
    }
    return sum;
}

TEST(SpikeTrain, FirstSpikesOfSeedOneArePinned)
{
    // Any change of the generator, its seeding or the transforms moves these: recordings
    // saved on one machine must be drawn again on another.
    const auto series = constantRate(100);
    const auto t1 = drawTrial(series, 1, {}, 1, 1);
    const auto t2 = drawTrial(series, 1, {}, 1, 2);
    // The sizes are asserted first because the loop below indexes three spikes of each trial.
    ASSERT_GE(t1.size(), 3u);
    ASSERT_GE(t2.size(), 3u);
    const double expected1[] = {18.973147733426774, 22.789020819966346, 32.935478344061934};
    const double expected2[] = {14.59473102699566, 20.789323012591638, 41.250001354859442};
    for (int i = 0; i < 3; ++i) {
        // DOUBLE_EQ allows 4 units in the last place, which leaves room for small differences
        // between math libraries.
        EXPECT_DOUBLE_EQ(t1[i], expected1[i]) << "trial 1 spike " << i;
        EXPECT_DOUBLE_EQ(t2[i], expected2[i]) << "trial 2 spike " << i;
    }
}

TEST(SpikeTrain, TransformsOfRawBits)
{
    EXPECT_EQ(uniformFromBits(0), 0.0);
    // The largest input must stay below 1, here by 2^-53.
    EXPECT_EQ(uniformFromBits(~0ULL), 1.0 - 0x1.0p-53);
    EXPECT_EQ(uniformFromBits(1ULL << 63), 0.5);
    // Zero bits must give 0, as -ln(1 - u) does; -ln(u) would be infinite here. At the other end u
    // stops short of 1, so the logarithm stays finite too.
    EXPECT_EQ(exponentialFromBits(0), 0.0);
    EXPECT_TRUE(std::isfinite(exponentialFromBits(~0ULL)));
    EXPECT_NEAR(exponentialFromBits(1ULL << 63), std::log(2.0), 1e-15);
}

TEST(SpikeTrain, TrialIsTheSameWhateverTheNumberOfTrials)
{
    const auto series = steppedRate();
    const SpikeSettings s{0.5, 2};
    const auto few = drawTrials(series, 1, s, 42, 3);
    const auto many = drawTrials(series, 1, s, 42, 40);
    // The last argument is the number of the first trial, counted from 1: this draws trial 3
    // alone, which must equal many[2]. A generator carried on from one trial to the next would
    // fail here.
    const auto later = drawTrials(series, 1, s, 42, 1, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(few[k], many[k]) << "trial " << k + 1;
    EXPECT_EQ(later[0], many[2]);
    EXPECT_NE(many[0], many[1]);
    EXPECT_NE(drawTrial(series, 1, s, 43, 1), many[0]);
}

TEST(SpikeTrain, CountsFollowTheIntegralOfTheRate)
{
    struct Case {
        const char* name;
        std::vector<double> series;
        double timeScale, timeUnitMs;
    };
    auto m = newModel();
    psthRun(*m);
    const std::vector<Case> cases = {
        {"stepped rate", steppedRate(), 1, 1},
        {"stepped rate, long time unit", steppedRate(), 0.5, 7},
        {"default neuron", m->PSTHSeries, m->P.TimeScale, 1},
    };
    const int trials = 1000;
    for (const Case& c : cases) {
        // A point lasts the time scale times the time unit: 0.5 * 7 = 3.5 ms in the second case,
        // so that trial lasts 3584 ms.
        const double pointMs = c.timeScale * c.timeUnitMs;
        const double endMs = 1024 * pointMs;
        const auto all = drawTrials(c.series, c.timeScale, {c.timeUnitMs, 0}, 7, trials);
        // The whole trial, then parts of it. For steppedRate at 1 ms a point, 102.4 to 204.8 lies
        // in the level of 80, 358.4 to 614.4 runs from the negative stretch into the level of 250,
        // and 307.2 to 399.36 is wholly negative, with 0 spikes expected.
        for (auto [from, to] : {std::pair{0.0, endMs}, {0.1 * endMs, 0.2 * endMs}, {0.35 * endMs, 0.6 * endMs},
                                {0.3 * endMs, 0.39 * endMs}}) {
            const double expected = integralMs(c.series, pointMs, from, to);
            const CountStatistics st = countStatistics(all, from, to);
            // A Poisson count's variance is its mean: the standard error of the mean count.
            const double se = std::sqrt(std::max(expected, 1e-12) / trials);
            // Five standard errors: for 141 expected spikes that is 5 * sqrt(141 / 1000), about
            // 1.9. Where none are expected the tolerance is about 1.6e-7, so a single spike in the
            // 1000 trials, a mean of 0.001, fails.
            EXPECT_NEAR(st.mean, expected, 5 * se + 1e-12) << c.name << " [" << from << ", " << to << ")";
        }
        for (const auto& t : all)
            EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << c.name;
    }
}

TEST(SpikeTrain, NoSpikeWhereTheRateIsNotPositive)
{
    // An OFF-centre cell without spontaneous activity under a centred spot is silenced
    // while the spot is on.
    auto m = newModel();
    m->P.DistanceToSoma = 40;
    m->P.SpontaneousActivity = 0;
    m->P.RadiusOfStimulus = 20;
    m->P.StimulusXOffset = 0;
    m->P.StimulusYOffset = 0;
    psthRun(*m);
    const auto& series = m->PSTHSeries;
    int silent = 0;
    for (double r : series)
        silent += r <= 0;
    // Without enough silent points the check below would pass without testing anything.
    ASSERT_GT(silent, 100) << "the fixture should silence the cell for a while";
    const double pointMs = m->P.TimeScale;
    for (const auto& trial : drawTrials(series, m->P.TimeScale, {}, 3, 200))
        for (double t : trial) {
            // Maps a spike time back to the point whose rate it was drawn from. The index is
            // asserted before use, as a spike at the very end of the trial would read past the
            // series.
            const auto j = static_cast<std::size_t>(std::floor(t / pointMs));
            ASSERT_LT(j, series.size());
            EXPECT_GT(series[j], 0) << "spike at " << t << " ms";
        }
    const auto stepped = steppedRate();
    // Points are 1 ms long here, so truncating the time gives the index.
    for (const auto& trial : drawTrials(stepped, 1, {}, 3, 200))
        for (double t : trial)
            EXPECT_GT(stepped[static_cast<std::size_t>(t)], 0) << "spike at " << t << " ms";
}

TEST(SpikeTrain, FanoFactorIsOneForPoissonAndBelowWithRefractoriness)
{
    const auto series = constantRate(200);
    // At 200 per second the mean interval is 5 ms. A dead time of 5 ms added to each wait doubles
    // it, which halves the count and brings the Fano factor near (5 / 10)^2 = 0.25, well inside
    // the bounds below.
    const auto poisson = countStatistics(drawTrials(series, 1, {1, 0}, 11, 1000), 0, 1024);
    const auto dead = countStatistics(drawTrials(series, 1, {1, 5}, 11, 1000), 0, 1024);
    // Both factors are optional and are dereferenced below.
    ASSERT_TRUE(poisson.fano && dead.fano);
    EXPECT_NEAR(*poisson.fano, 1.0, 0.12);
    EXPECT_LT(*dead.fano, 0.5);
    // A refractory period also thins the train, and no two spikes are closer than it.
    EXPECT_LT(dead.mean, 0.7 * poisson.mean);
    for (const auto& t : drawTrials(series, 1, {1, 5}, 11, 20))
        for (std::size_t i = 1; i < t.size(); ++i)
            EXPECT_GE(t[i] - t[i - 1], 5.0);
}

TEST(SpikeTrain, StatisticsOfFewTrials)
{
    const std::vector<std::vector<double>> one = {{1, 2, 3}};
    const auto s1 = countStatistics(one, 0, 10);
    EXPECT_EQ(s1.mean, 3);
    // One trial has no sample variance, since that divides by the number of trials less one;
    // without it there is no Fano factor either.
    EXPECT_FALSE(s1.variance);
    EXPECT_FALSE(s1.fano);
    const auto silent = countStatistics({{}, {}}, 0, 10);
    EXPECT_EQ(silent.mean, 0);
    // Two equal counts do have a variance, 0, but a mean of 0 leaves the Fano factor undefined.
    EXPECT_EQ(silent.variance, 0.0);
    EXPECT_FALSE(silent.fano);
    // The spike at 10 falls outside, so the counts are 3 and 0: mean 1.5, variance (1.5^2 + 1.5^2)
    // / 1 = 4.5, Fano factor 4.5 / 1.5 = 3.
    const auto two = countStatistics({{1, 5, 9.99}, {10}}, 0, 10); // [from, to)
    EXPECT_EQ(two.mean, 1.5);
    EXPECT_EQ(two.variance, 4.5);
    EXPECT_EQ(two.fano, 3.0);
}

TEST(SpikeTrain, HistogramBinsAllTrials)
{
    // 10 points of 2 ms; bins of 4 points, the last one 2 points long.
    const std::vector<std::vector<double>> trials = {{0, 7.9, 8, 19.99}, {19}};
    const auto h = spikeHistogram(trials, 10, 2, {1, 0}, 4);
    ASSERT_EQ(h.rate.size(), 3u);
    EXPECT_EQ(h.binStartMs, (std::vector<double>{0, 8, 16}));
    EXPECT_EQ(h.binEndMs, (std::vector<double>{8, 16, 20}));
    // Spikes over trials over the bin's length in seconds. The spike at 8 belongs to the second
    // bin, and the last bin divides by its own 4 ms: 2 / 2 / 0.004 = 250 per second, not 125.
    EXPECT_DOUBLE_EQ(h.rate[0], 2 / 2.0 / 0.008);
    EXPECT_DOUBLE_EQ(h.rate[1], 1 / 2.0 / 0.008);
    EXPECT_DOUBLE_EQ(h.rate[2], 2 / 2.0 / 0.004);
}

TEST(SpikeTrain, RefusesWhatItCannotRecord)
{
    const auto series = constantRate(10);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double timeScale, unit, refractory;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{"time scale 0", 0, 1, 0, 1}, Case{"time scale NaN", nan, 1, 0, 1},
                          Case{"time unit below", 1, 0.09, 0, 1}, Case{"time unit above", 1, 1000.5, 0, 1},
                          Case{"time unit NaN", 1, nan, 0, 1}, Case{"refractory negative", 1, 1, -0.1, 1},
                          Case{"refractory above", 1, 1, 5.01, 1}, Case{"seed 2^63", 1, 1, 0, 1ULL << 63}})
        EXPECT_THROW(drawTrial(series, c.timeScale, {c.unit, c.refractory}, c.seed, 1), ModelError) << c.name;
    // The number of trials has to lie between 1 and 1000.
    EXPECT_THROW(drawTrials(series, 1, {}, 1, 0), ModelError);
    EXPECT_THROW(drawTrials(series, 1, {}, 1, 1001), ModelError);
    // 1024 points of one second at 1e9 per second would mean about 1e12 spikes, so the draw is
    // refused instead of filling memory.
    EXPECT_THROW(drawTrial(constantRate(1e9), 1, {1000, 0}, 1, 1), ModelError);
    EXPECT_THROW(spikeHistogram({}, 1024, 1, {}, 65), ModelError);
    // The ends of the ranges are accepted; infinite and NaN rates fire nothing.
    EXPECT_NO_THROW(drawTrial(series, 1, {0.1, 5}, SpikeLimits::MaxSeed, 1));
    EXPECT_NO_THROW(drawTrial(series, 1, {1000, 0}, 0, 1));
    EXPECT_TRUE(drawTrial(constantRate(std::numeric_limits<double>::infinity()), 1, {}, 1, 1).empty());
    EXPECT_TRUE(drawTrial(constantRate(nan), 1, {}, 1, 1).empty());
}

TEST(ClickSound, EachClickStartsAtItsSpike)
{
    const auto click = clickWaveform();
    ASSERT_GT(click[0], 10000) << "a click is loudest at its start";
    const double trialMs = 50;
    const std::vector<std::vector<double>> trials = {{1.0, 20.5}, {}, {3.3}};
    const auto track = clickTrack(trials, trialMs);
    // Trials are laid end to end, and the silent second one keeps its 50 ms.
    EXPECT_EQ(track.size(), static_cast<std::size_t>(sampleAt(3 * trialMs)));
    std::vector<std::int64_t> onsets;
    // An onset is a nonzero sample after a zero one. Comparing with click[0] as well keeps a zero
    // inside a click from counting as a new start.
    for (std::size_t i = 0; i < track.size(); ++i)
        if (track[i] != 0 && (i == 0 || track[i - 1] == 0) && track[i] == click[0])
            onsets.push_back(static_cast<std::int64_t>(i));
    // The third trial starts at 100 ms, so its spike at 3.3 ms sounds at 103.3 ms.
    EXPECT_EQ(onsets, (std::vector<std::int64_t>{sampleAt(1.0), sampleAt(20.5), sampleAt(2 * trialMs + 3.3)}));
    // Slowed down, the same clicks at stretched times; half volume halves them.
    const auto slow = clickTrack(trials, trialMs, 4, 0.5);
    EXPECT_EQ(slow.size(), static_cast<std::size_t>(sampleAt(3 * trialMs, 4)));
    EXPECT_EQ(slow[static_cast<std::size_t>(sampleAt(20.5, 4))], std::lround(click[0] * 0.5));
    // Overlapping clicks add and clip instead of wrapping around.
    const auto loud = clickTrack({std::vector<double>(8, 10.0)}, trialMs);
    EXPECT_EQ(loud[static_cast<std::size_t>(sampleAt(10.0))], 32767);
    EXPECT_THROW(clickTrack(trials, trialMs, 21), ModelError);
    EXPECT_THROW(clickTrack(trials, 0), ModelError);
    // 1000 trials of 4000 ms would make a track of over an hour, refused even though no trial
    // holds a spike.
    EXPECT_THROW(clickTrack(std::vector<std::vector<double>>(1000), 4000), ModelError);
}

} // namespace
} // namespace mirelto
