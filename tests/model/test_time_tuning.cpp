// Tuning curves on stimuli in time, held against the model's own weights and delays and
// against the chain's PSTH where a point is a flash.
#include "core/chain/neuron_chain.h"
#include "core/experiment/tuning_run.h"
#include "core/params/model_error.h"
#include "core/time/time_tuning.h"
#include "core/tuning/tuning_registry.h"

#include <gtest/gtest.h>

#include <complex>
#include <memory>

using namespace mirelto;

namespace {

ModelParameters centred()
{
    ModelParameters p;
    p.StimulusXOffset = 0;
    p.StimulusYOffset = 0;
    return p;
}

TuningRun run(const char* kind, double from, double to, int points, const TuningSettings& s = {},
              const ModelParameters& p = centred(), bool log = false,
              const std::optional<RecordingSettings>& spikes = std::nullopt)
{
    auto m = std::make_unique<NeuronModel>();
    return runTuning(*m, p, {&tuningVariable(kind), from, to, points, log}, s, spikes);
}

TimeStimulus drifting(double sf, double contrast)
{
    TimeStimulus s;
    s.form = TimeForm::Grating;
    s.wave = TimeWave::Sine;
    s.motion = GratingMotion::Drift;
    s.sf = sf;
    s.tf = 1;
    s.contrast = contrast;
    return s;
}

// C |sum_p w(p) exp(i (2 pi f u(p) / P + 2 pi f_t d_ms(p) / 1000))| for a centred grating
// at orientation 0 (u = dx), from the field's own weights and delays.
double phasorF1(const ModelParameters& params, double sf, double tf, double contrast, double unitMs = 1)
{
    auto m = std::make_unique<NeuronModel>();
    m->P = params;
    NeuronChain(*m).field();
    std::complex<double> sum = 0;
    for (int p = 0; p < NeuronModel::PixelCount; ++p) {
        if (!(m->DelayMap[p] > 0))
            continue;
        const double u = 250.0 - p / NeuronModel::PictureHeight;
        sum += m->ResponseMap[p]
               * std::exp(std::complex<double>(0, 2 * Pi * sf * u / 100 + 2 * Pi * tf * m->DelayMap[p] * unitMs / 1000));
    }
    return std::fabs(contrast) * std::abs(sum);
}

} // namespace

// Every point of a temporal-frequency curve is the phasor sum of the field at its
// frequency, whichever time unit the delays are counted in; F0 is the spontaneous rate.
TEST(TimeTuning, TemporalFrequencyF1IsTheFieldsPhasorSum)
{
    for (const double unit : {1.0, 7.0}) {
        TuningSettings s;
        s.stimulus = drifting(0.9, 0.6);
        s.timeUnitMs = unit;
        const TuningRun r = run("temporal-frequency", 2, 300, 5, s, centred(), true);
        ASSERT_TRUE(r.harmonic);
        ASSERT_EQ(r.result.pointCount(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            const double expected = phasorF1(centred(), 0.9, r.result.xs[i], 0.6, unit);
            EXPECT_NEAR(r.result.averages[i], expected, 1e-9 * expected) << unit << " " << r.result.xs[i];
            EXPECT_NEAR(r.f0[i], centred().SpontaneousActivity, 1e-9 * expected);
            EXPECT_LT(r.f2[i], 1e-9 * expected);
        }
    }
}

// The default curve falls off at high frequencies, and its cut-off moves to lower ones
// when the delays grow longer.
TEST(TimeTuning, TemporalFrequencyDefaultCurveFallsOffAndMovesWithTheDelays)
{
    const TuningVariable& v = tuningVariable("temporal-frequency");
    const TuningSweep sweep = v.defaultSweep(v.range({}, centred()), 106);
    auto m = std::make_unique<NeuronModel>();
    const TuningRun fast = runTuning(*m, centred(), sweep, {});
    TuningSettings slow;
    slow.timeUnitMs = 2;
    const TuningRun slower = runTuning(*m, centred(), sweep, slow);
    const auto cutoff = [](const TuningRun& r) { return r.summary[2].value; };
    ASSERT_STREQ(fast.summary[2].key, "high_cutoff_hz");
    ASSERT_TRUE(cutoff(fast) && cutoff(slower));
    EXPECT_LT(fast.result.averages.back(), 0.5 * *fast.summary[1].value);
    EXPECT_NEAR(*cutoff(slower), *cutoff(fast) / 2, 0.05 * *cutoff(fast));
}

// The counter-phase test: a centred sine grating at 90 degrees puts its zero crossing on
// the field's centre, and a cell that sums linearly gives no F1 there.
TEST(TimeTuning, SpatialPhaseFindsTheNullOfALinearCell)
{
    const TuningVariable& v = tuningVariable("spatial-phase");
    const TuningSweep sweep = v.defaultSweep(v.range({}, centred()), 106);
    auto m = std::make_unique<NeuronModel>();
    const TuningRun r = runTuning(*m, centred(), sweep, {});
    ASSERT_TRUE(r.harmonic);
    ASSERT_EQ(r.result.xs[9], 90);
    const double atZero = r.result.averages[0];
    EXPECT_GT(atZero, 1);
    EXPECT_LT(r.result.averages[9], 1e-9 * atZero);
    ASSERT_STREQ(r.summary[0].key, "null_phase_deg");
    EXPECT_EQ(r.summary[0].value, 90);
    EXPECT_LT(*r.summary[1].value, 1e-9);
    for (const double f2 : r.f2)
        EXPECT_LT(f2, 1e-9 * atZero);
}

// A flash of contrast 1 is the chain's PSTH of that spot, bit for bit; the exact curve is
// linear in C; spikes cannot fire below 0, which lifts the dark half of the curve.
TEST(TimeTuning, ContrastIsThePSTHsMeasureAndSpikesRectifyIt)
{
    const TuningRun chain = run("size", 36, 37, 2);
    const TuningRun c = run("contrast", -1, 1, 5);
    ASSERT_FALSE(c.harmonic);
    EXPECT_EQ(c.result.averages[4], chain.result.averages[0]);
    const double zero = c.result.averages[2];
    EXPECT_NEAR(c.result.averages[0] + c.result.averages[4], 2 * zero, 1e-12 * std::fabs(c.result.averages[4]));
    EXPECT_NEAR(c.result.averages[1] - zero, -0.5 * (c.result.averages[4] - zero), 1e-12 * std::fabs(c.result.averages[4]));
    ASSERT_LT(c.result.averages[0], 0);

    RecordingSettings spikes;
    spikes.trials = 30;
    const TuningRun withSpikes = run("contrast", -1, 1, 5, {}, centred(), false, spikes);
    for (const double v : withSpikes.result.averages)
        EXPECT_GE(v, 0);
    EXPECT_GT(withSpikes.result.averages.front(), c.result.averages.front());
}

// An annulus and the spot inside it light every point of the field's spot once: their
// responses add up to the whole field's, as the chain computes the spots.
TEST(TimeTuning, AnnulusIsTheFieldWithoutItsCentreAndShowsTheSurround)
{
    ModelParameters p = centred();
    auto m = std::make_unique<NeuronModel>();
    m->P = p;
    NeuronChain(*m).response();
    const double edge = m->P.RadiusOfReceptiveField;
    const TuningRun annulus = run("annulus", 0, edge, 4, {}, m->P);
    const TuningRun spots = run("size", edge / 3, edge, 3, {}, m->P);
    // Inner radius edge/3: annulus + spot(edge/3) = spot(edge) + nothing lit (inner = edge).
    const double sum = annulus.result.averages[1] + spots.result.averages[0];
    const double whole = spots.result.averages[2] + annulus.result.averages[3];
    EXPECT_NEAR(sum, whole, 1e-9 * std::fabs(whole));
    // Over the steady window the default cell's surround wins with the whole field lit;
    // left alone, it inhibits more strongly still, most once the annulus clears the centre.
    const TuningVariable& v = tuningVariable("annulus");
    const TuningRun r = runTuning(*m, m->P, v.defaultSweep(v.range({}, m->P), edge), {});
    ASSERT_STREQ(r.summary[1].key, "strongest_response");
    EXPECT_LT(*r.summary[0].value, 0);
    EXPECT_LT(*r.summary[1].value, 1.5 * *r.summary[0].value);
    EXPECT_GT(*r.summary[2].value, 0);
    EXPECT_LT(*r.summary[2].value, edge / 2);
}

// Given a drifting grating, the spatial-frequency kind varies its frequency and measures F1.
TEST(TimeTuning, SpatialFrequencyOfADriftingGratingIsMeasuredByF1)
{
    TuningSettings s;
    TimeStimulus g = drifting(1, 1);
    g.tf = 8;
    s.stimulus = g;
    const TuningRun r = run("spatial-frequency", 0.25, 4, 3, s, centred(), true);
    ASSERT_TRUE(r.harmonic);
    for (std::size_t i = 0; i < 3; ++i) {
        const double expected = phasorF1(centred(), r.result.xs[i], 8, 1);
        EXPECT_NEAR(r.result.averages[i], expected, 1e-9 * expected) << r.result.xs[i];
    }
    // The summary takes F1 as it is: the peak is the largest F1, no spontaneous rate off it.
    EXPECT_DOUBLE_EQ(*r.summary[1].value, *std::max_element(r.result.averages.begin(), r.result.averages.end()));
}

// With spikes, F1 is the mean spike rate's: near the F1 of the exact rate rectified (no
// cell fires below 0, which lowers F1 and raises F0 where the exact rate dips below it),
// within a few of its standard errors (the jackknife over trials), and the same for the
// same seed.
TEST(TimeTuning, TemporalFrequencyWithSpikesEstimatesTheRectifiedF1)
{
    RecordingSettings spikes;
    spikes.trials = 40;
    spikes.seed = 5;
    const TuningVariable& tf = tuningVariable("temporal-frequency");
    const TuningRun exact = run("temporal-frequency", 4, 64, 3, {}, centred(), true);
    const TuningRun noisy = run("temporal-frequency", 4, 64, 3, {}, centred(), true, spikes);
    const TuningRun again = run("temporal-frequency", 4, 64, 3, {}, centred(), true, spikes);
    ASSERT_TRUE(noisy.harmonic);
    ASSERT_EQ(noisy.result.standardErrors.size(), 3u);
    EXPECT_EQ(noisy.result.averages, again.result.averages);
    auto m = std::make_unique<NeuronModel>();
    m->P = centred();
    NeuronChain(*m).response();
    for (std::size_t i = 0; i < 3; ++i) {
        ResponseTrace trace;
        const TimeStimulus point = pointStimulus(tf, *tf.ownTimeStimulus(centred()), noisy.result.xs[i], {});
        computeTimePoint(*m, point, true, {}, &trace);
        for (double& r : trace.rate)
            r = std::max(0.0, r);
        const Harmonics rectified = harmonics(trace);
        const double se = noisy.result.standardErrors[i];
        EXPECT_GT(se, 0);
        EXPECT_LT(se, 0.2 * rectified.F1);
        EXPECT_LT(rectified.F1, exact.result.averages[i]);
        EXPECT_NEAR(noisy.result.averages[i], rectified.F1, 5 * se) << noisy.result.xs[i];
        EXPECT_NEAR(noisy.f0[i], rectified.F0, 0.1 * rectified.F0);
    }
}

TEST(TimeTuning, RefusesWhatTheKindCannotMeasure)
{
    TimeStimulus bar;
    bar.form = TimeForm::Bar;
    TimeStimulus spot;
    TimeStimulus tooFine = drifting(80, 1);
    TimeStimulus tooShort = drifting(1, 1);
    tooShort.durationMs = 300; // a whole cycle of 4 Hz after the transient, but not of 1 Hz
    const struct {
        const char* kind;
        std::optional<TimeStimulus> stimulus;
        double from, to;
        ErrorCode code;
    } cases[] = {
        {"temporal-frequency", bar, 1, 10, ErrorCode::TuningStimulusNotVaried},
        {"spatial-phase", spot, 0, 90, ErrorCode::TuningStimulusNotVaried},
        {"contrast", drifting(1, 1), -1, 1, ErrorCode::TuningNeedsStillStimulus},
        {"orientation", spot, 0, 90, ErrorCode::TuningStimulusNotVaried},
        {"contrast", tooFine, -1, 1, ErrorCode::TimeValueOutsideRange},
        {"temporal-frequency", tooShort, 1, 4, ErrorCode::TimeNoWholeCycle},
        {"contrast", std::nullopt, -1, 1.5, ErrorCode::SweepOutsideRange},
    };
    for (const auto& c : cases) {
        TuningSettings s;
        s.stimulus = c.stimulus;
        try {
            run(c.kind, c.from, c.to, 3, s);
            ADD_FAILURE() << c.kind << " was run";
        } catch (const ModelError& e) {
            EXPECT_EQ(e.code(), c.code) << c.kind;
        }
    }
}

TEST(TimeTuning, StimulusTextReadsBackToTheSameStimulus)
{
    TimeStimulus g = drifting(0.1 + 0.2, -0.35);
    g.orientationDeg = 33.3;
    g.durationMs = 1234.5;
    g.aperture = 80;
    TimeStimulus a;
    a.form = TimeForm::Annulus;
    a.inner = 12.5;
    a.radius = 99;
    a.flickerHz = 3;
    TimeStimulus b;
    b.form = TimeForm::Bar;
    b.speed = -4.5;
    for (const TimeStimulus& s : {g, a, b}) {
        const std::string text = timeStimulusText(s);
        EXPECT_EQ(timeStimulusText(parseTimeStimulus(text)), text);
    }
    EXPECT_EQ(parseTimeStimulus(timeStimulusText(g)).sf, 0.1 + 0.2);
    EXPECT_TRUE(std::isnan(parseTimeStimulus(timeStimulusText(a)).durationMs));
}
