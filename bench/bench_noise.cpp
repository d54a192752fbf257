// Reverse correlation on one core: 20 minutes of model time of binary white noise at
// blocks of 10 px and frames of 10 ms on the default cell, lags 0..2 (the response, one
// trial of spikes, the STA, the kernel and the nonlinearity); beside it the white noise
// alone, binary and Gaussian, over the same blocks and frames.
#include "core/noise/reverse_correlation.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace mirelto;

namespace {

void BM_ReverseCorrelation20Minutes(benchmark::State& state)
{
    auto m = std::make_unique<NeuronModel>();
    ReverseCorrelationSettings r;
    r.durationMs = 20 * 60 * 1000;
    for (auto _ : state) {
        const ReverseCorrelation rc = reverseCorrelation(*m, NoiseStimulus{}, r);
        benchmark::DoNotOptimize(rc.sta.data());
        state.counters["spikes"] = static_cast<double>(rc.spikeCount);
        state.counters["correlation"] = rc.spatialCorrelation;
    }
}
BENCHMARK(BM_ReverseCorrelation20Minutes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NoiseFrames20Minutes(benchmark::State& state)
{
    NoiseStimulus s;
    s.distribution = state.range(0) ? NoiseDistribution::Gaussian : NoiseDistribution::Binary;
    const NoiseGrid g{10, -11, 23, 11, 23}; // the default field's blocks
    const NoiseFrameMaker maker(s, g);
    std::vector<double> frame(g.cells());
    for (auto _ : state)
        for (std::int64_t n = 0; n < 120000; ++n) {
            maker.fill(n, frame.data());
            benchmark::DoNotOptimize(frame.data());
        }
}
BENCHMARK(BM_NoiseFrames20Minutes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
