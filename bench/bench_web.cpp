// The browser page's neuron, natively: what the page's own timings (web/tests/browser_test.mjs
// prints them) are held against. One run is field, stimulus, PSTH and both pictures.
#include "web_neuron.h"
#include "web_recording.h"

#include <benchmark/benchmark.h>

namespace {

using mirelto::web::WebNeuron;

void WebNeuronRun(benchmark::State& state, double speed, double period)
{
    WebNeuron n;
    n.set("Parameter1", speed);
    n.set("Parameter2", period);
    for (auto _ : state)
        benchmark::DoNotOptimize(n.run());
    state.counters["field_radius"] = n.fieldRadius();
}

void WebSpatialFrequencyCurve50(benchmark::State& state)
{
    WebNeuron n;
    n.run();
    for (auto _ : state)
        benchmark::DoNotOptimize(n.tuning("spatial-frequency", 0.1, 5, 50, false, 100, 0));
}

void WebRecording20Trials(benchmark::State& state)
{
    WebNeuron n;
    n.run();
    mirelto::web::WebRecording r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.record(n, 20, "1", 1, 0));
}

} // namespace

BENCHMARK_CAPTURE(WebNeuronRun, default, 11, 13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WebNeuronRun, radius225, 20, 15)->Unit(benchmark::kMillisecond);
BENCHMARK(WebSpatialFrequencyCurve50)->Unit(benchmark::kMillisecond);
BENCHMARK(WebRecording20Trials)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
