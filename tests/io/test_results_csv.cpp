// Results as CSV and clipboard text: exact numbers, fixed layout, foreign text refused.
#include "io/results_csv.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>

using namespace mirelto;

namespace {

TEST(ResultsCsv, NumbersReadBackToTheSameDouble)
{
    // 30.000000000000004 needs all 17 digits, and the smallest and largest doubles test the ends
    // of the exponent range.
    const double values[] = {0.0, -0.0, 0.1, 1.0 / 3, 30.000000000000004, -12.5, 1e-300,
                             std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(), 1e21, 123456789.0};
    for (double v : values) {
        const QString text = shortestReal(v);
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(QLatin1Char(','))); // a full stop whatever the locale
        const auto back = parseCsvReal(text);
        ASSERT_TRUE(back);
        // Bytes are compared because == takes -0.0 for 0.0 and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&*back, &v, sizeof v), 0);
    }
    EXPECT_EQ(shortestReal(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(shortestReal(106), QStringLiteral("106"));
    // NaN and infinity become empty text, which parseCsvReal refuses, so neither can come back as
    // a number.
    EXPECT_EQ(shortestReal(std::nan("")), QString());
    EXPECT_EQ(shortestReal(HUGE_VAL), QString());
}

TEST(ResultsCsv, ForeignNumbersAreRefused)
{
    // 1e999 is refused and not read as infinity. The long row of nines is well within a double's
    // range, so it is refused for its length and not for its size.
    for (const char* text : {"", " ", "nan", "inf", "-inf", "1e999", "1,5", "0x10", "1.5.2", "12abc", "--1", "1e",
                             "99999999999999999999999999999999999999999999999999999999999999999999999"})
        EXPECT_FALSE(parseCsvReal(QString::fromLatin1(text))) << text;
    EXPECT_EQ(parseCsvReal(QStringLiteral(" +2.5e1 ")), 25.0);
}

ExperimentResult handMadeRun()
{
    // The averages belong to radii one apart from firstRadius on: 30.5 at 0, 45.25 at 1, 0.1 at 2.
    // The peak is in the middle and the last point is also the lowest, which puts the optimal
    // radius at 1 and the trough at 2.
    ExperimentResult r;
    r.params.DistanceToSoma = 18;
    r.params.PSTHBegin = 0;
    r.params.PSTHEnd = 30;
    r.firstRadius = 0;
    r.averages = {30.5, 45.25, 0.1};
    r.completed = true;
    return r;
}

TEST(ResultsCsv, ExperimentFileLayout)
{
    const QDateTime when(QDate(2026, 12, 16), QTime(9, 30, 5), Qt::UTC);
    const QByteArray csv = experimentCsv(handMadeRun(), QStringLiteral("Mirelto 2.6"), when);
    // The suppression index is the fall from peak to trough over the rise of the peak above the
    // spontaneous activity: (45.25 - 0.1) / (45.25 - 30) = 45.15 / 15.25 = 2.960655737704918.
    const QByteArray expected =
        "# Mirelto 2.6\r\n"
        "# 2026-12-16T09:30:05Z\r\n"
        "# RadiusOfReceptiveField=106\r\n"
        "# DistanceToSoma=18\r\n"
        "# ExponentialDecay=0.05\r\n"
        "# Parameter1=11\r\n"
        "# Parameter2=13\r\n"
        "# RadiusOfStimulus=36\r\n"
        "# StimulusXOffset=0\r\n"
        "# StimulusYOffset=30\r\n"
        "# StimulusType=1\r\n"
        "# StimulusRotationAngle=0\r\n"
        "# InvertedStimulus=0\r\n"
        "# SpontaneousActivity=30\r\n"
        "# TimeScale=0.3\r\n"
        "# PSTHBegin=0\r\n"
        "# PSTHEnd=30\r\n"
        "# optimal_radius=1\r\n"
        "# peak_average_spike_frequency=45.25\r\n"
        "# final_average_spike_frequency=0.1\r\n"
        "# trough_radius=2\r\n"
        "# trough_average_spike_frequency=0.1\r\n"
        "# suppression_index=2.960655737704918\r\n"
        "radius,average_spike_frequency\r\n"
        "0,30.5\r\n"
        "1,45.25\r\n"
        "2,0.1\r\n";
    EXPECT_EQ(csv.toStdString(), expected.toStdString());
}

TEST(ResultsCsv, UndefinedSummaryValuesAreEmpty)
{
    ExperimentResult r = handMadeRun();
    // With the peak at 10 there is no rise above 30 to divide by, so the index has no value; its
    // line stays, with nothing after the equals sign.
    r.averages = {10, 5}; // never above the spontaneous 30
    const QByteArray csv = experimentCsv(r, QStringLiteral("Mirelto 2.6"), QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(csv.contains("# suppression_index=\r\n"));
    r.averages.clear();
    const QByteArray empty = experimentCsv(r, QStringLiteral("Mirelto 2.6"), QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(empty.contains("# optimal_radius=\r\n"));
    EXPECT_TRUE(empty.endsWith("radius,average_spike_frequency\r\n"));
}

TEST(ResultsCsv, ClipboardUsesTheLocaleSeparatorAndNoComments)
{
    ExperimentResult r = handMadeRun();
    // The averages keep their order and move to radii 1, 2 and 3. Tabs part the columns, which
    // leaves the comma free as the decimal separator.
    r.firstRadius = 1; // a grating starts at radius 1
    EXPECT_EQ(experimentClipboardText(r, QChar(',')),
              QStringLiteral("radius\taverage_spike_frequency\r\n1\t30,5\r\n2\t45,25\r\n3\t0,1\r\n"));
}

TEST(ResultsCsv, PsthFileListsEveryPointWithItsTime)
{
    ModelParameters p;
    p.TimeScale = 0.1;
    // The time of a point is its index times TimeScale: 0, 0.1 and 0.2.
    const std::vector<double> series{30, 31.5, 29};
    const QByteArray csv = psthCsv(p, series, QStringLiteral("Mirelto 2.6"), QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(csv.contains("# TimeScale=0.1\r\n"));
    EXPECT_TRUE(csv.endsWith("time,spike_frequency\r\n0,30\r\n0.1,31.5\r\n0.2,29\r\n"));
}

} // namespace

namespace {

// Sweep tables are one table: every row has as many fields as the column line.
int fieldCount(const QByteArray& line) { return static_cast<int>(line.count(',')) + 1; }

TEST(ResultsCsv, SweepTablesHaveTheirColumnsOnEveryRow)
{
    ModelParameters base;
    base.DistanceToSoma = 12;
    const QStringList keys{QStringLiteral("ExponentialDecay"), QStringLiteral("Parameter1")};
    const std::vector<double> values{0.025, 7};
    const QByteArray header = sweepHeader(base, keys, QStringLiteral("Mirelto 2.6"), SweepSummaryColumns);
    // The fixed parameters are listed, the varied ones and the computed field radius not.
    EXPECT_TRUE(header.contains("# DistanceToSoma=12\r\n"));
    EXPECT_FALSE(header.contains("ExponentialDecay="));
    EXPECT_FALSE(header.contains("Parameter1="));
    EXPECT_FALSE(header.contains("RadiusOfReceptiveField="));
    // The header ends with a line end, so split leaves an empty last piece and the column line is
    // the one before it. For "a\r\nb\r\n" there are three pieces and two line feeds, and index 1
    // gives b; trimmed takes off its carriage return.
    const QByteArray columns = header.split('\n').at(header.count('\n') - 1).trimmed();
    EXPECT_TRUE(columns.startsWith("run,ExponentialDecay,Parameter1,optimal_radius,"));

    ExperimentResult r = handMadeRun();
    // The last average is also the lowest, so the pair 2,0.1 comes twice.
    EXPECT_EQ(sweepSummaryRow(12, values, r), "12,0.025,7,1,45.25,2,0.1,2,0.1,2.960655737704918\r\n");
    // Values that cannot be computed must leave an empty field; left out, they would shift the
    // columns after them.
    for (auto averages : {std::vector<double>{}, std::vector<double>{10, 5}}) {
        r.averages = averages;
        const QByteArray row = sweepSummaryRow(3, values, r);
        EXPECT_EQ(fieldCount(row), fieldCount(columns)) << row.constData();
    }

    r = handMadeRun();
    r.firstRadius = 1;
    EXPECT_EQ(sweepExperimentRows(2, values, r), "2,0.025,7,1,30.5\r\n2,0.025,7,2,45.25\r\n2,0.025,7,3,0.1\r\n");
    ModelParameters p;
    p.TimeScale = 0.5;
    // With nothing varied, a row is just run, time and frequency; the second point lies at 1 times
    // 0.5.
    EXPECT_EQ(sweepPsthRows(1, {}, p, {30, 31}), "1,0,30\r\n1,0.5,31\r\n");
}

} // namespace
