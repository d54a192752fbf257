// The ranges the editors and the batch runner share: how a range is written in their
// messages, and what loading a parameter set corrects.
#include "io/text/parameter_text.h"
#include "core/params/parameter_ranges.h"

#include <gtest/gtest.h>

namespace mirelto {
namespace {

TEST(ParameterRanges, RangeTextWritesTheBoundsAsTheEditorsShowThem)
{
    const struct {
        ParameterRange range;
        QChar separator;
        const char* text;
    } cases[] = {
        {ranges::StimulusXOffset, QChar('.'), "-250 to 250"},
        {ranges::TimeScale, QChar('.'), "0.001 to 1"},
        {ranges::TimeScale, QChar(','), "0,001 to 1"},
        {ranges::ExponentialDecay, QChar(','), "0 to 1"},
        {{0, 195, 1}, QChar(','), "0 to 195"},
        // Whole-number bounds stay whole at the ends of the int range.
        {{-2147483647 - 1, 2147483647, 1}, QChar('.'), "-2147483648 to 2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rangeText(c.range, c.separator), QString::fromLatin1(c.text)) << c.text;
}

TEST(ParameterRanges, LoadingCorrectsOnlyValuesNoEditorCouldShow)
{
    ModelParameters p;
    p.DistanceToSoma = -3;
    p.SpontaneousActivity = -1;
    p.TimeScale = 0;
    p.RadiusOfStimulus = -5;
    p.StimulusType = 0;
    correctAppliedParameters(p);
    EXPECT_EQ(p.DistanceToSoma, 1);
    EXPECT_EQ(p.SpontaneousActivity, 0);
    EXPECT_EQ(p.TimeScale, 1);
    EXPECT_EQ(p.RadiusOfStimulus, 0);
    EXPECT_EQ(p.StimulusType, 1);

    for (const std::int32_t type : {1, 2}) {
        ModelParameters q;
        q.StimulusType = type;
        q.InvertedStimulus = 5; // left to the controls: the check box shows any non-zero as on
        correctAppliedParameters(q);
        EXPECT_EQ(q.StimulusType, type);
        EXPECT_EQ(q.InvertedStimulus, 5);
    }
    ModelParameters high;
    high.StimulusType = 3;
    correctAppliedParameters(high);
    EXPECT_EQ(high.StimulusType, 1);
}

} // namespace
} // namespace mirelto
