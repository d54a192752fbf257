// The browser's neuron against the desktop's own code: the same pictures byte for byte
// and the same file texts as the batch runner writes, for a table of neurons.
#include "web_neuron.h"

#include "core/chain/simulation.h"
#include "core/experiment/tuning_run.h"
#include "core/tuning/tuning_registry.h"
#include "io/export.h"
#include "io/results_csv.h"
#include "io/run/run_input.h"
#include "io/tuning_csv.h"
#include "render/pictures.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <memory>

namespace {

using mirelto::web::WebNeuron;

// One neuron of the table, set up alike on the page's side and the desktop's. The parameterised
// test applies the settings to both, runs both, and compares pictures, PSTH, experiment and tuning
// curves in that order, each later step building on the run before it. The last test needs no
// table: it checks that refused input leaves the earlier run in place.
struct Case {
    const char* name;
    // Parameter keys with their values, applied in order; an empty list leaves the defaults.
    std::vector<std::pair<const char*, double>> settings;
};

const Case Cases[] = {
    {"defaults", {}},
    {"inverted grating", {{"StimulusType", 2}, {"RadiusOfStimulus", 80}, {"StimulusRotationAngle", 30}, {"InvertedStimulus", 1}}},
    {"wide field, offset spot", {{"DistanceToSoma", 25}, {"Parameter1", 7}, {"Parameter2", 9}, {"ExponentialDecay", 0.013},
                                 {"RadiusOfStimulus", 20}, {"StimulusXOffset", -41}, {"StimulusYOffset", -12}, {"TimeScale", 0.25}}},
};

// Flattens an image to the page's layout: rows from the top, four bytes a pixel, alpha fixed at
// 255, so that whole pictures compare as vectors.
std::vector<unsigned char> rgbaOf(const QImage& image)
{
    std::vector<unsigned char> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            out.insert(out.end(), {static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
                                   static_cast<unsigned char>(c.blue()), 255});
        }
    return out;
}

class WebNeuronCase : public ::testing::TestWithParam<Case> {};

TEST_P(WebNeuronCase, GivesTheDesktopsPicturesAndFiles)
{
    const Case& c = GetParam();
    WebNeuron web;
    mirelto::ModelParameters p;
    for (const auto& [key, value] : c.settings) {
        ASSERT_EQ(web.set(key, value), "") << key;
        // A key the page refuses has already ended the test on the line before, ahead of this
        // dereference.
        ASSERT_TRUE(mirelto::setParameterValue(p, *mirelto::findParameterKey(key), value));
    }
    ASSERT_EQ(web.run(), "");

    auto m = std::make_unique<mirelto::NeuronModel>();
    mirelto::computeRun(*m, mirelto::RunInput{p});
    mirelto::Pictures pictures;
    mirelto::drawReceptiveField(*m, pictures);
    mirelto::drawStimulus(*m, pictures);
    EXPECT_EQ(web.fieldPicture(), rgbaOf(pictures.ReceptiveFieldImage));
    EXPECT_EQ(web.stimulusPicture(), rgbaOf(pictures.StimulusImage));
    EXPECT_EQ(web.psth(), m->PSTHSeries);

    // A fixed time, given to the page as ISO text and to the desktop as a QDateTime, so the files
    // can agree to the byte.
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    const std::string stamp = when.toString(Qt::ISODate).toStdString();
    const QString program = mirelto::programAndVersion();
    EXPECT_EQ(web.psthCsv(stamp), mirelto::psthCsv(m->P, m->PSTHSeries, program, when).toStdString());
    for (const char separator : {'.', ','})
        EXPECT_EQ(web.psthDataText(separator), mirelto::psthFileText(m->PSTHSeries, QChar(separator)).toStdString())
            << separator;

    // A copy, so the sweeps below start from these parameters whatever the experiment does to the
    // model.
    const mirelto::ModelParameters computed = m->P;
    ASSERT_EQ(web.experiment(), "");
    const mirelto::ExperimentResult r = mirelto::runExperiment(*m);
    EXPECT_EQ(web.experimentCsv(stamp), mirelto::experimentCsv(r, program, when).toStdString());

    for (const mirelto::TuningVariable* v : mirelto::tuningVariables()) {
        // Only the ends and the kind of spacing are taken from this sweep; both sides then measure
        // 7 points.
        const mirelto::TuningSweep s = v->defaultSweep(v->range({}, computed), 150);
        // The same page neuron serves every variable while the desktop gets a new model each time,
        // so a sweep that left a trace in the page would spoil the next comparison. The 30 is the
        // position angle set below.
        ASSERT_EQ(web.tuning(v->batchName(), s.from, s.to, 7, s.logarithmic, 100, 30), "") << v->batchName();
        mirelto::TuningSettings settings;
        settings.positionAngleDegrees = 30;
        auto tm = std::make_unique<mirelto::NeuronModel>();
        mirelto::TuningSweep sweep = s;
        sweep.points = 7;
        const mirelto::TuningRun run = mirelto::runTuning(*tm, computed, sweep, settings);
        EXPECT_EQ(web.tuningCsvText(stamp), mirelto::tuningCsv(run, program, when).toStdString()) << v->batchName();
    }
}

INSTANTIATE_TEST_SUITE_P(Neurons, WebNeuronCase, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                             std::string n;
                             // Test names take only letters, digits and underscores, so "wide
                             // field, offset spot" becomes "wide_field__offset_spot". The cast
                             // matters because isalnum is undefined for negative values.
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 n += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
                             return n;
                         });

TEST(WebNeuron, RefusesBadInputAndKeepsTheLastGoodRun)
{
    WebNeuron web;
    ASSERT_EQ(web.run(), "");
    const std::vector<double> good = web.psth();
    EXPECT_NE(web.set("NoSuchKey", 1), "");
    EXPECT_NE(web.set("TimeScale", std::nan("")), "");
    EXPECT_NE(web.set("StimulusType", 1.5), "");
    EXPECT_NE(web.set("RadiusOfReceptiveField", 50), "");
    // Still the default: the refused NaN above changed nothing.
    EXPECT_EQ(web.get("TimeScale"), 0.3);
    // Accepted by set and refused only by run, so an empty text from set does not promise that the
    // neuron can be computed.
    ASSERT_EQ(web.set("Parameter1", 0), "");
    EXPECT_NE(web.run(), "");
    EXPECT_EQ(web.psth(), good);
    EXPECT_NE(web.tuning("no-such-kind", 1, 2, 5, false, 100, 0), "");
    EXPECT_NE(web.tuning("size", 5, 1, 5, false, 100, 0), "");
    // get returns a number and has no text to refuse with, so an unknown key reads as NaN.
    EXPECT_TRUE(std::isnan(web.get("NoSuchKey")));
}

} // namespace
