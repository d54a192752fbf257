#include "core/tuning/tuning_registry.h"
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/spikes/spike_measure.h"
#include "core/experiment/tuning_run.h"
#include "core/experiment/measurement_window.h"
#include "model_test_support.h"
#include "support/tuning_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// The fields are distance to soma, decay, speed and period, as cell() copies them into the
// parameters.
const FieldParams OnCentre{};
const FieldParams OffCentre{18, 0.05, 11, 6};

ModelParameters cell(const FieldParams& f, std::int32_t type = 1, std::int32_t inverted = 0)
{
    ModelParameters p;
    p.DistanceToSoma = f.distanceToSoma;
    p.ExponentialDecay = f.decay;
    p.Speed = f.speed;
    p.Period = f.period;
    p.StimulusType = type;
    p.InvertedStimulus = inverted;
    p.StimulusRotationAngle = 30;
    p.RadiusOfStimulus = 12;
    p.StimulusXOffset = 17; // the kinds that centre their stimulus must not keep these
    p.StimulusYOffset = -9;
    return p;
}

struct KindCase {
    const char* name;
    FieldParams field;
    std::int32_t type, inverted;
    TuningSweep sweep;
    TuningSettings settings;
    double radius = 12;
    bool steady = true; // false for a cell with no signal-ON period, which has no steady response
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class TuningPoints : public ::testing::TestWithParam<KindCase> {};

// Every point is a single PSTH run of its stimulus, bit for bit, on a fresh model.
TEST_P(TuningPoints, EqualTheChainOfThePointsStimulus)
{
    const KindCase& c = GetParam();
    ModelParameters p = cell(c.field, c.type, c.inverted);
    p.RadiusOfStimulus = c.radius;
    // The laboratory's steady window, and the PSTH page's window as the laboratory used
    // it before it had a window of its own.
    LabMeasurement page;
    page.window.choice = WindowChoice::Psth;
    for (const LabMeasurement& measurement : {LabMeasurement{}, page}) {
        if (!c.steady && measurement.window.choice == WindowChoice::Steady)
            continue;
        auto m = newModel();
        const TuningRun run = runTuning(*m, p, c.sweep, c.settings, std::nullopt, {}, measurement);
        ASSERT_TRUE(run.result.completed);
        ASSERT_EQ(run.result.pointCount(), static_cast<std::size_t>(c.sweep.points));
        EXPECT_TRUE(run.result.standardErrors.empty());
        EXPECT_EQ(run.result.xs.front(), c.sweep.from);
        EXPECT_EQ(run.result.xs.back(), c.sweep.to);
        for (std::size_t i = 0; i < run.result.pointCount(); ++i) {
            auto single = newModel();
            single->P = tuningPointParameters(p, c.sweep.variable, run.result.xs[i], c.settings);
            NeuronChain(*single).response();
            const double expected = measurement.window.choice == WindowChoice::Psth
                                        ? psthWindowAverage(*single)
                                        : windowValue(single->PSTHSeries.data(), resolveWindow(measurement, *single),
                                                      RateMeasure::Rate);
            EXPECT_TRUE(sameBits(run.result.averages[i], expected))
                << windowChoiceName(measurement.window.choice) << " point " << i << " x=" << run.result.xs[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TuningPoints,
    ::testing::Values(
        KindCase{"size_spot_on", OnCentre, 1, 0, {&tuningVariable("size"), 0, 60.5, 7, false}, {}},
        KindCase{"size_grating_log_off", OffCentre, 2, 1, {&tuningVariable("size"), 0.5, 90, 6, true}, {}},
        KindCase{"frequency_on", OnCentre, 1, 0, {&tuningVariable("spatial-frequency"), 0.2, 20, 6, true}, {}},
        KindCase{"frequency_inverted_off", OffCentre, 1, 1, {&tuningVariable("spatial-frequency"), 1, 10, 5, false}, {37, 0}},
        KindCase{"position_x_on", OnCentre, 2, 1, {&tuningVariable("position"), -120, 120, 7, false}, {}},
        KindCase{"position_diagonal_off", OffCentre, 1, 0, {&tuningVariable("position"), -80, 60, 8, false}, {100, 135}},
        KindCase{"orientation_on", OnCentre, 1, 0, {&tuningVariable("orientation"), 0, 180, 7, false}, {}},
        KindCase{"orientation_inverted_off", OffCentre, 2, 1, {&tuningVariable("orientation"), -90, 90, 5, false}, {}},
        // Orders other than by distance: delays of 0 or below, and delays that tie.
        KindCase{"frequency_negative_speed", FieldParams{18, 0.05, -11, 13}, 2, 0,
                 {&tuningVariable("spatial-frequency"), 0.5, 20, 4, true}, {}, 12, false},
        KindCase{"orientation_equal_delays", FieldParams{1e8, 0, 1e6, 1e-10}, 2, 1,
                 {&tuningVariable("orientation"), 10, 100, 4, false}, {}},
        // Bars below a pixel: the points are the chain's own.
        KindCase{"orientation_thin_bars", OnCentre, 2, 0, {&tuningVariable("orientation"), 0, 60, 3, false}, {}, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

// On an axis the spot stays on it: cos 90 degrees is 6e-17 in floating point, and
// -100 x 6e-17 would floor a pixel to the left.
TEST(TuningKinds, PositionsLandOnThePixelsOfTheirLine)
{
    // Each point lands on its nearest pixel, so that -0.3 and -0.7 no longer both floor to
    // -1 and a profile is as wide on either side of the centre; the summary takes the
    // distance of the pixel used, signed by the side.
    struct Case {
        double angle, position, x, y, distance;
    } cases[] = {{90, -100, 0, -100, -100}, {-90, 100, 0, -100, 100}, {270, -40, 0, 40, -40}, {180, 30, -30, 0, 30},
                 {30, 10, 9, 5, std::hypot(9, 5)}, {360, -7, -7, 0, -7}, {0, -0.3, 0, 0, 0}, {0, -0.7, -1, 0, -1},
                 {0, 0.7, 1, 0, 1}, {45, -1, -1, -1, -std::sqrt(2)}, {45, 1, 1, 1, std::sqrt(2)}};
    const TuningVariable& v = tuningVariable("position");
    for (const Case& c : cases) {
        const TuningSettings settings{100, c.angle};
        const auto kind = makeTuningKind({&v, c.position, c.position + 1, 2, false}, settings, ModelDefaults);
        ModelParameters p;
        kind->apply(p, c.position);
        EXPECT_EQ(p.StimulusXOffset, c.x) << c.angle << " " << c.position;
        EXPECT_EQ(p.StimulusYOffset, c.y) << c.angle << " " << c.position;
        EXPECT_EQ(v.pointColumnValues(c.position, settings), (std::vector<double>{c.x, c.y}));
        EXPECT_DOUBLE_EQ(v.summaryX(c.position, settings), c.distance) << c.angle << " " << c.position;
    }
}

TEST(TuningKinds, RefusalsNameTheRange)
{
    ModelParameters grating = ModelDefaults;
    grating.StimulusType = 2;
    struct Case {
        TuningSweep sweep;
        TuningSettings settings;
        ModelParameters params;
        const char* says;
    } cases[] = {
        {{&tuningVariable("size"), 0, 10, 1, false}, {}, ModelDefaults, "from 2 to 1000"},
        {{&tuningVariable("size"), 0, 10, 1001, false}, {}, ModelDefaults, "from 2 to 1000"},
        {{&tuningVariable("size"), 0, 601, 5, false}, {}, ModelDefaults, "from 0 to 600 pixels"},
        {{&tuningVariable("size"), 0.2, 10, 5, false}, {}, grating, "half a pixel"},
        {{&tuningVariable("size"), 10, 10, 5, false}, {}, ModelDefaults, "smaller than To"},
        {{&tuningVariable("size"), 20, 10, 5, false}, {}, ModelDefaults, "smaller than To"},
        {{&tuningVariable("size"), 0, 10, 5, true}, {}, ModelDefaults, "above 0"},
        {{&tuningVariable("size"), NAN, 10, 5, false}, {}, ModelDefaults, "finite"},
        {{&tuningVariable("spatial-frequency"), 1, 60, 5, false}, {}, ModelDefaults, "at most 50 cycles per degree"},
        {{&tuningVariable("spatial-frequency"), 1, 3, 5, false}, {4, 0}, ModelDefaults, "at most 2 cycles per degree"},
        {{&tuningVariable("spatial-frequency"), 0.01, 3, 5, false}, {}, ModelDefaults, "0.0416667 to 50"},
        {{&tuningVariable("spatial-frequency"), 1, 3, 5, false}, {0.5, 0}, ModelDefaults, "Pixels per degree"},
        {{&tuningVariable("spatial-frequency"), 1, 3, 5, false}, {INFINITY, 0}, ModelDefaults, "Pixels per degree"},
        {{&tuningVariable("position"), -251, 0, 5, false}, {}, ModelDefaults, "-250 to 250"},
        {{&tuningVariable("position"), -10, 10, 5, false}, {100, 400}, ModelDefaults, "-360 to 360"},
        {{&tuningVariable("orientation"), 0, 1e300, 5, false}, {}, ModelDefaults, "-360 to 360"},
    };
    for (const Case& c : cases) {
        try {
            makeTuningKind(c.sweep, c.settings, c.params);
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const ModelError& e) {
            EXPECT_NE(errorText(e).toStdString().find(c.says), std::string::npos) << errorText(e).toStdString();
        }
    }
}

TEST(TuningKinds, ValuesKeepTheirEndsAndSpacing)
{
    const auto lin = tuningValues({&tuningVariable("size"), 0.1, 0.7, 7, false});
    ASSERT_EQ(lin.size(), 7u);
    EXPECT_EQ(lin.front(), 0.1);
    EXPECT_EQ(lin.back(), 0.7);
    EXPECT_NEAR(lin[3], 0.4, 1e-15);
    // Whole-number ends and steps stay whole: -100 + 11 x 5 is -45 exactly.
    const auto whole = tuningValues({&tuningVariable("position"), -100, 100, 41, false});
    EXPECT_EQ(whole[11], -45);
    EXPECT_EQ(whole[20], 0);
    const auto log = tuningValues({&tuningVariable("spatial-frequency"), 0.3, 30, 5, true});
    EXPECT_EQ(log.front(), 0.3);
    EXPECT_EQ(log.back(), 30);
    EXPECT_NEAR(log[2], 3, 1e-12);
    EXPECT_NEAR(log[1], 3 / std::sqrt(10.0), 1e-12);
}

TEST(TuningKinds, StopAfterAPointKeepsWhatWasMeasured)
{
    auto m = newModel();
    const TuningRun run = runTuning(*m, ModelDefaults, {&tuningVariable("orientation"), 0, 90, 10, false}, {}, std::nullopt,
                                    [](std::int32_t step, const ExperimentPoint&, int percent) {
                                        EXPECT_EQ(percent, (step + 1) * 10);
                                        return step < 2;
                                    });
    EXPECT_FALSE(run.result.completed);
    EXPECT_EQ(run.result.pointCount(), 3u);
}

// With spikes: the same seed draws the same points; another seed other ones; the mean
// of many trials comes near the exact rate of the rectified PSTH, and the standard error
// shrinks as trials grow.
TEST(TuningKinds, SpikeMeasureIsRepeatableAndUnbiased)
{
    const TuningSweep sweep{&tuningVariable("size"), 0, 60, 4, false};
    auto run = [&](std::uint64_t seed, int trials) {
        auto m = newModel();
        RecordingSettings s;
        s.seed = seed;
        s.trials = trials;
        s.spikes.timeUnitMs = 10;
        return runTuning(*m, ModelDefaults, sweep, {}, s);
    };
    const TuningRun a = run(7, 20), b = run(7, 20), c = run(8, 20);
    EXPECT_TRUE(sameBits(a.result.averages, b.result.averages));
    EXPECT_TRUE(sameBits(a.result.standardErrors, b.result.standardErrors));
    EXPECT_FALSE(sameBits(a.result.averages, c.result.averages));
    ASSERT_EQ(a.result.standardErrors.size(), a.result.pointCount());

    // Spikes fire at max(rate, 0): the firing rate is what they scatter around, also where
    // the signed rate lies below 0 (the large spots of the steady response, which the
    // surround drives below zero).
    const TuningSweep wide{&tuningVariable("size"), 0, 105, 8, false};
    auto exact = newModel();
    LabMeasurement firing;
    firing.measure = RateMeasure::FiringRate;
    const TuningRun rate = runTuning(*exact, ModelDefaults, wide, {});
    const TuningRun firingRate = runTuning(*exact, ModelDefaults, wide, {}, std::nullopt, {}, firing);
    RecordingSettings s;
    s.seed = 3;
    s.trials = 1000;
    s.spikes.timeUnitMs = 10;
    const TuningRun many = runTuning(*exact, ModelDefaults, wide, {}, s);
    ASSERT_LT(rate.result.averages.back(), 0);
    for (std::size_t i = 0; i < rate.result.pointCount(); ++i) {
        EXPECT_EQ(firingRate.result.averages[i], std::max(rate.result.averages[i], 0.0)) << i;
        EXPECT_NEAR(many.result.averages[i], firingRate.result.averages[i], 4 * many.result.standardErrors[i]) << i;
    }
    EXPECT_GT(many.result.averages.back() - rate.result.averages.back(), 4 * many.result.standardErrors.back());
    // More trials, less spread, wherever the cell fires at all.
    const TuningRun more = run(3, 1000);
    for (std::size_t i = 0; i < a.result.pointCount(); ++i)
        if (a.result.standardErrors[i] > 0)
            EXPECT_LT(more.result.standardErrors[i], a.result.standardErrors[i]) << i;
    // One trial has no spread to report.
    EXPECT_TRUE(run(7, 1).result.standardErrors.empty());
    EXPECT_NE(pointSeed(7, 0), pointSeed(7, 1));
    EXPECT_NE(pointSeed(7, 0), pointSeed(8, 0));
    EXPECT_LE(pointSeed(~0ULL, 5), SpikeLimits::MaxSeed);
}

// The window hands a copy of its model to a worker thread; copies share the private
// cache, which the worker must leave to the window.
TEST(TuningKinds, ACopiedModelRunsOnACacheOfItsOwn)
{
    auto original = newModel();
    NeuronChain(*original).response();
    const double before = psthWindowAverage(*original);
    auto copy = std::make_unique<NeuronModel>(*original);
    ASSERT_EQ(copy->cache, original->cache);
    TuningRun run;
    std::thread worker([&] { run = runTuning(*copy, ModelDefaults, {&tuningVariable("size"), 0, 90, 4, false}, {}); });
    for (int i = 0; i < 3; ++i)
        NeuronChain(*original).response();
    worker.join();
    EXPECT_NE(copy->cache, original->cache);
    EXPECT_TRUE(sameBits(psthWindowAverage(*original), before));
    EXPECT_EQ(run.result.pointCount(), 4u);
}

TEST(TuningKinds, SummaryHasEveryKeyOfItsKind)
{
    struct Case {
        const TuningVariable* v;
        std::vector<std::string> keys;
    } cases[] = {
        {&tuningVariable("size"),
         {"optimal_radius", "peak_average_spike_frequency", "final_average_spike_frequency", "trough_radius",
          "trough_average_spike_frequency", "suppression_index"}},
        {&tuningVariable("spatial-frequency"),
         {"preferred_spatial_frequency_cpd", "peak_response", "l50_cpd", "h50_cpd", "bandwidth_octaves",
          "low_frequency_attenuation"}},
        {&tuningVariable("position"),
         {"peak_position_px", "centre_width_px", "surround_minimum_response", "surround_minimum_position_px"}},
        {&tuningVariable("orientation"), {"preferred_orientation_deg", "orientation_selectivity_index"}},
    };
    for (const Case& c : cases) {
        const auto empty = tuningSummary(*c.v, {}, {}, 30);
        ASSERT_EQ(empty.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(empty[i].key, c.keys[i]);
            EXPECT_FALSE(empty[i].value);
        }
    }
    // Size keeps its radii where they were measured, whole or not.
    const auto size = tuningSummary(tuningVariable("size"), {0.5, 2.5, 4.5}, {40, 50, 35}, 30);
    EXPECT_EQ(*size[0].value, 2.5);
    EXPECT_EQ(*size[3].value, 4.5);
    EXPECT_DOUBLE_EQ(*size[5].value, 0.75);
}

} // namespace
