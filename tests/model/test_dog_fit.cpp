// The difference-of-Gaussians fits: known fields recovered from their curves, the
// weights, the intervals' Student t, the refusals, and the claims made about the
// program's own cells.
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"
#include "core/fit/curve_fit.h"
#include "core/fit/dog_fit.h"
#include "core/fit/dog_model.h"
#include "core/params/model_error.h"
#include "core/spikes/recording.h"
#include "core/tuning/tuning_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

using namespace mirelto;

namespace {

constexpr double Pi = std::numbers::pi;

struct Field {
    double kc, rc, ks, rs, x0 = 0, y0 = 0;
};

// A Gaussian's share of a square-wave grating, band by band: the line weight
// w(x) = exp(-(x/r)^2) / (sqrt(pi) r) over each bar of width 1 / (2f), lit bars at +1/2 and
// dark ones at -1/2 around the mean light of 1/2, a lit bar centred unless inverted.
// Written apart from the fit's series of harmonics, to check it.
double gratingShare(double f, double r, bool withMeanLight, bool inverted)
{
    const double width = 1 / (2 * f);
    double sum = 0;
    for (int band = -int(8 * r / width) - 1; band <= int(8 * r / width) + 1; ++band) {
        const double a = (band - 0.5) * width, b = (band + 0.5) * width;
        const bool lit = (std::abs(band) % 2 == 0) != inverted;
        sum += (lit ? 0.5 : -0.5) * 0.5 * (std::erf(b / r) - std::erf(a / r));
    }
    return sum + (withMeanLight ? 0.5 : 0);
}

// The curve of a known field as each model describes it, written out in full.
double curve(FitModel m, const Field& f, double x, double y = 0, bool meanLight = true, bool inverted = false)
{
    auto g = [&](double r) {
        switch (m) {
        case FitModel::Size:
            return inverted ? std::exp(-(x / r) * (x / r)) : 1 - std::exp(-(x / r) * (x / r));
        case FitModel::SpatialFrequency: return gratingShare(x, r, meanLight, inverted);
        case FitModel::Position: return std::exp(-((x - f.x0) / r) * ((x - f.x0) / r));
        case FitModel::Map: return std::exp(-((x - f.x0) * (x - f.x0) + (y - f.y0) * (y - f.y0)) / (r * r));
        }
        return 0.0;
    };
    return f.kc * g(f.rc) - f.ks * g(f.rs);
}

FitData sampled(FitModel m, const Field& f, bool meanLight = true, bool inverted = false)
{
    FitData d;
    d.model = m;
    d.withMeanLight = meanLight;
    d.inverted = inverted;
    d.pixelsPerDegree = 50;
    if (m == FitModel::Map) {
        for (int y = 60; y >= -60; y -= 6)
            for (int x = -60; x <= 60; x += 6) {
                d.x.push_back(x);
                d.y.push_back(y);
            }
    } else if (m == FitModel::SpatialFrequency) {
        for (int i = 0; i < 30; ++i)
            d.x.push_back(0.1 * std::pow(100.0, i / 29.0));
    } else {
        for (int i = 0; i <= 80; ++i)
            d.x.push_back(m == FitModel::Size ? 1 + i : -80 + 2 * i);
    }
    for (std::size_t i = 0; i < d.x.size(); ++i)
        d.response.push_back(curve(m, f, d.x[i], d.y.empty() ? 0 : d.y[i], meanLight, inverted));
    return d;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const FitData Good = sampled(FitModel::Size, {600, 20, 500, 45});

struct RecoveryCase {
    const char* name;
    FitModel model;
    Field field;
    bool meanLight = true, inverted = false;
    friend void PrintTo(const RecoveryCase& c, std::ostream* os) { *os << c.name; }
};

class DogRecovery : public ::testing::TestWithParam<RecoveryCase> {};

// A curve made from a known field gives that field back, in both units, as identifiable.
TEST_P(DogRecovery, GivesTheFieldBack)
{
    const RecoveryCase& c = GetParam();
    const DogFit fit = fitDog(sampled(c.model, c.field, c.meanLight, c.inverted));
    const double truth[] = {c.field.kc, c.field.rc, c.field.ks, c.field.rs, c.field.x0, c.field.y0};
    ASSERT_EQ(fit.values.size(), fitParameterCount(c.model));
    for (std::size_t k = 0; k < fit.values.size(); ++k)
        EXPECT_NEAR(fit.values[k], truth[k], 1e-5 * std::max(1.0, std::abs(truth[k]))) << fit.names[k];
    EXPECT_NEAR(fit.r2, 1, 1e-9);
    EXPECT_TRUE(fit.identifiable);
    const bool degrees = c.model == FitModel::SpatialFrequency;
    EXPECT_NEAR(fit.find("rc_px")->value, degrees ? c.field.rc * 50 : c.field.rc, 1e-4);
    EXPECT_NEAR(fit.find("rc_deg")->value, degrees ? c.field.rc : c.field.rc / 50, 1e-6);
    // The fitted curve is the model's curve.
    EXPECT_NEAR(fit.at(3, 2), curve(c.model, c.field, 3, 2, c.meanLight, c.inverted), 1e-5 * c.field.kc);
}

INSTANTIATE_TEST_SUITE_P(
    Models, DogRecovery,
    ::testing::Values(RecoveryCase{"size", FitModel::Size, {600, 20, 500, 45}},
                      RecoveryCase{"size inverted", FitModel::Size, {600, 20, 500, 45}, true, true},
                      RecoveryCase{"size without surround gain to speak of", FitModel::Size, {300, 15, 30, 60}},
                      RecoveryCase{"spatial frequency with the mean light", FitModel::SpatialFrequency,
                                   {1300, 0.28, 1700, 0.47}},
                      RecoveryCase{"spatial frequency, pattern only, inverted", FitModel::SpatialFrequency,
                                   {1300, 0.28, 1000, 0.6}, false, true},
                      RecoveryCase{"position off centre", FitModel::Position, {80, 12, 20, 30, -7.5}},
                      RecoveryCase{"map off centre", FitModel::Map, {25, 11, 6, 26, 4, -9}}));

// The intervals stand on the models' derivatives: each against a central difference, the
// grating's on both of its sums (few bars under the Gaussian, and many).
TEST(DogFit, DerivativesOfTheModels)
{
    struct Case {
        FitModel model;
        bool inverted;
        double x, y, r, x0, y0;
    };
    const Case cases[] = {{FitModel::Size, false, 17, 0, 21, 0, 0},         {FitModel::Size, true, 40, 0, 21, 0, 0},
                          {FitModel::SpatialFrequency, false, 0.3, 0, 0.28, 0, 0},
                          {FitModel::SpatialFrequency, true, 0.89, 0, 0.28, 0, 0},
                          {FitModel::SpatialFrequency, false, 3, 0, 0.28, 0, 0},
                          {FitModel::Position, false, 12, 0, 9, -3, 0}, {FitModel::Map, false, 12, -5, 9, -3, 4}};
    for (const Case& c : cases) {
        FitData shape;
        shape.model = c.model;
        shape.inverted = c.inverted;
        const DogBasis b = dogBasis(shape, c.x, c.y, c.r, c.x0, c.y0);
        auto at = [&](double r, double x0, double y0) { return dogBasis(shape, c.x, c.y, r, x0, y0).value; };
        const double h = 1e-6 * c.r;
        EXPECT_NEAR(b.dr, (at(c.r + h, c.x0, c.y0) - at(c.r - h, c.x0, c.y0)) / (2 * h), 1e-6 * (std::abs(b.dr) + 1e-3));
        EXPECT_NEAR(b.dx0, (at(c.r, c.x0 + 1e-6, c.y0) - at(c.r, c.x0 - 1e-6, c.y0)) / 2e-6, 1e-6);
        EXPECT_NEAR(b.dy0, (at(c.r, c.x0, c.y0 + 1e-6) - at(c.r, c.x0, c.y0 - 1e-6)) / 2e-6, 1e-6);
    }
    // The two sums of the grating meet where the model switches between them.
    FitData sf;
    sf.model = FitModel::SpatialFrequency;
    const double below = dogBasis(sf, 1, 0, 0.25 * (1 - 1e-12), 0, 0).value, above = dogBasis(sf, 1, 0, 0.25, 0, 0).value;
    EXPECT_NEAR(below, above, 1e-12);
}

// Each point weighs 1 / SE^2: a point spoilt by a huge error but flagged so by its SE
// leaves the fit as it was; scaling every SE by the same factor changes neither the
// parameters nor the intervals (the covariance takes its scale from the residuals).
TEST(DogFit, WeightsByTheStandardErrors)
{
    const Field f{600, 20, 500, 45};
    FitData d = sampled(FitModel::Size, f);
    for (std::size_t i = 0; i < d.x.size(); ++i)
        d.response[i] += (i % 2 ? 1 : -1) * 0.5; // some scatter, so the intervals have a width
    d.standardErrors.assign(d.x.size(), 0.5);
    const DogFit clean = fitDog(d);

    FitData spoilt = d;
    spoilt.response[10] += 5000;
    spoilt.standardErrors[10] = 1e7;
    const DogFit weighted = fitDog(spoilt);
    EXPECT_TRUE(weighted.weighted);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(weighted.values[k], clean.values[k], 1e-3 * clean.values[k]) << k;
    spoilt.standardErrors.clear();
    const DogFit unweighted = fitDog(spoilt);
    EXPECT_GT(std::abs(unweighted.values[1] - clean.values[1]), 0.01 * clean.values[1]);

    // An SE of 0 weighs as the curve's smallest other SE, not infinitely.
    FitData zero = d;
    zero.standardErrors[20] = 0;
    const DogFit z = fitDog(zero);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(z.values[k], clean.values[k], 1e-7 * clean.values[k]);

    FitData scaled = d;
    for (double& se : scaled.standardErrors)
        se *= 8;
    const DogFit s = fitDog(scaled);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(s.values[k], clean.values[k], 1e-7 * clean.values[k]);
        EXPECT_NEAR(s.standardErrors[k], clean.standardErrors[k], 1e-5 * clean.standardErrors[k]);
    }
}

// A curve's scale is the gains' alone: near the largest doubles as at 1.
TEST(DogFit, ScaleIsTheGainsAlone)
{
    FitData d = Good;
    for (double& r : d.response)
        r *= 1e300;
    const DogFit huge = fitDog(d), plain = fitDog(Good);
    EXPECT_NEAR(huge.values[0] / 1e300, plain.values[0], 1e-9 * plain.values[0]);
    EXPECT_NEAR(huge.values[1], plain.values[1], 1e-9 * plain.values[1]);
    EXPECT_NEAR(huge.r2, plain.r2, 1e-12);
}

// The intervals are value +- t(0.975, n - p) SE, the correlation matrix has a unit
// diagonal, and no lower cost lies around the optimum the solver reports.
TEST(DogFit, IntervalsAndOptimum)
{
    FitData d = sampled(FitModel::Position, {80, 12, 20, 30, -7.5});
    for (std::size_t i = 0; i < d.x.size(); ++i)
        d.response[i] += std::sin(1.7 * double(i)) * 2;
    const DogFit fit = fitDog(d);
    EXPECT_EQ(fit.degreesOfFreedom, d.x.size() - 5);
    EXPECT_NEAR(fit.tQuantile, studentTQuantile(0.975, d.x.size() - 5), 0);
    for (const FitValue& v : fit.reported) {
        EXPECT_NEAR(v.high - v.value, fit.tQuantile * v.standardError, 1e-9 * std::abs(v.value) + 1e-12) << v.key;
        EXPECT_NEAR(v.value - v.low, fit.tQuantile * v.standardError, 1e-9 * std::abs(v.value) + 1e-12) << v.key;
    }
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(fit.correlation[k * 5 + k], 1, 1e-12);

    auto cost = [&](const std::vector<double>& q) {
        DogFit other = fit;
        other.values = q;
        double s = 0;
        for (std::size_t i = 0; i < d.x.size(); ++i)
            s += std::pow(other.at(d.x[i]) - d.response[i], 2);
        return s;
    };
    const double best = cost(fit.values);
    EXPECT_NEAR(best, fit.residualSumOfSquares, 1e-9 * best);
    for (std::size_t k = 0; k < 5; ++k)
        for (double step : {-1e-4, 1e-4}) {
            std::vector<double> q = fit.values;
            q[k] += step * std::max(1.0, std::abs(q[k]));
            EXPECT_GE(cost(q), best) << fit.names[k];
        }
}

TEST(DogFit, StudentQuantiles)
{
    // Closed forms on one and two degrees of freedom, scipy.stats.t.ppf's figures beyond.
    EXPECT_NEAR(studentTQuantile(0.975, 1), std::tan(Pi * 0.475), 1e-10);
    EXPECT_NEAR(studentTQuantile(0.975, 2), 0.95 / std::sqrt(2 * 0.975 * 0.025), 1e-12);
    EXPECT_NEAR(studentTQuantile(0.975, 10), 2.2281388519649385, 1e-10);
    EXPECT_NEAR(studentTQuantile(0.975, 102), 1.98349525849594, 1e-10);
    EXPECT_NEAR(studentTQuantile(0.5, 7), 0, 1e-12);
}

struct RefusalCase {
    const char* name;
    ErrorCode code;
    FitData data;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

FitData withChange(FitData d, const std::function<void(FitData&)>& change)
{
    change(d);
    return d;
}

class DogRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DogRefusal, SaysWhy)
{
    try {
        fitDog(GetParam().data);
        FAIL() << "fitted";
    } catch (const ModelError& e) {
        EXPECT_EQ(e.code(), GetParam().code);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadCurves, DogRefusal,
    ::testing::Values(
        RefusalCase{"four points for four parameters", ErrorCode::FitTooFewPoints,
                    withChange(Good, [](FitData& d) { d.x.resize(4); d.response.resize(4); })},
        RefusalCase{"five points for the position's five", ErrorCode::FitTooFewPoints,
                    withChange(sampled(FitModel::Position, {80, 12, 20, 30}),
                               [](FitData& d) { d.x.resize(5); d.response.resize(5); })},
        RefusalCase{"flat", ErrorCode::FitFlatCurve,
                    withChange(Good, [](FitData& d) { d.response.assign(d.x.size(), 12.5); })},
        RefusalCase{"all zero", ErrorCode::FitFlatCurve,
                    withChange(Good, [](FitData& d) { d.response.assign(d.x.size(), 0); })},
        RefusalCase{"a NaN standard error", ErrorCode::FitStandardErrorInvalid,
                    withChange(Good, [](FitData& d) { d.standardErrors.assign(d.x.size(), 1); d.standardErrors[3] = NaN; })},
        RefusalCase{"a negative standard error", ErrorCode::FitStandardErrorInvalid,
                    withChange(Good, [](FitData& d) { d.standardErrors.assign(d.x.size(), 1); d.standardErrors[3] = -1; })},
        RefusalCase{"every standard error 0", ErrorCode::FitStandardErrorInvalid,
                    withChange(Good, [](FitData& d) { d.standardErrors.assign(d.x.size(), 0); })},
        RefusalCase{"a NaN response", ErrorCode::FitDataNotFinite,
                    withChange(Good, [](FitData& d) { d.response[7] = NaN; })},
        RefusalCase{"an infinite x", ErrorCode::FitDataNotFinite,
                    withChange(Good, [](FitData& d) { d.x[7] = std::numeric_limits<double>::infinity(); })},
        RefusalCase{"no pixels per degree", ErrorCode::FitPixelsPerDegree,
                    withChange(Good, [](FitData& d) { d.pixelsPerDegree = 0; })}));

TuningRun measured(const char* kind, double from, double to, int points, bool log, ModelParameters p = {})
{
    TuningSweep s;
    s.variable = findTuningVariable(kind);
    s.from = from;
    s.to = to;
    s.points = points;
    s.logarithmic = log;
    auto m = std::make_unique<NeuronModel>();
    return runTuning(*m, p, s, TuningSettings{});
}

// The default cell's size and spatial-frequency curves describe one field: their centre
// radii agree within 10 % (and their surrounds nearly so), and the position profile of a
// spot well inside the centre and the map fit with R^2 above 0.99.
TEST(DogFitOfCells, DefaultCellCurvesAgree)
{
    const DogFit size = fitDog(fitDataOf(measured("size", 1, 106, 106, false)));
    const DogFit sf = fitDog(fitDataOf(measured("spatial-frequency", 0.1, 10, 50, true)));
    EXPECT_TRUE(size.identifiable);
    EXPECT_TRUE(sf.identifiable);
    EXPECT_GT(size.r2, 0.999);
    EXPECT_GT(sf.r2, 0.99);
    const double rcSize = size.find("rc_px")->value, rcSf = sf.find("rc_px")->value;
    EXPECT_LT(std::abs(rcSize - rcSf), 0.1 * rcSize) << rcSize << " " << rcSf;
    EXPECT_LT(std::abs(size.find("rs_px")->value - sf.find("rs_px")->value), 0.1 * size.find("rs_px")->value);

    ModelParameters spot;
    spot.RadiusOfStimulus = 10;
    const DogFit position = fitDog(fitDataOf(measured("position", -106, 106, 213, false, spot)));
    EXPECT_GT(position.r2, 0.999);
    EXPECT_NEAR(position.values[4], 0, 1e-6);
    auto m = std::make_unique<NeuronModel>();
    const DogFit map = fitDog(fitDataOf(runFieldMap(*m, ModelParameters{}, MapSettings{}), 100));
    EXPECT_GT(map.r2, 0.99);
    EXPECT_TRUE(map.identifiable);
}

// At ExponentialDecay 0.03 the size curve cannot separate centre and surround: the
// solver stops in a valley where the gains trade off, and the fit says so.
TEST(DogFitOfCells, DegenerateCurveIsNotIdentifiable)
{
    ModelParameters p;
    p.ExponentialDecay = 0.03;
    const DogFit fit = fitDog(fitDataOf(measured("size", 1, 106, 106, false, p)));
    EXPECT_FALSE(fit.identifiable);
    const FitValue& kc = *fit.find("kc");
    EXPECT_GT(kc.high - kc.low, kc.value);
}

// With spikes, a point at which no trial fired is left out (and counted): it bounds the
// rate, it does not measure it. With too few firing points left the refusal says so.
TEST(DogFitOfCells, SilentSpikePointsAreLeftOut)
{
    TuningSweep s;
    s.variable = findTuningVariable("spatial-frequency");
    s.from = 0.1;
    s.to = 10;
    s.points = 30;
    s.logarithmic = true;
    RecordingSettings spikes;
    spikes.trials = 50;
    auto m = std::make_unique<NeuronModel>();
    const TuningRun run = runTuning(*m, ModelParameters{}, s, TuningSettings{}, spikes);
    std::size_t silent = 0;
    for (std::size_t i = 0; i < run.result.pointCount(); ++i)
        silent += run.result.averages[i] == 0 && run.result.standardErrors[i] == 0 ? 1 : 0;
    ASSERT_GT(silent, 0u);
    const FitData d = fitDataOf(run);
    EXPECT_EQ(d.silentLeftOut, silent);
    EXPECT_EQ(d.x.size(), run.result.pointCount() - silent);
    for (double se : d.standardErrors)
        EXPECT_GT(se, 0);

    FitData few = d;
    few.x.resize(4);
    few.response.resize(4);
    few.standardErrors.resize(4);
    try {
        fitDog(few);
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_EQ(e.code(), ErrorCode::FitTooFewFiringPoints);
    }
}

// An OFF centre is fitted on -R: positive gains, and a curve that follows the data's
// negative responses; the orientation has no model.
TEST(DogFitOfCells, CentreSignAndKinds)
{
    ModelParameters off;
    off.Period = 6;
    const TuningRun run = measured("size", 1, 106, 106, false, off);
    ASSERT_EQ(run.centreSign, -1);
    const DogFit fit = fitDog(fitDataOf(run));
    EXPECT_GT(fit.r2, 0.9);
    EXPECT_GT(fit.values[0], 0);
    const double r45 = run.result.averages[44] - run.result.params.SpontaneousActivity;
    ASSERT_LT(r45, -100);
    EXPECT_NEAR(-fit.at(45), r45, 0.1 * std::abs(r45));
    try {
        fitDataOf(measured("orientation", 0, 180, 7, false));
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_EQ(e.code(), ErrorCode::FitKindNotFitted);
    }
}

} // namespace
