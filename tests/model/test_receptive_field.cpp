/*
 * Checks the receptive field's radius, delay and response maps, radial profile and picture. Some
 * cases use values worked out by hand, others a literal pixel-by-pixel pass that has to agree bit
 * for bit. A test sets the field parameters, calls fieldAndPicture, which fills the maps and the
 * picture together, and compares the outcome with a fresh model. The remaining tests cover
 * repeated runs on one model, refused parameters that must leave earlier results in place, and
 * arrays of the wrong size.
 */
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "model_test_support.h"
#include "reference/literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Picture coordinates with y counted downwards; the field's centre is pixel (250, 250).
struct PixelExpectation {
    int x, y;
    Rgb rgb;
};

// A case with an empty pixel list checks the radius and the longest delay alone.
struct FieldCase {
    const char* name;
    FieldParams params;
    double radius;
    double maximalDelay;
    std::vector<PixelExpectation> pixels;
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

// Blue marks the pixels whose distance from the centre is within 1 of the radius, and black lies
// outside. At radius 106, x = 355 to 357 is blue and 358 is black; (325, 325) is about 106.07 away
// and blue too.
const Rgb Blue{0, 0, 255};
const Rgb Black{0, 0, 0};

class FieldEdgeCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldEdgeCases, RadiusDelayAndColours)
{
    const FieldCase& c = GetParam();
    auto m = newModel();
    setField(*m, c.params);
    fieldAndPicture(*m);
    EXPECT_EQ(m->P.RadiusOfReceptiveField, c.radius);
    EXPECT_NEAR(m->MaximalDelay, c.maximalDelay, 1e-12);
    // A new field makes any earlier PSTH ordering stale, so the flag must be off after the run.
    EXPECT_FALSE(m->PSTHPrepared);
    for (const auto& p : c.pixels) {
        SCOPED_TRACE("pixel (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        EXPECT_EQ(rgbAt(m->ReceptiveFieldImage, p.x, p.y), p.rgb);
    }
}

// The longest delay belongs to a point at the radius: the square root of radius squared plus
// distance squared, divided by the speed. By default that is sqrt(106 * 106 + 18 * 18) / 11 =
// sqrt(11560) / 11. Where the radius is 0 it is the centre's own delay, 18 / 26.
INSTANTIATE_TEST_SUITE_P(
    Field, FieldEdgeCases,
    ::testing::Values(
        FieldCase{"defaults",
                  {},
                  106,
                  std::sqrt(11560.0) / 11,
                  {{250, 250, {0, 255, 0}},
                   {270, 250, {0, 251, 0}},
                   {280, 250, {0, 14, 0}},
                   {290, 250, {99, 0, 0}},
                   {300, 250, {123, 0, 0}},
                   {355, 250, Blue},
                   {356, 250, Blue},
                   {357, 250, Blue},
                   {400, 250, Black},
                   {325, 325, Blue},
                   {358, 250, Black}}},
        FieldCase{"speed1period1", {18, 0.05, 1, 1}, 6, std::sqrt(36.0 + 324.0), {}},
        FieldCase{"noDistance", {0, 0.05, 11, 13}, 108, 108.0 / 11, {}},
        FieldCase{"offCentre", {100, 0.05, 11, 13}, 149, std::sqrt(149.0 * 149 + 10000) / 11, {{250, 250, {5, 0, 0}}}},
        FieldCase{"wideField", {18, 0.05, 20, 15}, 225, std::sqrt(225.0 * 225 + 324) / 20, {}},
        FieldCase{"noSecondChange",
                  {18, 0.05, 26, 15},
                  0,
                  18.0 / 26,
                  {{250, 250, Blue}, {249, 250, Blue}, {251, 250, Blue}, {250, 249, Blue}, {250, 251, Blue},
                   {251, 251, Black}, {252, 250, Black}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a second sign change only the five pixels within distance 1 of the centre are
// marked; the rest of the picture is black.
TEST(ReceptiveField, ZeroRadiusMarksFivePixels)
{
    auto m = newModel();
    setField(*m, {18, 0.05, 26, 15});
    fieldAndPicture(*m);
    // Colours other than blue and black are counted too, so a centre drawn in a response colour
    // would be caught.
    int blue = 0, other = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            const Rgb c = rgbAt(m->ReceptiveFieldImage, x, y);
            if (c == Blue)
                ++blue;
            else if (c != Black)
                ++other;
        }
    EXPECT_EQ(blue, 5);
    EXPECT_EQ(other, 0);
    // The maps are narrower than the marking: the centre pixel has a delay, but its neighbour at x
    // = 251, although blue, does not. The maps are indexed by x * 500 + y.
    EXPECT_NE(m->DelayMap[250 * 500 + 250], 0.0);
    EXPECT_EQ(m->DelayMap[251 * 500 + 250], 0.0);
}

// The tables per squared distance must reproduce the pixel-by-pixel pass bit for bit, in
// both drawing modes.
class FieldAgainstLiteral : public ::testing::TestWithParam<FieldParams> {};

// Both models get the same parameters and drawing mode before either runs, since the mode is an
// input of the picture.
TEST_P(FieldAgainstLiteral, SameBitsBothModes)
{
    for (const int engine : {1, 2}) {
        SCOPED_TRACE("engine " + std::to_string(engine));
        auto fast = newModel();
        auto slow = newModel();
        for (NeuronModel* m : {fast.get(), slow.get()}) {
            setField(*m, GetParam());
            m->P.GraphicsEngine = engine;
        }
        fieldAndPicture(*fast);
        literal::receptiveField(*slow, *slow);
        EXPECT_TRUE(sameBits(fast->P.RadiusOfReceptiveField, slow->P.RadiusOfReceptiveField));
        EXPECT_TRUE(sameBits(fast->MaximalDelay, slow->MaximalDelay));
        EXPECT_TRUE(sameBits(fast->RadialProfile, slow->RadialProfile));
        EXPECT_TRUE(sameBits(fast->DelayMap, slow->DelayMap));
        EXPECT_TRUE(sameBits(fast->ResponseMap, slow->ResponseMap));
        EXPECT_TRUE(sameBytes(fast->ReceptiveFieldImage, slow->ReceptiveFieldImage));
    }
}

// The sets include signs and sizes the formulas must survive: negative speed, distance and period,
// a decay of 0 or below, and fractions. With distance 1e9 the square is 1e18, where doubles are
// 128 apart, so the squared pixel distances near the centre vanish in the sum and must do so in
// both versions.
INSTANTIATE_TEST_SUITE_P(Field, FieldAgainstLiteral,
                         ::testing::Values(FieldParams{}, FieldParams{18, 0.05, 1, 1}, FieldParams{0, 0.05, 11, 13},
                                           FieldParams{100, 0.05, 11, 13}, FieldParams{18, 0.05, 20, 15},
                                           FieldParams{18, 0.05, 26, 15}, FieldParams{18, 0, 11, 13},
                                           FieldParams{18, -0.03, 11, 13}, FieldParams{17.3, 0.011, 9.5, 13.7},
                                           FieldParams{18, 0.05, -11, 13}, FieldParams{-18, 0.05, 11, -13},
                                           FieldParams{1e9, 0.05, 11, 13}, FieldParams{3, 1.0, 2, 3}));

TEST(ReceptiveField, DrawingModesGiveTheSameBytes)
{
    // Two new models per parameter set keep one mode from reusing a picture the other has drawn.
    for (const FieldParams& p : {FieldParams{}, FieldParams{100, 0.05, 11, 13}, FieldParams{18, 0.05, 26, 15}}) {
        auto direct = newModel();
        auto canvas = newModel();
        setField(*direct, p);
        setField(*canvas, p);
        canvas->P.GraphicsEngine = 2;
        direct->P.GraphicsEngine = 7; // anything but 2 writes the rows directly
        fieldAndPicture(*direct);
        fieldAndPicture(*canvas);
        EXPECT_TRUE(sameBytes(direct->ReceptiveFieldImage, canvas->ReceptiveFieldImage)) << p;
    }
}

// A failing run leaves every output, the radius and the flags as they were.
struct BadField {
    const char* name;
    FieldParams params;
    const char* messagePart;
    friend void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }
};

class FieldErrors : public ::testing::TestWithParam<BadField> {};

// A valid run comes first, so there are real results that the failing run could damage.
TEST_P(FieldErrors, ThrowAndChangeNothing)
{
    auto m = newModel();
    fieldAndPicture(*m);
    // The field run has just switched the flag off; it is set by hand so that a failing run
    // clearing it would show.
    m->PSTHPrepared = true;
    const std::vector<double> profile = m->RadialProfile;
    const std::vector<double> delays = m->DelayMap;
    const std::vector<double> responses = m->ResponseMap;
    // QImage shares its pixels between copies, so copy() is used to get a snapshot with memory of
    // its own.
    const QImage image = m->ReceptiveFieldImage.copy();
    const double radius = m->P.RadiusOfReceptiveField;
    const double delay = m->MaximalDelay;

    setField(*m, GetParam().params);
    try {
        fieldAndPicture(*m);
        // FAIL returns from the test, so the comparisons below run only after a ModelError was
        // caught.
        FAIL() << "no error";
    } catch (const ModelError& e) {
        EXPECT_NE(errorText(e).toStdString().find(GetParam().messagePart), std::string::npos) << errorText(e).toStdString();
    }
    EXPECT_TRUE(sameBits(m->RadialProfile, profile));
    EXPECT_TRUE(sameBits(m->DelayMap, delays));
    EXPECT_TRUE(sameBits(m->ResponseMap, responses));
    EXPECT_TRUE(sameBytes(m->ReceptiveFieldImage, image));
    EXPECT_EQ(m->P.RadiusOfReceptiveField, radius);
    EXPECT_EQ(m->MaximalDelay, delay);
    EXPECT_TRUE(m->PSTHPrepared);

    // The same model recovers as soon as the parameters are valid again.
    setField(*m, {});
    // Besides recovering, the model must not have cached anything from the refused parameters,
    // hence the comparison with a fresh one.
    fieldAndPicture(*m);
    auto fresh = newModel();
    fieldAndPicture(*fresh);
    EXPECT_TRUE(sameBits(m->DelayMap, fresh->DelayMap));
    EXPECT_TRUE(sameBytes(m->ReceptiveFieldImage, fresh->ReceptiveFieldImage));
}

// Several cases pass a plain check for zero or infinity and fail only in the arithmetic. 1e-200 *
// 1e-200 underflows to 0 although neither factor is 0; 1e200 squared exceeds the largest double;
// and with speed 1e-307 even the centre's delay, 18 / 1e-307 = 1.8e308, is just too large, while
// its product with the period is still an ordinary 1e-7.
INSTANTIATE_TEST_SUITE_P(
    Field, FieldErrors,
    ::testing::Values(BadField{"zeroSpeed", {18, 0.05, 0, 13}, "must not be 0"},
                      BadField{"zeroPeriod", {18, 0.05, 11, 0}, "must not be 0"},
                      BadField{"productUnderflows", {18, 0.05, 1e-200, 1e-200}, "too close to 0"},
                      BadField{"nanDistance", {NAN, 0.05, 11, 13}, "distance to soma"},
                      BadField{"infiniteSpeed", {18, 0.05, INFINITY, 13}, "speed"},
                      BadField{"distanceSquaredOverflows", {1e200, 0.05, 11, 13}, "overflows"},
                      BadField{"responseOverflows", {18, -20, 11, 13}, "overflows"},
                      BadField{"delayOverflows", {18, 0.05, 1e-307, 1e300}, "overflows"}),
    [](const auto& info) { return std::string(info.param.name); });

// A repeated run with the same inputs is served from the cache; it must still equal a
// fresh run, also after parameters went back and forth and after outputs were changed
// from outside.
TEST(ReceptiveField, CachedRunsEqualFreshRuns)
{
    auto m = newModel();
    // The two equal sets in a row give a direct repeat, and the last set returns to one used
    // earlier with others in between.
    const FieldParams sequence[] = {{}, {18, 0.05, 20, 15}, {}, {}, {0, 0.05, 11, 13}, {18, 0.05, 20, 15}};
    for (const FieldParams& p : sequence) {
        setField(*m, p);
        // A run served from the cache must still write the radius and clear the flag, so both are
        // set wrong beforehand.
        m->P.RadiusOfReceptiveField = 3; // the window stores the text box's value first
        m->PSTHPrepared = true;
        fieldAndPicture(*m);
        auto fresh = newModel();
        setField(*fresh, p);
        literal::receptiveField(*fresh, *fresh);
        EXPECT_EQ(m->P.RadiusOfReceptiveField, fresh->P.RadiusOfReceptiveField) << p;
        EXPECT_TRUE(sameBits(m->MaximalDelay, fresh->MaximalDelay)) << p;
        EXPECT_TRUE(sameBits(m->DelayMap, fresh->DelayMap)) << p;
        EXPECT_TRUE(sameBits(m->ResponseMap, fresh->ResponseMap)) << p;
        EXPECT_TRUE(sameBits(m->RadialProfile, fresh->RadialProfile)) << p;
        EXPECT_TRUE(sameBytes(m->ReceptiveFieldImage, fresh->ReceptiveFieldImage)) << p;
        EXPECT_FALSE(m->PSTHPrepared);
    }

    // Outputs changed from outside are put back by the next run.
    m->DelayMap[12345] = 99;
    // The inputs stay the same here, so comparing parameters alone would wrongly keep the cached
    // result. Index 12345 is x = 24, y = 345, about 245 from the centre and outside the radius of
    // 225, so damage there must be noticed as well as damage inside the field.
    m->ResponseMap[250 * 500 + 250] = -1;
    m->RadialProfile[0] = 7;
    m->ReceptiveFieldImage.setPixelColor(250, 250, QColor(1, 2, 3));
    fieldAndPicture(*m);
    auto fresh = newModel();
    setField(*fresh, sequence[std::size(sequence) - 1]);
    fieldAndPicture(*fresh);
    EXPECT_TRUE(sameBits(m->DelayMap, fresh->DelayMap));
    EXPECT_TRUE(sameBits(m->ResponseMap, fresh->ResponseMap));
    EXPECT_TRUE(sameBits(m->RadialProfile, fresh->RadialProfile));
    EXPECT_TRUE(sameBytes(m->ReceptiveFieldImage, fresh->ReceptiveFieldImage));
}

// The sizes are part of what the code relies on: 250000 is one value per pixel of a 500 by 500
// picture. Two opposite corners stand for the whole picture's white.
TEST(NeuronModel, StartsWithZeroArraysAndWhitePictures)
{
    auto m = newModel();
    EXPECT_EQ(m->DelayMap.size(), 250000u);
    EXPECT_EQ(m->RadialProfile.size(), 500u);
    EXPECT_EQ(m->PSTHSeries.size(), 1024u);
    EXPECT_EQ(m->ExperimentSeries.size(), 1024u);
    for (const double v : m->DelayMap)
        ASSERT_EQ(v, 0.0);
    for (const QImage* image : {&m->ReceptiveFieldImage, &m->StimulusImage, &m->PSTHImage, &m->ExperimentImage}) {
        EXPECT_EQ(image->format(), QImage::Format_BGR888);
        EXPECT_EQ(image->size(), QSize(500, 500));
        EXPECT_EQ(rgbAt(*image, 0, 0), (Rgb{255, 255, 255}));
        EXPECT_EQ(rgbAt(*image, 499, 499), (Rgb{255, 255, 255}));
    }
}

// An array resized from outside is refused instead of being written past its end.
TEST(NeuronModel, DamagedArraysAreRefused)
{
    auto m = newModel();
    // One shortened map is enough for the three entry points to refuse, each on its own call.
    m->DelayMap.resize(10);
    EXPECT_THROW(fieldAndPicture(*m), ModelError);
    EXPECT_THROW(stimulusAndPicture(*m), ModelError);
    EXPECT_THROW(preparePSTH(*m), ModelError);
}

} // namespace
