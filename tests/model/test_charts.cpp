#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "model_test_support.h"
#include "reference/literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

const Rgb White{255, 255, 255};
const Rgb Black{0, 0, 0};
const Rgb Yellow{255, 255, 0};
const Rgb Gray{128, 128, 128};
const Rgb Silver{192, 192, 192};

// Lines and text are aliased: a chart holds nothing but its own colours.
void expectOnlyColours(const QImage& image, const std::set<Rgb>& allowed)
{
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            if (!allowed.count(rgbAt(image, x, y))) {
                ADD_FAILURE() << "unexpected colour at (" << x << ", " << y << ")";
                return;
            }
}

struct ChartCase {
    const char* name;
    StimulusParams stimulus;
    double spontaneous;
    QChar separator;
    friend void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }
};

class PSTHChart : public ::testing::TestWithParam<ChartCase> {};

// Painted through a 32-bit canvas, the chart must be the very picture that painting
// straight onto the 24-bit picture gives.
TEST_P(PSTHChart, SameAsPaintedDirectlyAndAliased)
{
    auto m = newModel();
    setStimulus(*m, GetParam().stimulus);
    m->P.SpontaneousActivity = GetParam().spontaneous;
    const PSTHTiming t = psthRun(*m);
    drawPSTHChart(*m, t, GetParam().separator, *m);
    auto direct = newModel();
    direct->PSTHSeries = m->PSTHSeries;
    literal::psthChart(*direct, t, GetParam().separator, *direct);
    EXPECT_TRUE(sameBytes(m->PSTHImage, direct->PSTHImage));
    expectOnlyColours(m->PSTHImage, {White, Black, Yellow, Gray, Silver});
}

INSTANTIATE_TEST_SUITE_P(Chart, PSTHChart,
                         ::testing::Values(ChartCase{"defaults", {}, 30, '.'},
                                           ChartCase{"comma", {1, 36, 0, 30, 0, 1}, 30, ','},
                                           ChartCase{"belowZero", {1, 20, 70, 0, 0, 0}, 0, '.'},
                                           ChartCase{"allZero", {1, 10, 250, 250, 0, 0}, 0, '.'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PSTHChart, BarsMarkersAndZeroLine)
{
    auto m = newModel();
    const PSTHTiming t = psthRun(*m);
    drawPSTHChart(*m, t, '.', *m);
    // Signal markers at the switch-off point (195) and at the end of the computation (390).
    EXPECT_EQ(rgbAt(m->PSTHImage, 35 + 195, 5), Silver);
    EXPECT_EQ(rgbAt(m->PSTHImage, 35 + 390, 5), Silver);

    const double max = *std::max_element(m->PSTHSeries.begin(), m->PSTHSeries.end());
    const double min = std::min(0.0, *std::min_element(m->PSTHSeries.begin(), m->PSTHSeries.end()));
    const double scale = 430 / (max - min);
    const int y0 = static_cast<int>(std::floor(scale * max)) + 35;
    auto barTop = [&](int j) { return y0 - static_cast<int>(std::floor(m->PSTHSeries[j] * scale)); };
    // Between the zero row and the top of a bar: yellow while the signal is on, gray after.
    EXPECT_EQ(rgbAt(m->PSTHImage, 35 + 100, (y0 + barTop(100)) / 2), Yellow);
    ASSERT_LT(barTop(240), y0 - 10);
    EXPECT_EQ(rgbAt(m->PSTHImage, 35 + 240, (y0 + barTop(240)) / 2), Gray);
    EXPECT_EQ(rgbAt(m->PSTHImage, 35 + 240, barTop(240) - 3), White);
    // The frequency axis and its arrow head.
    EXPECT_EQ(rgbAt(m->PSTHImage, 35, 250), Black);
    EXPECT_EQ(rgbAt(m->PSTHImage, 32, 10), Black);
}

// All 1024 points 0: the span is 0, so the scale is 1 and the zero line lies at row 460.
TEST(PSTHChart, AllZeroSeriesDrawsTheZeroLineAtRow460)
{
    auto m = newModel();
    setStimulus(*m, {1, 10, 250, 250, 0, 0});
    m->P.SpontaneousActivity = 0;
    const PSTHTiming t = psthRun(*m);
    for (const double v : m->PSTHSeries)
        ASSERT_EQ(v, 0.0);
    drawPSTHChart(*m, t, '.', *m);
    for (const int x : {100, 300, 480})
        EXPECT_EQ(rgbAt(m->PSTHImage, x, 460), Black) << x;
    EXPECT_EQ(rgbAt(m->PSTHImage, 300, 455), White);
    EXPECT_EQ(rgbAt(m->PSTHImage, 300, 465), White);
}

// Values far beyond the picture are clipped, not turned into coordinates the painter
// cannot hold; non-finite values are refused before anything is drawn.
TEST(PSTHChart, ExtremeValues)
{
    auto m = newModel();
    const PSTHTiming t = psthRun(*m);
    m->PSTHSeries[3] = 1e300;
    m->PSTHSeries[4] = -1e300;
    drawPSTHChart(*m, t, '.', *m);
    for (double& v : m->PSTHSeries)
        v = -1e12;
    m->PSTHSeries[9] = -1e12 + 1; // a tiny span far below 0
    drawPSTHChart(*m, t, ',', *m);
    PSTHTiming far = t;
    far.TurnOffSignalPSTHResponse = 2147483647;
    far.ComputedPointCount = -2147483647 - 1;
    drawPSTHChart(*m, far, '.', *m);

    const QImage before = m->PSTHImage.copy();
    m->PSTHSeries[500] = NAN;
    EXPECT_THROW(drawPSTHChart(*m, t, '.', *m), ModelError);
    EXPECT_TRUE(sameBytes(m->PSTHImage, before));
}

TEST(ExperimentChart, SameAsPaintedDirectly)
{
    for (const double radius : {106.0, 225.0, 1.0, 0.0}) {
        auto m = newModel();
        m->P.RadiusOfReceptiveField = radius;
        for (int i = 0; i < 1024; ++i)
            m->ExperimentSeries[i] = i < radius ? 30 + 20 * std::sin(i * 0.05) - i * 0.1 : 0;
        drawExperimentChart(*m, '.', *m);
        auto direct = newModel();
        direct->P.RadiusOfReceptiveField = radius;
        direct->ExperimentSeries = m->ExperimentSeries;
        literal::experimentChart(*direct, '.', *direct);
        EXPECT_TRUE(sameBytes(m->ExperimentImage, direct->ExperimentImage)) << radius;
        expectOnlyColours(m->ExperimentImage, {White, Black});
    }
}

// Radius 0 and no data: scale 1, zero line at row 460, one pixel per radius step.
TEST(ExperimentChart, AllZeroDataDrawsTheZeroLineAtRow460)
{
    auto m = newModel();
    m->P.RadiusOfReceptiveField = 0;
    drawExperimentChart(*m, '.', *m);
    for (const int x : {100, 300, 480})
        EXPECT_EQ(rgbAt(m->ExperimentImage, x, 460), Black) << x;
    EXPECT_EQ(rgbAt(m->ExperimentImage, 300, 455), White);
    EXPECT_EQ(rgbAt(m->ExperimentImage, 300, 465), White);
}

TEST(ExperimentChart, RefusesNonFiniteInput)
{
    auto m = newModel();
    drawExperimentChart(*m, '.', *m);
    const QImage before = m->ExperimentImage.copy();
    m->P.RadiusOfReceptiveField = NAN;
    EXPECT_THROW(drawExperimentChart(*m, '.', *m), ModelError);
    m->P.RadiusOfReceptiveField = 106;
    m->ExperimentSeries[0] = INFINITY;
    EXPECT_THROW(drawExperimentChart(*m, '.', *m), ModelError);
    EXPECT_TRUE(sameBytes(m->ExperimentImage, before));

    m->ExperimentSeries[0] = 1e305;
    m->ExperimentSeries[1] = -1e305;
    m->P.RadiusOfReceptiveField = 1e-5 * 1.5; // a horizontal scale of millions of pixels
    drawExperimentChart(*m, '.', *m);
}

// The experiment as the window runs it: one model, the radius growing step by step, so
// that the cached field and ordering are reused. Sampled steps against fresh literal runs.
TEST(Experiment, StepsWithCachingMatchLiteralRuns)
{
    auto m = newModel();
    m->P.StimulusXOffset = 0;
    m->P.StimulusYOffset = 0;
    const std::set<int> sampled = {0, 1, 2, 31, 60, 104, 105};
    int steps = 0;
    fieldAndPicture(*m);
    for (int r = 0; r < m->P.RadiusOfReceptiveField; ++r, ++steps) {
        m->P.RadiusOfStimulus = r;
        fieldAndPicture(*m);
        stimulusAndPicture(*m);
        coverageTest(*m);
        preparePSTH(*m);
        computePSTHSeries(*m, psthTiming(*m));
        m->ExperimentSeries[r] = psthWindowAverage(*m);
        if (!sampled.count(r))
            continue;
        auto slow = newModel();
        slow->P = m->P;
        literal::psthRun(*slow, *slow);
        EXPECT_TRUE(sameBits(m->PSTHSeries, slow->PSTHSeries)) << r;
        EXPECT_TRUE(sameBits(m->ExperimentSeries[r], literal::windowAverage(*slow))) << r;
    }
    EXPECT_EQ(steps, 106);
    drawExperimentChart(*m, '.', *m);
    expectOnlyColours(m->ExperimentImage, {White, Black});
}

} // namespace

// A label value near the top of the double range has no decimals to round; dividing it
// by 10^-d would overflow and show "Inf".
TEST(ChartLabels, RoundingHugeValuesKeepsThem)
{
    EXPECT_EQ(roundToDecimals(1.7e308, 2), 1.7e308);
    EXPECT_EQ(roundToDecimals(-1e306, 4), -1e306);
    EXPECT_EQ(roundToDecimals(0.125, 2), 0.12); // ties to even
}
