// The model's fast algorithms timed against the literal ones, each pair on the same
// parameters, followed by the ratio literal / ours for every pair.
//
//   fast:    per-distance tables, counting sort, one-pass PSTH, 32-bit chart canvas,
//            the field and its ordering reused while the field is unchanged
//   literal: per-pixel field, stable comparison sort, a loop over every position for
//            every PSTH point, charts painted straight onto the 24-bit pictures
#include "core/chain/neuron_model_p.h"
#include "core/chain/neuron_model.h"
#include "io/text/number_form.h"
#include "reference/literal.h"
#include "render/pictures.h"

#include <QGuiApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace mirelto;

namespace {

// Forget the cached field and ordering, so that the next run computes everything.
void forgetCache(NeuronModel& m)
{
    m.cache->fieldValid = false;
    m.cache->orderValid = false;
}

struct Setup {
    const char* name;
    double speed;
    double period;
};
const Setup Default{"default", 11, 13};
const Setup Wide{"radius225", 20, 15};

std::unique_ptr<NeuronModel> modelFor(const Setup& s)
{
    auto m = std::make_unique<NeuronModel>();
    m->P.Speed = s.speed;
    m->P.Period = s.period;
    return m;
}

// The window writes the series into its table; formatting the strings stands in for it.
void tableStrings(const std::vector<double>& series, int rows)
{
    for (int i = 1; i < rows; ++i) {
        QString s = numberform::formatReal(series[i], '.');
        benchmark::DoNotOptimize(s);
    }
}

// ---- (a) the receptive field, direct drawing mode
void FieldFast(benchmark::State& state)
{
    auto m = modelFor(Default);
    Pictures p;
    for (auto _ : state) {
        forgetCache(*m);
        computeReceptiveField(*m);
        drawReceptiveField(*m, p);
        benchmark::DoNotOptimize(m->DelayMap.data());
    }
}
void FieldLiteral(benchmark::State& state)
{
    auto m = modelFor(Default);
    Pictures p;
    for (auto _ : state) {
        literal::receptiveField(*m, p);
        benchmark::DoNotOptimize(m->DelayMap.data());
    }
}

// ---- (b) one display-mode PSTH run after a parameter change: field, stimulus,
// coverage, ordering, series and chart. The table is the window's and left out; the
// strings it would format cost the same on both sides.
void DisplayRunFast(benchmark::State& state, Setup setup)
{
    auto m = modelFor(setup);
    Pictures p;
    for (auto _ : state) {
        forgetCache(*m);
        computeReceptiveField(*m);
        drawReceptiveField(*m, p);
        computeStimulus(*m);
        drawStimulus(*m, p);
        coverageTest(*m);
        preparePSTH(*m);
        const PSTHTiming t = psthTiming(*m);
        computePSTHSeries(*m, t);
        drawPSTHChart(*m, t, '.', p);
    }
}
void DisplayRunLiteral(benchmark::State& state, Setup setup)
{
    auto m = modelFor(setup);
    Pictures p;
    for (auto _ : state) {
        const PSTHTiming t = literal::psthRun(*m, p);
        literal::psthChart(*m, t, '.', p);
    }
}

// ---- (c) the whole experiment without the event loop: radius 0 to R - 1, centred
void ExperimentFast(benchmark::State& state, Setup setup)
{
    auto m = modelFor(setup);
    m->P.StimulusXOffset = 0;
    m->P.StimulusYOffset = 0;
    Pictures p;
    for (auto _ : state) {
        forgetCache(*m);
        computeReceptiveField(*m);
        drawReceptiveField(*m, p);
        for (int r = 0; r < m->P.RadiusOfReceptiveField; ++r) {
            m->P.RadiusOfStimulus = r;
            computeReceptiveField(*m);
            drawReceptiveField(*m, p);
            computeStimulus(*m);
            drawStimulus(*m, p);
            coverageTest(*m);
            preparePSTH(*m);
            computePSTHSeries(*m, psthTiming(*m));
            m->ExperimentSeries[r] = psthWindowAverage(*m);
        }
        tableStrings(m->ExperimentSeries, static_cast<int>(m->P.RadiusOfReceptiveField));
        drawExperimentChart(*m, '.', p);
    }
}
void ExperimentLiteral(benchmark::State& state, Setup setup)
{
    auto m = modelFor(setup);
    m->P.StimulusXOffset = 0;
    m->P.StimulusYOffset = 0;
    Pictures p;
    for (auto _ : state) {
        literal::receptiveField(*m, p);
        for (int r = 0; r < m->P.RadiusOfReceptiveField; ++r) {
            m->P.RadiusOfStimulus = r;
            literal::psthRun(*m, p);
            m->ExperimentSeries[r] = literal::windowAverage(*m);
        }
        tableStrings(m->ExperimentSeries, static_cast<int>(m->P.RadiusOfReceptiveField));
        literal::experimentChart(*m, '.', p);
    }
}

// Collects the mean time of every benchmark, so that the pairs can be divided.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            {
                const std::string name = run.run_name.function_name + run.run_name.args;
                const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                seconds[name] = run.GetAdjustedRealTime() / unit;
                cpuSeconds[name] = run.GetAdjustedCPUTime() / unit;
            }
    }
    std::map<std::string, double> seconds, cpuSeconds;
};

} // namespace

BENCHMARK(FieldFast)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplayRunFast, default, Default)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplayRunLiteral, default, Default)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplayRunFast, radius225, Wide)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplayRunLiteral, radius225, Wide)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExperimentFast, default, Default)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExperimentLiteral, default, Default)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(ExperimentFast, radius225, Wide)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExperimentLiteral, radius225, Wide)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the charts write text
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    struct Pair {
        const char* label;
        const char* fast;
        const char* literal;
        double target;
    };
    const Pair pairs[] = {
        {"(a) receptive field, direct mode", "FieldFast", "FieldLiteral", 4},
        {"(b) display run, default", "DisplayRunFast/default", "DisplayRunLiteral/default", 10},
        {"(b) display run, radius 225", "DisplayRunFast/radius225", "DisplayRunLiteral/radius225", 20},
        {"(c) experiment, default (106 steps)", "ExperimentFast/default", "ExperimentLiteral/default", 0},
        {"(c) experiment, radius 225 (225 steps)", "ExperimentFast/radius225", "ExperimentLiteral/radius225", 50},
    };
    std::printf("\n");
    for (const Pair& p : pairs) {
        const auto f = reporter.seconds.find(p.fast);
        const auto l = reporter.seconds.find(p.literal);
        if (f == reporter.seconds.end() || l == reporter.seconds.end())
            continue;
        const double cpuRatio = reporter.cpuSeconds[p.literal] / reporter.cpuSeconds[p.fast];
        std::printf("%-40s ours %8.3f ms  literal %9.3f ms  ratio: %.1f (CPU time: %.1f)", p.label,
                    f->second * 1e3, l->second * 1e3, l->second / f->second, cpuRatio);
        if (p.target > 0)
            std::printf("  (target %.0f)", p.target);
        std::printf("\n");
    }
    return 0;
}
