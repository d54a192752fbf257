// The colour-blind-safe colours of the field's pictures: ON and OFF stay apart for the
// common colour-vision deficiencies (simulated with the matrices of Machado, Oliveira and
// Fernandes 2009 at full severity, distances in CIELAB), where the field's own green and red
// fall together for deuteranopia; and a picture drawn in them is the same picture in
// other colours, point for point.
#include "core/chain/neuron_chain.h"
#include "core/picture/field_pixels.h"
#include "model_test_support.h"
#include "render/field_map_picture.h"
#include "render/pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

const Matrix Protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix Tritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double linear(double c)
{
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb seenWith(const Matrix& m, Rgb srgb)
{
    Rgb l{linear(srgb[0]), linear(srgb[1]), linear(srgb[2])}, out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    return out; // linear
}

Rgb lab(Rgb l) // from linear sRGB, D65
{
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047,
                 y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2],
                 z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 24389 / 27 / 116 + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double apart(const Matrix& m, Rgb a, Rgb b)
{
    const Rgb la = lab(seenWith(m, a)), lb = lab(seenWith(m, b));
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

Rgb rgbOf(const unsigned char* bgr, double strength = 1, int lit = 0)
{
    auto c = [&](int i) { return std::min(255.0, std::floor(strength * bgr[i]) + lit); };
    return {c(2), c(1), c(0)};
}

} // namespace

TEST(FieldPalette, OnAndOffStayApartForEveryCommonDeficiency)
{
    const pixels::FieldPalette& safe = pixels::ColourBlindSafePalette;
    for (const Matrix* m : {&Protanopia, &Deuteranopia, &Tritanopia}) {
        EXPECT_GT(apart(*m, rgbOf(safe.on), rgbOf(safe.off)), 60);
        EXPECT_GT(apart(*m, rgbOf(safe.on, 0.5), rgbOf(safe.off, 0.5)), 40);
        // Lit by the stimulus (each channel raised by 200) they still differ.
        EXPECT_GT(apart(*m, rgbOf(safe.on, 1, 200), rgbOf(safe.off, 1, 200)), 20);
        // The ring stands apart from both.
        EXPECT_GT(apart(*m, rgbOf(safe.ring), rgbOf(safe.on)), 25);
        EXPECT_GT(apart(*m, rgbOf(safe.ring), rgbOf(safe.off)), 25);
    }
    // What the option is for: the field's own green and red nearly meet for deuteranopia.
    const pixels::FieldPalette& own = pixels::StandardPalette;
    EXPECT_LT(apart(Deuteranopia, rgbOf(own.on), rgbOf(own.off)), 30);
}

TEST(FieldPalette, APictureInOtherColoursIsTheSamePicture)
{
    PicturedModel m;
    NeuronChain(m).field();
    drawReceptiveField(m, m);
    const QImage own = m.ReceptiveFieldImage.copy();
    m.palette = pixels::ColourBlindSafePalette;
    drawReceptiveField(m, m);
    const QImage safe = m.ReceptiveFieldImage.copy();
    ASSERT_NE(own, safe);
    // Every pixel maps: black stays black; a green of g becomes g/255 x orange and a red
    // of r r/255 x blue (to the byte either way), so the picture's strengths are kept;
    // the blue ring becomes the gray one.
    auto near = [](int got, int level, unsigned char full) { return std::abs(got - level / 255.0 * full) <= 1; };
    for (int y = 0; y < 500; y += 3)
        for (int x = 0; x < 500; x += 3) {
            const QColor a = own.pixelColor(x, y), b = safe.pixelColor(x, y);
            const unsigned char* to = a.blue() == 255 ? pixels::ColourBlindSafePalette.ring
                                      : a.red() > 0   ? pixels::ColourBlindSafePalette.off
                                                      : pixels::ColourBlindSafePalette.on;
            const int level = a.blue() == 255 ? 255 : std::max(a.red(), a.green());
            ASSERT_TRUE(near(b.red(), level, to[2]) && near(b.green(), level, to[1]) && near(b.blue(), level, to[0]))
                << x << "," << y;
        }
    // Back to the field's own colours, byte for byte as before.
    m.palette = pixels::StandardPalette;
    drawReceptiveField(m, m);
    EXPECT_EQ(m.ReceptiveFieldImage, own);

    // The field map's picture follows the same colours.
    FieldMap map;
    map.columns = 2;
    map.rows = 1;
    map.response = {2, -1};
    map.xs = {0, 1};
    map.ys = {0, 0};
    map.settings.spacing = 10;
    const QImage standardMap = fieldMapPicture(map, 1), safeMap = fieldMapPicture(map, 1, pixels::ColourBlindSafePalette);
    EXPECT_EQ(standardMap.pixelColor(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(standardMap.pixelColor(1, 0), QColor(127, 0, 0));
    EXPECT_EQ(safeMap.pixelColor(0, 0), QColor(230, 159, 0));
    EXPECT_EQ(safeMap.pixelColor(1, 0), QColor(0, 57, 89));
}
