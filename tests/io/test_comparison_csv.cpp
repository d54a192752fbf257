// Kept results: the store's rules and the long-form CSV that carries them across a restart.
#include "ui/kept_results_store.h"
#include "core/experiment/kept_results.h"
#include "core/tuning/tuning_registry.h"
#include "io/results_csv.h"
#include "io_test_support.h"

#include <gtest/gtest.h>

#include <tuple>
#include <cstring>
#include <limits>

#include <sys/stat.h>

using namespace mirelto;
using mirelto::testing::sameBits;

namespace {

// A fixed UTC time makes the date line of the CSV predictable: 2026-12-16T09:30:05Z.
const QDateTime When(QDate(2026, 12, 16), QTime(9, 30, 5), Qt::UTC);

// The x values rise by 1 from firstRadius, one for each y: two values from 0.5 give x = 0.5 and
// 1.5. Nothing is checked here, so the tests can also build results that a store must refuse.
KeptResult sizeTuning(const QString& label, double decay, std::vector<double> y, double firstRadius = 0)
{
    KeptResult r;
    r.label = label.toStdString();
    r.params.ExponentialDecay = decay;
    for (std::size_t i = 0; i < y.size(); ++i)
        r.x.push_back(firstRadius + static_cast<double>(i));
    // Moved only after the loop, which still needs y.size().
    r.y = std::move(y);
    return r;
}

KeptResult psth(const QString& label, double timeScale, std::size_t n)
{
    KeptResult r;
    r.label = label.toStdString();
    r.params.TimeScale = timeScale;
    r.signalOnDuration = 0.1 * timeScale * static_cast<double>(n);
    for (std::size_t j = 0; j < n; ++j) {
        r.x.push_back(static_cast<double>(j) * timeScale);
        // Thirds have no exact decimal form, and the tiny last term alters only the lowest bits at
        // larger j, so a writer that drops digits is caught. The first value stays exactly 30.
        r.y.push_back(30 + 1.0 / 3 * static_cast<double>(j % 17) - 1e-17 * static_cast<double>(j));
    }
    return r;
}

// The pointers aim into the caller's vector, which must outlive them and must not grow while they
// are in use.
std::vector<const KeptResult*> pointers(const std::vector<KeptResult>& rs)
{
    std::vector<const KeptResult*> out;
    for (const auto& r : rs)
        out.push_back(&r);
    return out;
}

TEST(KeptResults, AutomaticLabelsLimitAndRenaming)
{
    KeptResults store(ResultKind::sizeTuning());
    // keep() returns the reason for a refusal, so an empty string means the result was stored. An
    // empty label asks the store to number the result itself.
    for (int i = 0; i < MaxKeptResults; ++i)
        ASSERT_EQ(store.keep(sizeTuning({}, 0.05, {30, 40, 35})), QString());
    EXPECT_EQ(labelOf(store.at(0)), QStringLiteral("Run 1"));
    EXPECT_EQ(labelOf(store.at(31)), QStringLiteral("Run 32"));
    // The 33rd is refused with a message and changes nothing.
    EXPECT_EQ(store.keep(sizeTuning({}, 0.05, {30})),
              QStringLiteral("At most 32 results are kept for comparison; remove some to keep another."));
    EXPECT_EQ(store.size(), MaxKeptResults);

    // "Run 2" belongs to the result at index 1, so the rename is refused and index 0 keeps its
    // label.
    EXPECT_FALSE(store.rename(0, QStringLiteral("Run 2")).isEmpty()); // taken
    EXPECT_FALSE(store.rename(0, QStringLiteral(" \t ")).isEmpty());  // empty once cleaned
    EXPECT_EQ(labelOf(store.at(0)), QStringLiteral("Run 1"));
    // The line feed becomes a space and the trailing blank goes, which keeps a label on one line.
    EXPECT_EQ(store.rename(0, QStringLiteral("decay\n0.05 ")), QString());
    EXPECT_EQ(labelOf(store.at(0)), QStringLiteral("decay 0.05"));

    // Indices refer to the list as it stood before the call. The repeated 0 counts once and 99 is
    // ignored, so 32 results become 30, and the former index 1, "Run 2", moves to the front.
    store.remove({31, 0, 0, 99});
    EXPECT_EQ(store.size(), 30);
    EXPECT_EQ(labelOf(store.at(0)), QStringLiteral("Run 2"));
    // Numbering goes on; a label someone took is skipped.
    ASSERT_EQ(store.rename(0, QStringLiteral("Run 33")), QString());
    // "Run 32" was removed above, yet its number is not given out again; 33 is taken by the
    // rename, which leaves 34.
    ASSERT_EQ(store.keep(sizeTuning({}, 0.05, {1})), QString());
    EXPECT_EQ(labelOf(store.results().back()), QStringLiteral("Run 34"));
}

// Each refusal says why, in the words the store has always used.
TEST(KeptResults, RefusesWhatCannotBePlotted)
{
    const double inf = std::numeric_limits<double>::infinity();
    const char* const notPlottable = "The result holds a value that is not a number or too large to plot (beyond 1e12).";
    const char* const beyond = "The result's radii go beyond 1023, the largest radius of an experiment.";
    KeptResult gap = sizeTuning({}, 0.05, {1, 2, 3});
    // The radii become 0, 1, 5: still whole and ascending, so only the rule about consecutive
    // values is broken.
    gap.x[2] = 5;
    KeptResult badError = sizeTuning({}, 0.05, {1, 2});
    // There is one error for each point, so the negative sign is all that is wrong.
    badError.standardErrors = {0.5, -1};
    // Two points from 1023 have radii 1023 and 1024, of which just the second is over the limit.
    // The radius 1e11 does not fit a 32-bit int, so the range has to be judged on the double.
    struct Case {
        const char* what;
        KeptResult r;
        const char* says;
    } cases[] = {
        {"no points", sizeTuning({}, 0.05, {}), "The result has no measured points."},
        {"NaN", sizeTuning({}, 0.05, {1, std::nan(""), 2}), notPlottable},
        {"infinity", sizeTuning({}, 0.05, {inf}), notPlottable},
        {"beyond the plot's range", sizeTuning({}, 0.05, {2e12}), notPlottable},
        {"radii not whole", sizeTuning({}, 0.05, {1, 2}, 0.5), "The result's radii are not consecutive whole numbers."},
        {"a gap in the radii", gap, "The result's radii are not consecutive whole numbers."},
        {"radii beyond the experiment's series", sizeTuning({}, 0.05, {1, 2}, 1023), beyond},
        {"radius beyond any counter", sizeTuning({}, 0.05, {1}, 1e11), beyond},
        {"a negative standard error", badError, "The result holds a standard error that is negative or too large to plot."},
    };
    for (auto& c : cases) {
        // A new store for each case, so that empty() speaks of this refusal alone.
        KeptResults store(ResultKind::sizeTuning());
        EXPECT_EQ(store.keep(c.r).toStdString(), c.says) << c.what;
        EXPECT_TRUE(store.empty()) << c.what;
    }
    KeptResults last(ResultKind::sizeTuning());
    EXPECT_EQ(last.keep(sizeTuning({}, 0.05, {1}, 1023)), QString()); // the series' last radius

    // A kind whose x must be above 0 names its x values in the refusal.
    KeptResults frequencies(ResultKind::of(tuningVariable("spatial-frequency")));
    // The x values are 0 and 1, and the 0 is what is refused. Starting at 0.5 is accepted below,
    // so the rule of whole, consecutive values holds for radii and not for this kind.
    EXPECT_EQ(frequencies.keep(sizeTuning({}, 0.05, {1, 2})).toStdString(),
              "The result's spatial frequencies are not all above 0.");
    EXPECT_EQ(frequencies.keep(sizeTuning({}, 0.05, {1, 2}, 0.5)), QString());
}

TEST(KeptResults, ParameterDifferencesNameKeyAndBothValues)
{
    ModelParameters a, b;
    EXPECT_EQ(parameterDifferences(a, b, ResultKind::psth()), QString());
    b.ExponentialDecay = 0.1;
    b.InvertedStimulus = 1;
    EXPECT_EQ(parameterDifferences(a, b, ResultKind::psth()),
              QStringLiteral("ExponentialDecay 0.05 \u2192 0.1, InvertedStimulus 0 \u2192 1"));
    // An experiment places and sizes the stimulus itself: where it started says nothing.
    b.RadiusOfStimulus = 106;
    b.StimulusYOffset = 0;
    EXPECT_EQ(parameterDifferences(a, b, ResultKind::sizeTuning()),
              QStringLiteral("ExponentialDecay 0.05 \u2192 0.1, InvertedStimulus 0 \u2192 1"));
    // The differences come in a fixed order of the parameters, not in the order they were set:
    // InvertedStimulus was changed before the radius and the offset but is listed last. The value
    // of the first argument stands left of the arrow.
    EXPECT_EQ(parameterDifferences(a, b, ResultKind::psth()),
              QStringLiteral("ExponentialDecay 0.05 \u2192 0.1, RadiusOfStimulus 36 \u2192 106, StimulusYOffset 30 \u2192 0, "
                             "InvertedStimulus 0 \u2192 1"));
}

TEST(ComparisonCsv, SizeTuningRoundTripKeepsEveryBit)
{
    // The values include fractions without an exact decimal form and a very small number. The
    // labels hold a comma, quotes and a leading '#', each of which means something in the file
    // format and must survive it.
    std::vector<KeptResult> rs{sizeTuning(QStringLiteral("Run 1"), 0.05, {30.1, 1.0 / 3, 52.25, 40}),
                               sizeTuning(QStringLiteral("decay, \"high\""), 0.1, {31, 2.0 / 3, 1e-300}, 1),
                               sizeTuning(QStringLiteral("#1 OFF"), 0.05, {29.5})};
    // Changes a parameter on two of the results beyond the decay, so that parameters mixed up
    // between labels show in the comparison at the end.
    rs[2].params.InvertedStimulus = 1;
    rs[1].params.PSTHEnd = 17;
    const QByteArray csv = comparisonCsv(ResultKind::sizeTuning(), pointers(rs), QStringLiteral("Mirelto 2.6"), When);
    EXPECT_TRUE(csv.startsWith("# Mirelto 2.6\r\n# 2026-12-16T09:30:05Z\r\n# [Run 1] RadiusOfReceptiveField=106\r\n"));
    // The peak is derived from the rows: 52.25 is the largest of 30.1, 1/3, 52.25 and 40, and it
    // stands at radius 2.
    EXPECT_TRUE(csv.contains("# [Run 1] optimal_radius=2\r\n# [Run 1] peak_average_spike_frequency=52.25\r\n"));
    EXPECT_TRUE(csv.contains("# [Run 1] points=4\r\n# [decay"));
    EXPECT_TRUE(csv.contains("# [#1 OFF] points=1\r\nlabel,radius,average_spike_frequency\r\nRun 1,0,30.1\r\n"));
    // A quote inside a field is doubled and the field is quoted, so the comma in the label does
    // not start a new column.
    EXPECT_TRUE(csv.contains("\r\n\"decay, \"\"high\"\"\",1,31\r\n"));
    // This label has neither comma nor quote but is quoted all the same; bare, its row would begin
    // with '#' like the comment lines.
    EXPECT_TRUE(csv.contains("\r\n\"#1 OFF\",0,29.5\r\n"));

    QString error;
    const auto back = parseComparisonCsv(csv, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->kind, ResultKind::sizeTuning());
    ASSERT_EQ(back->results.size(), rs.size());
    for (std::size_t i = 0; i < rs.size(); ++i) {
        EXPECT_EQ(back->results[i].label, rs[i].label);
        EXPECT_TRUE(sameBits(back->results[i].x, rs[i].x));
        EXPECT_TRUE(sameBits(back->results[i].y, rs[i].y));
        // The PSTH kind is passed on purpose although these are size tunings: for size tuning the
        // comparison leaves out the stimulus radius and offset, and losing them in the file would
        // go unnoticed.
        EXPECT_EQ(parameterDifferences(back->results[i].params, rs[i].params, ResultKind::psth()), QString());
    }
}

TEST(ComparisonCsv, PsthRoundTripKeepsEveryBit)
{
    // 1024 points is the most a result in a file may have, so this covers the limit itself, next
    // to a short result of another time scale.
    std::vector<KeptResult> rs{psth(QStringLiteral("PSTH 1"), 0.3, 1024), psth(QStringLiteral("PSTH 2"), 0.7, 5)};
    const QByteArray csv = comparisonCsv(ResultKind::psth(), pointers(rs), QStringLiteral("Mirelto 2.6"), When);
    EXPECT_TRUE(csv.contains("\r\nlabel,time,spike_frequency\r\nPSTH 1,0,30\r\nPSTH 1,0.3,"));
    QString error;
    const auto back = parseComparisonCsv(csv, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->kind, ResultKind::psth());
    ASSERT_EQ(back->results.size(), 2u);
    for (std::size_t i = 0; i < rs.size(); ++i) {
        EXPECT_TRUE(sameBits(back->results[i].x, rs[i].x));
        EXPECT_TRUE(sameBits(back->results[i].y, rs[i].y));
        // The rows hold only label, time and frequency, so this duration has to travel in the
        // comment lines, and it must come back exactly.
        EXPECT_EQ(back->results[i].signalOnDuration, rs[i].signalOnDuration);
    }
    // Spreadsheets save with bare line feeds and a byte-order mark; that still reads.
    QByteArray lf = "\xEF\xBB\xBF" + csv;
    lf.replace("\r\n", "\n");
    EXPECT_TRUE(parseComparisonCsv(lf, &error)) << error.toStdString();
}

// A response keeps its stimulus and when it came on; a file whose stimulus cannot be read,
// or that leaves out what a response needs, is refused naming it.
TEST(ComparisonCsv, ResponseRoundTripKeepsItsStimulus)
{
    KeptResult r;
    r.label = "Response 1";
    r.x = {0, 0.5, 1, 1.5};
    // A response may fall below zero, unlike a standard error, so -12.25 must pass the store's and
    // the reader's rules.
    r.y = {30, 1.0 / 3, -12.25, 1e-300};
    r.signalOnDuration = 1000;
    r.signalOnset = 0.5;
    r.stimulus = "grating:sf=1.5:tf=4:motion=drift:duration_ms=1000";
    const std::vector<KeptResult> rs{r};
    const QByteArray csv = comparisonCsv(ResultKind::response(), pointers(rs), QStringLiteral("Mirelto 2.6"), When);
    EXPECT_TRUE(csv.contains("# [Response 1] onset_ms=0.5\r\n# [Response 1] stimulus=grating:sf=1.5:tf=4:motion=drift"));
    EXPECT_TRUE(csv.contains("\r\nlabel,time_ms,rate\r\nResponse 1,0,30\r\n"));
    QString error;
    const auto back = parseComparisonCsv(csv, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->kind, ResultKind::response());
    ASSERT_EQ(back->results.size(), 1u);
    EXPECT_TRUE(sameBits(back->results[0].x, r.x));
    EXPECT_TRUE(sameBits(back->results[0].y, r.y));
    EXPECT_EQ(back->results[0].stimulus, r.stimulus);
    EXPECT_EQ(back->results[0].signalOnset, 0.5);
    EXPECT_EQ(back->results[0].signalOnDuration, 1000);

    // Each entry is a text in the file, its replacement and a part of the message expected. In the
    // last one the times become 0, 0.5, 0.25, 1.5, so the third is smaller than the one before it.
    for (const auto& [from, to, says] :
         {std::tuple{"stimulus=grating:sf=1.5", "stimulus=grating:sf=x", "stimulus \"grating:sf=x"},
          {"stimulus=grating:sf=1.5", "stimulus=blob:sf=1.5", "Unknown stimulus form \"blob\""},
          {"# [Response 1] onset_ms=0.5\r\n", "", "its onset_ms is missing"},
          {"onset_ms=0.5", "onset_ms=-1", "onset_ms \"-1\" is not a valid value"},
          {"Response 1,1,", "Response 1,0.25,", "not in ascending order"}}) {
        QString why;
        // The edit is made on a copy, so each case starts from the file that was read successfully
        // above.
        EXPECT_FALSE(parseComparisonCsv(QByteArray(csv).replace(from, to), &why)) << from;
        EXPECT_TRUE(why.contains(QLatin1String(says))) << why.toStdString();
    }
}

TEST(ComparisonCsv, ReadsEveryEncodingAndLineEndAndNeverWaitsOnAFifo)
{
    std::vector<KeptResult> rs{sizeTuning(QStringLiteral("Run 1"), 0.05, {30.1, 1.0 / 3}),
                               sizeTuning(QStringLiteral("decay, \"high\""), 0.1, {31, 2.0 / 3})};
    const QByteArray csv = comparisonCsv(ResultKind::sizeTuning(), pointers(rs), QStringLiteral("Mirelto 2.6"), When);
    QString error;
    // encodings() expects bare line feeds and builds the other line ends from them; given CR LF it
    // would produce CR CR LF.
    for (const iotest::Encoded& e : iotest::encodings(QByteArray(csv).replace("\r\n", "\n"))) {
        const auto back = parseComparisonCsv(e.bytes, &error);
        ASSERT_TRUE(back) << e.name << ": " << error.toStdString();
        ASSERT_EQ(back->results.size(), rs.size()) << e.name;
        // The second result is the one checked because its quoted label with a comma is the harder
        // one to read in every encoding.
        EXPECT_EQ(back->results[1].label, rs[1].label) << e.name;
        EXPECT_TRUE(sameBits(back->results[1].y, rs[1].y)) << e.name;
    }
    // The length is given because the data starts with zero bytes, at which a plain C string would
    // end. The first four bytes are the UTF-32 big-endian byte-order mark.
    EXPECT_FALSE(parseComparisonCsv(QByteArray("\x00\x00\xFE\xFF\0\0\0#", 8), &error));
    EXPECT_TRUE(error.contains(QLatin1String("UTF-32"))) << error.toStdString();

    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("kept.csv"));
    // Nothing ever opens this pipe for writing, so a plain blocking open for reading would hang
    // the test. The load has to see that it is no regular file and refuse it without waiting.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(loadComparisonCsv(fifo, &error));
    EXPECT_TRUE(error.contains(fifo) && error.contains(QLatin1String("not a regular file"))) << error.toStdString();
}

TEST(ComparisonCsv, ClipboardTextIsTabSeparatedWithTheLocaleSeparator)
{
    std::vector<KeptResult> rs{sizeTuning(QStringLiteral("a\"b"), 0.05, {30.5, 2})};
    // With tabs between the columns the decimal comma in "30,5" needs no quotes, while the quote
    // in the label is still doubled. The text has the header and rows but no parameter lines.
    EXPECT_EQ(comparisonClipboardText(ResultKind::sizeTuning(), pointers(rs), QLatin1Char(',')),
              QStringLiteral("label\tradius\taverage_spike_frequency\r\n\"a\"\"b\"\t0\t30,5\r\n\"a\"\"b\"\t1\t2\r\n"));
}

TEST(ComparisonCsv, HostileFilesAreRefusedWithAMessage)
{
    std::vector<KeptResult> two{sizeTuning(QStringLiteral("A"), 0.05, {30, 40, 35}),
                                sizeTuning(QStringLiteral("B"), 0.1, {31, 41})};
    const QByteArray good = comparisonCsv(ResultKind::sizeTuning(), pointers(two), QStringLiteral("Mirelto 2.6"), When);
    // The unedited file must parse, so that each refusal below is due to its edit. It also shows
    // that a null error pointer is accepted.
    ASSERT_TRUE(parseComparisonCsv(good, nullptr));
    // Works on a copy of the good file. If the searched text were not there, the file would stay
    // valid and its case would fail, so an outdated edit does not pass unnoticed.
    auto replaced = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };

    std::vector<KeptResult> many;
    // The "<=" is meant: it makes 33 results, one more than may be kept.
    for (int i = 0; i <= MaxKeptResults; ++i)
        many.push_back(sizeTuning(QStringLiteral("R%1").arg(i), 0.05, {30}));
    QByteArray huge = good;
    // The padding alone is as large as the limit, so together with the valid contents the file is
    // sure to exceed it.
    huge.append(QByteArray(MaxComparisonFileSize, '#'));
    // A label that reads like a placeholder stays itself inside the message.
    std::vector<KeptResult> percent{sizeTuning(QStringLiteral("A%3"), 0.05, {30, 40})};
    QByteArray percentNoRows = comparisonCsv(ResultKind::sizeTuning(), pointers(percent), QStringLiteral("M"), When);
    // Keeps the parameter lines and puts back only the column header, so the label is announced
    // but has no rows.
    percentNoRows = percentNoRows.left(percentNoRows.indexOf("label,")) + "label,radius,average_spike_frequency\r\n";
    QByteArray manyRows = good;
    // B already has radii 0 and 1, so these 1097 rows bring it to 1099, above 1024. Radius 2 is
    // skipped too, yet the message expected is the one about the number of points.
    for (int i = 3; i < 1100; ++i)
        manyRows += "B," + QByteArray::number(i) + ",1\r\n";

    // Cutting 3 bytes turns the last row "B,1,41" into "B,1,4", still a readable row with a wrong
    // value, so the cut must be noticed by other means. Cutting at a line end leaves B with one
    // row where its points line says two. "A,3,20" after B's rows counts as a second A, so the
    // rows of a label must stand together. 1e999 overflows a double, whereas 1e300 is finite and
    // fails only the plot's limit.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message; // a part of the message
    } cases[] = {
        {"empty", "", "no header"},
        {"wrong header", replaced("radius,average", "time,average"), "header"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "UTF-8"},
        {"no comment lines", good.mid(good.indexOf("label,")), "no parameter lines"},
        {"missing column", replaced("A,1,40\r\n", "A,1\r\n"), "2 columns"},
        {"extra column", replaced("A,1,40\r\n", "A,1,40,7\r\n"), "more than 3 columns"},
        {"not a number", replaced("A,1,40\r\n", "A,1,forty\r\n"), "not a finite number"},
        {"NaN", replaced("A,1,40\r\n", "A,1,nan\r\n"), "not a finite number"},
        {"infinity", replaced("A,1,40\r\n", "A,1,1e999\r\n"), "not a finite number"},
        {"unterminated quote", replaced("B,0,31\r\n", "\"B,0,31\r\n"), "never closed"},
        {"quote inside a field", replaced("B,0,31\r\n", "B\"x,0,31\r\n"), "quote"},
        {"label twice", good + "A,3,20\r\n", "appears twice"},
        {"label not announced", good + "C,0,20\r\n", "no parameter lines"},
        {"parameter missing", replaced("# [B] TimeScale=0.3\r\n", ""), "TimeScale is missing"},
        {"parameter not whole", replaced("# [B] StimulusType=1\r\n", "# [B] StimulusType=1.5\r\n"), "StimulusType"},
        {"parameter twice", replaced("# [B] TimeScale=0.3\r\n", "# [B] TimeScale=0.3\r\n# [B] TimeScale=0.4\r\n"), "twice"},
        {"unknown entry", replaced("# [B] TimeScale=0.3\r\n", "# [B] TimeScale=0.3\r\n# [B] Colour=1\r\n"), "no entry"},
        {"radii with a gap", replaced("A,2,35\r\n", "A,3,35\r\n"), "consecutive"},
        {"radii beyond the experiment", replaced("B,0,31\r\nB,1,41", "B,100000000000,31\r\nB,100000000001,41"),
         "beyond 1023"},
        {"value too large to plot", replaced("A,1,40\r\n", "A,1,1e300\r\n"), "too large"},
        {"truncated in a row", good.left(good.size() - 3), "truncated"},
        {"truncated at a line end", good.left(good.lastIndexOf("B,1,41")), "truncated"},
        {"truncated before the rows", good.left(good.indexOf("label,")) + "label,radius,average_spike_frequency\r\n",
         "no rows"},
        {"more than 32 results", comparisonCsv(ResultKind::sizeTuning(), pointers(many), QStringLiteral("M"), When),
         "more than 32 results"},
        {"more rows than a result has", manyRows, "more than 1024 points"},
        {"huge file", huge, "larger than"},
        {"label like a placeholder", percentNoRows, "\"A%3\" (from line 3): there are no rows"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parseComparisonCsv(c.bytes, &error)) << c.what;
        // Only a part of the message is compared, which still proves that the file was refused for
        // the intended reason and not for some other one.
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << c.what << ": " << error.toStdString();
    }
}

TEST(ComparisonCsv, LoadingNamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.csv"));
    QString error;
    // The file does not exist yet, and the message must still say which one was asked for.
    EXPECT_FALSE(loadComparisonCsv(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kept.csv"))) << error.toStdString();
    ASSERT_TRUE(iotest::writeAll(path, "radius,value\r\n1,2\r\n"));
    EXPECT_FALSE(loadComparisonCsv(path, &error));
    // The contents are at fault this time, not the opening, and the message must begin with the
    // path in the platform's own separators.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot load \"") + QDir::toNativeSeparators(path))) << error.toStdString();
}

} // namespace
