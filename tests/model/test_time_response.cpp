// Responses to stimuli in time against the literal sum over the field's points, written
// here from the model's formula alone: rate(t) = spontaneous + sum_p w(p) c(p, t - d(p)).
#include "core/chain/neuron_chain.h"
#include "core/params/model_error.h"
#include "core/params/parameters.h"
#include "core/time/response_trace.h"
#include "core/time/stimulus_frame.h"
#include "io/text/messages.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Zero counts as positive, so a square wave is at +1 or -1 and never at 0. Where a cosine is 0 to
// rounding, the sign therefore hangs on the last bit, which the row comparison further down has to
// allow for.
double sgn(double v) { return v >= 0 ? 1.0 : -1.0; }

// The contrast of the stimulus at pixel (x, y), tau after its onset, as the model states it.
double literalContrast(const TimeStimulus& s, int x, int y, double tau, double duration, double ppd, double field)
{
    // The stimulus is on over a half-open interval: tau = 0 is lit and tau = duration is already
    // dark.
    if (tau < 0 || tau >= duration)
        return 0;
    // Offsets are floored to whole pixels. Both distances run from the pixel to the stimulus
    // centre, so a positive s.x moves the centre to larger x and a positive s.y to smaller y: with
    // y = 10 the centre lies at pixel row 240.
    const double dx = 250 + std::floor(s.x) - x;
    const double dy = 250 - std::floor(s.y) - y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double theta = s.orientationDeg * Pi / 180;
    // Turns the distances into the stimulus's own axes: u runs across the bars of a grating or the
    // width of a bar, v along them. At orientation 0, u = dx and v = dy; at 90 degrees, u = -dy
    // and v = dx.
    const double u = std::cos(theta) * dx - std::sin(theta) * dy;
    const double v = std::sin(theta) * dx + std::cos(theta) * dy;
    const double phi = s.phaseDeg * Pi / 180;
    auto wave = [&](double c) { return s.wave == TimeWave::Sine ? c : sgn(c); };
    double c = 0;
    switch (s.form) {
    case TimeForm::Spot:
    case TimeForm::Annulus: {
        // The outer edge belongs to the disc and the inner edge does not belong to the ring. A
        // pixel at r = 40 is in a spot of radius 40 but not in an annulus with inner 40, so the
        // two together cover no point twice.
        const bool in = r <= s.radius && (s.form == TimeForm::Spot || r > s.inner);
        // Flicker swings between +1 and -1, not between on and off, and starts at its peak. At 30
        // Hz a square flicker first changes sign a quarter cycle after onset, at about 8.3 ms.
        c = !in ? 0 : s.flickerHz == 0 ? 1 : wave(std::cos(2 * Pi * s.flickerHz * tau / 1000));
        break;
    }
    // An aperture of 0 or less leaves the grating unbounded. The wave shape is applied last, to
    // the finished cosine or to the product of cosines, so a square counterphase grating flips
    // between full contrasts instead of fading.
    case TimeForm::Grating:
        if (s.aperture > 0 && r > s.aperture)
            return 0;
        if (s.motion == GratingMotion::Drift)
            c = wave(std::cos(2 * Pi * (s.sf * u / ppd - s.tf * tau / 1000) + phi));
        else if (s.motion == GratingMotion::Counterphase)
            c = wave(std::cos(2 * Pi * s.sf * u / ppd + phi) * std::cos(2 * Pi * s.tf * tau / 1000));
        else
            c = wave(std::cos(2 * Pi * s.sf * u / ppd + phi));
        break;
    case TimeForm::Bar: {
        // A moving bar starts with its leading edge on the rim of the field: for positive speed
        // the centre is at field + width / 2 and moves towards negative u, for negative speed the
        // reverse. At 100 pixels a degree, speed 20 covers 2 pixels a millisecond. A bar of speed
        // 0 stays on the centre.
        const double start = s.speed == 0 ? 0 : (s.speed > 0 ? 1 : -1) * (field + s.width / 2);
        const double centre = start - s.speed * ppd * tau / 1000;
        c = std::fabs(u - centre) <= s.width / 2 && std::fabs(v) <= s.length / 2 ? 1 : 0;
        break;
    }
    }
    return s.contrast * c;
}

// Sums the field's points afresh for each sample, with no shortcut shared with computeResponse.
// The weights and delays still come from the chain, so what is held to account here is the
// summation in time, not the field itself.
std::vector<double> literalResponse(NeuronModel& m, const TimeStimulus& s, const ResponseSampling& r,
                                    double duration, std::size_t count)
{
    // Must run before the loops, which read the DelayMap and ResponseMap it fills and the field
    // radius.
    NeuronChain(m).field();
    std::vector<double> rate(count);
    for (std::size_t j = 0; j < count; ++j) {
        const double t = static_cast<double>(j) * r.stepMs;
        double sum = 0;
        for (int p = 0; p < NeuronModel::PixelCount; ++p) {
            // A point counts only with a delay above 0; written as a negation, the test also skips
            // a delay that is not a number.
            if (!(m.DelayMap[p] > 0))
                continue;
            // Delays are counted in units of timeUnitMs. With onset 5.5, duration 3 and a delay of
            // 10 units of 1 ms, the point contributes from t = 15.5 up to but not including 18.5.
            const double tau = t - s.onsetMs - m.DelayMap[p] * r.timeUnitMs;
            // The maps are stored x first: p = 125250 is pixel (250, 250).
            sum += m.ResponseMap[p] * literalContrast(s, p / 500, p % 500, tau, duration, r.pixelsPerDegree,
                                                      m.P.RadiusOfReceptiveField);
        }
        rate[j] = m.P.SpontaneousActivity + sum;
    }
    return rate;
}

// Sets the radius alone and relies on the defaults of TimeStimulus for the rest, the form
// included.
TimeStimulus spot(double radius) { TimeStimulus s; s.radius = radius; return s; }
TimeStimulus grating(GratingMotion motion, TimeWave wave, double sf, double tf)
{
    TimeStimulus s;
    s.form = TimeForm::Grating;
    s.motion = motion;
    s.wave = wave;
    s.sf = sf;
    s.tf = tf;
    return s;
}

// The name does double duty: GoogleTest prints it through PrintTo, found by argument lookup, in
// place of the raw bytes, and the instantiation uses it as the test's suffix. It must therefore be
// unique and made of letters, digits and underscores.
struct LiteralCase {
    const char* name;
    TimeStimulus s;
    ResponseSampling r;
    friend void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }
};

LiteralCase caseOf(const char* name, TimeStimulus s, double durationMs, double stepMs, double unit = 1)
{
    ResponseSampling r;
    r.durationMs = durationMs;
    r.stepMs = stepMs;
    r.timeUnitMs = unit;
    return {name, s, r};
}

// Several steps do not divide the response duration, such as 0.7 in 120, and some stimuli end
// within the trace while others outlast it. Cases that set no durationMs run for the length
// computeResponse settles on.
std::vector<LiteralCase> literalCases()
{
    std::vector<LiteralCase> cases;
    TimeStimulus dark = spot(20);
    dark.contrast = -1;
    dark.y = 10;
    cases.push_back(caseOf("dark_spot_off_centre", dark, 120, 0.7));
    TimeStimulus brief = spot(60);
    brief.onsetMs = 5.5;
    brief.durationMs = 3; // shorter than the delays: the rise and fall overlap
    cases.push_back(caseOf("brief_spot_after_onset", brief, 40, 0.25));
    TimeStimulus annulus = spot(106);
    annulus.form = TimeForm::Annulus;
    annulus.inner = 40;
    annulus.flickerHz = 30;
    // Longer than the 150 ms trace, so this case never reaches the end of its stimulus.
    annulus.durationMs = 200;
    cases.push_back(caseOf("annulus_square_flicker", annulus, 150, 1));
    TimeStimulus sineSpot = spot(30);
    sineSpot.flickerHz = 45;
    sineSpot.wave = TimeWave::Sine;
    sineSpot.contrast = 0.4;
    sineSpot.durationMs = 60;
    // A unit of 2 doubles every delay in milliseconds, which shows up any place where delays are
    // taken as milliseconds already.
    cases.push_back(caseOf("spot_sine_flicker_unit2", sineSpot, 100, 0.9, 2));
    TimeStimulus staticSine = grating(GratingMotion::Static, TimeWave::Sine, 1.3, 0);
    staticSine.aperture = 70;
    staticSine.phaseDeg = 30;
    cases.push_back(caseOf("static_sine_aperture", staticSine, 90, 1.1));
    TimeStimulus staticSquare = grating(GratingMotion::Static, TimeWave::Square, 0.8, 0);
    staticSquare.orientationDeg = 35;
    cases.push_back(caseOf("static_square_turned", staticSquare, 90, 1.1));
    TimeStimulus drift = grating(GratingMotion::Drift, TimeWave::Sine, 1, 8);
    drift.durationMs = 150;
    drift.contrast = -0.7;
    cases.push_back(caseOf("drift_sine", drift, 200, 1));
    TimeStimulus driftSquare = grating(GratingMotion::Drift, TimeWave::Square, 0.7, 12);
    driftSquare.orientationDeg = 60;
    driftSquare.durationMs = 100;
    cases.push_back(caseOf("drift_square", driftSquare, 130, 1.3));
    TimeStimulus counter = grating(GratingMotion::Counterphase, TimeWave::Sine, 1.5, 10);
    counter.x = 13;
    counter.durationMs = 100;
    cases.push_back(caseOf("counterphase_sine_offset", counter, 130, 1));
    TimeStimulus counterSquare = grating(GratingMotion::Counterphase, TimeWave::Square, 1.5, 10);
    counterSquare.durationMs = 100;
    cases.push_back(caseOf("counterphase_square", counterSquare, 130, 1));
    TimeStimulus bar;
    bar.form = TimeForm::Bar;
    bar.width = 16;
    bar.length = 120;
    bar.orientationDeg = 20;
    cases.push_back(caseOf("flashed_bar", bar, 90, 0.8));
    // The same bar is changed and used again, so width, length and orientation carry over from the
    // flashed case. The earlier cases keep their own values because caseOf takes the stimulus by
    // value.
    bar.speed = 20;
    cases.push_back(caseOf("moving_bar", bar, 140, 0.6));
    bar.speed = -35;
    bar.orientationDeg = 100;
    cases.push_back(caseOf("moving_bar_back", bar, 80, 0.5));
    return cases;
}

// Every case runs through each TEST_P of this fixture, including those defined below the
// instantiation, since GoogleTest expands the parameters when the program starts.
class TimeResponseAgainstLiteral : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(TimeResponseAgainstLiteral, SameNumbers)
{
    const LiteralCase& c = GetParam();
    auto m = newModel();
    // The same 30 is subtracted below to find the largest response, so the two must change
    // together. The oracle keeps the rate newModel gives it, and the comparison holds only if that
    // is 30 too.
    m->P.SpontaneousActivity = 30;
    const ResponseTrace trace = computeResponse(*m, c.s, c.r);
    ASSERT_GT(trace.rate.size(), 10u);
    // A second model, so that the expected sum cannot pick up anything computeResponse left in the
    // first.
    auto oracle = newModel();
    // Taken from the trace because the stimulus may leave its duration unset; the oracle then uses
    // the same on-time as the response.
    const double duration = trace.stimulusEndMs - trace.onsetMs;
    const std::vector<double> expected = literalResponse(*oracle, c.s, c.r, duration, trace.rate.size());
    double largest = 0;
    for (double v : expected)
        largest = std::max(largest, std::fabs(v - 30));
    // The tolerance below scales with this value, so a cell that is not driven would make the
    // comparison either empty of meaning or impossible to meet.
    ASSERT_GT(largest, 1e-3) << "the case must drive the cell";
    for (std::size_t j = 0; j < expected.size(); ++j)
        ASSERT_NEAR(trace.rate[j], expected[j], 1e-9 * largest) << "t = " << trace.timeMs[j];
}

INSTANTIATE_TEST_SUITE_P(Forms, TimeResponseAgainstLiteral, ::testing::ValuesIn(literalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The flash of the stimulus page's spot is its PSTH: bit for bit over the computed points,
// the rest (where the PSTH stops) to rounding; a dark flash mirrors it about the
// spontaneous activity and the response is linear in the contrast.
TEST(TimeResponse, FlashIsThePSTH)
{
    auto m = newModel();
    psthRun(*m);
    TimeStimulus s = spot(m->P.RadiusOfStimulus);
    s.y = m->P.StimulusYOffset;
    ResponseSampling r;
    r.durationMs = 1024 * m->P.TimeScale;
    // A model that has not run the PSTH, so the response cannot be read back from the series held
    // in m. The three contrasts then share it, which also requires that one run leaves nothing
    // behind that alters the next.
    auto fresh = newModel();
    const ResponseTrace bright = computeResponse(*fresh, s, r);
    ASSERT_EQ(bright.rate.size(), 1024u);
    double largest = 0;
    for (double v : m->PSTHSeries)
        largest = std::max(largest, std::fabs(v));
    for (int j = 0; j < 1024; ++j) {
        if (j < m->Timing.ComputedPointCount)
            ASSERT_TRUE(sameBits(bright.rate[j], m->PSTHSeries[j])) << j;
        else
            ASSERT_NEAR(bright.rate[j], m->PSTHSeries[j], 1e-12 * largest) << j;
    }
    s.contrast = -1;
    const ResponseTrace dark = computeResponse(*fresh, s, r);
    s.contrast = 0.25;
    const ResponseTrace quarter = computeResponse(*fresh, s, r);
    const double spont = m->P.SpontaneousActivity;
    for (int j = 0; j < 1024; ++j) {
        // With a spontaneous rate of 30 and a bright response of 50, the dark one must be 10 and
        // the quarter contrast 35.
        ASSERT_NEAR(dark.rate[j], 2 * spont - bright.rate[j], 1e-12 * largest) << j;
        ASSERT_NEAR(quarter.rate[j] - spont, 0.25 * (bright.rate[j] - spont), 1e-12 * largest) << j;
    }
}

// F1 of a drifting sine grating is the contrast times the length of the field's weights
// turned by the grating's phase at each point and by the drift over each point's delay.
TEST(TimeResponse, DriftingGratingF1IsTheFieldsPhasorSum)
{
    for (const double tf : {2.0, 4.0, 16.0}) {
        auto m = newModel();
        TimeStimulus s = grating(GratingMotion::Drift, TimeWave::Sine, 0.9, tf);
        s.contrast = 0.6;
        s.durationMs = 2000;
        ResponseSampling r;
        r.durationMs = 2000;
        r.stepMs = 1;
        const Harmonics h = harmonics(computeResponse(*m, s, r));
        std::complex<double> sum = 0;
        for (int p = 0; p < NeuronModel::PixelCount; ++p) {
            if (!(m->DelayMap[p] > 0))
                continue;
            const double u = 250.0 - p / 500; // orientation 0: u = dx
            // A point's response is w cos(2 pi (sf u / ppd - tf (t - d) / 1000)), so the delay
            // adds to the spatial phase and the time factor comes out of the sum, leaving its
            // length as the amplitude. At 4 Hz a delay of 50 ms turns the weight by 0.2 cycle, or
            // 72 degrees. The 0.9 and 100 repeat the stimulus's sf and the sampling's pixels per
            // degree and must follow them.
            sum += m->ResponseMap[p] * std::exp(std::complex<double>(0, 2 * Pi * 0.9 * u / 100 + 2 * Pi * tf * m->DelayMap[p] / 1000));
        }
        EXPECT_NEAR(h.F1, 0.6 * std::abs(sum), 1e-9 * h.F1) << tf;
        // Each point's sine averages to 0 over whole cycles, so only the spontaneous rate is left.
        // The error is measured against F1, the size of what has to cancel.
        EXPECT_NEAR(h.F0, m->P.SpontaneousActivity, 1e-9 * h.F1) << tf;
        EXPECT_LT(h.F2, 1e-9 * h.F1) << tf;
    }
}

// A linear cell has a null position: a centred counter-phase grating whose zero crossing
// lies on the field's centre drives it at neither the grating's frequency nor twice it.
TEST(TimeResponse, CounterphaseNullAtNinetyDegrees)
{
    auto m = newModel();
    m->P.StimulusYOffset = 0;
    TimeStimulus s = grating(GratingMotion::Counterphase, TimeWave::Sine, 1, 4);
    s.durationMs = 1000;
    ResponseSampling r;
    r.durationMs = 1000;
    r.stepMs = 1;
    const Harmonics at0 = harmonics(computeResponse(*m, s, r));
    // At 90 degrees the cosine becomes -sin, which is odd about the centre, so the contributions
    // from u and -u cancel for a field symmetric about it.
    s.phaseDeg = 90;
    const Harmonics at90 = harmonics(computeResponse(*m, s, r));
    EXPECT_GT(at0.F1, 1);
    EXPECT_LT(at90.F1, 1e-9 * at0.F1);
    // Measured against the F1 at phase 0, since the F1 at 90 degrees is itself close to 0 and
    // would give no scale.
    EXPECT_LT(at90.F2, 1e-9 * at0.F1);
}

TEST(TimeResponse, HarmonicsOfAKnownWave)
{
    ResponseTrace t;
    t.frequencyHz = 5;
    t.stepMs = 2;
    t.onsetMs = 10;
    // Far beyond the trace, so that the last sample and not the end of the stimulus limits the
    // cycles.
    t.stimulusEndMs = 1e9;
    t.transientEndMs = 30;
    for (int j = 0; j < 500; ++j) {
        // Phase is counted from the onset at 10 ms, not from the start of the trace.
        const double x = 2 * Pi * 5 * (j * 2.0 - 10) / 1000;
        t.timeMs.push_back(j * 2.0);
        // The huge values before 30 ms would swamp every result if a single transient sample were
        // let in.
        t.rate.push_back(j * 2.0 < 30 ? 1e6 : 7 + 3 * std::cos(x + 0.5) + 1.5 * std::cos(2 * x - 1.0));
    }
    const Harmonics h = harmonics(t);
    // At 5 Hz a cycle is 200 ms, or 100 samples. From 30 ms to the end of the trace at 1000 ms
    // there are 970 ms, or 4.85 cycles, and only the 4 whole ones count.
    EXPECT_EQ(h.cycles, 4);
    EXPECT_NEAR(h.F0, 7, 1e-12);
    EXPECT_NEAR(h.F1, 3, 1e-12);
    EXPECT_NEAR(h.F1PhaseDeg, 0.5 * 180 / Pi, 1e-9);
    EXPECT_NEAR(h.F2, 1.5, 1e-12);
    EXPECT_NEAR(h.F2PhaseDeg, -180 / Pi, 1e-9);
    EXPECT_NEAR(h.F1OverF0, 3.0 / 7, 1e-12);
    // Leaves 100 ms of a 200 ms cycle.
    t.transientEndMs = 900; // under a cycle left
    EXPECT_THROW(harmonics(t), ModelError);
    t.frequencyHz = 0;
    EXPECT_THROW(harmonics(t), ModelError);
}

// The text in says is searched for within the message, so wording around it may change without
// breaking a case.
struct Refusal {
    const char* name;
    TimeStimulus s;
    ResponseSampling r;
    const char* says;
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

TEST(TimeResponse, RefusesBadValuesWithTheirRange)
{
    ResponseSampling ok;
    ok.durationMs = 100;
    ok.stepMs = 1;
    TimeStimulus bright = spot(20);
    bright.contrast = 1.5;
    TimeStimulus fine = grating(GratingMotion::Drift, TimeWave::Sine, 50.5, 4);
    // Four samples a cycle at 300 Hz need a step of at most 1000 / (4 * 300) = 0.833333 ms, and
    // the step here is 1.
    TimeStimulus fast = grating(GratingMotion::Drift, TimeWave::Sine, 1, 300);
    TimeStimulus nan = spot(std::nan(""));
    TimeStimulus inner = spot(20);
    inner.form = TimeForm::Annulus;
    inner.inner = 30;
    ResponseSampling longTrace = ok;
    longTrace.durationMs = 60001;
    ResponseSampling tinyStep = ok;
    // The duration sits exactly on its allowed limit, so the refusal comes from the 6e9 points
    // that a step of 1e-5 asks for.
    tinyStep.durationMs = 60000;
    tinyStep.stepMs = 1e-5;
    const Refusal cases[] = {
        {"contrast", bright, ok, "contrast 1.5 lies outside its range -1 to 1"},
        {"spatial_frequency", fine, ok, "spatial frequency (cycles/degree) 50.5 lies outside its range 0 to 50"},
        {"undersampled", fast, ok, "fewer than 4 samples a cycle of 300 Hz; its range is 0.000001 to 0.833333"},
        {"not_a_number", nan, ok, "radius is not a finite number"},
        {"inner_beyond_outer", inner, ok, "inner radius 30 lies outside its range 0 to 20"},
        {"longer_than_a_minute", spot(20), longTrace, "response duration (ms) 60001 lies outside its range 0 to 60000"},
        {"too_many_points", spot(20), tinyStep, "more than 2000000 points"},
    };
    for (const Refusal& c : cases) {
        auto m = newModel();
        try {
            computeResponse(*m, c.s, c.r);
            ADD_FAILURE() << c.name << " was taken";
        } catch (const ModelError& e) {
            // The check is on the text built from the error, so both the values the error carries
            // and the wording are covered.
            const std::string said = errorMessage(e).toStdString();
            EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
        }
    }
}

TEST(TimeStimulusText, ReadsFormsAndRefusesWhatItCannotTake)
{
    // Sets every key this grating takes to a value that can be told apart, so a key stored in the
    // wrong field is caught.
    const TimeStimulus g = parseTimeStimulus("grating:sf=1.5:tf=4:contrast=-0.5:phase=90:orientation=30:wave=square:"
                                             "motion=counterphase:aperture=80:x=3:y=-4:onset_ms=2:duration_ms=500");
    EXPECT_EQ(g.form, TimeForm::Grating);
    EXPECT_EQ(g.motion, GratingMotion::Counterphase);
    EXPECT_EQ(g.wave, TimeWave::Square);
    EXPECT_EQ(g.sf, 1.5);
    EXPECT_EQ(g.tf, 4);
    EXPECT_EQ(g.contrast, -0.5);
    EXPECT_EQ(g.phaseDeg, 90);
    EXPECT_EQ(g.orientationDeg, 30);
    EXPECT_EQ(g.aperture, 80);
    EXPECT_EQ(g.x, 3);
    EXPECT_EQ(g.y, -4);
    EXPECT_EQ(g.onsetMs, 2);
    EXPECT_EQ(g.durationMs, 500);
    const TimeStimulus a = parseTimeStimulus("annulus:inner=10:outer=50:flicker_hz=8:wave=sine");
    EXPECT_EQ(a.form, TimeForm::Annulus);
    EXPECT_EQ(a.inner, 10);
    // The text calls it outer, but an annulus keeps its outer edge in radius, as a spot does.
    EXPECT_EQ(a.radius, 50);
    EXPECT_EQ(a.flickerHz, 8);
    const TimeStimulus b = parseTimeStimulus("bar:width=8:length=90:speed=-12");
    EXPECT_EQ(b.width, 8);
    EXPECT_EQ(b.length, 90);
    EXPECT_EQ(b.speed, -12);
    EXPECT_EQ(parseTimeStimulus("spot").radius, 36);
    // Among these are keys that exist but belong to another form (sf on a spot, radius on a bar),
    // a number with characters left over, and nan, which is not accepted as a value.
    for (const char* bad : {"", "disc:radius=3", "spot:radius", "spot:radius=", "spot:radius=1x", "spot:sf=2",
                            "spot:radius=nan", "grating:motion=spin", "spot:wave=triangle", "bar:radius=3",
                            "grating:=4"})
        EXPECT_THROW(parseTimeStimulus(bad), ModelError) << bad;
}

} // namespace

// What the window draws as the stimulus plays is the stimulus the response sums: every
// form's contrast at the picture's pixels and at times through its onset, waves and end.
TEST_P(TimeResponseAgainstLiteral, FrameShowsTheSummedContrast)
{
    const LiteralCase& c = GetParam();
    auto m = newModel();
    const ResponseTrace trace = computeResponse(*m, c.s, c.r);
    const double duration = trace.stimulusEndMs - trace.onsetMs;
    // Read after computeResponse has run, so the frame and the literal contrast start a moving bar
    // from the same radius as the response did.
    const double field = m->P.RadiusOfReceptiveField;
    const StimulusFrame frame(c.s, c.r.pixelsPerDegree, duration, field);
    int lit = 0;
    // The first and last times lie just outside the stimulus, before onset and at its end, and
    // must give 0; the 0.0 must already be lit.
    for (double tau : {-0.5, 0.0, 0.37 * duration, 0.5 * duration + 0.3, duration - 0.01, duration})
        for (int x = 3; x < NeuronModel::PictureWidth; x += 7)
            for (int y = 1; y < NeuronModel::PictureHeight; y += 5) {
                const double expected = literalContrast(c.s, x, y, tau, duration, c.r.pixelsPerDegree, field);
                ASSERT_NEAR(frame.contrast(x, y, tau), expected, 1e-12) << "x " << x << " y " << y << " tau " << tau;
                // Counts the pixels with contrast, so that the test cannot pass by comparing zeros
                // alone.
                lit += expected != 0;
            }
    EXPECT_GT(lit, 0);
    // The rows the picture is drawn from: the same contrasts, the cosine carried along the row
    // to rounding (a square wave may differ only where its cosine is 0 to rounding).
    TimeStimulus sine = c.s;
    // The sine twin exposes the cosine behind a square wave. Where that is within 1e-9 of 0,
    // rounding decides the sign and the pixel is passed over, as are pixels whose contrast is
    // plainly 0, such as those beyond an aperture.
    sine.wave = TimeWave::Sine;
    std::vector<double> row(NeuronModel::PictureWidth);
    for (double tau : {0.0, 0.37 * duration, duration - 0.01})
        for (int y = 0; y < NeuronModel::PictureHeight; y += 13) {
            frame.row(y, tau, row.data());
            for (int x = 0; x < NeuronModel::PictureWidth; ++x) {
                const double expected = literalContrast(c.s, x, y, tau, duration, c.r.pixelsPerDegree, field);
                const bool edge = std::fabs(literalContrast(sine, x, y, tau, duration, c.r.pixelsPerDegree, field)) < 1e-9;
                if (!edge) {
                    ASSERT_NEAR(row[static_cast<std::size_t>(x)], expected, 1e-9) << "x " << x << " y " << y << " tau " << tau;
                }
            }
        }
}

// The window hands its stimulus to the batch runner and the comparison file as text: the
// text reads back to the same stimulus, whatever the form.
TEST_P(TimeResponseAgainstLiteral, TextReadsBackToTheStimulus)
{
    const TimeStimulus& s = GetParam().s;
    const std::string text = timeStimulusText(s);
    const TimeStimulus back = parseTimeStimulus(text);
    // Comparing the texts as well catches a value that is written differently once it has been
    // read.
    EXPECT_EQ(timeStimulusText(back), text);
    EXPECT_EQ(back.form, s.form);
    // A bar's contrast does not depend on the wave, so the wave need not survive the trip for that
    // form.
    const bool waved = s.form != TimeForm::Bar;
    if (waved) {
        EXPECT_EQ(back.wave, s.wave) << text;
    }
    // An unset duration is not a number and would never compare equal to itself.
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (auto [a, b] : {std::pair{back.contrast, s.contrast}, {back.x, s.x}, {back.y, s.y}, {back.onsetMs, s.onsetMs},
                        {back.durationMs, s.durationMs}})
        EXPECT_TRUE(same(a, b)) << text;
    // Every value of the form travels; the others are not the form's to carry.
    auto m = newModel();
    ResponseSampling r = GetParam().r;
    const ResponseTrace there = computeResponse(*m, s, r), again = computeResponse(*m, back, r);
    // Exact equality of the rates stands in for comparing sf, width, speed and the like one by
    // one: a digit lost in the text that moves any sample fails here.
    EXPECT_EQ(there.rate, again.rate) << text;
}
