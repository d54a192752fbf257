// The laboratory's own measurement window and what its runs conclude from it, held
// against the model itself: the field's weights, where they change sign, and the
// linearity of the response.
#include "core/experiment/measurement_window.h"
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"
#include "core/chain/neuron_chain.h"
#include "core/params/model_error.h"
#include "core/tuning/tuning_registry.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

const FieldParams OnCentre{};
const FieldParams OffCentre{18, 0.05, 11, 6};

ModelParameters cell(const FieldParams& f)
{
    ModelParameters p;
    p.DistanceToSoma = f.distanceToSoma;
    p.ExponentialDecay = f.decay;
    p.Speed = f.speed;
    p.Period = f.period;
    return p;
}

// Where the field's weight first changes sign going out from the centre, interpolated
// between the two whole radii around the change; none for a field of one sign.
std::optional<double> signChangeRadius(const ModelParameters& p)
{
    auto m = newModel();
    m->P = p;
    NeuronChain(*m).field();
    constexpr int centre = NeuronModel::PictureWidth / 2;
    const auto& w = m->RadialProfile;
    for (int i = centre + 1; i < NeuronModel::PictureWidth; ++i)
        if ((w[i] >= 0) != (w[centre] >= 0))
            return (i - 1 - centre) + w[i - 1] / (w[i - 1] - w[i]);
    return std::nullopt;
}

std::optional<double> summaryValue(const TuningRun& run, const char* key)
{
    for (const TuningSummaryField& f : run.summary)
        if (std::string_view(f.key) == key)
            return f.value;
    ADD_FAILURE() << "no summary key " << key;
    return std::nullopt;
}

LabMeasurement windowed(WindowChoice choice, double fromMs = 0, double toMs = 0)
{
    LabMeasurement l;
    l.window = {choice, fromMs, toMs};
    return l;
}

} // namespace

// Over the steady window every lit field point has added its weight: a size-tuning point
// is the spontaneous activity plus the weights of the pixels the spot lights.
TEST(MeasurementWindow, SteadyPointIsTheSpontaneousActivityPlusTheLitWeights)
{
    const ModelParameters p = cell(OnCentre);
    auto m = newModel();
    const TuningRun run = runTuning(*m, p, {&tuningVariable("size"), 0, 100, 6, false}, {});
    ASSERT_EQ(run.window.choice, WindowChoice::Steady);
    for (std::size_t i = 0; i < run.result.pointCount(); ++i) {
        auto single = newModel();
        single->P = p;
        single->P.StimulusXOffset = single->P.StimulusYOffset = 0;
        single->P.RadiusOfStimulus = run.result.xs[i];
        NeuronChain(*single).response();
        double lit = 0;
        for (std::size_t k = 0; k < single->ResponseMap.size(); ++k)
            lit += single->ResponseMap[k] * single->StimulusMap[k];
        const double expected = p.SpontaneousActivity + lit;
        EXPECT_NEAR(run.result.averages[i], expected, 1e-9 * (1 + std::fabs(expected))) << run.result.xs[i];
    }
    // It begins once the farthest point's signal has arrived and ends at the switch-off.
    EXPECT_GE(run.window.begin * p.TimeScale, m->MaximalDelay);
    EXPECT_LT((run.window.begin - 1) * p.TimeScale, m->MaximalDelay);
    EXPECT_DOUBLE_EQ(run.window.fromMs, m->MaximalDelay);
    EXPECT_DOUBLE_EQ(run.window.toMs, m->Timing.SignalOnDuration);
    EXPECT_EQ(run.window.end, m->Timing.TurnOffSignalPSTHResponse + 1);
}

// A window from a to b ms holds the points whose time j x TimeScale x unit lies in [a, b);
// the PSTH page's window is its points, ordered as that page orders them.
TEST(MeasurementWindow, WindowsHoldThePointsOfTheirTimes)
{
    auto m = newModel();
    m->P = cell(OnCentre);
    m->P.PSTHBegin = 40;
    m->P.PSTHEnd = 12;
    NeuronChain(*m).response();
    struct Case {
        LabMeasurement measurement;
        std::int32_t begin, end;
    } cases[] = {
        {windowed(WindowChoice::Psth), 12, 40},
        {windowed(WindowChoice::SignalOn), 0, m->Timing.TurnOffSignalPSTHResponse + 1},
        // 0.3 x 2 ms a point: 3 ms is point 5 exactly, 6.1 ms lies between 10 and 11.
        {LabMeasurement{{WindowChoice::Custom, 3, 6.1}, RateMeasure::Rate, 2}, 5, 11},
        {LabMeasurement{{WindowChoice::Custom, 3, 6}, RateMeasure::Rate, 2}, 5, 10},
    };
    for (const Case& c : cases) {
        const ResolvedWindow w = resolveWindow(c.measurement, *m);
        EXPECT_EQ(w.begin, c.begin) << windowChoiceName(c.measurement.window.choice);
        EXPECT_EQ(w.end, c.end) << windowChoiceName(c.measurement.window.choice);
    }
    // The firing rate rectifies point by point.
    const ResolvedWindow on = resolveWindow(windowed(WindowChoice::SignalOn), *m);
    std::vector<double> series(NeuronModel::PSTHPointCount, 0.0);
    series[1] = -6;
    series[2] = 3;
    EXPECT_DOUBLE_EQ(windowValue(series.data(), {WindowChoice::Custom, 1, 3, 0, 0}, RateMeasure::Rate), -1.5);
    EXPECT_DOUBLE_EQ(windowValue(series.data(), {WindowChoice::Custom, 1, 3, 0, 0}, RateMeasure::FiringRate), 1.5);
    EXPECT_GT(on.end, on.begin);
}

TEST(MeasurementWindow, WindowsWithoutAPointAreRefused)
{
    auto m = newModel();
    m->P = cell(OnCentre);
    NeuronChain(*m).response();
    struct Case {
        LabMeasurement measurement;
        ErrorCode code;
    } cases[] = {
        {windowed(WindowChoice::Custom, 5, 5), ErrorCode::MeasurementWindowRange},
        {windowed(WindowChoice::Custom, 9, 2), ErrorCode::MeasurementWindowRange},
        {windowed(WindowChoice::Custom, -1, 2), ErrorCode::MeasurementWindowRange},
        {windowed(WindowChoice::Custom, 0, INFINITY), ErrorCode::MeasurementWindowRange},
        {windowed(WindowChoice::Custom, NAN, 2), ErrorCode::MeasurementWindowRange},
        {windowed(WindowChoice::Custom, 1e6, 2e6), ErrorCode::MeasurementWindowNoPoint},
        // Between two points 0.3 ms apart.
        {windowed(WindowChoice::Custom, 0.31, 0.59), ErrorCode::MeasurementWindowNoPoint},
        {LabMeasurement{{}, RateMeasure::Rate, 0}, ErrorCode::TimeUnitRange},
    };
    for (const Case& c : cases) {
        try {
            resolveWindow(c.measurement, *m);
            ADD_FAILURE() << c.measurement.window.fromMs << " " << c.measurement.window.toMs;
        } catch (const ModelError& e) {
            EXPECT_EQ(e.code(), c.code) << c.measurement.window.fromMs << " " << c.measurement.window.toMs;
        }
    }
    // A cell whose signals never arrive within the PSTH has no steady response, and the
    // refusal does not tell the times that would give a mystery cell's delays away.
    auto never = newModel();
    never->P = cell(FieldParams{18, 0.05, -11, 13});
    NeuronChain(*never).response();
    for (const WindowChoice choice : {WindowChoice::Steady, WindowChoice::SignalOn}) {
        try {
            resolveWindow(windowed(choice), *never);
            ADD_FAILURE() << windowChoiceName(choice);
        } catch (const ModelError& e) {
            EXPECT_EQ(e.code(), ErrorCode::CellWindowNoPoint) << windowChoiceName(choice);
        }
    }
    // A run refuses before it measures.
    auto run = newModel();
    EXPECT_THROW(runTuning(*run, cell(OnCentre), {&tuningVariable("size"), 0, 10, 3, false}, {}, std::nullopt, {},
                           windowed(WindowChoice::Custom, 1e6, 2e6)),
                 ModelError);
}

// The centre's sign comes from a centred spot of 3 pixels; the optimal size is where the
// response of that sign is largest, which over the steady response is where the field's
// weight changes sign.
TEST(MeasurementWindow, SizeSummaryFindsTheCentreOfEitherSign)
{
    struct Case {
        FieldParams field;
        int sign;
    } cases[] = {{OnCentre, 1}, {OffCentre, -1}};
    for (const Case& c : cases) {
        const ModelParameters p = cell(c.field);
        const auto change = signChangeRadius(p);
        ASSERT_TRUE(change);
        auto m = newModel();
        const TuningRun run = runTuning(*m, p, {&tuningVariable("size"), 0, 150, 151, false}, {});
        EXPECT_EQ(run.centreSign, c.sign) << c.field;
        ASSERT_TRUE(run.centreResponse);
        EXPECT_EQ(*run.centreResponse > 0 ? 1 : -1, c.sign);
        const auto optimal = summaryValue(run, "optimal_radius");
        ASSERT_TRUE(optimal) << c.field;
        EXPECT_NEAR(*optimal, *change, 1.0) << c.field;
        // The peak is the response measured there, of the centre's sign, and the large
        // spot suppresses it.
        const auto at = static_cast<std::size_t>(*optimal);
        EXPECT_EQ(summaryValue(run, "peak_average_spike_frequency"), run.result.averages[at]);
        EXPECT_EQ((run.result.averages[at] - p.SpontaneousActivity > 0 ? 1 : -1), c.sign);
        const auto index = summaryValue(run, "suppression_index");
        ASSERT_TRUE(index);
        const double rOpt = run.result.averages[at] - p.SpontaneousActivity;
        const double rFinal = run.result.averages.back() - p.SpontaneousActivity;
        EXPECT_NEAR(*index, (rOpt - rFinal) / rOpt, 1e-12);
    }
}

// A grating's bars also raise the mean light: the pattern's response is R - R_field / 2,
// which in this linear model is half the difference of the bars and their inverse.
TEST(MeasurementWindow, GratingsAreMeasuredAgainstTheirMeanLight)
{
    for (const FieldParams& f : {OnCentre, OffCentre}) {
        ModelParameters p = cell(f);
        const TuningSweep sweep{&tuningVariable("spatial-frequency"), 0.3, 4, 7, true};
        auto m = newModel();
        const TuningRun bars = runTuning(*m, p, sweep, {});
        p.InvertedStimulus = 1;
        const TuningRun inverse = runTuning(*m, p, sweep, {});
        ASSERT_TRUE(bars.fieldResponse);
        ASSERT_EQ(bars.patternResponse.size(), bars.result.pointCount());
        const double s = p.SpontaneousActivity;
        for (std::size_t i = 0; i < bars.result.pointCount(); ++i) {
            const double r = bars.result.averages[i] - s, rInverse = inverse.result.averages[i] - s;
            EXPECT_NEAR(r + rInverse, *bars.fieldResponse, 1e-9 * (1 + std::fabs(*bars.fieldResponse))) << f;
            EXPECT_NEAR(bars.patternResponse[i], (r - rInverse) / 2, 1e-9 * (1 + std::fabs(r))) << f;
        }
        // Summaries of the pattern of the centre's sign: an OFF cell's are filled in too.
        for (const char* key : {"preferred_spatial_frequency_cpd", "peak_response", "h50_cpd"})
            EXPECT_TRUE(summaryValue(bars, key)) << f << " " << key;
        EXPECT_GT(*summaryValue(bars, "peak_response"), 0) << f;
    }
}

TEST(MeasurementWindow, PositionSummaryOfAnOffCellMeasuresItsCentre)
{
    ModelParameters p = cell(OffCentre);
    p.RadiusOfStimulus = 3;
    const auto change = signChangeRadius(p);
    ASSERT_TRUE(change);
    auto m = newModel();
    TuningSettings settings;
    settings.positionAngleDegrees = 45;
    const TuningRun run = runTuning(*m, p, {&tuningVariable("position"), -150, 150, 301, false}, settings);
    EXPECT_EQ(run.centreSign, -1);
    ASSERT_EQ(run.pointColumns.size(), run.result.pointCount());
    const auto width = summaryValue(run, "centre_width_px");
    ASSERT_TRUE(width);
    // The width is the centre's, not a lobe of the surround: a small spot crosses zero
    // within its radius of where the weight does, on both sides.
    EXPECT_NEAR(*width, 2 * *change, 2 * p.RadiusOfStimulus);
    EXPECT_LT(std::fabs(*summaryValue(run, "peak_position_px")), *change);
}

// The map averages over the same window as the tuning curves.
TEST(MeasurementWindow, MapPointIsTheSpontaneousActivityPlusTheLitWeights)
{
    const ModelParameters p = cell(OnCentre);
    auto m = newModel();
    const FieldMap map = runFieldMap(*m, p, {5, 50});
    ASSERT_EQ(map.window.choice, WindowChoice::Steady);
    for (std::size_t i = 0; i < map.pointCount(); i += 6) {
        auto single = newModel();
        single->P = p;
        single->P.RadiusOfStimulus = 5;
        single->P.StimulusXOffset = map.xs[i];
        single->P.StimulusYOffset = map.ys[i];
        NeuronChain(*single).response();
        double lit = 0;
        for (std::size_t k = 0; k < single->ResponseMap.size(); ++k)
            lit += single->ResponseMap[k] * single->StimulusMap[k];
        EXPECT_NEAR(map.response[i], lit, 1e-9 * (1 + std::fabs(lit))) << i;
    }
}
