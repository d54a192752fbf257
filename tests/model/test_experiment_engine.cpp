#include "core/experiment/experiment_engine.h"
#include "core/params/model_error.h"
#include "core/params/parameter_ranges.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "model_test_support.h"
#include "reference/literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// ---- The engine's result against the experiment written out step by step ------------

struct ExperimentCase {
    const char* name;
    FieldParams field;
    StimulusParams stimulus;
    std::int32_t begin = 0, end = 30;
    friend void PrintTo(const ExperimentCase& c, std::ostream* os) { *os << c.name; }
};

void apply(NeuronModel& m, const ExperimentCase& c)
{
    setField(m, c.field);
    setStimulus(m, c.stimulus);
    m.P.PSTHBegin = c.begin;
    m.P.PSTHEnd = c.end;
}

// The run as the window's steps describe it, every PSTH by the literal algorithms: the
// window put in order, the offsets 0, then radius after radius from 0 (1 for a grating)
// while it lies inside the field as the last step left it.
std::vector<double> literalExperiment(PicturedModel& m)
{
    if (m.P.PSTHEnd < m.P.PSTHBegin)
        std::swap(m.P.PSTHBegin, m.P.PSTHEnd);
    m.P.StimulusXOffset = 0;
    m.P.StimulusYOffset = 0;
    std::fill(m.ExperimentSeries.begin(), m.ExperimentSeries.end(), 0.0);
    std::vector<double> averages;
    for (int r = m.P.StimulusType == 2 ? 1 : 0; r < m.P.RadiusOfReceptiveField; ++r) {
        m.P.RadiusOfStimulus = r;
        literal::psthRun(m, m);
        m.ExperimentSeries[r] = literal::windowAverage(m);
        averages.push_back(m.ExperimentSeries[r]);
    }
    literal::experimentChart(m, '.', m);
    return averages;
}

class EngineAgainstLiteral : public ::testing::TestWithParam<ExperimentCase> {};

TEST_P(EngineAgainstLiteral, SameBits)
{
    auto fast = newModel();
    auto slow = newModel();
    apply(*fast, GetParam());
    apply(*slow, GetParam());
    // Both start from a computed chain, as the window's experiment does; its held
    // response carries into the first step.
    NeuronChain(*fast).response();
    literal::psthRun(*slow, *slow);

    const ExperimentResult r = runExperiment(*fast);
    drawExperimentChart(*fast, '.', *fast);
    const std::vector<double> expected = literalExperiment(*slow);

    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.firstRadius, GetParam().stimulus.type == 2 ? 1 : 0);
    EXPECT_TRUE(sameBits(r.averages, expected));
    EXPECT_TRUE(sameBits(fast->ExperimentSeries, slow->ExperimentSeries));
    EXPECT_TRUE(sameBytes(fast->ExperimentImage, slow->ExperimentImage));
    EXPECT_TRUE(sameBits(fast->PSTHSeries, slow->PSTHSeries));
    EXPECT_EQ(fast->P.RadiusOfStimulus, slow->P.RadiusOfReceptiveField); // moved on past the last step
    EXPECT_EQ(r.fieldRadius, slow->P.RadiusOfReceptiveField);
    EXPECT_EQ(r.params.PSTHBegin, slow->P.PSTHBegin);
    EXPECT_EQ(r.params.PSTHEnd, slow->P.PSTHEnd);
    ASSERT_EQ(r.xs.size(), r.averages.size());
    for (std::size_t i = 0; i < r.xs.size(); ++i)
        EXPECT_EQ(r.xs[i], r.firstRadius + double(i));
    EXPECT_TRUE(r.standardErrors.empty());
}

// Fields of radius 0 to 23, so that a literal run of every radius stays quick.
INSTANTIATE_TEST_SUITE_P(
    Experiment, EngineAgainstLiteral,
    ::testing::Values(ExperimentCase{"spot", {18, 0.05, 3, 5}, {}},
                      ExperimentCase{"gratingWindowReversed", {18, 0.05, 3, 5}, {2, 20, 0, 30, 30, 0}, 40, 10},
                      ExperimentCase{"invertedSpotOffCentre", {10, 0.1, 4, 5}, {1, 36, 40, -25, 0, 1}, 5, 60},
                      ExperimentCase{"noDistance", {0, 0.05, 4, 6}, {}},
                      ExperimentCase{"fieldOfRadiusZero", {18, 0.05, 26, 15}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The rules of a run ---------------------------------------------------------------

// A model on the default neuron with its chain computed, as the window holds it.
std::unique_ptr<PicturedModel> computedModel()
{
    auto m = newModel();
    NeuronChain(*m).response();
    return m;
}

TEST(ExperimentEngine, AveragingWindowIsExchangedOrRefused)
{
    struct Case {
        const char* name;
        std::int32_t begin, end;
        bool refused;
        std::int32_t orderedBegin, orderedEnd;
    };
    // The default neuron's PSTH ends its signal-ON period, and the track bars, at 195.
    const Case cases[] = {
        {"in order", 10, 40, false, 10, 40},
        {"reversed", 40, 10, false, 10, 40},
        {"reversed beyond the track bars", 300, 10, false, 10, 195},
        {"empty", 20, 20, true, 20, 20},
        {"negative", -5, 10, true, -5, 10},
        {"beyond the series", 0, 2000, true, 0, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = computedModel();
        m->P.PSTHBegin = c.begin;
        m->P.PSTHEnd = c.end;
        const ModelParameters before = m->P;
        if (c.refused) {
            EXPECT_THROW(ExperimentEngine::orderAveragingWindow(*m, windowOnTrackBars(m->P)), ModelError);
        } else {
            ExperimentEngine::orderAveragingWindow(*m, windowOnTrackBars(m->P));
        }
        EXPECT_EQ(m->P.PSTHBegin, c.orderedBegin);
        EXPECT_EQ(m->P.PSTHEnd, c.orderedEnd);
        EXPECT_EQ(m->P.RadiusOfStimulus, before.RadiusOfStimulus);
    }
}

// The exchanged ends go where the caller shows them; the check is of the parameters.
TEST(ExperimentEngine, ExchangeGoesThroughTheCaller)
{
    auto m = computedModel();
    std::vector<std::pair<int, int>> exchanged;
    ExperimentEngine::orderAveragingWindow(*m, {50, 20}, [&](AveragingWindow w) {
        exchanged.emplace_back(w.begin, w.end);
        m->P.PSTHBegin = w.begin;
        m->P.PSTHEnd = w.end;
    });
    EXPECT_EQ(exchanged, (std::vector<std::pair<int, int>>{{20, 50}}));
    ExperimentEngine::orderAveragingWindow(*m, {20, 50}, [&](AveragingWindow) { ADD_FAILURE(); });
}

// A run refuses a window that has no average before it changes anything.
TEST(ExperimentEngine, RunRefusesAWindowWithoutAverage)
{
    auto m = computedModel();
    m->P.PSTHBegin = 40;
    m->P.PSTHEnd = 10; // not put in order first
    m->ExperimentSeries[3] = 7;
    bool started = false;
    ExperimentHost host;
    host.started = [&] { started = true; };
    EXPECT_THROW(ExperimentEngine(variableRadiusExperiment()).run(*m, host), ModelError);
    EXPECT_FALSE(started);
    EXPECT_EQ(m->ExperimentSeries[3], 7.0);
    EXPECT_EQ(m->P.StimulusYOffset, 30.0);
}

// The steps as the caller sees them: the first radius, the values set, the progress.
TEST(ExperimentEngine, StepsOfSpotAndGrating)
{
    for (const std::int32_t type : {1, 2}) {
        SCOPED_TRACE(type);
        auto m = computedModel();
        m->P.StimulusType = type;
        std::vector<double> values;
        std::vector<std::int32_t> steps;
        std::vector<int> progress;
        bool indexFollowsSteps = true;
        ExperimentHost host;
        host.started = [&] { values.push_back(-1); };
        host.setValue = [&](double v) {
            values.push_back(v);
            m->P.RadiusOfStimulus = v;
        };
        host.afterStep = [&](std::int32_t step, const ExperimentPoint& p, int percent) {
            steps.push_back(step);
            progress.push_back(percent);
            indexFollowsSteps &= m->ExperimentIndex == step;
            EXPECT_EQ(p.x, step);
            EXPECT_TRUE(sameBits(p.value, m->ExperimentSeries[step]));
            return true;
        };
        const ExperimentResult r = ExperimentEngine(variableRadiusExperiment()).run(*m, host);
        const std::int32_t first = type == 2 ? 1 : 0;
        ASSERT_EQ(steps.size(), std::size_t(106 - first));
        EXPECT_EQ(steps.front(), first);
        EXPECT_EQ(steps.back(), 105);
        EXPECT_EQ(values.front(), -1); // started before the first value
        EXPECT_EQ(values[1], first);
        EXPECT_EQ(values.back(), 106);
        EXPECT_EQ(progress.back(), 99); // Floor(100 * 105 / 106)
        EXPECT_EQ(progress[10 - std::size_t(first)], 9); // Floor(100 * 10 / 106)
        EXPECT_TRUE(indexFollowsSteps);
        EXPECT_EQ(r.firstRadius, first);
        EXPECT_EQ(r.averages.size(), steps.size());
        EXPECT_EQ(m->ExperimentSeries[0] != 0, type == 1);
        EXPECT_EQ(m->P.StimulusXOffset, 0.0);
        EXPECT_EQ(m->P.StimulusYOffset, 0.0);
    }
}

// A stop asked for during a step, as the Stop button does between steps, keeps that
// step; a stop pending before the first step runs none; a stop asked for in the last
// step leaves the run not completed.
TEST(ExperimentEngine, StopRequestKeepsWhatWasMeasured)
{
    auto m = computedModel();
    bool stop = false;
    ExperimentHost host;
    host.stopRequested = [&] { return stop; };
    host.afterStep = [&](std::int32_t step, const ExperimentPoint&, int) {
        if (step == 4)
            stop = true;
        return true;
    };
    const ExperimentEngine engine(variableRadiusExperiment());
    const ExperimentResult r = engine.run(*m, host);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.averages.size(), 5u);
    EXPECT_NE(m->ExperimentSeries[4], 0.0);
    EXPECT_EQ(m->ExperimentSeries[5], 0.0);
    EXPECT_EQ(m->P.RadiusOfStimulus, 5.0);

    const ExperimentResult none = engine.run(*m, host);
    EXPECT_FALSE(none.completed);
    EXPECT_TRUE(none.averages.empty());
    EXPECT_EQ(m->ExperimentSeries[0], 0.0);

    stop = false;
    host.afterStep = [&](std::int32_t step, const ExperimentPoint&, int) {
        stop = step == 105;
        return true;
    };
    const ExperimentResult last = engine.run(*m, host);
    EXPECT_EQ(last.averages.size(), 106u);
    EXPECT_FALSE(last.completed);
}

// An error in a step ends the run; the steps before it keep their points.
TEST(ExperimentEngine, ErrorInAStepEndsTheRun)
{
    auto m = computedModel();
    ExperimentHost host;
    host.compute = [&] {
        if (m->ExperimentIndex == 3)
            throw ModelError(ErrorCode::PsthOverflow);
        NeuronChain(*m).response();
    };
    EXPECT_THROW(ExperimentEngine(variableRadiusExperiment()).run(*m, host), ModelError);
    EXPECT_NE(m->ExperimentSeries[2], 0.0);
    EXPECT_EQ(m->ExperimentSeries[3], 0.0);
}

// Where the field would let the radius grow further, the run ends at the radius track
// bar's maximum without moving past it; the series' end would stop it too.
TEST(ExperimentEngine, RadiusEndsAtTheTrackBarsMaximum)
{
    auto m = computedModel();
    m->P.RadiusOfReceptiveField = 5000; // a field no step recomputes
    ExperimentHost host;
    host.compute = [] {};
    const ExperimentResult r = ExperimentEngine(variableRadiusExperiment()).run(*m, host);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.averages.size(), std::size_t(ranges::RadiusOfStimulus.max) + 1);
    EXPECT_EQ(m->P.RadiusOfStimulus, double(ranges::RadiusOfStimulus.max));

    const auto kind = variableRadiusExperiment();
    EXPECT_TRUE(kind->stepRuns(*m, NeuronModel::ExperimentPointCount - 1));
    EXPECT_FALSE(kind->stepRuns(*m, NeuronModel::ExperimentPointCount));
    EXPECT_FALSE(kind->stepRuns(*m, -1));
}

// ---- Another kind on the same engine ----------------------------------------------------

// A spot moved along the x axis over a list of positions, measured with a made-up
// standard error: what the next kinds need of the engine.
class SpotPositions final : public ExperimentKind {
public:
    explicit SpotPositions(std::vector<double> xs) : xs_(std::move(xs)) {}
    void begin(NeuronModel& m) const override { m.P.StimulusYOffset = 0; }
    bool stepRuns(const NeuronModel&, std::int32_t step) const override
    {
        return step >= 0 && std::size_t(step) < xs_.size();
    }
    bool isLastStep(std::int32_t step) const override { return std::size_t(step) + 1 >= xs_.size(); }
    double value(std::int32_t step) const override { return xs_.at(std::size_t(step)); }
    void apply(ModelParameters& p, double x) const override
    {
        p.StimulusType = 1;
        p.RadiusOfStimulus = 10;
        p.StimulusXOffset = x;
    }
    int percentDone(const NeuronModel&, std::int32_t step) const override
    {
        return int(100 * (std::size_t(step) + 1) / xs_.size());
    }

private:
    std::vector<double> xs_;
};

TEST(ExperimentEngine, AnyKindAndMeasureFitTheEngine)
{
    const std::vector<double> xs = {-40, -10.5, 0, 25};
    auto m = computedModel();
    m->ExperimentSeries[2] = 9; // the radius kind's series is not this kind's
    std::vector<int> progress;
    ExperimentHost host;
    host.afterStep = [&](std::int32_t, const ExperimentPoint&, int percent) {
        progress.push_back(percent);
        return true;
    };
    const auto measure = [](const NeuronModel& model, std::int32_t step) {
        return Measurement{psthWindowAverage(model), step == 1 ? std::nullopt : std::optional<double>(step * 0.5)};
    };
    const ExperimentEngine engine(std::make_shared<SpotPositions>(xs), measure);
    const ExperimentResult r = engine.run(*m, host);

    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.xs, xs);
    EXPECT_EQ(r.kind, engine.kind());
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(m->P.StimulusXOffset, 25.0); // no value past the last point
    EXPECT_EQ(m->ExperimentSeries[2], 9.0);
    ASSERT_EQ(r.standardErrors.size(), xs.size());
    EXPECT_TRUE(std::isnan(r.standardErrors[1]));
    EXPECT_FALSE(r.point(1).standardError.has_value());
    EXPECT_EQ(r.point(3).standardError, 1.5);

    // Each point is the PSTH of a fresh chain at its position.
    auto reference = computedModel();
    reference->P.StimulusYOffset = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        SCOPED_TRACE(i);
        SpotPositions(xs).apply(reference->P, xs[i]);
        NeuronChain(*reference).response();
        EXPECT_EQ(r.point(i).x, xs[i]);
        EXPECT_TRUE(sameBits(r.point(i).value, psthWindowAverage(*reference)));
    }
}

} // namespace
