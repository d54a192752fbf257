// Tuning curves and field maps as CSV: what a run writes reads back to the same run, and
// a damaged file is refused naming its line.
#include "core/time/time_stimulus.h"
#include "core/tuning/tuning_registry.h"
#include "io/results_csv.h"
#include "io/tuning_csv.h"
#include "io_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>

#include <sys/stat.h>

using namespace mirelto;
using mirelto::testing::sameBits;

namespace {

// Runs tuning sweeps on a newly made model, writes them with tuningCsv and requires parseTuningCsv
// to give back the same run. The refusal and compatibility tests take good bytes from the writer,
// alter them as text and read them again, checking a fragment of the message or the values that an
// older layout should yield. Reading through a path is tested separately with loadTuningCsv, and
// the field map is checked as written text alone. One fixed UTC time goes to the writers, so that
// the date line is the same on each run and whole files can be compared byte for byte.
const QDateTime When(QDate(2026, 12, 16), QTime(9, 30, 5), Qt::UTC);

// Makes a new model for each call, so that no run can depend on what an earlier one left in it.
// The pair {80, 90} is the pixels per degree and the position angle in degrees, which the tests
// below expect back from the file or see in its rows.
TuningRun measured(const TuningVariable* v, double from, double to, int points, bool log,
                   std::optional<RecordingSettings> spikes = std::nullopt, const LabMeasurement& measurement = {},
                   const ModelParameters& p = ModelDefaults)
{
    auto m = std::make_unique<NeuronModel>();
    return runTuning(*m, p, {v, from, to, points, log}, {80, 90}, spikes, {}, measurement);
}

// Starts from a default-constructed ModelParameters and changes Period alone, so the file has to
// carry that value for the parameters to compare equal after reading.
ModelParameters offCentre()
{
    ModelParameters p;
    p.Period = 6;
    return p;
}

// The runs are picked to differ in what the file must hold: a linear or logarithmic sweep, spikes
// or none, a steady or custom window, and one trial or several. A new kind of content needs a run
// here, or its loss in writing would go unseen.
TEST(TuningCsv, RunsReadBackBitForBit)
{
    // The seed, 9, and the spike time unit, 2.5 ms, are checked by number further down, on the
    // position curve that uses these settings.
    RecordingSettings spikes;
    spikes.trials = 3;
    spikes.seed = 9;
    spikes.spikes.timeUnitMs = 2.5;
    RecordingSettings oneTrial;
    oneTrial.trials = 1;
    // A window from 2 to 20.5 ms, a firing rate and a time unit of 1.5 ms. The fractions would
    // show up a writer or reader that rounded to whole milliseconds.
    const LabMeasurement custom{{WindowChoice::Custom, 2, 20.5}, RateMeasure::FiringRate, 1.5};
    const TuningRun runs[] = {measured(&tuningVariable("size"), 0, 40, 5, false),
                              measured(&tuningVariable("size"), 0, 90, 5, false, std::nullopt, {}, offCentre()),
                              measured(&tuningVariable("spatial-frequency"), 0.25, 8, 6, true),
                              measured(&tuningVariable("position"), -90, 90, 7, false, spikes),
                              measured(&tuningVariable("position"), -9, 9, 7, false, std::nullopt, custom, offCentre()),
                              measured(&tuningVariable("orientation"), 0, 180, 4, false, std::nullopt, custom),
                              // One trial a point: no standard errors, yet measured with spikes.
                              measured(&tuningVariable("size"), 1, 30, 3, false, oneTrial)};
    for (const TuningRun& run : runs) {
        const QByteArray bytes = tuningCsv(run, QStringLiteral("Mirelto 2.6"), When);
        QString error;
        const auto back = parseTuningCsv(bytes, &error);
        ASSERT_TRUE(back) << error.toStdString();
        // Compares pointers, not contents: the reader must hand back the registry's own entry for
        // the kind. The comparisons with &tuningVariable(...) below rest on the same identity.
        EXPECT_EQ(back->sweep.variable, run.sweep.variable);
        EXPECT_EQ(back->sweep.logarithmic, run.sweep.logarithmic) << run.sweep.variable->batchName();
        EXPECT_EQ(back->sweep.points, run.sweep.points);
        // A copy of the parameters is patched in the single computed field, so the comparison of
        // the whole structure still covers the rest of them.
        ModelParameters written = back->result.params;
        written.TurnOffSignalPSTHResponse = run.result.params.TurnOffSignalPSTHResponse; // computed, not kept
        EXPECT_EQ(written, run.result.params);
        // Bits are compared instead of values because == lets -0 pass for 0 and never matches a
        // NaN with itself.
        EXPECT_TRUE(sameBits(back->result.xs, run.result.xs));
        EXPECT_TRUE(sameBits(back->result.averages, run.result.averages));
        // With one trial there is no spread to estimate, so the run holds spikes but an empty list
        // of errors. Read back, the list has one NaN for each point, hence the separate branch;
        // comparing the two lists directly would fail on their sizes.
        if (run.spikes && run.result.standardErrors.empty()) {
            EXPECT_EQ(back->result.standardErrors.size(), run.result.pointCount());
            EXPECT_TRUE(std::all_of(back->result.standardErrors.begin(), back->result.standardErrors.end(),
                                    [](double e) { return std::isnan(e); }));
        } else {
            EXPECT_TRUE(sameBits(back->result.standardErrors, run.result.standardErrors));
        }
        EXPECT_EQ(back->spikes.has_value(), run.spikes.has_value());
        if (run.sweep.variable == &tuningVariable("spatial-frequency")) {
            EXPECT_EQ(back->settings.pixelsPerDegree, 80);
        }
        // The test for spikes leaves out the other position run, which has a custom window and no
        // spikes and would stop at the ASSERT below.
        if (run.sweep.variable == &tuningVariable("position") && run.spikes) {
            EXPECT_EQ(back->settings.positionAngleDegrees, 90);
            ASSERT_TRUE(back->spikes);
            EXPECT_EQ(back->spikes->seed, 9u);
            EXPECT_EQ(back->spikes->spikes.timeUnitMs, 2.5);
        }
        EXPECT_EQ(back->window.choice, run.window.choice);
        EXPECT_EQ(back->window.fromMs, run.window.fromMs);
        EXPECT_EQ(back->window.toMs, run.window.toMs);
        EXPECT_EQ(back->measurement.measure, run.measurement.measure);
        EXPECT_EQ(back->measurement.timeUnitMs, run.measurement.timeUnitMs);
        EXPECT_EQ(back->centreSign, run.centreSign);
        // Keeps the comparison above from passing on two zeros: 0 is what the reader gives for a
        // file that has no centre line.
        EXPECT_NE(run.centreSign, 0);
        // The single response to the field belongs to the kinds that measure a pattern; for the
        // others its absence must survive as well.
        EXPECT_EQ(back->fieldResponse.has_value(), run.sweep.variable->measuresPattern());
        EXPECT_TRUE(sameBits(back->patternResponse, run.patternResponse));
        EXPECT_EQ(back->pointColumns, run.pointColumns);
        // Must stop the test on a mismatch, since the loop indexes both lists by the run's size.
        ASSERT_EQ(back->summary.size(), run.summary.size());
        for (std::size_t i = 0; i < run.summary.size(); ++i) {
            EXPECT_STREQ(back->summary[i].key, run.summary[i].key);
            // A summary entry may have no value, which the file shows as a key with nothing after
            // the equals sign. That has to come back as an absent value and not as 0, so presence
            // is compared before the number.
            EXPECT_EQ(back->summary[i].value.has_value(), run.summary[i].value.has_value());
            if (run.summary[i].value) {
                EXPECT_TRUE(sameBits(*back->summary[i].value, *run.summary[i].value)) << run.summary[i].key;
            }
        }
    }
}

// A curve on a stimulus in time keeps its stimulus, its time unit and, measured by
// harmonics, F0 and F2 beside F1; a damaged stimulus or harmonics with no stimulus are refused.
TEST(TuningCsv, CurvesInTimeReadBackWithTheirStimulusAndHarmonics)
{
    // No stimulus is set here, yet the curve read back must have one: it is the stimulus that the
    // run itself carries in its settings.
    TuningSettings settings;
    settings.timeUnitMs = 3;
    auto m = std::make_unique<NeuronModel>();
    const TuningRun tf = runTuning(*m, ModelDefaults, {&tuningVariable("temporal-frequency"), 2, 40, 3, true}, settings);
    // Takes default settings, so the time unit of 3 ms set above does not apply to this curve and
    // the reader cannot pass by giving one fixed unit to all three.
    const TuningRun contrast = runTuning(*m, ModelDefaults, {&tuningVariable("contrast"), -1, 1, 3, false}, {});
    RecordingSettings spikes;
    spikes.trials = 3;
    const TuningRun noisy =
        runTuning(*m, ModelDefaults, {&tuningVariable("temporal-frequency"), 2, 40, 3, true}, settings, spikes);
    for (const TuningRun* run : {&tf, &contrast, &noisy}) {
        const QByteArray bytes = tuningCsv(*run, QStringLiteral("Mirelto 2.6"), When);
        QString error;
        const auto back = parseTuningCsv(bytes, &error);
        ASSERT_TRUE(back) << error.toStdString();
        ASSERT_TRUE(back->settings.stimulus);
        // The stimuli are compared through their text form, the same kind of text that the "#
        // stimulus=" line holds.
        EXPECT_EQ(timeStimulusText(*back->settings.stimulus), timeStimulusText(*run->settings.stimulus));
        EXPECT_EQ(back->settings.timeUnitMs, run->settings.timeUnitMs);
        EXPECT_EQ(back->harmonic, run->harmonic);
        EXPECT_TRUE(sameBits(back->result.averages, run->result.averages));
        EXPECT_TRUE(sameBits(back->f0, run->f0));
        EXPECT_TRUE(sameBits(back->f2, run->f2));
        EXPECT_TRUE(sameBits(back->result.standardErrors, run->result.standardErrors));
        for (std::size_t i = 0; i < run->summary.size(); ++i)
            EXPECT_EQ(back->summary[i].value, run->summary[i].value) << run->summary[i].key;
    }
    const QByteArray bytes = tuningCsv(tf, QStringLiteral("Mirelto 2.6"), When);
    // Only the keys that differ from the form's start; a file that gives every key (as
    // written before) reads to the same stimulus and so to the same file.
    EXPECT_TRUE(bytes.contains("\r\n# stimulus=grating:sf=0.5:tf=1:motion=drift\r\n")) << bytes.toStdString();
    // replace edits in place, so it works on a copy and leaves the bytes for the checks below. Had
    // the short line not been found, the copy would stay unchanged and prove nothing; the check
    // just above rules that out.
    const QByteArray everyKey = QByteArray(bytes).replace(
        "# stimulus=grating:sf=0.5:tf=1:motion=drift\r\n",
        "# stimulus=grating:contrast=1:x=0:y=0:onset_ms=0:wave=sine:sf=0.5:tf=1:phase=0:orientation=0:motion=drift:"
        "aperture=0\r\n");
    QString everyKeyError;
    const auto everyKeyBack = parseTuningCsv(everyKey, &everyKeyError);
    ASSERT_TRUE(everyKeyBack) << everyKeyError.toStdString();
    // Program name and time must be the same as in the first writing, as both stand at the head of
    // the file and the whole bytes are compared.
    EXPECT_EQ(tuningCsv(*everyKeyBack, QStringLiteral("Mirelto 2.6"), When), bytes);
    EXPECT_TRUE(bytes.contains("\r\n# stimulus_time_unit_ms=3\r\n# F0, F1 and F2 over the whole cycles"));
    // F1 stands where other kinds have their average, directly after the swept value, with F0 and
    // F2 following it. The first row starts at 2, the low end of the sweep.
    EXPECT_TRUE(bytes.contains("\r\ntemporal_frequency_hz,f1,f0,f2\r\n2,"));
    // Cuts one whole line: the text up to its start is joined to what follows its line end, the 2
    // skipping the carriage return and line feed. The f0 and f2 columns remain, which is what
    // makes the file contradict itself.
    const qsizetype stimulusLine = bytes.indexOf("# stimulus=");
    const QByteArray withoutStimulus =
        bytes.left(stimulusLine) + bytes.mid(bytes.indexOf("\r\n", stimulusLine) + 2);
    const QByteArray badStimulus = QByteArray(bytes).replace("# stimulus=grating:", "# stimulus=hexagon:");
    for (const auto& [damaged, says] : {std::pair{withoutStimulus, "harmonics without the stimulus"},
                                        std::pair{badStimulus, "cannot be read"}}) {
        QString error;
        EXPECT_FALSE(parseTuningCsv(damaged, &error));
        EXPECT_TRUE(error.contains(QLatin1String(says))) << error.toStdString();
    }
}

// Fixes the written text itself, which a round trip cannot do: if the writer and the reader
// changed a key or the order together, reading back would still succeed. The fragments span
// neighbouring lines, so they pin the order too.
TEST(TuningCsv, LayoutOfTheFile)
{
    const TuningRun run = measured(&tuningVariable("orientation"), 0, 90, 2, false);
    const QByteArray bytes = tuningCsv(run, QStringLiteral("Mirelto 2.6"), When);
    EXPECT_TRUE(bytes.startsWith("# Mirelto 2.6\r\n# 2026-12-16T09:30:05Z\r\n# RadiusOfReceptiveField=106\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n# PSTHEnd=30\r\n# kind=orientation\r\n# window=steady\r\n# window_begin_ms="));
    EXPECT_TRUE(bytes.contains("\r\n# measure=rate\r\n# time_unit_ms=1\r\n# centre=ON\r\n# field_response=-351."));
    // Either form is accepted: the key with no value, or a number that begins with 0.
    EXPECT_TRUE(bytes.contains("\r\n# orientation_selectivity_index=\r\n") || bytes.contains("# orientation_selectivity_index=0"));
    EXPECT_TRUE(bytes.contains("\r\norientation_deg,average_spike_frequency,pattern_response\r\n0,"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // At an angle of 90 degrees the positions lie along y, so position -1 gives x = -1 * cos 90 =
    // 0 and y = -1 * sin 90 = -1, hence the row that starts "-1,0,-1,".
    const QByteArray position = tuningCsv(measured(&tuningVariable("position"), -1, 1, 3, false), QStringLiteral("M"), When);
    EXPECT_TRUE(position.contains("\r\nposition_px,x_px,y_px,average_spike_frequency\r\n-1,0,-1,")) << position.toStdString();

    // A mystery cell's steady window keeps its ends, its maximal delay, to itself.
    ModelParameters hidden = ModelDefaults;
    hidden.FieldHidden = true;
    const QByteArray mystery = tuningCsv(measured(&tuningVariable("size"), 0, 9, 2, false, std::nullopt, {}, hidden),
                                         QStringLiteral("M"), When);
    // The measure must follow directly on the window line, which leaves no room for the two ends
    // that an ordinary file writes between them.
    EXPECT_TRUE(mystery.contains("# window=steady\r\n# measure=rate\r\n")) << mystery.toStdString();
    EXPECT_FALSE(mystery.contains("window_begin_ms"));
    QString error;
    // The file was written under the name M, so its first line is changed to the name the reader
    // looks for. The line has no version after the name and is still accepted.
    const auto back = parseTuningCsv(QByteArray(mystery).replace("# M\r\n", "# Mirelto\r\n"), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->window.choice, WindowChoice::Steady);
}

// A file written before the laboratory had a window of its own reads as it was measured:
// over the PSTH page's window, summarised as an ON centre, positions at their x.
TEST(TuningCsv, FilesWithoutTheWindowReadAsBefore)
{
    // Uses parameters other than the defaults, so that the old layout is tested on a curve whose
    // parameters matter to the result.
    const TuningRun run = measured(&tuningVariable("position"), -40, 40, 5, false, std::nullopt, {}, offCentre());
    QByteArray old;
    // Splitting at the line feed leaves the carriage return on each piece, so adding the line feed
    // again restores the original line end. The empty piece after the last line end is dropped.
    for (const QByteArray& line : tuningCsv(run, QStringLiteral("Mirelto 2.6"), When).split('\n')) {
        // "# window" also covers the two lines with the window's ends. "# centre=" needs its
        // equals sign, or the summary line "# centre_width_px=" would be dropped as well.
        if (line.startsWith("# window") || line.startsWith("# measure") || line.startsWith("# time_unit")
            || line.startsWith("# centre=") || line.isEmpty())
            continue;
        QList<QByteArray> fields = line.split(',');
        // The header and rows of a position curve have four fields; the old layout has just the
        // position and the average. A row "-40,0,-40,r" becomes "-40,r", and the last field brings
        // its carriage return along.
        if (fields.size() == 4)
            old += fields[0] + ',' + fields[3] + '\n';
        else
            old += line + '\n';
    }
    QString error;
    const auto back = parseTuningCsv(old, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->window.choice, WindowChoice::Psth);
    EXPECT_EQ(back->centreSign, 0);
    EXPECT_FALSE(back->spikes);
    EXPECT_TRUE(back->pointColumns.empty());
    // The expected summary is computed from the run's own points with no window or centre sign
    // passed, since the old file says nothing of either.
    const auto plain = tuningSummary(tuningVariable("position"), run.result.xs, run.result.averages,
                                     run.result.params.SpontaneousActivity);
    ASSERT_EQ(back->summary.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(back->summary[i].value, plain[i].value) << plain[i].key;
}

// Each damage to a good file, and what the message names.
TEST(TuningCsv, DamagedFilesAreRefusedNamingTheProblem)
{
    const QByteArray good = tuningCsv(measured(&tuningVariable("position"), -50, 50, 3, false), QStringLiteral("Mirelto 2.6"), When);
    const QByteArray header = "position_px,x_px,y_px,average_spike_frequency\r\n";
    // Offset of the first data row, so that a case can keep everything up to the header and put
    // rows of its own after it.
    const qsizetype rowsAt = good.indexOf(header) + header.size();
    // As before the laboratory had a window: measured over the PSTH page's, in time-scale units.
    QByteArray noWindow;
    // Without these lines the reader falls back on PSTHBegin, PSTHEnd and TimeScale, which lets
    // the cases reach the checks on that window. With PSTHBegin at 0, a PSTHEnd of 0 leaves it
    // empty; with PSTHEnd at 30, a TimeScale of 1e308 would put its end at 3e309, above the
    // largest double of about 1.8e308.
    for (const QByteArray& line : good.split('\n'))
        if (!line.startsWith("# window") && !line.isEmpty())
            noWindow += line + '\n';
    // Takes the line as written, up to but not including the carriage return, so the cases can
    // replace it whatever its value is and keep the line end.
    const QByteArray timeScale = good.mid(good.indexOf("# TimeScale="), good.indexOf('\r', good.indexOf("# TimeScale=")) - good.indexOf("# TimeScale="));
    // A case whose replacement finds nothing leaves a good file, which is then read without error
    // and fails the test; a renamed key therefore cannot quietly turn a case off.
    struct Case {
        const char* name;
        // Built on a copy, as replace would otherwise change the good bytes for the cases after
        // it. Where a zero character is put in, the length is given, because a plain literal would
        // end at the zero.
        QByteArray bytes;
        // A fragment that the message must contain, chosen to tell this refusal from the others;
        // the rest of the wording is free to change.
        const char* says;
    } cases[] = {
        {"other first line", "x" + good, "Line 1"},
        {"no kind", QByteArray(good).replace("# kind=position\r\n", ""), "no \"# kind=\" line"},
        {"unknown kind", QByteArray(good).replace("kind=position", "kind=colour"), "\"colour\" is no kind"},
        {"kind twice", QByteArray(good).replace("# kind=position\r\n", "# kind=position\r\n# kind=size\r\n"), "given twice"},
        {"parameter missing", QByteArray(good).replace("# Parameter1=11\r\n", ""), "Parameter1 is missing"},
        {"parameter out of range", QByteArray(good).replace("# StimulusType=1", "# StimulusType=1.5"), "StimulusType"},
        {"summary missing", QByteArray(good).replace("# centre_width_px=", "# centre_width="), "no entry of a position curve"},
        {"unknown entry", QByteArray(good).replace("# kind=position\r\n", "# kind=position\r\n# colour=red\r\n"), "\"colour\""},
        {"wrong header", QByteArray(good).replace("position_px,", "radius,"), "the header should be"},
        {"errors without trials", QByteArray(good).replace("frequency\r\n", "frequency,standard_error\r\n"), "without the trials"},
        {"unknown window", QByteArray(good).replace("# window=steady", "# window=early"), "window \"early\""},
        {"window end not a number", QByteArray(good).replace("# window_end_ms=", "# window_end_ms=x"), "window_end_ms"},
        {"unknown measure", QByteArray(good).replace("# measure=rate", "# measure=spikes"), "measure \"spikes\""},
        {"unknown centre", QByteArray(good).replace("# centre=ON", "# centre=on"), "centre \"on\""},
        {"custom window without ends", QByteArray(good).replace("# window=steady", "# window=custom").replace("# window_end_ms=", "# old="),
         "\"old\""},
        {"time scale below 0", QByteArray(noWindow).replace(timeScale, "# TimeScale=-92233720368547758080.3"), "time scale must be a positive"},
        {"time scale 0", QByteArray(good).replace(timeScale, "# TimeScale=0"), "time scale must be a positive"},
        {"window begins before the PSTH", QByteArray(noWindow).replace("# PSTHBegin=0", "# PSTHBegin=-5"), "PSTH"},
        {"empty window", QByteArray(noWindow).replace("# PSTHEnd=30", "# PSTHEnd=0"), "empty"},
        {"window beyond doubles", QByteArray(noWindow).replace(timeScale, "# TimeScale=1e308"), "too large to be represented"},
        {"row with three fields", good.left(rowsAt) + "1,2,3\r\n", "3 fields where 4 belong"},
        {"row not a number", good.left(rowsAt) + "1,0,0,abc\r\n2,0,0,3\r\n", "is not a finite number"},
        {"row infinite", good.left(rowsAt) + "1,0,0,1e999\r\n2,0,0,3\r\n", "is not a finite number"},
        {"pixel not a number", good.left(rowsAt) + "1,x,0,1\r\n2,0,0,3\r\n", "is not a finite number"},
        {"descending", good.left(rowsAt) + "2,0,0,1\r\n1,0,0,1\r\n", "must ascend"},
        {"one row", good.left(rowsAt) + "2,0,0,1\r\n", "holds 1 points"},
        {"truncated", good.left(good.indexOf(header)), "no header line"},
        {"zero character", QByteArray(good).replace("kind", QByteArray("ki\0d", 4)), "zero character"},
        {"not UTF-8", QByteArray(good).replace("kind", "k\xff"), "not UTF-8"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(parseTuningCsv(c.bytes, &error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << c.name << ": " << error.toStdString();
    }
    // Needs a kind of its own: a position may be negative, but a spatial frequency may not. The
    // rows -1 and 2 ascend and have the three fields of the header, so the sign is all that is
    // wrong with them.
    const QByteArray sf = tuningCsv(measured(&tuningVariable("spatial-frequency"), 1, 4, 3, false), QStringLiteral("M"), When);
    const QByteArray sfHeader = "spatial_frequency_cpd,average_spike_frequency,pattern_response\r\n";
    QByteArray negative = sf.left(sf.indexOf(sfHeader) + sfHeader.size()) + "-1,3,1\r\n2,3,1\r\n";
    // Without the expected name the first line could be what is refused, and not the row.
    negative.replace("# M\r\n", "# Mirelto\r\n");
    QString error;
    EXPECT_FALSE(parseTuningCsv(negative, &error));
    EXPECT_TRUE(error.contains(QLatin1String("not above 0"))) << error.toStdString();
}

// As an editor or another system may have saved it: read as the same curve, or refused
// naming the encoding; a FIFO is never opened.
TEST(TuningCsv, ReadsEveryEncodingAndLineEnd)
{
    const QByteArray good = tuningCsv(measured(&tuningVariable("position"), -50, 50, 3, false), QStringLiteral("Mirelto 2.6"), When);
    QString error;
    const auto expected = parseTuningCsv(good, &error);
    ASSERT_TRUE(expected) << error.toStdString();
    // The variants are made from text with bare line feeds, while the expected curve was read from
    // carriage return and line feed pairs, so agreement also shows that the line end makes no
    // difference.
    for (const iotest::Encoded& e : iotest::encodings(QByteArray(good).replace("\r\n", "\n"))) {
        const auto run = parseTuningCsv(e.bytes, &error);
        ASSERT_TRUE(run) << e.name << ": " << error.toStdString();
        EXPECT_EQ(run->result.xs, expected->result.xs) << e.name;
        EXPECT_EQ(run->result.averages, expected->result.averages) << e.name;
    }
    // FF FE 00 00 is the little-endian UTF-32 mark, and its first two bytes alone are the UTF-16
    // one. The longer mark has to be recognised for the message to name UTF-32. The length 8 is
    // given because of the zeros.
    EXPECT_FALSE(parseTuningCsv(QByteArray("\xFF\xFE\0\0#\0\0\0", 8), &error));
    EXPECT_TRUE(error.contains(QLatin1String("UTF-32"))) << error.toStdString();

    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("curve.csv"));
    // Must succeed before going on: if the FIFO were not there, the load would fail for a missing
    // file and never meet the case.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(loadTuningCsv(fifo, &error)); // returns: a FIFO without a writer would wait
    EXPECT_TRUE(error.contains(QLatin1String("not a regular file"))) << error.toStdString();
}

TEST(TuningCsv, LoadNamesTheFile)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(loadTuningCsv(dir.filePath(QStringLiteral("missing.csv")), &error));
    EXPECT_TRUE(error.contains(QLatin1String("missing.csv"))) << error.toStdString();
    // A folder is refused as well; just the failure is checked here, not its wording.
    EXPECT_FALSE(loadTuningCsv(dir.path(), &error));
    const QString path = dir.filePath(QStringLiteral("bad.csv"));
    // A valid first line with nothing after it: the file opens and is decoded, so the refusal
    // comes from parsing. The message must then start with the quoted file name, without its
    // folder.
    ASSERT_TRUE(mirelto::testing::writeAll(path, "# Mirelto\r\n"));
    EXPECT_FALSE(loadTuningCsv(path, &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("\"bad.csv\": "))) << error.toStdString();
}

// Checks the writer's text alone, with the map's own responses as the expected values.
TEST(TuningCsv, MapRowsAreOffsetsAndResponses)
{
    auto m = std::make_unique<NeuronModel>();
    const FieldMap map = runFieldMap(*m, ModelDefaults, {4, 50});
    const QByteArray bytes = fieldMapCsv(map, QStringLiteral("Mirelto 2.6"), When);
    EXPECT_TRUE(bytes.contains("\r\n# spot_radius=4\r\n# spacing=50\r\n# correlation=0."));
    const QByteArray header = "x,y,response\r\n";
    ASSERT_TRUE(bytes.contains(header));
    const QList<QByteArray> lines = bytes.mid(bytes.indexOf(header) + header.size()).split('\n');
    ASSERT_EQ(lines.size(), qsizetype(map.pointCount() + 1)); // the last line end leaves an empty piece
    // The pieces keep their carriage return, since the split is at the line feed, so the expected
    // text ends in one.
    EXPECT_EQ(lines[0], "-100,100," + shortestReal(map.response[0]).toLatin1() + "\r");
    // Offsets from -100 to 100 in steps of 50 make five to a line of the grid, so the origin comes
    // after two full lines and two more points: 2 * 5 + 2 = 12.
    EXPECT_EQ(lines[12], "0,0," + shortestReal(map.response[12]).toLatin1() + "\r");
}

} // namespace
