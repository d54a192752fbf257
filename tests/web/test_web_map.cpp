// The page's field map against the desktop's: its picture pixel for pixel and the batch
// runner's map file byte for byte, a mystery cell's among them.
#include "web_map.h"

#include "core/chain/simulation.h"
#include "io/run/run_input.h"
#include "io/results_csv.h"
#include "io/tuning_csv.h"
#include "io/mystery_file.h"
#include "render/field_map_picture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <QTimeZone>
#include <memory>

namespace {

using mirelto::web::WebMap;
using mirelto::web::WebNeuron;

// Sends one neuron through the page's classes and through the desktop's functions, then compares
// responses, map file and pictures for exact equality, with no tolerance for the doubles. Each
// test in turn runs a neuron before it measures a map, and takes an empty text from open, run or
// measure as success, any other text being the refusal.
TEST(WebMap, MeasuresDrawsAndWritesAsTheDesktop)
{
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    for (const auto& [spot, spacing, hidden] : {std::tuple{5.0, 10, false}, std::tuple{2.5, 23, false}, std::tuple{5.0, 70, true}}) {
        WebNeuron web;
        mirelto::ModelParameters p;
        // Both sides read the mystery cell from the same file bytes: the page opens them, and the
        // desktop's p is replaced by the parameters they give.
        if (hidden) {
            mirelto::ModelParameters teacher;
            teacher.DistanceToSoma = 25;
            const auto cell = mirelto::makeMysteryCell(teacher, QStringLiteral("pw"), {}, false, nullptr, 10000);
            const std::string file = mirelto::mysteryFileBytes(*cell, p).toStdString();
            ASSERT_EQ(web.open(file, "cell.txt", '.'), "");
            p = mirelto::web::readParameterBytes(file, "cell.txt", '.').params;
            // Without this check the third case could pass on an ordinary cell and show nothing
            // about a hidden field.
            ASSERT_TRUE(p.FieldHidden);
        }
        ASSERT_EQ(web.run(), "");
        auto m = std::make_unique<mirelto::NeuronModel>();
        mirelto::computeRun(*m, mirelto::RunInput{p});
        WebMap map;
        ASSERT_EQ(map.measure(web, spot, spacing), "");
        auto mm = std::make_unique<mirelto::NeuronModel>();
        // Measured on a second model, from the parameters the first one holds after its run.
        const mirelto::FieldMap want = mirelto::runFieldMap(*mm, m->P, mirelto::MapSettings{spot, spacing});
        EXPECT_EQ(map.responses(), want.response);
        EXPECT_EQ(map.csv(when.toString(Qt::ISODate).toStdString()),
                  mirelto::fieldMapCsv(want, mirelto::programAndVersion(), when).toStdString());
        for (const auto& palette : {mirelto::pixels::StandardPalette, mirelto::pixels::ColourBlindSafePalette}) {
            const QImage picture = mirelto::fieldMapPicture(want, map.cell(), palette);
            std::vector<unsigned char> rgba;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    // Four bytes a pixel, row by row from the top, so pixel (x, y) starts at 4 *
                    // (y * width + x): in a picture 10 wide, (3, 2) starts at byte 92. Alpha is
                    // 255 throughout.
                    const QRgb c = picture.pixel(x, y);
                    rgba.insert(rgba.end(), {static_cast<unsigned char>(qRed(c)), static_cast<unsigned char>(qGreen(c)),
                                             static_cast<unsigned char>(qBlue(c)), 255});
                }
            EXPECT_EQ(map.picture(palette), rgba);
        }
    }
}

TEST(WebMap, RefusesBadSettingsAndKeepsTheLastMap)
{
    WebNeuron web;
    ASSERT_EQ(web.run(), "");
    WebMap map;
    ASSERT_EQ(map.measure(web, 5, 25), "");
    const std::vector<double> before = map.responses();
    EXPECT_EQ(map.measure(web, 101, 10), "The spot radius must lie from 0 to 100 pixels.");
    EXPECT_EQ(map.measure(web, 5, 0), "The spacing must lie from 1 to 250 pixels.");
    // NaN compares false with both bounds, so a test for "below 0 or above 100" alone would let it
    // through.
    EXPECT_EQ(map.measure(web, std::nan(""), 10), "The spot radius must lie from 0 to 100 pixels.");
    EXPECT_EQ(map.responses(), before);
}

// A map stopped by its progress keeps the points measured before the stop, as a whole
// map measured them, and tells the desktop's lines about them.
TEST(WebMap, StoppedKeepsItsFirstPointsAndSaysSo)
{
    WebNeuron web;
    ASSERT_EQ(web.run(), "");
    WebMap whole;
    ASSERT_EQ(whole.measure(web, 5, 25), "");
    WebMap map;
    std::vector<std::size_t> heard;
    EXPECT_EQ(map.correlationText('.'), "");
    // The callback hears each point as it is measured, and its result says whether to go on. A
    // stop is no failure: measure still returns an empty text.
    ASSERT_EQ(map.measure(web, 5, 25, {}, [&](std::size_t index, double response, int) {
        EXPECT_EQ(response, whole.responses()[index]);
        heard.push_back(index);
        // False for the first time at the seventh point, when the size is 7; that point is still
        // kept, hence seven responses below.
        return heard.size() < 7;
    }), "");
    EXPECT_EQ(heard, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(map.responses(), std::vector<double>(whole.responses().begin(), whole.responses().begin() + 7));
    EXPECT_EQ(map.summary('.'), "Stopped after 7 of " + std::to_string(whole.responses().size()) + " points.");
    // Over the seven points measured, not the whole grid's.
    ASSERT_FALSE(std::isnan(map.correlation()));
    // NaN differs from everything, so this comparison means something only after the check above.
    EXPECT_NE(map.correlation(), whole.correlation());
    EXPECT_EQ(map.correlationText(','), "Correlation with the field's response at the same points: " +
                                            mirelto::web::peopleNumber(map.correlation(), 1, ','));
}

} // namespace
