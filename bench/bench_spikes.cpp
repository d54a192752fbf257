// The recording's spike generator: 1000 trials of the default neuron's response, the
// spike PSTH binned from them, and the click track of 20 trials.
#include "model/click_sound.h"
#include "model/neuron_model.h"
#include "model/simulation.h"
#include "model/spike_train.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace mirelto;

namespace {

const std::vector<double>& defaultResponse()
{
    static const std::vector<double> series = [] {
        NeuronModel m;
        computePSTHChain(m);
        return m.PSTHSeries;
    }();
    return series;
}

void DrawThousandTrials(benchmark::State& state)
{
    const auto& series = defaultResponse();
    std::size_t spikes = 0;
    for (auto _ : state) {
        const auto trials = drawTrials(series, ModelDefaults.TimeScale, {}, 1, 1000);
        spikes = 0;
        for (const auto& t : trials)
            spikes += t.size();
        benchmark::DoNotOptimize(spikes);
    }
    state.counters["spikes"] = static_cast<double>(spikes);
}
BENCHMARK(DrawThousandTrials)->Unit(benchmark::kMillisecond);

void BinThousandTrials(benchmark::State& state)
{
    const auto& series = defaultResponse();
    const auto trials = drawTrials(series, ModelDefaults.TimeScale, {}, 1, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(spikeHistogram(trials, series.size(), ModelDefaults.TimeScale, {}, 4));
}
BENCHMARK(BinThousandTrials)->Unit(benchmark::kMillisecond);

void ClickTrackOfTwentyTrials(benchmark::State& state)
{
    const auto& series = defaultResponse();
    const auto trials = drawTrials(series, ModelDefaults.TimeScale, {}, 1, 20);
    const double trialMs = trialDurationMs(series.size(), ModelDefaults.TimeScale, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(clickTrack(trials, trialMs));
}
BENCHMARK(ClickTrackOfTwentyTrials)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
