#include "core/experiment/field_map.h"
#include "render/field_map_picture.h"
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/spikes/spike_measure.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

struct MapCase {
    const char* name;
    FieldParams field;
    MapSettings settings;
    double timeScale = 0.3;
    bool spikes = false;
    WindowChoice window = WindowChoice::Steady;
    RateMeasure measure = RateMeasure::Rate;
    friend void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }
};

class MapPoints : public ::testing::TestWithParam<MapCase> {};

// Each point is what the chain computes for the spot, run after run in the map's order
// (the response held at the end of the signal-ON period passes from one to the next).
TEST_P(MapPoints, EqualTheChainRunForEachSpot)
{
    const MapCase& c = GetParam();
    ModelParameters p;
    p.DistanceToSoma = c.field.distanceToSoma;
    p.ExponentialDecay = c.field.decay;
    p.Speed = c.field.speed;
    p.Period = c.field.period;
    p.TimeScale = c.timeScale;
    p.StimulusType = 2; // the map lights spots whatever the stimulus page holds
    p.InvertedStimulus = 1;
    std::optional<RecordingSettings> spikes;
    if (c.spikes) {
        spikes.emplace();
        spikes->trials = 5;
        spikes->seed = 11;
    }
    LabMeasurement measurement;
    measurement.window.choice = c.window;
    measurement.measure = c.measure;
    auto m = newModel();
    const FieldMap map = runFieldMap(*m, p, c.settings, spikes, {}, measurement);
    ASSERT_TRUE(map.completed);
    ASSERT_EQ(map.response.size(), map.pointCount());
    ASSERT_EQ(map.pointCount(), static_cast<std::size_t>(map.columns * map.rows));
    ASSERT_GT(map.pointCount(), 1u);

    auto chain = newModel();
    chain->P = p;
    NeuronChain(*chain).response();
    const ResolvedWindow window = resolveWindow(measurement, *chain);
    EXPECT_EQ(map.window.begin, window.begin);
    EXPECT_EQ(map.window.end, window.end);
    for (std::size_t i = 0; i < map.pointCount(); ++i) {
        chain->P.StimulusType = 1;
        chain->P.InvertedStimulus = 0;
        chain->P.RadiusOfStimulus = c.settings.spotRadius;
        chain->P.StimulusXOffset = map.xs[i];
        chain->P.StimulusYOffset = map.ys[i];
        NeuronChain(*chain).response();
        const Measurement expected =
            spikes ? spikeRate(chain->PSTHSeries, chain->P.TimeScale, {window.begin, window.end}, *spikes,
                               static_cast<std::int64_t>(i))
                   : Measurement{windowValue(chain->PSTHSeries.data(), window, c.measure), {}};
        EXPECT_TRUE(sameBits(map.response[i], expected.value - p.SpontaneousActivity))
            << "point " << i << " at (" << map.xs[i] << ", " << map.ys[i] << "): " << map.response[i] << " vs "
            << expected.value - p.SpontaneousActivity;
        if (spikes) {
            EXPECT_TRUE(sameBits(map.standardErrors[i], expected.standardError.value_or(NAN))) << i;
        }
    }
    EXPECT_TRUE(sameBits(m->HeldResponse, chain->HeldResponse));
}

INSTANTIATE_TEST_SUITE_P(
    Neurons, MapPoints,
    ::testing::Values(MapCase{"on_centre", FieldParams{}, {5, 20}},
                      MapCase{"off_centre", FieldParams{18, 0.05, 11, 6}, {7.5, 15}},
                      // No signal-ON period, hence no steady response: the PSTH page's window.
                      MapCase{"negative_speed", FieldParams{18, 0.05, -11, 13}, {4, 25}, 0.3, false, WindowChoice::Psth},
                      // Delays tie for different distances: the order falls back on pixel indices.
                      MapCase{"equal_delays", FieldParams{1e8, 0, 1e6, 1e-10}, {6, 30}},
                      // The grid reaches the picture's edges and beyond: spots cut off or unlit.
                      MapCase{"field_past_the_picture", FieldParams{18, 0.05, 22, 15}, {9, 49}},
                      MapCase{"spot_of_one_pixel", FieldParams{}, {0, 35}},
                      // A field of radius 2 whose PSTH has no point to compute at this time scale.
                      // Only the PSTH page's window has points there: the steady one has none.
                      MapCase{"no_computed_point", FieldParams{0, 0.05, 26, 0.1}, {1, 1}, 1, false, WindowChoice::Psth},
                      MapCase{"with_spikes", FieldParams{}, {5, 30}, 0.3, true},
                      MapCase{"psth_window", FieldParams{18, 0.05, 11, 6}, {7.5, 15}, 0.3, false, WindowChoice::Psth},
                      MapCase{"firing_rate", FieldParams{18, 0.05, 11, 6}, {7.5, 15}, 0.3, false, WindowChoice::SignalOn,
                              RateMeasure::FiringRate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldMap, GridRunsRowByRowFromTheTopAroundTheField)
{
    auto m = newModel();
    const FieldMap map = runFieldMap(*m, ModelDefaults, {5, 50});
    // The default field has radius 106: offsets -100, -50, 0, 50, 100.
    ASSERT_EQ(map.columns, 5);
    ASSERT_EQ(map.rows, 5);
    EXPECT_EQ(map.xs[0], -100);
    EXPECT_EQ(map.ys[0], 100);
    EXPECT_EQ(map.xs[1], -50);
    EXPECT_EQ(map.ys[1], 100);
    EXPECT_EQ(map.xs[5], -100);
    EXPECT_EQ(map.ys[5], 50);
    EXPECT_EQ(map.xs.back(), 100);
    EXPECT_EQ(map.ys.back(), -100);
    // The centre point is the field's centre pixel; the ON centre answers above the rate.
    EXPECT_EQ(map.fieldResponse[12], m->ResponseMap[250 * 500 + 250]);
    EXPECT_GT(map.response[12], 0);
    EXPECT_EQ(map.params.RadiusOfReceptiveField, 106);
}

// A mystery cell's map must not give its radius away: the grid covers half the picture
// whatever the field's size, and no correlation with the hidden field is reported.
TEST(FieldMap, MysteryCellGridDoesNotFollowTheHiddenRadius)
{
    ModelParameters small = ModelDefaults, large = ModelDefaults;
    large.Speed = 20;
    large.Period = 15;
    std::vector<int> widths;
    for (ModelParameters p : {small, large}) {
        p.FieldHidden = true;
        auto m = newModel();
        const FieldMap map = runFieldMap(*m, p, {5, 50});
        widths.push_back(map.columns);
        EXPECT_EQ(map.xs.front(), -250);
        EXPECT_FALSE(map.correlation.has_value());
        p.FieldHidden = false;
        EXPECT_TRUE(runFieldMap(*m, p, {5, 50}).correlation.has_value());
    }
    EXPECT_EQ(widths, (std::vector<int>{11, 11}));
    try {
        ModelParameters p = ModelDefaults;
        p.FieldHidden = true;
        auto m = newModel();
        runFieldMap(*m, p, {5, 1});
        ADD_FAILURE() << "a 501-point side was accepted";
    } catch (const ModelError& e) {
        EXPECT_EQ(errorText(e).toStdString().find("106"), std::string::npos) << errorText(e).toStdString();
    }
}

TEST(FieldMap, MeasuredMapFollowsTheField)
{
    for (const FieldParams& f : {FieldParams{}, FieldParams{18, 0.05, 11, 6}}) {
        ModelParameters p;
        p.Speed = f.speed;
        p.Period = f.period;
        auto m = newModel();
        const FieldMap map = runFieldMap(*m, p, {});
        ASSERT_TRUE(map.correlation);
        EXPECT_GT(*map.correlation, 0.9) << f;
        const QImage picture = fieldMapPicture(map, 3);
        EXPECT_EQ(picture.size(), QSize(map.columns * 3, map.rows * 3));
        // The centre's colour: green for an ON centre, red for an OFF one.
        const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
        const bool on = m->ResponseMap[250 * 500 + 250] > 0;
        EXPECT_EQ(qGreen(centre) > 0, on) << f;
        EXPECT_EQ(qRed(centre) > 0, !on) << f;
    }
}

TEST(FieldMap, StopKeepsTheMeasuredPrefix)
{
    auto m = newModel();
    std::size_t calls = 0;
    const FieldMap map = runFieldMap(*m, ModelDefaults, {5, 10}, std::nullopt, [&](std::size_t index, double, int percent) {
        ++calls;
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        return index < 4;
    });
    EXPECT_FALSE(map.completed);
    EXPECT_EQ(map.response.size(), 5u);
    EXPECT_EQ(calls, 5u);
    EXPECT_EQ(map.fieldResponse.size(), map.pointCount());
}

TEST(FieldMap, RefusalsNameTheRange)
{
    struct Case {
        MapSettings settings;
        const char* says;
    } cases[] = {{{-1, 10}, "0 to 100 pixels"},  {{NAN, 10}, "0 to 100 pixels"}, {{101, 10}, "0 to 100 pixels"},
                 {{5, 0}, "1 to 250 pixels"},    {{5, 251}, "1 to 250 pixels"},
                 // The default field (radius 106) at spacing 1 has 213 points a side.
                 {{5, 1}, "choose a spacing from 2 to 250"}};
    for (const Case& c : cases) {
        auto m = newModel();
        try {
            runFieldMap(*m, ModelDefaults, c.settings);
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const ModelError& e) {
            EXPECT_NE(errorText(e).toStdString().find(c.says), std::string::npos) << errorText(e).toStdString();
        }
    }
    RecordingSettings noTrials;
    noTrials.trials = 0;
    auto m = newModel();
    EXPECT_THROW(runFieldMap(*m, ModelDefaults, {}, noTrials), ModelError);
}

} // namespace
