// White noise and reverse correlation against the time model written out here: the rate
// as the literal sum over the field's points, the STA as the literal mean over spikes.
#include "core/chain/neuron_chain.h"
#include "core/noise/reverse_correlation.h"
#include "core/params/model_error.h"
#include "core/params/parameters.h"
#include "core/spikes/spike_train.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace mirelto;

namespace {

// The maps run down the columns: pixel / H is the column from the left and pixel % H the row from
// the top. Subtracting 250 gives offsets from the centre pixel.
constexpr int H = NeuronModel::PictureHeight;

// Runs f and returns the code of the ModelError it throws. If nothing is thrown, the test is
// marked as failed and ArraysDamaged is returned, a code no test here expects, so the caller's
// comparison fails too. Other exceptions pass through.
ErrorCode codeOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ModelError& e) {
        return e.code();
    }
    ADD_FAILURE() << "no ModelError";
    return ErrorCode::ArraysDamaged;
}

// The block index of a pixel offset, from the layout's definition: block 0 holds the
// offsets -floor(b/2) .. b - 1 - floor(b/2).
int blockOf(int offset, int b) { return static_cast<int>(std::floor((offset + b / 2) / static_cast<double>(b))); }

// Computes the field and its ordering without a noise run, for the test that calls noiseKernel
// directly. reverseCorrelation fills the maps itself, so its tests start from a plain model.
std::unique_ptr<NeuronModel> fieldModel(double period = ModelDefaults.Period)
{
    auto m = std::make_unique<NeuronModel>();
    m->P.Period = period;
    NeuronChain(*m).field();
    preparePSTH(*m);
    return m;
}

} // namespace

TEST(WhiteNoise, FramesAreFixedByTheirSeedAndPlace)
{
    // Frame n of a block is the same bits whatever else is drawn: these values are what
    // every machine and every later version must draw.
    struct Golden {
        // i counts blocks to the right and j upwards from block (0, 0), which holds the centre
        // pixel; both can be negative.
        std::int64_t frame;
        int i, j;
        double binary, gaussian;
    };
    // The rows include a late frame, negative indices, and the blocks 63 and 64 on either side of
    // the boundary between two groups of 64 binary draws.
    const Golden golden[] = {{0, 0, 0, -1, 0.55920702834148917},
                             {3, -1, 2, 1, -0.42796180204931861},
                             {1000000, 63, -5, -1, 0.71788465150844905},
                             {12345, 64, 7, -1, 0.40572863911570917}};
    NoiseStimulus b;
    b.seed = 7;
    NoiseStimulus g = b;
    g.distribution = NoiseDistribution::Gaussian;
    // For Gaussian noise the contrast is the standard deviation and not a limit, so a value such
    // as 0.718 at contrast 0.5 is in order.
    g.contrast = 0.5;
    for (const Golden& v : golden) {
        EXPECT_EQ(noiseContrast(b, v.frame, v.i, v.j), v.binary);
        EXPECT_EQ(noiseContrast(g, v.frame, v.i, v.j), v.gaussian);
    }

    // A grid's frames are its blocks' contrasts, wherever the grid starts (blocks share
    // draws, 64 binary or 2 Gaussian to a row, so the grid starts and ends inside them).
    for (const NoiseStimulus& s : {b, g}) {
        // -71 is odd and no multiple of 64, so the grid starts within a shared draw of either
        // distribution.
        const NoiseGrid grid{1, -71, 141, 3, 4};
        // The values are laid out by frame, then by row from the top, then by column. Row r
        // therefore holds block topRow - r, and the n-th frame returned is frame 5 + n of the
        // noise.
        const std::vector<double> frames = noiseFrames(s, grid, 5, 2);
        for (int n = 0; n < 2; ++n)
            for (int r = 0; r < grid.rows; ++r)
                for (int c = 0; c < grid.columns; ++c)
                    ASSERT_EQ(frames[(static_cast<std::size_t>(n) * grid.rows + r) * grid.columns + c],
                              noiseContrast(s, 5 + n, grid.firstColumn + c, grid.topRow - r));
    }
}

TEST(WhiteNoise, DistributionsHaveTheirContrast)
{
    NoiseStimulus s;
    s.contrast = 0.25;
    // Blocks of 5 pixels give 101 by 101 blocks, about a million values in 100 frames. The
    // standard error of the mean is then about 0.00025, so the tolerance of 0.002 leaves ample
    // room.
    const NoiseGrid grid = pictureNoiseGrid(5);
    for (const auto d : {NoiseDistribution::Binary, NoiseDistribution::Gaussian}) {
        s.distribution = d;
        const std::vector<double> v = noiseFrames(s, grid, 0, 100);
        double sum = 0, squares = 0;
        std::size_t beyond = 0;
        for (double c : v) {
            sum += c;
            squares += c * c;
            // Adds 1 for each value beyond two standard deviations. At contrast 0.25 the clip at 1
            // is four deviations out, too rare to shift the measured spread.
            beyond += std::fabs(c) > 2 * s.contrast;
            if (d == NoiseDistribution::Binary)
                ASSERT_EQ(std::fabs(c), s.contrast);
        }
        const double n = static_cast<double>(v.size());
        EXPECT_NEAR(sum / n, 0, 0.002);
        EXPECT_NEAR(std::sqrt(squares / n), s.contrast, 0.002);
        if (d == NoiseDistribution::Gaussian) // two standard deviations: 4.55 %
            EXPECT_NEAR(static_cast<double>(beyond) / n, 0.0455, 0.002);
    }
    // Gaussian of standard deviation 1 is clipped to -1..1: a third of the values lie on it.
    s.contrast = 1;
    std::size_t clipped = 0;
    const std::vector<double> v = noiseFrames(s, grid, 0, 20);
    for (double c : v) {
        ASSERT_LE(std::fabs(c), 1.0);
        // An exact comparison works because a clipped value is set to the limit itself. A normal
        // value lies beyond one standard deviation with probability 0.3173.
        clipped += std::fabs(c) == 1.0;
    }
    EXPECT_NEAR(static_cast<double>(clipped) / static_cast<double>(v.size()), 0.3173, 0.01);
}

TEST(WhiteNoise, BlocksAreAlignedOnTheCentrePixel)
{
    // The offsets sit on both sides of block edges and at the picture's ends. Offset -6 needs a
    // true floor: (-6 + 5) / 10 in integer division gives 0, while the right block is -1.
    for (const int offset : {-6, -5, 0, 4, 5, 14, 15, -250, 249})
        EXPECT_EQ(noiseBlockOf(offset, 10), blockOf(offset, 10)) << offset;
    const NoiseGrid g = pictureNoiseGrid(10);
    // Offsets -250 to 249 fall into blocks -25 to 25, which makes 51; the outermost blocks reach
    // past the picture.
    EXPECT_EQ(g.columns, 51);
    EXPECT_EQ(g.rows, 51);
    // xOf and yOf take an index within the grid, so -firstColumn and topRow pick out block 0.
    EXPECT_EQ(g.xOf(-g.firstColumn), -0.5); // block 0 holds offsets -5..4
    EXPECT_EQ(g.yOf(g.topRow), -0.5);
    const NoiseGrid odd = pictureNoiseGrid(9);
    EXPECT_EQ(odd.xOf(-odd.firstColumn), 0.0); // the centre pixel is block 0's centre
    // Rows are numbered downwards but y grows upwards, so the index before topRow lies 9 pixels
    // higher.
    EXPECT_EQ(odd.yOf(odd.topRow - 1), 9.0);   // the row above
}

TEST(WhiteNoise, TextReadsBackAndRefusesWhatItCannotTake)
{
    NoiseStimulus s = parseNoise("noise:block=7:frame_ms=2.5:contrast=0.5:distribution=gaussian:seed=42");
    EXPECT_EQ(s.block, 7);
    EXPECT_EQ(s.frameMs, 2.5);
    EXPECT_EQ(s.contrast, 0.5);
    EXPECT_EQ(s.distribution, NoiseDistribution::Gaussian);
    EXPECT_EQ(s.seed, 42u);
    // Comparing the texts covers the whole round trip at once, including values the checks above
    // do not list.
    const NoiseStimulus back = parseNoise(noiseText(s));
    EXPECT_EQ(noiseText(back), noiseText(s));
    EXPECT_EQ(parseNoise("noise").block, 10);
    EXPECT_TRUE(isNoiseText("noise:block=3"));
    EXPECT_FALSE(isNoiseText("noisy:block=3"));

    // The codes separate the kinds of fault. A whole-number setting reports NoiseValueNotWhole for
    // a fraction and for a value out of range alike; 9223372036854775808 is 2^63, one more than a
    // signed 64-bit integer holds. Text that yields no finite number, such as nan or 1e999, counts
    // as not a number and not as out of range. A doubled colon leaves an empty part, which is no
    // key with a value.
    const std::pair<const char*, ErrorCode> bad[] = {
        {"noise:block=0", ErrorCode::NoiseValueNotWhole},
        {"noise:block=251", ErrorCode::NoiseValueNotWhole},
        {"noise:block=10.5", ErrorCode::NoiseValueNotWhole},
        {"noise:block=-3", ErrorCode::NoiseValueNotWhole},
        {"noise:seed=9223372036854775808", ErrorCode::NoiseValueNotWhole},
        {"noise:frame_ms=0.5", ErrorCode::NoiseValueOutsideRange},
        {"noise:frame_ms=1001", ErrorCode::NoiseValueOutsideRange},
        {"noise:contrast=0", ErrorCode::NoiseValueOutsideRange},
        {"noise:contrast=1.5", ErrorCode::NoiseValueOutsideRange},
        {"noise:contrast=nan", ErrorCode::TimeTextNotANumber},
        {"noise:contrast=1e999", ErrorCode::TimeTextNotANumber},
        {"noise:frame_ms=", ErrorCode::TimeTextNotANumber},
        {"noise:distribution=uniform", ErrorCode::TimeChoiceUnknown},
        {"noise:speed=3", ErrorCode::TimeKeyUnknown},
        {"noise:block", ErrorCode::TimePartNotKeyValue},
        {"noise::block=3", ErrorCode::TimePartNotKeyValue},
    };
    for (const auto& [text, code] : bad)
        EXPECT_EQ(codeOf([&] { parseNoise(text); }), code) << text;

    // More contrasts than memory should hold at once.
    EXPECT_EQ(codeOf([&] { noiseFrames(NoiseStimulus{1}, pictureNoiseGrid(1), 0, 1000); }),
              ErrorCode::NoiseTooManyValues);
    // Frames are numbered from 0, so a start at -1 is refused.
    EXPECT_EQ(codeOf([&] { noiseFrames(NoiseStimulus{}, pictureNoiseGrid(10), -1, 1); }),
              ErrorCode::NoiseValueOutsideRange);
}

// A point's delay decides which lags its weight goes to, but the total over the lags must be the
// whole weight. Summing the kernel over lags therefore gives the field's weights per block,
// whatever the frame length.
TEST(ReverseCorrelation, KernelSumsOverLagsToTheBlocksWeights)
{
    // The two periods give centres of opposite sign; block sizes 10 and 7 cover an even block and
    // an odd one centred on the middle pixel.
    for (const double period : {ModelDefaults.Period, 6.0}) {
        const auto m = fieldModel(period);
        for (const int block : {10, 7}) {
            NoiseStimulus s;
            s.block = block;
            s.frameMs = 4; // delays up to 10 ms span several frames
            const NoiseKernel k = noiseKernel(*m, s, 1);
            const std::size_t cells = k.grid.cells();
            // With a single lag the sum over lags would be trivial, so the test insists on
            // several.
            ASSERT_GE(k.longestLag, 2);
            // The field's weights summed over each block, straight from the maps.
            std::vector<double> weights(cells, 0.0);
            for (int pixel = 0; pixel < NeuronModel::PixelCount; ++pixel) {
                // A delay of 0 means the pixel is outside the field; written this way, the
                // condition skips NaN as well.
                if (!(m->DelayMap[static_cast<std::size_t>(pixel)] > 0))
                    continue;
                const int column = blockOf(pixel / H - 250, block) - k.grid.firstColumn;
                const int row = k.grid.topRow - blockOf(250 - pixel % H, block);
                // Checked before the write below, which would otherwise land outside weights.
                ASSERT_TRUE(column >= 0 && column < k.grid.columns && row >= 0 && row < k.grid.rows);
                weights[static_cast<std::size_t>(row * k.grid.columns + column)] +=
                    m->ResponseMap[static_cast<std::size_t>(pixel)];
            }
            // The kernel stores one full grid of cells per lag, so cell c at lag l is at l * cells
            // + c. The tolerance allows for sums added in another order.
            for (std::size_t c = 0; c < cells; ++c) {
                double overLags = 0;
                for (int l = 0; l <= k.longestLag; ++l)
                    overLags += k.kernel[static_cast<std::size_t>(l) * cells + c];
                ASSERT_NEAR(overLags, weights[c], 1e-9) << "period " << period << " block " << block << " cell " << c;
                ASSERT_NEAR(k.blockSum[c], weights[c], 1e-9);
            }
        }
    }
}

TEST(ReverseCorrelation, RateIsTheTimeModelAndStaTheMeanOverSpikes)
{
    // Frames of 10 ms (a whole number of 1 ms samples) and of 2.5 ms (3 samples of 0.83 ms).
    for (const double frameMs : {10.0, 2.5}) {
        auto m = std::make_unique<NeuronModel>();
        // The raised spontaneous activity helps the short recording to the more than 100 spikes
        // asked for below.
        m->P.SpontaneousActivity = 60;
        NoiseStimulus s;
        s.block = 25;
        s.frameMs = frameMs;
        s.distribution = frameMs == 10 ? NoiseDistribution::Binary : NoiseDistribution::Gaussian;
        ReverseCorrelationSettings r;
        r.durationMs = 2000;
        r.lags = 3;
        r.trials = 2;
        const ReverseCorrelation rc = reverseCorrelation(*m, s, r);
        // Rounding up keeps a sample at 1 ms or less: 10 ms gives 10 samples of 1 ms, 2.5 ms gives
        // 3 samples of about 0.833 ms.
        const int perFrame = static_cast<int>(std::ceil(frameMs));
        ASSERT_EQ(rc.stepMs, frameMs / perFrame);
        ASSERT_EQ(rc.rate.size(), static_cast<std::size_t>(rc.frames * perFrame));

        // rate(t) = spontaneous + sum_p w(p) c(block(p), floor((t - d(p)) / F)), the first 8 frames.
        for (std::size_t j = 0; j < static_cast<std::size_t>(8 * perFrame); ++j) {
            // The time is built from whole frames plus samples within the frame, which avoids
            // adding up rounding errors. With frames of 2.5 ms, j = 7 is frame 2, sample 1, at
            // 5.833 ms.
            const double t = static_cast<double>(j / perFrame) * frameMs + static_cast<double>(j % perFrame) * rc.stepMs;
            double sum = 0;
            for (int pixel = 0; pixel < NeuronModel::PixelCount; ++pixel) {
                const double d = m->DelayMap[static_cast<std::size_t>(pixel)];
                if (!(d > 0))
                    continue;
                // The frame that was on the screen d earlier. At t = 5 and d = 9 with frames of
                // 2.5 ms, n is floor(-1.6) = -2: the noise had not begun, so the point adds
                // nothing.
                const double n = std::floor((t - d) / frameMs);
                if (n >= 0)
                    sum += m->ResponseMap[static_cast<std::size_t>(pixel)]
                           * noiseContrast(s, static_cast<std::int64_t>(n), blockOf(pixel / H - 250, 25),
                                           blockOf(250 - pixel % H, 25));
            }
            // The expected rate is the plain sum, without a clip at 0.
            ASSERT_NEAR(rc.rate[j], 60 + sum, 1e-9) << "frame " << frameMs << " sample " << j;
        }

        // The STA: the mean over every spike of the frame l before the spike's own.
        const std::size_t cells = rc.grid.cells();
        std::vector<double> sta(rc.sta.size(), 0.0);
        std::int64_t spikes = 0;
        for (const auto& trial : rc.spikes)
            for (const double t : trial) {
                ++spikes;
                const auto n = static_cast<std::int64_t>(std::floor(t / frameMs));
                // A lag that reaches back before frame 0 adds nothing, yet its spike still counts
                // in the divisor. Dividing by the number of contributing spikes instead would give
                // different values for the earliest spikes.
                for (int l = 0; l <= r.lags; ++l)
                    for (std::size_t c = 0; c < cells && n - l >= 0; ++c)
                        sta[l * cells + c] += noiseContrast(s, n - l, rc.grid.firstColumn + static_cast<int>(c) % rc.grid.columns,
                                                            rc.grid.topRow - static_cast<int>(c) / rc.grid.columns);
            }
        // Spikes of both trials are pooled, and the counts must agree before the means can be
        // compared.
        ASSERT_EQ(spikes, rc.spikeCount);
        ASSERT_GT(spikes, 100);
        for (std::size_t i = 0; i < sta.size(); ++i)
            ASSERT_NEAR(rc.sta[i], sta[i] / static_cast<double>(spikes), 1e-12);
        for (int l = 0; l <= r.lags; ++l)
            EXPECT_EQ(rc.lagsMs[static_cast<std::size_t>(l)], l * frameMs);
    }
}

TEST(ReverseCorrelation, StaConvergesOnTheKernelAndShowsThePolarity)
{
    // 20 minutes of model time at blocks of 10 px, frames of 10 ms, lags 0..2.
    for (const double period : {ModelDefaults.Period, 6.0}) {
        auto m = std::make_unique<NeuronModel>();
        m->P.Period = period;
        ReverseCorrelationSettings r;
        // 1,200,000 ms are 120,000 frames, and the 20 growth points then fall one to a minute.
        r.durationMs = 20 * 60 * 1000;
        const ReverseCorrelation rc = reverseCorrelation(*m, NoiseStimulus{}, r);
        EXPECT_GE(rc.spatialCorrelation, 0.9) << "period " << period;
        EXPECT_GE(rc.correlation, 0.9) << "period " << period;
        ASSERT_EQ(rc.growth.size(), 20u);
        EXPECT_DOUBLE_EQ(rc.growth.back().minutes, 20);
        // The last growth point covers the complete recording, so it must agree with the final
        // spatial correlation.
        EXPECT_NEAR(rc.growth.back().correlation, rc.spatialCorrelation, 1e-12);
        EXPECT_LT(rc.growth.front().correlation, rc.growth.back().correlation);

        // The centre's sign: ON for the default cell, OFF at Parameter #2 = 6, as the field has it.
        const std::size_t cells = rc.grid.cells();
        // Block (0, 0) is at row topRow and column -firstColumn. For the 51 by 51 grid that is 25
        // * 51 + 25 = 1300, the middle of 2601 cells.
        const std::size_t centre = static_cast<std::size_t>(rc.grid.topRow * rc.grid.columns - rc.grid.firstColumn);
        double sta = 0;
        for (int l = 0; l <= r.lags; ++l)
            sta += rc.sta[l * cells + centre];
        // A positive product means that the STA and the field have the same sign at the centre,
        // whichever sign it is.
        EXPECT_GT(sta * rc.blockSum[centre], 0) << "period " << period;
        EXPECT_EQ(period == 6.0, rc.blockSum[centre] < 0);

        // The nonlinearity rectifies: the rate rises with the prediction and is ~0 at its low end.
        ASSERT_GE(rc.nonlinearity.size(), 10u);
        // The entries are ordered by prediction, so the front is the strongest suppression and the
        // back the strongest drive.
        EXPECT_LT(rc.nonlinearity.front().modelRate, 1);
        EXPECT_GT(rc.nonlinearity.back().modelRate, 100);
        for (std::size_t i = 1; i < rc.nonlinearity.size(); ++i)
            EXPECT_GT(rc.nonlinearity[i].prediction, rc.nonlinearity[i - 1].prediction);
    }
}

TEST(ReverseCorrelation, RefusesBadSettingsAndStops)
{
    // A new model for each call keeps one refused run from influencing the next.
    const auto run = [](NoiseStimulus s, ReverseCorrelationSettings r) {
        auto m = std::make_unique<NeuronModel>();
        return codeOf([&] { reverseCorrelation(*m, s, r); });
    };
    struct Case {
        const char* what;
        ReverseCorrelationSettings r;
        ErrorCode code;
    };
    ReverseCorrelationSettings base;
    base.durationMs = 1000;
    // Copies the valid base and changes one setting, so the refusal can be put down to that
    // setting.
    const auto with = [&](auto change) {
        ReverseCorrelationSettings r = base;
        change(r);
        return r;
    };
    // Several values sit right at a limit: 9 ms is less than one 10 ms frame, 3600001 ms is one
    // millisecond over an hour, and MaxSeed + 1 is the first seed refused. NaN has its own code,
    // because it cannot be said to lie above or below a range.
    const Case cases[] = {
        {"no duration", with([](auto& r) { r.durationMs = 0; }), ErrorCode::NoiseValueOutsideRange},
        {"under a frame", with([](auto& r) { r.durationMs = 9; }), ErrorCode::NoiseValueOutsideRange},
        {"over an hour", with([](auto& r) { r.durationMs = 3600001; }), ErrorCode::NoiseValueOutsideRange},
        {"NaN duration", with([](auto& r) { r.durationMs = NAN; }), ErrorCode::TimeValueNotFinite},
        {"negative lags", with([](auto& r) { r.lags = -1; }), ErrorCode::NoiseValueNotWhole},
        {"too many lags", with([](auto& r) { r.lags = 101; }), ErrorCode::NoiseValueNotWhole},
        {"no trial", with([](auto& r) { r.trials = 0; }), ErrorCode::TrialsRange},
        {"seed", with([](auto& r) { r.seed = SpikeLimits::MaxSeed + 1; }), ErrorCode::SeedRange},
        {"time unit", with([](auto& r) { r.timeUnitMs = 0; }), ErrorCode::TimeUnitRange},
        {"refractory", with([](auto& r) { r.refractoryMs = 6; }), ErrorCode::RefractoryRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(NoiseStimulus{}, c.r), c.code) << c.what;
    NoiseStimulus big;
    big.block = 0;
    EXPECT_EQ(run(big, base), ErrorCode::NoiseValueNotWhole);

    // A cell that never fires has no STA.
    {
        auto m = std::make_unique<NeuronModel>();
        // The noise cannot lift so low a rate above 0, so no spike is drawn and the mean over
        // spikes would divide by 0.
        m->P.SpontaneousActivity = -10000;
        EXPECT_EQ(codeOf([&] { reverseCorrelation(*m, NoiseStimulus{}, base); }), ErrorCode::NoiseNoSpikes);
    }
    // Stop ends the run at once, and the model computes again afterwards.
    auto m = std::make_unique<NeuronModel>();
    int calls = 0;
    // The second progress call returns false. A count of exactly 2 then shows that the run did not
    // go on to ask again.
    EXPECT_EQ(codeOf([&] { reverseCorrelation(*m, NoiseStimulus{}, base, [&](double) { return ++calls < 2; }); }),
              ErrorCode::NoiseStopped);
    EXPECT_EQ(calls, 2);
    // Starting below 0 lets a first report of 0 pass; equal reports in a row count as rising.
    double last = -1;
    bool rising = true;
    const ReverseCorrelation rc = reverseCorrelation(*m, NoiseStimulus{}, base, [&](double f) {
        rising = rising && f >= last;
        last = f;
        return true;
    });
    EXPECT_TRUE(rising);
    EXPECT_EQ(last, 1.0);
    EXPECT_GT(rc.spikeCount, 0);
}

TEST(ReverseCorrelation, GrowthIsMadeAsTheRecordingGoes)
{
    // A minute of noise, two trials: 6000 frames, a growth point every 300.
    ReverseCorrelationSettings r;
    r.durationMs = 60000;
    r.trials = 2;
    auto m = std::make_unique<NeuronModel>();
    // Holds the progress reported last, so each growth point can be tagged with how far the run
    // had come when it was delivered.
    double done = 0;
    std::vector<CorrelationPoint> delivered;
    std::vector<double> doneWhenDelivered;
    const ReverseCorrelation rc = reverseCorrelation(
        *m, NoiseStimulus{}, r,
        [&](double f) {
            done = f;
            return true;
        },
        [&](const CorrelationPoint& p) {
            delivered.push_back(p);
            doneWhenDelivered.push_back(done);
        });
    ASSERT_EQ(rc.growth.size(), 20u);
    ASSERT_EQ(delivered.size(), rc.growth.size());
    for (std::size_t k = 0; k < delivered.size(); ++k) {
        // Exact equality is right here, because the delivered points must be the ones stored in
        // the result and not values computed again.
        EXPECT_EQ(delivered[k].minutes, rc.growth[k].minutes) << k;
        EXPECT_EQ(delivered[k].correlation, rc.growth[k].correlation) << k;
    }
    // The points come while the recording is made, not after it.
    EXPECT_LT(doneWhenDelivered.front(), 0.1);
    // The tenth point covers 10 * 300 = 3000 of the 6000 frames. The progress reported before it
    // must still be under one half, which would fail if the points were handed over at the end.
    EXPECT_LT(doneWhenDelivered[9], 0.5);

    // A point is what a recording that long would end with: the STA of its frames alone.
    for (const std::size_t k : {std::size_t{0}, std::size_t{9}}) {
        ReverseCorrelationSettings shorter = r;
        // Point 0 stands at 0.05 minutes, or 3000 ms, and point 9 at 30000 ms. Seeds and trials
        // stay the same, so the shorter run repeats the beginning of the long one.
        shorter.durationMs = rc.growth[k].minutes * 60000;
        auto fresh = std::make_unique<NeuronModel>();
        const ReverseCorrelation part = reverseCorrelation(*fresh, NoiseStimulus{}, shorter);
        EXPECT_NEAR(rc.growth[k].correlation, part.spatialCorrelation, 1e-12) << k;
    }
}
