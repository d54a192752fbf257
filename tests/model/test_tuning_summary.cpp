// The summaries of the tuning curves and the map's correlation, on small curves whose
// answers can be worked out by hand.
#include "core/experiment/tuning_summary.h"

#include <gtest/gtest.h>
#include <cmath>

namespace mirelto {
namespace {

TEST(TuningSummary, SpatialFrequencyBandPass)
{
    // Peak 10 at 4 cpd; half is 5. Below: between 1 (R 2) and 2 (R 6), 3/4 of the way in
    // log frequency; above: between 4 (R 10) and 8 (R 4), 1/6 of the way back.
    const std::vector<double> f = {1, 2, 4, 8, 16};
    for (double spontaneous : {0.0, 30.0}) {
        std::vector<double> a = {2, 6, 10, 4, 1};
        for (double& v : a)
            v += spontaneous;
        const auto s = summarizeSpatialFrequency(f, a, spontaneous);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->preferredFrequency, 4);
        EXPECT_EQ(s->peakResponse, 10);
        ASSERT_TRUE(s->l50 && s->h50 && s->bandwidthOctaves && s->lowFrequencyAttenuation);
        EXPECT_NEAR(*s->l50, std::exp2(0.75), 1e-12);
        EXPECT_NEAR(*s->h50, std::exp2(3 - 1.0 / 6), 1e-12);
        EXPECT_NEAR(*s->bandwidthOctaves, 3 - 1.0 / 6 - 0.75, 1e-12);
        EXPECT_NEAR(*s->lowFrequencyAttenuation, 0.8, 1e-12);
    }
}

TEST(TuningSummary, SpatialFrequencyUndefinedParts)
{
    // Low-pass: no half-peak fall below the preferred (first) frequency nor above inside the sweep.
    const auto low = summarizeSpatialFrequency({1, 2, 4}, {10, 8, 6}, 0);
    ASSERT_TRUE(low);
    EXPECT_FALSE(low->l50);
    EXPECT_FALSE(low->h50);
    EXPECT_FALSE(low->bandwidthOctaves);
    EXPECT_EQ(low->lowFrequencyAttenuation, 0.0);
    // Nothing above the spontaneous rate: no half of a peak, no attenuation.
    const auto silent = summarizeSpatialFrequency({1, 2, 4}, {20, 25, 10}, 30);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->preferredFrequency, 2);
    EXPECT_EQ(silent->peakResponse, -5);
    EXPECT_FALSE(silent->l50 || silent->h50 || silent->lowFrequencyAttenuation);
    EXPECT_FALSE(summarizeSpatialFrequency({}, {}, 0));
    EXPECT_FALSE(summarizeSpatialFrequency({1, 2}, {1}, 0));
}

TEST(TuningSummary, PositionMexicanHat)
{
    const std::vector<double> x = {-20, -10, 0, 10, 20};
    const auto s = summarizePosition(x, {-2 + 5, 1 + 5, 5 + 5, 1 + 5, -3 + 5}, 5);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->peakPosition, 0);
    ASSERT_TRUE(s->centreWidth);
    EXPECT_NEAR(*s->centreWidth, 12.5 - (-20 + 20.0 / 3), 1e-12);
    EXPECT_EQ(s->surroundMinimumResponse, -3);
    EXPECT_EQ(s->surroundMinimumPosition, 20);
    // A crossing missing on one side leaves the width undefined; an exact zero is the crossing.
    EXPECT_FALSE(summarizePosition(x, {1, 2, 5, 1, 0.5}, 0)->centreWidth);
    EXPECT_EQ(summarizePosition(x, {0, 2, 5, 0, -1}, 0)->centreWidth, 30.0);
}

TEST(TuningSummary, OrientationSelectivity)
{
    const std::vector<double> deg = {0, 45, 90, 135};
    const auto flat = summarizeOrientation(deg, {12, 12, 12, 12}, 2);
    ASSERT_TRUE(flat && flat->selectivityIndex);
    EXPECT_NEAR(*flat->selectivityIndex, 0, 1e-12);
    EXPECT_EQ(flat->preferredOrientation, 0);
    const auto sharp = summarizeOrientation(deg, {2, 2, 7, 2}, 2);
    EXPECT_EQ(sharp->preferredOrientation, 90);
    EXPECT_NEAR(*sharp->selectivityIndex, 1, 1e-12);
    EXPECT_FALSE(summarizeOrientation(deg, {2, 2, 2, 2}, 2)->selectivityIndex);
}

TEST(TuningSummary, MapCorrelation)
{
    const std::vector<double> a = {1, 2, 3, 5};
    EXPECT_NEAR(*mapCorrelation(a, {2, 4, 6, 10}), 1, 1e-12);
    EXPECT_NEAR(*mapCorrelation(a, {-1, -2, -3, -5}), -1, 1e-12);
    EXPECT_FALSE(mapCorrelation(a, {3, 3, 3, 3}));
    EXPECT_FALSE(mapCorrelation(a, {1, 2}));
    EXPECT_FALSE(mapCorrelation({1}, {1}));
}

} // namespace
} // namespace mirelto
