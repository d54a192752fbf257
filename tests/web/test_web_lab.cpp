// The page's laboratory choices (window, measure, spikes) against the desktop's own runs
// and files: every choice gives the batch runner's tuning and map files byte for byte,
// describes its window as the desktop's windows do, and a bad choice is refused before
// anything is computed.
#include "web_lab.h"
#include "web_map.h"
#include "web_neuron.h"

#include "core/chain/simulation.h"
#include "core/experiment/tuning_run.h"
#include "core/tuning/tuning_registry.h"
#include "io/mystery_file.h"
#include "io/results_csv.h"
#include "io/run/run_input.h"
#include "io/text/people_number.h"
#include "io/text/provenance.h"
#include "io/tuning_csv.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using mirelto::web::LabRequest;
using mirelto::web::WebMap;
using mirelto::web::WebNeuron;

// One row of the table: the name becomes the test's name, the request goes to the page as it
// stands and is translated for the core by measurementOf() and spikesOf().
struct Choice {
    const char* name;
    LabRequest request;
};

// Adds spikes to a copy of the request. The unit given here replaces the one window() set. The
// seed is text, so that 12345678901234567, which is beyond the 2^53 up to which a double holds
// every whole number, arrives digit for digit.
LabRequest spikes(LabRequest r, int trials, const char* seed, double unit, double refractory)
{
    r.withSpikes = true;
    r.trials = trials;
    r.seed = seed;
    r.timeUnitMs = unit;
    r.refractoryMs = refractory;
    return r;
}

// Fills in whatever it is given without checking, so that the refusal test can build bad windows
// with it too.
LabRequest window(const char* name, double from = 0, double to = 10, const char* measure = "rate", double unit = 1)
{
    LabRequest r;
    r.window = name;
    r.fromMs = from;
    r.toMs = to;
    r.measure = measure;
    r.timeUnitMs = unit;
    return r;
}

// The from and to of a window other than custom are the page's leftover text boxes: they
// must not reach the run.
const Choice Choices[] = {
    {"steady rate", window("steady", 99, 98)},
    {"signal-on firing rate", window("on", 0, 10, "firing-rate")},
    {"psth window", window("psth")},
    {"custom firing rate, half ms", window("custom", 5, 40, "firing-rate", 0.5)},
    {"spikes steady", spikes(window("steady"), 4, "12345678901234567", 0.5, 1.5)},
    {"spikes custom", spikes(window("custom", 2, 30), 3, "9223372036854775807", 2, 0)},
};

// Says in the core's own types what the page is expected to make of the request. The names are
// looked up and dereferenced unchecked, so it may be called only for requests with a known window
// and, without spikes, a known measure.
mirelto::LabMeasurement measurementOf(const LabRequest& r)
{
    mirelto::LabMeasurement m;
    m.window.choice = *mirelto::windowChoiceNamed(r.window);
    // Only a custom window takes its limits from the request. For "steady" with 99 and 98 they are
    // dropped; passed on, they would describe a window that ends before it begins.
    if (m.window.choice == mirelto::WindowChoice::Custom) {
        m.window.fromMs = r.fromMs;
        m.window.toMs = r.toMs;
    }
    // With spikes the requested measure is not consulted and the core's default stays in place.
    if (!r.withSpikes)
        m.measure = *mirelto::rateMeasureNamed(r.measure);
    m.timeUnitMs = r.timeUnitMs;
    return m;
}

// No value means a run on rates alone, which is how the core's functions are told not to record
// spikes.
std::optional<mirelto::RecordingSettings> spikesOf(const LabRequest& r)
{
    if (!r.withSpikes)
        return std::nullopt;
    mirelto::RecordingSettings s;
    s.trials = r.trials;
    // stoull reaches beyond the largest seed in the table, 9223372036854775807, which is 2^63 - 1.
    s.seed = std::stoull(r.seed);
    s.spikes = {r.timeUnitMs, r.refractoryMs};
    return s;
}

// The wide field with a spot off its centre; for a mystery cell the same field hidden.
std::string neuronFile(bool hidden, mirelto::ModelParameters* shown)
{
    mirelto::ModelParameters teacher;
    teacher.DistanceToSoma = 25;
    teacher.Speed = 7;
    teacher.Period = 9;
    teacher.ExponentialDecay = 0.013;
    teacher.RadiusOfStimulus = 20;
    teacher.StimulusXOffset = -41;
    teacher.TimeScale = 0.25;
    teacher.PSTHBegin = 3;
    teacher.PSTHEnd = 40;
    // The open field needs no file: the empty string is returned and the caller enters the values
    // of *shown key by key.
    if (!hidden) {
        *shown = teacher;
        return {};
    }
    const auto cell = mirelto::makeMysteryCell(teacher, QStringLiteral("pw"), {}, false, nullptr, 10000);
    // The teacher's set also serves as the openly written one. *shown is then read back from these
    // bytes instead of being copied, so the core starts from the same parameters as the page that
    // opens the file.
    const std::string file = mirelto::mysteryFileBytes(*cell, teacher).toStdString();
    *shown = mirelto::web::readParameterBytes(file, "cell.txt", '.').params;
    return file;
}

class LabChoiceCase : public ::testing::TestWithParam<Choice> {};

// Runs each choice twice, once through the page's classes and once through the core with models of
// its own, and compares the resulting files as text. Both start from the same parameters, first as
// an open field and then as a mystery cell.
TEST_P(LabChoiceCase, CurvesAndMapsAreTheBatchRunnersFiles)
{
    const LabRequest& request = GetParam().request;
    // Both files carry a time of writing. The page takes it as text and the core as a QDateTime,
    // so one fixed moment supplies both; with the current time the files could never be compared
    // reliably.
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    const std::string stamp = when.toString(Qt::ISODate).toStdString();
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "mystery cell" : "open field");
        WebNeuron web;
        mirelto::ModelParameters p;
        const std::string file = neuronFile(hidden, &p);
        if (hidden) {
            ASSERT_EQ(web.open(file, "cell.txt", '.'), "");
        } else {
            // These nine keys stand for the nine fields that neuronFile() sets. A field added
            // there must be added here as well, or the page would keep its default and the files
            // would differ.
            for (const char* key : {"DistanceToSoma", "Parameter1", "Parameter2", "ExponentialDecay", "RadiusOfStimulus",
                                    "StimulusXOffset", "TimeScale", "PSTHBegin", "PSTHEnd"})
                ASSERT_EQ(web.set(key, mirelto::parameterValue(p, *mirelto::findParameterKey(key))), "") << key;
            ASSERT_EQ(web.run(), "");
        }
        auto m = std::make_unique<mirelto::NeuronModel>();
        mirelto::computeRun(*m, mirelto::RunInput{p});
        // Taken from the model after its run, not from p, so that the sweeps and the map start
        // from the parameters as the run left them.
        const mirelto::ModelParameters computed = m->P;

        // A kind of the chain (size), one of the grating's own sums that measures the
        // pattern (spatial frequency) and one measured by the harmonics of its own stimulus
        // in time (temporal frequency).
        for (const auto& [kind, from, to, points] : {std::tuple{"size", 1.0, 60.0, 6}, std::tuple{"spatial-frequency", 0.2, 4.0, 5},
                                                     std::tuple{"temporal-frequency", 2.0, 12.0, 3}}) {
            ASSERT_EQ(web.tuning(kind, from, to, points, false, 100, 0, request), "") << kind;
            mirelto::TuningSweep sweep{mirelto::findTuningVariable(kind), from, to, points, false};
            mirelto::TuningSettings settings;
            settings.timeUnitMs = request.timeUnitMs; // the recording's, as the batch runner's --time-unit-ms
            // Each sweep gets a fresh model, so nothing left over from an earlier kind can enter
            // the comparison.
            auto tm = std::make_unique<mirelto::NeuronModel>();
            const mirelto::TuningRun run =
                mirelto::runTuning(*tm, computed, sweep, settings, spikesOf(request), {}, measurementOf(request));
            EXPECT_EQ(web.tuningCsvText(stamp), mirelto::tuningCsv(run, mirelto::programAndVersion(), when).toStdString())
                << kind;
            // Recorded spikes give one error for each point of the curve; rates alone give none.
            EXPECT_EQ(web.tuningErrors().size(), request.withSpikes ? std::size_t(points) : 0u);
            const std::string window =
                "\nWindow: " + mirelto::windowDescription(run.window, hidden).toStdString() + "\n";
            EXPECT_NE(web.tuningSummary('.').find(window), std::string::npos) << web.tuningSummary('.');
        }

        // Stopped by its progress after two points: the core's stopped run, file and all.
        {
            // Each side has its own counter. The first call returns true, since 1 < 2, and the
            // second returns false, which stops the run. Being stopped is not an error: the page
            // still returns the empty string.
            int heard = 0, coreHeard = 0;
            ASSERT_EQ(web.tuning("size", 1, 60, 6, false, 100, 0, request,
                                 [&](std::int32_t, const mirelto::ExperimentPoint&, int) { return ++heard < 2; }),
                      "");
            mirelto::TuningSettings settings;
            settings.timeUnitMs = request.timeUnitMs;
            auto tm = std::make_unique<mirelto::NeuronModel>();
            const mirelto::TuningRun run = mirelto::runTuning(
                *tm, computed, {mirelto::findTuningVariable("size"), 1, 60, 6, false}, settings, spikesOf(request),
                [&](std::int32_t, const mirelto::ExperimentPoint&, int) { return ++coreHeard < 2; }, measurementOf(request));
            // Makes sure that the core's run really was cut short; otherwise the comparison below
            // would say nothing about stopped runs.
            ASSERT_FALSE(run.result.completed);
            // The point whose report asked for the stop is kept, so two of the six remain.
            EXPECT_EQ(web.tuningX().size(), 2u);
            EXPECT_EQ(web.tuningCsvText(stamp), mirelto::tuningCsv(run, mirelto::programAndVersion(), when).toStdString());
        }

        WebMap map;
        ASSERT_EQ(map.measure(web, 4, 25, request), "");
        auto mm = std::make_unique<mirelto::NeuronModel>();
        // The page's map is held against the core's with the same two grid numbers, 4 and 25, the
        // same spikes and the same measurement.
        const mirelto::FieldMap want =
            mirelto::runFieldMap(*mm, computed, {4, 25}, spikesOf(request), {}, measurementOf(request));
        EXPECT_EQ(map.csv(stamp), mirelto::fieldMapCsv(want, mirelto::programAndVersion(), when).toStdString());
        EXPECT_EQ(map.summary('.'), "Completed: " + std::to_string(want.response.size()) +
                                        " points. Window: " + mirelto::windowDescription(want.window, hidden).toStdString() +
                                        ".");
        // For a mystery cell the figure itself is withheld, because a correlation with the true
        // field would give something of that field away. For an open field a missing correlation
        // is written as "-". The comma is asked for here and the point in the summary above, so
        // both separators are exercised.
        EXPECT_EQ(map.correlationText(','),
                  hidden ? std::string("Correlation with the true field: hidden.")
                         : "Correlation with the field's response at the same points: " +
                               (want.correlation ? mirelto::web::peopleNumber(*want.correlation, 1, ',') : "-"));
    }
}

// The names are turned into valid test names as GoogleTest requires, "steady rate" into
// steady_rate, and must stay distinct afterwards.
INSTANTIATE_TEST_SUITE_P(Choices, LabChoiceCase, ::testing::ValuesIn(Choices), [](const auto& info) {
    std::string n;
    for (const char* ch = info.param.name; *ch; ++ch)
        n += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
    return n;
});

TEST(LabChoice, DescribesTheWindowInTheUsersSeparator)
{
    // Only the choice is changed between the checks, so the limits 2.5 and 40.12345 are still
    // present when the signal-ON text leaves them out. The upper one is shown as 40.12, and the 4
    // and 80 appear in none of the texts.
    mirelto::ResolvedWindow w{mirelto::WindowChoice::Custom, 4, 80, 2.5, 40.12345};
    EXPECT_EQ(mirelto::web::windowDescription(w, false, ','), "custom, 2,5 to 40,12 ms");
    w.choice = mirelto::WindowChoice::SignalOn;
    EXPECT_EQ(mirelto::web::windowDescription(w, true, ','), "whole signal-ON period");
    w.choice = mirelto::WindowChoice::Psth;
    EXPECT_EQ(mirelto::web::windowDescription(w, true, '.'), "the PSTH page's window, 2.5 to 40.12 ms");
}

// Again no expected texts: the desktop's formatter is the measure, for twelve figures with two
// separators each.
TEST(LabChoice, ShowsFiguresAsTheDesktopsWindowsDo)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Each figure is paired with the scale it is judged by. The same 6.7e-17 is tried against a
    // scale of 50 and of 0, and the rest include negative zero, NaN, both infinities and very
    // small and very large values.
    const struct {
        double value, scale;
    } Figures[] = {{12345.678, 0}, {0.000123456, 0}, {-2.5, 10}, {6.7e-17, 50}, {6.7e-17, 0}, {-0.0, 0},
                   {std::nan(""), 1}, {inf, 1}, {-inf, 1}, {1e-8, 1}, {1.23456e25, 1}, {99999.5, 0}};
    for (const auto& [value, scale] : Figures)
        for (const char separator : {'.', ','})
            EXPECT_EQ(mirelto::web::peopleNumber(value, scale, separator),
                      mirelto::formatForPeople(value, scale, {}, QChar(separator)).toStdString())
                << value << " of " << scale;
}

// A good curve and a good map are made first, because only then can it be seen that a refused
// request leaves the earlier results standing.
TEST(LabChoice, RefusesBadChoicesAndKeepsTheLastCurveAndMap)
{
    WebNeuron web;
    ASSERT_EQ(web.run(), "");
    ASSERT_EQ(web.tuning("size", 1, 50, 4, false, 100, 0, {}), "");
    WebMap map;
    ASSERT_EQ(map.measure(web, 5, 25, {}), "");
    // The stamp "t" is the same in the later calls, so any difference in the texts would come from
    // the stored results.
    const std::string curve = web.tuningCsvText("t"), mapped = map.csv("t");
    // The valid counterpart of the spike rows below, which each change one of its values; it is
    // used at the end.
    const LabRequest spiking = spikes({}, 5, "1", 1, 0);
    // Each row breaks one rule and names the exact sentence. The limits are tried close by: 0 and
    // 1001 trials against 1 to 1000, and the seed 9223372036854775808, one above the largest
    // allowed. NaN has rows of its own because every ordered comparison with it is false, so a
    // check written as "less than the minimum" would let it pass.
    const struct {
        LabRequest request;
        const char* refusal;
    } Bad[] = {
        {window("late"), "There is no window named \"late\"."},
        {window("steady", 0, 10, "spikes"), "There is no measure named \"spikes\"."},
        {window("custom", 30, 10), "The measurement window from 30 to 10 ms must begin at 0 ms or later and end after it begins."},
        {window("custom", std::nan(""), 10), "The measurement window from NaN to 10 ms must begin at 0 ms or later and end after it begins."},
        {window("custom", -1, 10), "The measurement window from -1 to 10 ms must begin at 0 ms or later and end after it begins."},
        {window("steady", 0, 10, "rate", 0), "The time unit must lie from 0.1 to 1000 ms."},
        {spikes({}, 0, "1", 1, 0), "The number of trials must lie from 1 to 1000."},
        {spikes({}, 1001, "1", 1, 0), "The number of trials must lie from 1 to 1000."},
        {spikes({}, 5, "-3", 1, 0), "The seed must be a whole number from 0 to 9223372036854775807."},
        {spikes({}, 5, "9223372036854775808", 1, 0), "The seed must be a whole number from 0 to 9223372036854775807."},
        {spikes({}, 5, "1e3", 1, 0), "The seed must be a whole number from 0 to 9223372036854775807."},
        {spikes({}, 5, "1", 1, 5.5), "The refractory period must lie from 0 to 5 ms."},
        {spikes({}, 5, "1", std::nan(""), 0), "The time unit must lie from 0.1 to 1000 ms."},
    };
    for (const auto& [request, refusal] : Bad) {
        // The curve and the map must refuse the same request in the same words.
        EXPECT_EQ(web.tuning("size", 1, 50, 4, false, 100, 0, request), refusal);
        EXPECT_EQ(map.measure(web, 5, 25, request), refusal);
    }
    // A window with no point of this neuron's PSTH is refused by the run itself.
    EXPECT_NE(web.tuning("size", 1, 50, 4, false, 100, 0, window("custom", 5000, 6000)), "");
    // This window is well formed and so passes the checks on the request itself. Only the fact of
    // a refusal is asserted here, not its wording.
    EXPECT_NE(map.measure(web, 5, 25, window("custom", 5000, 6000)), "");
    // Compared after all the refusals, including those that came from the run, so a run that fails
    // late may not overwrite the stored results either.
    EXPECT_EQ(web.tuningCsvText("t"), curve);
    EXPECT_EQ(map.csv("t"), mapped);
    // A good request after the refusals measures again.
    EXPECT_EQ(web.tuning("size", 1, 50, 4, false, 100, 0, spiking), "");
    // The first curve was made without spikes, so the line with five trials shows that the file
    // now belongs to the new request.
    EXPECT_NE(web.tuningCsvText("t").find("# trials=5\r\n"), std::string::npos);
}

} // namespace
