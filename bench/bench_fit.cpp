// The difference-of-Gaussians fits on one core, from the curve in hand to the intervals:
// the default cell's size curve (106 points), spatial-frequency curve (50 points, each
// point a sum over the grating's harmonics), position profile (213 points, a 10-pixel
// spot), its 21 x 21 map, and the degenerate size curve at ExponentialDecay 0.03, whose
// starts all walk the gains' valley. Each must stay under 50 ms.
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"
#include "core/fit/curve_fit.h"
#include "core/tuning/tuning_registry.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mirelto;

namespace {

FitData tuningData(const char* kind, double from, double to, int points, bool log, ModelParameters p = {})
{
    auto m = std::make_unique<NeuronModel>();
    return fitDataOf(runTuning(*m, p, TuningSweep{&tuningVariable(kind), from, to, points, log}, TuningSettings{}));
}

void fit(benchmark::State& state, const FitData& data)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fitDog(data));
}

void BM_FitSize(benchmark::State& state) { fit(state, tuningData("size", 1, 106, 106, false)); }
void BM_FitSpatialFrequency(benchmark::State& state) { fit(state, tuningData("spatial-frequency", 0.1, 10, 50, true)); }
void BM_FitPosition(benchmark::State& state)
{
    ModelParameters p;
    p.RadiusOfStimulus = 10;
    fit(state, tuningData("position", -106, 106, 213, false, p));
}
void BM_FitMap(benchmark::State& state)
{
    auto m = std::make_unique<NeuronModel>();
    fit(state, fitDataOf(runFieldMap(*m, ModelParameters{}, MapSettings{}), 100));
}
void BM_FitDegenerateSize(benchmark::State& state)
{
    ModelParameters p;
    p.ExponentialDecay = 0.03;
    fit(state, tuningData("size", 1, 106, 106, false, p));
}

} // namespace

BENCHMARK(BM_FitSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitSpatialFrequency)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitDegenerateSize)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
