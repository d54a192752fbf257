// The recording's spike generator: 1000 trials of the default neuron's response, the
// spike PSTH binned from them, and the click track of 20 trials.
#include "core/spikes/click_sound.h"
#include "core/chain/neuron_model.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/spikes/spike_train.h"
#include "ui/plot/spike_plot.h"

#include <QImage>
#include <QPainter>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace mirelto;

namespace {

const std::vector<double>& defaultResponse()
{
    static const std::vector<double> series = [] {
        NeuronModel m;
        NeuronChain(m).response();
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

// The raster and the spike PSTH of 1000 trials drawn as the window draws them, at the
// window's default plot size.
void RedrawThousandTrials(benchmark::State& state)
{
    const auto& series = defaultResponse();
    SpikePlotData d;
    d.trials = drawTrials(series, ModelDefaults.TimeScale, {}, 1, 1000);
    d.trialMs = trialDurationMs(series.size(), ModelDefaults.TimeScale, {});
    d.pointMs = ModelDefaults.TimeScale;
    d.signalOnMs = 58.6;
    const auto h = spikeHistogram(d.trials, series.size(), ModelDefaults.TimeScale, {}, 4);
    d.binStartMs = h.binStartMs;
    d.binEndMs = h.binEndMs;
    d.binRate = h.rate;
    d.exactRate = series;
    QImage image(800, 420, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        drawSpikePlot(p, QRectF(0, 0, 800, 420), d);
    }
}
BENCHMARK(RedrawThousandTrials)->Unit(benchmark::kMillisecond);

// What "Listen" computes before the sound output gets its first samples: the next trial
// and its clicks. The output then holds at most 40 ms of sound ahead of the speaker.
void FirstListenBuffer(benchmark::State& state)
{
    const auto& series = defaultResponse();
    const double trialMs = trialDurationMs(series.size(), ModelDefaults.TimeScale, {});
    std::uint64_t trial = 21;
    for (auto _ : state) {
        const std::vector<std::vector<double>> one = {drawTrial(series, ModelDefaults.TimeScale, {}, 1, trial++)};
        benchmark::DoNotOptimize(clickTrack(one, trialMs, 20));
    }
}
BENCHMARK(FirstListenBuffer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
