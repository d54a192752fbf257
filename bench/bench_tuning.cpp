// Tuning curves and the field map of the engine alone (no window): a 50-point
// spatial-frequency sweep of the default neuron and a 41 x 41 map. Neither steps the
// whole chain: the sweep tests only the field's pixels against each grating, the map
// takes each spot's lit pixels, and both sum them in the chain's order. Both must stay well under half a second on one core; with spikes (20 trials a
// point) for comparison. The map's field has radius 202 (speed 18, period 15), so that
// a spacing of 10 puts 41 points on a side.
#include "core/tuning/tuning_registry.h"
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mirelto;

namespace {

const TuningSweep Frequency{&tuningVariable("spatial-frequency"), 0.3, 30, 50, true};

ModelParameters mapNeuron()
{
    ModelParameters p;
    p.Speed = 18;
    p.Period = 15;
    return p;
}

std::optional<RecordingSettings> spikesIf(bool on)
{
    if (!on)
        return std::nullopt;
    RecordingSettings r;
    r.trials = 20;
    r.seed = 1;
    return r;
}

void FrequencySweep(benchmark::State& state)
{
    auto m = std::make_unique<NeuronModel>();
    const auto spikes = spikesIf(state.range(0) != 0);
    for (auto _ : state) {
        const TuningRun run = runTuning(*m, ModelDefaults, Frequency, {}, spikes);
        if (run.result.pointCount() != 50)
            state.SkipWithError("the sweep did not measure 50 points");
        benchmark::DoNotOptimize(run.result.averages.data());
    }
}
BENCHMARK(FrequencySweep)->Arg(0)->Arg(1)->ArgName("spikes")->Unit(benchmark::kMillisecond)->UseRealTime();

void FieldMap41(benchmark::State& state)
{
    auto m = std::make_unique<NeuronModel>();
    const auto spikes = spikesIf(state.range(0) != 0);
    const ModelParameters p = mapNeuron();
    for (auto _ : state) {
        const FieldMap map = runFieldMap(*m, p, {5, 10}, spikes);
        if (map.columns != 41 || map.rows != 41)
            state.SkipWithError("the map is not 41 x 41");
        benchmark::DoNotOptimize(map.response.data());
    }
}
BENCHMARK(FieldMap41)->Arg(0)->Arg(1)->ArgName("spikes")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
