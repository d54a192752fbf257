#include "core/chain/neuron_chain.h"
#include "core/chain/stimulus_form.h"
#include "core/params/model_error.h"
#include "model_test_support.h"
#include "reference/literal.h"
#include "render/pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// A spot whose contrast drops to `later` at `changeAt` after the onset: a stimulus that
// changes while the signal is on, which the flash kernel cannot sum.
class FadingSpot final : public Stimulus {
public:
    FadingSpot(const ModelParameters& p, double changeAt, double later)
        : spot_(p.StimulusXOffset, p.StimulusYOffset, p.RadiusOfStimulus, false), changeAt_(changeAt), later_(later)
    {
    }
    bool constantWhileOn() const override { return false; }
    void litMap(std::vector<double>& map, std::vector<unsigned char>& scratch) const override
    {
        spot_.litMap(map, scratch);
    }
    double contrast(std::int32_t pixel, double time, double offAt) const override
    {
        if (time < 0 || time > offAt || !spot_.lit(pixel))
            return 0;
        return time < changeAt_ ? 1.0 : later_;
    }

private:
    SpotStimulus spot_;
    double changeAt_, later_;
};

// The response to any stimulus written out: every pixel of the field, every point.
std::vector<double> literalSeries(const NeuronModel& m, const Stimulus& s, const PSTHTiming& t)
{
    std::vector<double> out(NeuronModel::PSTHPointCount, 0.0);
    for (int j = 1; j < t.ComputedPointCount; ++j) {
        const double time = j * m.P.TimeScale;
        for (int p = 0; p < NeuronModel::PixelCount; ++p)
            if (m.DelayMap[p] > 0)
                out[j] += m.ResponseMap[p] * s.contrast(p, time - m.DelayMap[p], t.SignalOnDuration);
    }
    for (double& v : out)
        v += m.P.SpontaneousActivity;
    return out;
}

void expectNear(const std::vector<double>& a, const std::vector<double>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t j = 0; j < a.size(); ++j)
        ASSERT_NEAR(a[j], b[j], 1e-9 * (1 + std::fabs(b[j]))) << "point " << j;
}

// The field's and the stimulus's pictures of what the chain computed.
void drawPictures(PicturedModel& m)
{
    drawReceptiveField(m, m);
    drawStimulus(m, m);
}

// Runs the chain on m, then lays `s` over its field and computes the PSTH again.
PSTHTiming responseTo(NeuronModel& m, std::shared_ptr<const Stimulus> s)
{
    NeuronChain(m).response();
    layStimulus(m, std::move(s));
    coverageTest(m);
    preparePSTH(m);
    const PSTHTiming t = psthTiming(m);
    computePSTHSeries(m, t);
    return t;
}

TEST(NeuronChain, ChangingStimulusIsSummedPointByPoint)
{
    auto m = newModel();
    m->P.TimeScale = 0.5;
    NeuronChain(*m).response();
    const double changeAt = m->Timing.SignalOnDuration / 3;
    for (const double later : {0.5, 0.0, -1.0}) {
        SCOPED_TRACE(later);
        const auto fading = std::make_shared<FadingSpot>(m->P, changeAt, later);
        const PSTHTiming t = responseTo(*m, fading);
        expectNear(m->PSTHSeries, literalSeries(*m, *fading, t));
        EXPECT_EQ(m->PSTHSeries[0], m->P.SpontaneousActivity);
        // The held response is the last signal-ON point's, as for a flash.
        const int lastOn = static_cast<int>(std::floor(t.SignalOnDuration / m->P.TimeScale));
        EXPECT_NEAR(m->HeldResponse, m->PSTHSeries[lastOn] - m->P.SpontaneousActivity, 1e-9);
    }
}

// The general sums of a form that is a flash but does not say so come out as the fast
// kernel's, up to the order of the additions.
TEST(NeuronChain, GeneralPathAgreesWithTheFlashKernel)
{
    for (const StimulusParams& s : {StimulusParams{1, 36, 0, 30, 0, 0}, StimulusParams{1, 60, -20, 5, 0, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(s));
        auto fast = newModel();
        setStimulus(*fast, s);
        NeuronChain(*fast).response();
        auto general = newModel();
        setStimulus(*general, s);
        responseTo(*general, std::make_shared<FadingSpot>(general->P, 1e300, 0.0));
        expectNear(general->PSTHSeries, fast->PSTHSeries);
    }
}

// The spot and the grating are flashes: the chain gives the bits of the plain loops.
TEST(NeuronChain, SpotAndGratingTakeTheFlashKernel)
{
    const StimulusParams cases[] = {{1, 36, 0, 30, 0, 0}, {1, 36, 0, 30, 0, 1}, {2, 20, 0, 30, 30, 0},
                                    {2, 12, 7, 0, 75, 1}, {7, 25, 3, -4, 0, 0}};
    for (const StimulusParams& s : cases) {
        SCOPED_TRACE(::testing::PrintToString(s));
        auto chained = newModel();
        auto plain = newModel();
        setStimulus(*chained, s);
        setStimulus(*plain, s);
        EXPECT_TRUE(NeuronChain(*chained).response());
        literal::psthRun(*plain, *plain);
        drawPictures(*chained);
        ASSERT_TRUE(chained->CurrentStimulus);
        EXPECT_TRUE(chained->CurrentStimulus->constantWhileOn());
        EXPECT_EQ(dynamic_cast<const GratingStimulus*>(chained->CurrentStimulus.get()) != nullptr, s.type == 2);
        EXPECT_TRUE(sameBits(chained->StimulusMap, plain->StimulusMap));
        EXPECT_TRUE(sameBytes(chained->StimulusImage, plain->StimulusImage));
        EXPECT_TRUE(sameBits(chained->PSTHSeries, plain->PSTHSeries));
        EXPECT_TRUE(sameBits(chained->HeldResponse, plain->HeldResponse));
    }
}

// A step runs again exactly when one of its inputs (or a step before it) changed, and
// what the chain then holds is what a fresh model computes.
TEST(NeuronChain, RunsOnlyTheStepsWhoseInputsChanged)
{
    struct Change {
        const char* name;
        void (*apply)(ModelParameters&);
        bool stimulusAgain;
    };
    const Change changes[] = {
        {"time scale", [](ModelParameters& p) { p.TimeScale = 0.7; }, false},
        {"spontaneous activity", [](ModelParameters& p) { p.SpontaneousActivity = 12; }, false},
        {"typed field radius", [](ModelParameters& p) { p.RadiusOfReceptiveField = 3; }, false},
        {"stimulus offset", [](ModelParameters& p) { p.StimulusXOffset = 9; }, true},
        {"stimulus type", [](ModelParameters& p) { p.StimulusType = 2; }, true},
        {"rotation", [](ModelParameters& p) { p.StimulusRotationAngle = -0.0; }, true},
        {"field", [](ModelParameters& p) { p.Speed = 12; }, true},
        {"drawing engine", [](ModelParameters& p) { p.GraphicsEngine = 2; }, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        auto m = newModel();
        NeuronChain chain(*m);
        chain.response();
        const Stimulus* before = m->CurrentStimulus.get();
        c.apply(m->P);
        auto fresh = newModel();
        fresh->P = m->P;
        fresh->HeldResponse = m->HeldResponse;
        EXPECT_EQ(chain.response(), NeuronChain(*fresh).response());
        EXPECT_EQ(m->CurrentStimulus.get() != before, c.stimulusAgain);
        EXPECT_EQ(m->P.RadiusOfReceptiveField, fresh->P.RadiusOfReceptiveField);
        EXPECT_TRUE(sameBits(m->StimulusMap, fresh->StimulusMap));
        drawPictures(*m);
        drawPictures(*fresh);
        EXPECT_TRUE(sameBytes(m->StimulusImage, fresh->StimulusImage));
        EXPECT_TRUE(sameBytes(m->ReceptiveFieldImage, fresh->ReceptiveFieldImage));
        EXPECT_TRUE(sameBits(m->PSTHSeries, fresh->PSTHSeries));
    }
}

// Stimuli laid one after another without their response (a drag with the stimulus
// shown), then the coverage asked: it answers for the stimulus laid last.
TEST(NeuronChain, CoverageFollowsTheLastStimulusLaid)
{
    struct Case {
        double xBefore, xAfter;
    };
    // Offsets inside the default field (radius 106) and far outside it, both ways.
    const Case cases[] = {{0, 400}, {400, 0}, {0, 30}, {400, 450}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xAfter);
        auto m = newModel();
        NeuronChain chain(*m);
        m->P.StimulusXOffset = c.xBefore;
        chain.covered();
        m->P.StimulusXOffset = c.xAfter;
        chain.stimulus();
        m->P.StimulusXOffset = (c.xBefore + c.xAfter) / 2;
        chain.stimulus();
        m->P.StimulusXOffset = c.xAfter;
        auto fresh = newModel();
        fresh->P = m->P;
        NeuronChain freshChain(*fresh);
        EXPECT_EQ(chain.covered(), freshChain.covered());
        EXPECT_TRUE(sameBits(m->ShortestCoveredDelay, fresh->ShortestCoveredDelay));
        EXPECT_EQ(chain.response(), freshChain.response());
        EXPECT_TRUE(sameBits(m->PSTHSeries, fresh->PSTHSeries));
    }
}

// A step run past the chain, or maps written by hand and then forgotten, do not leave
// the chain trusting what it ran before.
TEST(NeuronChain, StepsRunPastTheChainAreNoticed)
{
    auto m = newModel();
    NeuronChain chain(*m);
    chain.response();
    auto reference = newModel();
    NeuronChain(*reference).response();

    const double x = m->P.StimulusXOffset;
    m->P.StimulusXOffset = 80;
    computeStimulus(*m);
    m->P.StimulusXOffset = x;
    m->HeldResponse = reference->HeldResponse;
    chain.response();
    EXPECT_TRUE(sameBits(m->StimulusMap, reference->StimulusMap));
    EXPECT_TRUE(sameBits(m->PSTHSeries, reference->PSTHSeries));

    std::fill(m->StimulusMap.begin(), m->StimulusMap.end(), 0.0);
    chain.forget();
    m->HeldResponse = reference->HeldResponse;
    chain.response();
    EXPECT_TRUE(sameBits(m->StimulusMap, reference->StimulusMap));
    EXPECT_TRUE(sameBits(m->PSTHSeries, reference->PSTHSeries));
}

// A model copied for another thread computes on a cache of its own: the original's
// chain still finds its own field and stimulus afterwards.
TEST(NeuronChain, CopiedModelDoesNotShareTheCache)
{
    auto original = newModel();
    NeuronChain(*original).response();
    auto copy = std::make_unique<NeuronModel>(*original);
    ASSERT_EQ(copy->cache, original->cache);
    NeuronChain chain(*copy);
    EXPECT_NE(copy->cache, original->cache);
    copy->P.Speed = 15;
    copy->P.RadiusOfStimulus = 80;
    chain.response();
    auto fresh = newModel();
    NeuronChain(*fresh).response();
    original->HeldResponse = fresh->HeldResponse = 0;
    NeuronChain(*original).response();
    NeuronChain(*fresh).response();
    EXPECT_TRUE(sameBits(original->PSTHSeries, fresh->PSTHSeries));
    EXPECT_TRUE(sameBits(original->StimulusMap, fresh->StimulusMap));
    EXPECT_TRUE(sameBits(original->DelayMap, fresh->DelayMap));
}

TEST(NeuronChain, RefusalsChangeNothing)
{
    auto m = newModel();
    NeuronChain chain(*m);
    chain.response();
    const std::vector<double> series = m->PSTHSeries, map = m->StimulusMap;
    m->P.StimulusType = 2;
    m->P.RadiusOfStimulus = 0;
    EXPECT_THROW(chain.response(), ModelError);
    EXPECT_TRUE(sameBits(m->StimulusMap, map));
    EXPECT_TRUE(sameBits(m->PSTHSeries, series));
    m->P.RadiusOfStimulus = 20;
    EXPECT_NO_THROW(chain.response()); // nothing of the refused run is trusted
    EXPECT_FALSE(sameBits(m->StimulusMap, map));
}

} // namespace
