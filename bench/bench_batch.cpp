// A sweep of 64 experiments on the default neuron (field radius 106) on one and on two
// threads, and one experiment alone as the window's run computes it (runExperiment on a
// model that holds its chain), for the time per run. The same for a sweep of 16 runs of a
// size-tuning curve and a field map against one run's curve and map alone, as
// `mirelto-batch run --tuning --map` computes them (each on a fresh model, the fresh
// models' cost included). The sweep's CPU column is the whole
// process's, so on a busy machine it shows whether the threads add work or only wait.
#include "io/text/parameter_text.h"
#include "batch/batch_run.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/tuning/tuning_registry.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mirelto;
using namespace mirelto::batch;

namespace {

SweepPlan plan64(int jobs)
{
    SweepPlan plan;
    Variation v;
    v.key = findParameterKey(u"SpontaneousActivity"); // leaves the field (radius 106) as it is
    v.values = evenlySpaced(0, 63, 64);
    plan.variations = {v};
    plan.experiment = true;
    plan.jobs = jobs;
    return plan;
}

void BM_Sweep64(benchmark::State& state)
{
    const SweepPlan plan = plan64(static_cast<int>(state.range(0)));
    std::int64_t runs = 0;
    for (auto _ : state) {
        runSweep(plan, [&](std::int64_t, RunOutcome&& out) {
            if (out.error || !out.experiment || out.experiment->fieldRadius != 106)
                state.SkipWithError("a run of the sweep failed");
            ++runs;
            return true;
        });
    }
    state.counters["runs"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Sweep64)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1)->Repetitions(3);

void BM_WindowExperiment(benchmark::State& state)
{
    auto m = std::make_unique<NeuronModel>();
    NeuronChain(*m).response();
    const ModelParameters start = m->P;
    for (auto _ : state) {
        m->P = start;
        NeuronChain(*m).response();
        benchmark::DoNotOptimize(runExperiment(*m));
    }
}
BENCHMARK(BM_WindowExperiment)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8)->Repetitions(3);

TuningOptions curveAndMap()
{
    TuningOptions t;
    TuningOutput size;
    size.sweep = {findTuningVariable("size"), 1, 150, 40, false};
    t.tunings = {size};
    t.map = QStringLiteral("map.csv");
    t.mapSettings.spacing = 20;
    return t;
}

void BM_TuningSweep16(benchmark::State& state)
{
    SweepPlan plan = plan64(static_cast<int>(state.range(0)));
    plan.variations.front().values.resize(16);
    plan.experiment = false;
    plan.tuning = curveAndMap();
    std::int64_t runs = 0;
    for (auto _ : state) {
        runSweep(plan, [&](std::int64_t, RunOutcome&& out) {
            if (out.error || out.tuningRows.size() != 2)
                state.SkipWithError("a run of the sweep failed");
            ++runs;
            return true;
        });
    }
    state.counters["runs"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TuningSweep16)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1)->Repetitions(3);

void BM_LoneTuningAndMap(benchmark::State& state)
{
    auto m = std::make_unique<NeuronModel>();
    computeRun(*m, runInput(ModelDefaults, {}));
    const ModelParameters computed = m->P;
    const TuningOptions t = curveAndMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeTunings(t, computed, RecordingSettings{}));
}
BENCHMARK(BM_LoneTuningAndMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4)->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
