// The size-tuning summary on hand-made curves.
#include "core/experiment/size_tuning.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace mirelto;

namespace {

struct Case {
    std::string name;
    std::vector<double> averages;
    int firstRadius;
    double spontaneous;
    double optimal, peak, final, troughRadius, trough;
    std::optional<double> index;
};

class SizeTuningTable : public ::testing::TestWithParam<Case> {};

TEST_P(SizeTuningTable, Summary)
{
    const Case& c = GetParam();
    const auto s = summarizeSizeTuning(c.averages, c.firstRadius, c.spontaneous);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->optimalRadius, c.optimal);
    EXPECT_EQ(s->peak, c.peak);
    EXPECT_EQ(s->final, c.final);
    EXPECT_EQ(s->finalRadius, c.firstRadius + double(c.averages.size() - 1));
    EXPECT_EQ(s->troughRadius, c.troughRadius);
    EXPECT_EQ(s->trough, c.trough);
    ASSERT_EQ(s->suppressionIndex.has_value(), c.index.has_value());
    if (c.index) {
        EXPECT_DOUBLE_EQ(*s->suppressionIndex, *c.index);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, SizeTuningTable,
    ::testing::Values(
        // Flat at the spontaneous rate: every radius ties, the smallest wins; no peak above S.
        Case{"flat", {30, 30, 30, 30}, 0, 30, 0, 30, 30, 0, 30, std::nullopt},
        // Rising to the end: no suppression.
        Case{"rising", {30, 40, 50, 60}, 0, 30, 3, 60, 60, 0, 30, 0.0},
        // ON centre: rises, then the surround pulls it down below where it started.
        Case{"on_centre", {30, 50, 70, 60, 40, 20}, 0, 30, 2, 70, 20, 5, 20, 1.25},
        // OFF centre (a grating, measured from radius 1): falls below S, then recovers.
        Case{"off_centre", {25, 10, 5, 15, 28}, 1, 30, 5, 28, 28, 3, 5, std::nullopt},
        // Ties: the smallest radius of the peak and of the trough.
        Case{"ties", {10, 80, 80, 10, 50}, 0, 0, 1, 80, 50, 0, 10, 0.375},
        Case{"one_point", {42}, 0, 30, 0, 42, 42, 0, 42, 0.0},
        // A peak at the largest double: the index would overflow and stays undefined.
        Case{"overflowing_index",
             {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()},
             0, -std::numeric_limits<double>::max(), 0, std::numeric_limits<double>::max(),
             -std::numeric_limits<double>::max(), 1, -std::numeric_limits<double>::max(), std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(SizeTuning, EmptyCurveHasNoSummary) { EXPECT_FALSE(summarizeSizeTuning({}, 0, 30)); }

} // namespace
