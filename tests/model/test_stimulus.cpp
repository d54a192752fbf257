/*
 * Checks how a stimulus is turned into a map of lit pixels and a brightened picture of the
 * receptive field. Each test sets the parameters on a new model, draws the field, and then draws
 * the stimulus over it, an order the expected colours depend on. A table pins single pixels at
 * edges and ties, a second suite compares map and picture bit for bit with a literal reference in
 * both drawing modes, and the last tests cover refused input and a spot of radius 0.
 */
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "model_test_support.h"
#include "reference/literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// The map is stored column by column, 500 values to each x.
bool lit(const NeuronModel& m, int x, int y) { return m.StimulusMap[x * 500 + y] == 1.0; }

// Pixels over the default field: whether lit, and the colour where it is known.
struct PixelCase {
    const char* name;
    // The fields in order: kind (1 a spot, 2 a grating), size, x offset, y offset, rotation in
    // degrees, and inversion.
    StimulusParams stimulus;
    int x, y;
    bool lit;
    std::optional<Rgb> rgb;
    friend void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }
};

class StimulusPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(StimulusPixels, LitAndColour)
{
    const PixelCase& c = GetParam();
    auto m = newModel();
    setStimulus(*m, c.stimulus);
    fieldAndPicture(*m);
    stimulusAndPicture(*m);
    EXPECT_EQ(lit(*m, c.x, c.y), c.lit);
    // Besides the lit test, this requires an unlit pixel to be exactly 0, which lit() alone would
    // not tell from any other value.
    EXPECT_EQ(m->StimulusMap[c.x * 500 + c.y], c.lit ? 1.0 : 0.0);
    if (c.rgb) {
        EXPECT_EQ(rgbAt(m->StimulusImage, c.x, c.y), *c.rgb);
    }
}

// The expected pixels put the spot's centre at (250, 220): the field's centre is (250, 250), and a
// y offset of 30 moves up, to smaller y. Radius 36 includes its edge, so row 184 is lit and 183 is
// not.
const StimulusParams Spot{};
const StimulusParams InvertedSpot{1, 36, 0, 30, 0, 1};
const StimulusParams Grating{2, 36, 0, 30, 0, 0};
// Rows 184 and 256 both lie 36 from the centre row 220, yet 184 is lit and 256 is dark: the table
// pins which way each tie falls after the rotation.
const StimulusParams Grating90{2, 36, 0, 30, 90, 0};
const StimulusParams LargeSpot{1, 200, 0, 30, 0, 0};

// Light adds 200 to each channel, up to 255. At (250, 220) the inverted spot leaves 0, 14, 0 and
// the plain spot gives 200, 214, 200.
INSTANTIATE_TEST_SUITE_P(
    Stimulus, StimulusPixels,
    ::testing::Values(PixelCase{"spotCentre", Spot, 250, 220, true, Rgb{200, 214, 200}},
                      PixelCase{"fieldCentre", Spot, 250, 250, true, Rgb{200, 255, 200}},
                      PixelCase{"spotEdge", Spot, 250, 184, true, Rgb{255, 200, 200}},
                      PixelCase{"beyondSpotEdge", Spot, 250, 183, false, Rgb{79, 0, 0}},
                      PixelCase{"rightEdge", Spot, 286, 220, true, std::nullopt},
                      PixelCase{"beyondRightEdge", Spot, 287, 220, false, std::nullopt},
                      PixelCase{"invertedOutside", InvertedSpot, 250, 183, true, Rgb{255, 200, 200}},
                      PixelCase{"invertedInside", InvertedSpot, 250, 220, false, Rgb{0, 14, 0}},
                      PixelCase{"blackBrightened", LargeSpot, 400, 220, true, Rgb{200, 200, 200}},
                      PixelCase{"ringBrightened", LargeSpot, 356, 250, true, Rgb{200, 200, 255}},
                      PixelCase{"centralBarLeft", Grating, 214, 300, true, std::nullopt},
                      PixelCase{"centralBarRight", Grating, 286, 10, true, std::nullopt},
                      PixelCase{"darkLeft", Grating, 213, 250, false, std::nullopt},
                      PixelCase{"darkRight", Grating, 287, 250, false, std::nullopt},
                      PixelCase{"bandOne", Grating, 178, 250, false, std::nullopt},
                      PixelCase{"tieToBandTwo", Grating, 142, 250, true, std::nullopt},
                      PixelCase{"rotatedFirstRow", Grating90, 100, 184, true, std::nullopt},
                      PixelCase{"rotatedLastRow", Grating90, 100, 255, true, std::nullopt},
                      PixelCase{"rotatedAbove", Grating90, 100, 183, false, std::nullopt},
                      PixelCase{"rotatedTieBelow", Grating90, 100, 256, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The runs of the spot and the grating's loop must give the pixel-by-pixel map and
// picture exactly, in both drawing modes, for odd offsets and sizes too.
class StimulusAgainstLiteral : public ::testing::TestWithParam<StimulusParams> {};

TEST_P(StimulusAgainstLiteral, SameMapAndPicture)
{
    // Keeps the picture of engine 1 for the second pass, where engine 2 must produce the same
    // bytes.
    QImage directPicture;
    for (const int engine : {1, 2}) {
        SCOPED_TRACE("engine " + std::to_string(engine));
        auto fast = newModel();
        auto slow = newModel();
        for (PicturedModel* m : {fast.get(), slow.get()}) {
            setStimulus(*m, GetParam());
            m->P.GraphicsEngine = engine;
            fieldAndPicture(*m);
        }
        stimulusAndPicture(*fast);
        literal::stimulus(*slow, *slow);
        EXPECT_TRUE(sameBits(fast->StimulusMap, slow->StimulusMap));
        EXPECT_TRUE(sameBytes(fast->StimulusImage, slow->StimulusImage));
        EXPECT_FALSE(fast->PSTHPrepared);
        if (engine == 1)
            directPicture = fast->StimulusImage.copy();
        else
            EXPECT_TRUE(sameBytes(fast->StimulusImage, directPicture)) << "the drawing modes differ";
    }
}

// Beyond ordinary shapes, the values include zero and negative sizes, a kind other than 1 and 2,
// and offsets too large for a 32-bit integer. With radius 3e9 and offsets of 2e9 the centre is
// about 2.83e9 away, so the spot still covers the field.
INSTANTIATE_TEST_SUITE_P(Stimulus, StimulusAgainstLiteral,
                         ::testing::Values(StimulusParams{}, StimulusParams{1, 36, 0, 30, 0, 1},
                                           StimulusParams{1, 0, 0, 0, 0, 0}, StimulusParams{1, 0, 0, 0, 0, 1},
                                           StimulusParams{1, 57.5, -120.7, 233.2, 0, 0},
                                           StimulusParams{1, 600, 250, -250, 0, 1},
                                           StimulusParams{1, -3, 0, 0, 0, 1},
                                           StimulusParams{1, 1e6, 1e12, -1e12, 0, 0},
                                           StimulusParams{1, 3e9, 2e9, 2e9, 0, 0},
                                           StimulusParams{1, 20, 400, 0, 0, 0},
                                           StimulusParams{2, 36, 0, 30, 0, 0}, StimulusParams{2, 36, 0, 30, 90, 0},
                                           StimulusParams{2, 10.5, 17, -3, 45, 1},
                                           StimulusParams{2, 3, 0, 0, 137, 0}, StimulusParams{2, -8, 5, 5, 180, 0},
                                           StimulusParams{2, 1e-3, 0, 0, 30, 0},
                                           StimulusParams{2, 25, 3e9, -3e9, 60, 1},
                                           StimulusParams{7, 36, 0, 30, 45, 0}));

// A grating needs a width; a failing run changes neither the map, the picture nor the
// flags.
TEST(Stimulus, BadInputChangesNothing)
{
    struct Bad {
        StimulusParams params;
        const char* messagePart;
    };
    // The last two sizes are finite but break the arithmetic: doubling 1e308 overflows, and
    // dividing a pixel distance by a width near 1e-310 does too.
    const Bad cases[] = {
        {{2, 0, 0, 30, 0, 0}, "stimulus size above 0"},
        {{2, 0, 0, 30, 0, 1}, "stimulus size above 0"},
        {{1, NAN, 0, 30, 0, 0}, "size"},
        {{1, 36, INFINITY, 30, 0, 0}, "offsets"},
        {{2, 36, 0, NAN, 0, 0}, "offsets"},
        {{2, 36, 0, 30, NAN, 0}, "rotation"},
        {{2, 36, 0, 30, -INFINITY, 0}, "rotation"},
        {{2, 1e308, 0, 30, 0, 0}, "too large"},
        {{2, 1e-310, 0, 30, 17, 0}, "too narrow"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(::testing::PrintToString(bad.params));
        auto m = newModel();
        fieldAndPicture(*m);
        stimulusAndPicture(*m);
        // Set by hand, so that a failing run which cleared the flag would be noticed.
        m->PSTHPrepared = true;
        const std::vector<double> map = m->StimulusMap;
        // A deep copy, taken before the bad parameters are set, so that later drawing cannot alter
        // it.
        const QImage picture = m->StimulusImage.copy();
        setStimulus(*m, bad.params);
        try {
            stimulusAndPicture(*m);
            // Reached when nothing was thrown; the comparisons below still run.
            ADD_FAILURE() << "no error";
        } catch (const ModelError& e) {
            EXPECT_NE(errorText(e).toStdString().find(bad.messagePart), std::string::npos) << errorText(e).toStdString();
        }
        EXPECT_TRUE(sameBits(m->StimulusMap, map));
        EXPECT_TRUE(sameBytes(m->StimulusImage, picture));
        EXPECT_TRUE(m->PSTHPrepared);
    }
}

// A circular stimulus of radius 0 is valid: it lights the one pixel at its centre.
TEST(Stimulus, ZeroRadiusSpotLightsOnePixel)
{
    auto m = newModel();
    setStimulus(*m, {1, 0, 10, -10, 0, 0});
    fieldAndPicture(*m);
    stimulusAndPicture(*m);
    int count = 0;
    for (const double v : m->StimulusMap)
        count += v > 0;
    EXPECT_EQ(count, 1);
    // 250 + 10 across and 250 - (-10) down give (260, 260).
    EXPECT_TRUE(lit(*m, 260, 260));
}

} // namespace
