/*
 * Checks the computed PSTH, its ordered arrays and its timing against a slow literal computation,
 * mostly bit for bit instead of within a tolerance. A typical test builds models with newModel,
 * sets parameters, runs psthRun on one and the literal version on another, then compares series,
 * orderings and the held response. The steps depend on one another: the field and stimulus maps
 * feed preparePSTH, whose ordered arrays feed computePSTHSeries together with the timing. The held
 * response survives from run to run, so comparisons across several runs must start both models
 * from the same value. Further tests cover refused input and reuse after earlier runs.
 */
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "core/params/numeric.h"
#include "model_test_support.h"
#include "reference/literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// The trailing members have defaults, so a case spells out the time scale or the spontaneous
// activity only where it departs from 0.3 and 30. PrintTo lets a failing case be reported by its
// name.
struct PSTHCase {
    const char* name;
    FieldParams field;
    StimulusParams stimulus;
    double timeScale = 0.3;
    double spontaneous = 30;
    friend void PrintTo(const PSTHCase& c, std::ostream* os) { *os << c.name; }
};

void apply(NeuronModel& m, const PSTHCase& c)
{
    setField(m, c.field);
    setStimulus(m, c.stimulus);
    m.P.TimeScale = c.timeScale;
    m.P.SpontaneousActivity = c.spontaneous;
}

// The ordered arrays are compared as well as the series, so a wrong ordering shows up even where
// it happens not to change a sum. EXPECT instead of ASSERT reports the differences together.
void expectSamePSTH(const NeuronModel& fast, const NeuronModel& slow)
{
    EXPECT_TRUE(sameBits(fast.PSTHSeries, slow.PSTHSeries));
    EXPECT_TRUE(sameBits(fast.HeldResponse, slow.HeldResponse));
    EXPECT_TRUE(sameBits(fast.ShortestCoveredDelay, slow.ShortestCoveredDelay));
    EXPECT_EQ(fast.FirstFieldPoint, slow.FirstFieldPoint);
    EXPECT_TRUE(sameBits(fast.DelayOrder, slow.DelayOrder));
    EXPECT_TRUE(sameBits(fast.OrderedDelay, slow.OrderedDelay));
    EXPECT_TRUE(sameBits(fast.OrderedResponse, slow.OrderedResponse));
    EXPECT_TRUE(sameBits(fast.OrderedStimulus, slow.OrderedStimulus));
    EXPECT_EQ(fast.Timing.ComputedPointCount, slow.Timing.ComputedPointCount);
    EXPECT_EQ(fast.P.TurnOffSignalPSTHResponse, slow.P.TurnOffSignalPSTHResponse);
}

// The counting sort and the one-pass sums against the comparison sort and the loops over
// every position for every point: the same bits.
class PSTHAgainstLiteral : public ::testing::TestWithParam<PSTHCase> {};

TEST_P(PSTHAgainstLiteral, SameBits)
{
    auto fast = newModel();
    auto slow = newModel();
    apply(*fast, GetParam());
    apply(*slow, GetParam());
    psthRun(*fast);
    literal::psthRun(*slow, *slow);
    EXPECT_TRUE(fast->PSTHPrepared);
    expectSamePSTH(*fast, *slow);
}

// A spot of radius 20 at offset 70 reaches from 50 to 90 pixels from the centre, inside the
// default field's radius of 106. The one at (250, 250) is about 353 pixels away, so with radius 10
// it cannot touch that field.
const StimulusParams OffFieldSpot{1, 20, 70, 0, 0, 0};
const StimulusParams MissingSpot{1, 10, 250, 250, 0, 0};

// Two cases aim at ties and zeros. With distance 0 the centre pixel's delay is 0, the same value a
// pixel outside the field has. With distance 1e8 the squared distance is 1e16, where neighbouring
// doubles are 2 apart, so pixels at different distances end up with equal delays and their order
// must still match. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    PSTH, PSTHAgainstLiteral,
    ::testing::Values(PSTHCase{"defaults", {}, {}}, PSTHCase{"offCentre", {}, {1, 36, 40, -25, 0, 0}},
                      PSTHCase{"inverted", {}, {1, 36, 0, 30, 0, 1}},
                      PSTHCase{"grating", {}, {2, 20, 0, 30, 30, 0}},
                      PSTHCase{"invertedGrating", {}, {2, 12, 7, 0, 75, 1}},
                      PSTHCase{"offFieldOnly", {}, OffFieldSpot}, PSTHCase{"missesField", {}, MissingSpot},
                      PSTHCase{"wideField", {18, 0.05, 20, 15}, {}},
                      PSTHCase{"wideFieldCovered", {18, 0.05, 20, 15}, {1, 240, 0, 0, 0, 0}},
                      PSTHCase{"tinyTimeScale", {}, {}, 0.001}, PSTHCase{"unitTimeScale", {}, {}, 1.0},
                      PSTHCase{"noDistance", {0, 0.05, 11, 13}, {1, 50, 0, 0, 0, 0}},
                      PSTHCase{"growingResponse", {18, -0.03, 11, 13}, {1, 80, 0, 0, 0, 0}},
                      PSTHCase{"noSpontaneousActivity", {}, {}, 0.3, 0},
                      PSTHCase{"negativeSpeed", {18, 0.05, -11, 13}, {}},
                      PSTHCase{"equalDelaysAcrossDistances", {1e8, 0, 1e6, 1e-10}, {1, 90, 10, 10, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers follow from the default delay: sqrt(11560) / 11 is about 9.774 ms, and the two
// durations are about 6 and 12 times that. Divided by the time scale 0.3 they give 195.5 and
// 390.97, which are cut to points 195 and 390.
TEST(PSTH, DefaultLandmarks)
{
    auto m = newModel();
    const PSTHTiming t = psthRun(*m);
    EXPECT_EQ(t.TurnOffSignalPSTHResponse, 195);
    EXPECT_EQ(t.ComputedPointCount, 390);
    EXPECT_EQ(m->P.TurnOffSignalPSTHResponse, 195);
    EXPECT_EQ(m->Timing.ComputedPointCount, 390);
    EXPECT_EQ(numberform::formatReal(roundToDecimals(t.SignalOnDuration, 2), '.'), "58.65");
    EXPECT_EQ(numberform::formatReal(roundToDecimals(t.SignalTotalDuration, 2), ','), "117,29");

    // Point 0 and the points from 390 to the end of the 1024 carry the bare spontaneous activity.
    EXPECT_EQ(m->PSTHSeries[0], 30.0);
    for (int j = 390; j < 1024; ++j)
        ASSERT_EQ(m->PSTHSeries[j], 30.0) << j;
    EXPECT_GT(std::fabs(m->PSTHSeries[100] - 30), 1.0); // the stimulus does respond
    // HeldResponse is kept without the spontaneous activity, so 30 has to be added before it
    // matches the switch-off point.
    EXPECT_DOUBLE_EQ(m->HeldResponse + 30, m->PSTHSeries[195]);
    // Once the switch-off has reached every lit point, the same weights have been taken
    // away that were added.
    EXPECT_NEAR(m->PSTHSeries[389], 30.0, 1e-9);
}

// A stimulus on the OFF field only pulls the response below the spontaneous activity,
// without clipping at 0.
TEST(PSTH, OffFieldStimulusFallsBelowSpontaneousActivity)
{
    auto m = newModel();
    setStimulus(*m, OffFieldSpot);
    // With a spontaneous activity of 0, a clip at 0 would flatten the response completely; the
    // check on the lowest value below would then fail.
    m->P.SpontaneousActivity = 0;
    const PSTHTiming t = psthRun(*m);
    double lowest = 0;
    for (int j = 1; j <= t.TurnOffSignalPSTHResponse; ++j) {
        ASSERT_LE(m->PSTHSeries[j], 0.0) << j;
        lowest = std::min(lowest, m->PSTHSeries[j]);
    }
    EXPECT_LT(lowest, -1.0);
}

TEST(PSTH, StimulusMissingTheFieldGivesAFlatSeries)
{
    auto m = newModel();
    setStimulus(*m, MissingSpot);
    // A leftover value is planted so that the test can tell a reset to 0 from a field that was
    // never written.
    m->ShortestCoveredDelay = 5;
    // The steps are called one by one because coverageTest reads what the field and stimulus
    // computations leave in the model.
    computeReceptiveField(*m);
    computeStimulus(*m);
    EXPECT_FALSE(coverageTest(*m));
    EXPECT_EQ(m->ShortestCoveredDelay, 0.0);
    preparePSTH(*m);
    computePSTHSeries(*m, psthTiming(*m));
    for (const double v : m->PSTHSeries)
        ASSERT_EQ(v, 30.0);

    setStimulus(*m, StimulusParams{});
    computeStimulus(*m);
    EXPECT_TRUE(coverageTest(*m));
    // The default stimulus covers the centre pixel, whose delay is the shortest: sqrt(0 + 18 * 18)
    // / 11, about 1.636.
    EXPECT_DOUBLE_EQ(m->ShortestCoveredDelay, 18.0 / 11);
}

// When point 1 already lies past the switch-off, the signal-OFF points start from the
// previous run's held response.
TEST(PSTH, HeldResponseCarriesOverBetweenRuns)
{
    auto fast = newModel();
    psthRun(*fast);
    const double held = fast->HeldResponse;
    // With a held response of 0 the carry-over could not be told from a reset, and the checks
    // below would prove nothing.
    ASSERT_NE(held, 0.0);

    // At the time scale 0.3 point 1 lies at t = 0.3, past both durations, so no point falls in the
    // signal-ON part and nothing replaces the held response. Only 0.2 has passed since the
    // switch-off, less than the shortest covered delay of about 1.636, so point 1 is still the
    // full held response.
    PSTHTiming t;
    t.SignalOnDuration = 0.1;
    t.SignalTotalDuration = 0.2;
    t.ComputedPointCount = 60;
    computePSTHSeries(*fast, t);
    EXPECT_EQ(fast->HeldResponse, held);
    EXPECT_EQ(fast->PSTHSeries[1], held + 30); // nothing has been switched off yet at t = 0.3

    std::vector<double> expected(1024);
    double literalHeld = held;
    literal::OrderedField f{fast->OrderedDelay.data(), fast->OrderedResponse.data(), fast->OrderedStimulus.data(),
                            NeuronModel::PixelCount, fast->FirstFieldPoint};
    literal::series(f, 0.3, 30, t, literalHeld, expected.data());
    EXPECT_TRUE(sameBits(fast->PSTHSeries, expected));
}

// Ordered arrays that are not in ascending delay (not made by preparePSTH) still give
// the point-by-point result.
TEST(PSTH, UnorderedArraysFallBackToThePointByPointSums)
{
    auto m = newModel();
    psthRun(*m);
    const int a = m->FirstFieldPoint + 100;
    const int b = NeuronModel::PixelCount - 50;
    // Point a must be lit, otherwise moving it would leave the sums as they were.
    ASSERT_GT(m->OrderedStimulus[a], 0);
    // The three arrays are swapped together, so each point keeps its own delay, response and
    // stimulus and just the ascending order is broken.
    std::swap(m->OrderedDelay[a], m->OrderedDelay[b]);
    std::swap(m->OrderedResponse[a], m->OrderedResponse[b]);
    std::swap(m->OrderedStimulus[a], m->OrderedStimulus[b]);
    // Comparisons with NaN are false, so an order check written the wrong way round would overlook
    // this entry.
    m->OrderedDelay[a + 1] = NAN;
    const PSTHTiming t = psthTiming(*m);
    // The inputs are copied before either series is computed, because computePSTHSeries also
    // updates HeldResponse.
    auto copy = newModel();
    copy->OrderedDelay = m->OrderedDelay;
    copy->OrderedResponse = m->OrderedResponse;
    copy->OrderedStimulus = m->OrderedStimulus;
    copy->FirstFieldPoint = m->FirstFieldPoint;
    copy->HeldResponse = m->HeldResponse;
    computePSTHSeries(*m, t);
    literal::series(*copy, t);
    EXPECT_TRUE(sameBits(m->PSTHSeries, copy->PSTHSeries));
    EXPECT_TRUE(sameBits(m->HeldResponse, copy->HeldResponse));
}

// Bad timing or an overflowing sum raise ModelError and leave the last PSTH in place.
TEST(PSTH, ErrorsChangeNothing)
{
    for (const double timeScale : {0.0, -0.3, double(NAN), double(INFINITY)}) {
        auto m = newModel();
        m->P.TimeScale = timeScale;
        // The timing is derived from the field's delays, so a valid field is computed first and
        // the time scale remains the one bad input.
        computeReceptiveField(*m);
        EXPECT_THROW(psthTiming(*m), ModelError) << timeScale;
    }
    {
        auto m = newModel();
        computeReceptiveField(*m);
        // 1e-310 is positive and finite, so a check of the parameter alone would accept it. The
        // division overflows: about 117 / 1e-310 is above the largest double, roughly 1.8e308.
        m->P.TimeScale = 1e-310; // the time span in points overflows
        EXPECT_THROW(psthTiming(*m), ModelError);
    }

    auto m = newModel();
    psthRun(*m);
    const std::vector<double> series = m->PSTHSeries;
    const double held = m->HeldResponse;
    const PSTHTiming good = m->Timing;

    auto expectUnchanged = [&] {
        EXPECT_TRUE(sameBits(m->PSTHSeries, series));
        EXPECT_TRUE(sameBits(m->HeldResponse, held));
        EXPECT_EQ(m->Timing.ComputedPointCount, good.ComputedPointCount);
        EXPECT_EQ(m->P.TurnOffSignalPSTHResponse, good.TurnOffSignalPSTHResponse);
    };

    PSTHTiming tooLong = good;
    // One point more than the series holds. The 7 differs from the stored 195, so a timing written
    // to the model before the check would be noticed.
    tooLong.ComputedPointCount = 1025;
    tooLong.TurnOffSignalPSTHResponse = 7;
    EXPECT_THROW(computePSTHSeries(*m, tooLong), ModelError);
    expectUnchanged();

    m->P.SpontaneousActivity = NAN;
    EXPECT_THROW(computePSTHSeries(*m, good), ModelError);
    expectUnchanged();
    m->P.SpontaneousActivity = 30;

    const std::int32_t first = m->FirstFieldPoint;
    // These are the nearest values outside 0..PixelCount. PixelCount itself is not among them, as
    // it means an empty range of field points.
    for (const std::int32_t bad : {-1, NeuronModel::PixelCount + 1}) {
        m->FirstFieldPoint = bad;
        EXPECT_THROW(computePSTHSeries(*m, good), ModelError);
        expectUnchanged();
    }
    m->FirstFieldPoint = first;

    // Each weight is finite, but their sum is not.
    int changed = 0;
    // Two weights of 1e308 already add up to more than a double can hold. Calling
    // computePSTHSeries directly matters here, since preparePSTH would rebuild the altered
    // responses.
    for (int k = m->FirstFieldPoint; k < NeuronModel::PixelCount && changed < 3; ++k)
        if (m->OrderedStimulus[k] > 0) {
            m->OrderedResponse[k] = 1e308;
            ++changed;
        }
    EXPECT_THROW(computePSTHSeries(*m, good), ModelError);
    expectUnchanged();
}

// The window is half open: 1023..1024 is one point and 0..1024 the whole series, while 5..5 is
// empty and refused.
TEST(PSTH, WindowAverage)
{
    auto m = newModel();
    psthRun(*m);
    for (const auto& [begin, end] : {std::pair{0, 30}, {10, 40}, {0, 1024}, {1023, 1024}, {194, 195}}) {
        m->P.PSTHBegin = begin;
        m->P.PSTHEnd = end;
        EXPECT_TRUE(sameBits(psthWindowAverage(*m), literal::windowAverage(*m))) << begin << ".." << end;
    }

    struct Bad {
        int begin, end;
        const char* messagePart;
    };
    for (const Bad& bad : {Bad{5, 5, "empty"}, Bad{40, 10, "before it begins"}, Bad{-1, 10, "outside"},
                           Bad{0, 1025, "outside"}, Bad{2000, 3000, "outside"}}) {
        m->P.PSTHBegin = bad.begin;
        m->P.PSTHEnd = bad.end;
        try {
            psthWindowAverage(*m);
            ADD_FAILURE() << bad.begin << ".." << bad.end;
        } catch (const ModelError& e) {
            // Just a part of the message is compared, enough to tell the three reasons for refusal
            // apart.
            EXPECT_NE(errorText(e).toStdString().find(bad.messagePart), std::string::npos) << errorText(e).toStdString();
        }
    }
}

// One model through a sequence of runs that reuse its cached field and ordering, each
// compared with a fresh literal run.
TEST(PSTH, CachedRunsEqualFreshRuns)
{
    struct Step {
        FieldParams field;
        StimulusParams stimulus;
    };
    // The steps change the stimulus alone, the field alone and both, and come back to earlier
    // fields, so a result kept too long would differ from the fresh run.
    const Step steps[] = {
        {{}, {1, 0, 0, 0, 0, 0}},
        {{}, {1, 1, 0, 0, 0, 0}},
        {{}, {1, 35, 0, 0, 0, 0}},
        {{}, {1, 105, 0, 0, 0, 0}},
        {{18, 0.05, 20, 15}, {1, 105, 0, 0, 0, 0}},
        {{18, 0.05, 20, 15}, {2, 30, 0, 0, 45, 0}},
        {{}, {2, 30, 0, 0, 45, 0}},
        {{0, 0.05, 11, 13}, {1, 0, 0, 0, 0, 0}},
        {{}, {1, 36, 0, 30, 0, 1}},
    };
    auto m = newModel();
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::PrintToString(s.field) + " " + ::testing::PrintToString(s.stimulus));
        auto slow = newModel();
        for (NeuronModel* model : {m.get(), slow.get()}) {
            setField(*model, s.field);
            setStimulus(*model, s.stimulus);
        }
        // A fresh model has no earlier run behind it, so it is given the held response the reused
        // model starts with.
        slow->HeldResponse = m->HeldResponse;
        psthRun(*m);
        literal::psthRun(*slow, *slow);
        expectSamePSTH(*m, *slow);
        EXPECT_TRUE(sameBits(psthWindowAverage(*m), literal::windowAverage(*slow)));
    }

    // Ordered arrays changed from outside are rebuilt by the next preparation.
    m->DelayOrder[7] = 3;
    // The last slot belongs to the longest delay, so -5 there breaks the ascending order while the
    // delay map itself stays intact.
    m->OrderedDelay[NeuronModel::PixelCount - 1] = -5;
    preparePSTH(*m);
    auto slow = newModel();
    setStimulus(*slow, steps[std::size(steps) - 1].stimulus);
    literal::receptiveField(*slow, *slow);
    literal::stimulus(*slow, *slow);
    literal::prepare(*slow);
    EXPECT_TRUE(sameBits(m->DelayOrder, slow->DelayOrder));
    EXPECT_TRUE(sameBits(m->OrderedDelay, slow->OrderedDelay));
}

// A delay map that did not come from the field computation is ordered as it is.
TEST(PSTH, AnyDelayMapIsOrderedLikeAStableSort)
{
    auto fast = newModel();
    for (int i = 0; i < NeuronModel::PixelCount; ++i) {
        // 7919 shares no factor with 1000, so the map takes 1000 values from -40 to 209.75, each
        // on 250 pixels. With that many ties, an unstable sort would give another DelayOrder. The
        // product stays below 2^31.
        fast->DelayMap[i] = (i * 7919) % 1000 * 0.25 - 40;
        fast->ResponseMap[i] = std::sin(i * 0.001);
        fast->StimulusMap[i] = (i % 3) != 0 ? 1.0 : 0.0;
    }
    // Negative zero equals 0.0 in a comparison but has other bits, so it must be ordered as a tie
    // and still keep its sign in OrderedDelay.
    fast->DelayMap[17] = -0.0;
    auto slow = newModel();
    slow->DelayMap = fast->DelayMap;
    slow->ResponseMap = fast->ResponseMap;
    slow->StimulusMap = fast->StimulusMap;
    preparePSTH(*fast);
    literal::prepare(*slow);
    EXPECT_TRUE(sameBits(fast->DelayOrder, slow->DelayOrder));
    EXPECT_TRUE(sameBits(fast->OrderedDelay, slow->OrderedDelay));
    EXPECT_TRUE(sameBits(fast->OrderedResponse, slow->OrderedResponse));
    EXPECT_EQ(fast->FirstFieldPoint, slow->FirstFieldPoint);

    // NaN has no place in an ascending order, so it is refused, and the last good ordering must
    // survive.
    fast->DelayMap[5] = NAN;
    EXPECT_THROW(preparePSTH(*fast), ModelError);
    EXPECT_TRUE(sameBits(fast->DelayOrder, slow->DelayOrder));
}

} // namespace
