// Recorded spike trains as CSV.
#include "io/results_csv.h"
#include "io/spikes_csv.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace mirelto {
namespace {

// Pins the exact text recorded spikes become, as a whole file from spikesCsv and as bare rows from
// sweepSpikeRows, which puts run number and varied values before trial and time.
TEST(SpikesCsv, CommentLinesThenOneRowPerSpikeInTrialOrder)
{
    ModelParameters p;
    RecordingSettings r;
    // Far above 2^53, so a seed that passed through a double would come out as
    // 9223372036854775808.
    r.seed = 9223372036854775807ULL;
    r.trials = 3;
    r.spikes = {0.1, 2.5};
    // The second trial is silent and gets no row, so the trial column goes from 1 to 3.
    const std::vector<std::vector<double>> trials = {{0.5, 1.0 / 3}, {}, {1e-7, 123456.75}};
    const QDateTime when(QDate(2026, 12, 16), QTime(10, 0), QTimeZone(3600));
    const QByteArray csv = spikesCsv(p, r, trials, QStringLiteral("Mirelto 2.6"), when);
    const QList<QByteArray> lines = csv.split('\n');
    EXPECT_EQ(lines[0], "# Mirelto 2.6\r");
    EXPECT_EQ(lines[1], "# 2026-12-16T10:00:00+01:00\r");
    EXPECT_TRUE(csv.contains(parameterCommentLines(p)));
    EXPECT_TRUE(csv.contains("# Seed=9223372036854775807\r\n# Trials=3\r\n# TimeUnitMs=0.1\r\n# RefractoryMs=2.5\r\n"));
    EXPECT_TRUE(csv.endsWith("trial,time_ms\r\n1,0.5\r\n1,0.3333333333333333\r\n3,1e-07\r\n3,123456.75\r\n"))
        << csv.right(120).toStdString();
}

TEST(SpikesCsv, SweepRowsCarryRunAndVariedValues)
{
    EXPECT_EQ(sweepSpikeRows(4, {0.05, 18}, {{2}, {3.5, 7}}), "4,0.05,18,1,2\r\n4,0.05,18,2,3.5\r\n4,0.05,18,2,7\r\n");
    // A trial without spikes adds nothing, not even a line end.
    EXPECT_EQ(sweepSpikeRows(1, {}, {{}}), "");
}

} // namespace
} // namespace mirelto
