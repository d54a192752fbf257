// Responses to stimuli in time on a field of radius 225 (speed 20, period 15), one core:
// 2 s of a drifting grating at 1 ms steps (sine and square), a 20-point temporal-
// frequency curve (2 to 64 Hz, 1.1 s each, F1 and F0), 2 s of a moving bar and of a flickering spot;
// against them the literal sum over every field point at every sample, on 100 ms.
#include "core/chain/neuron_chain.h"
#include "core/params/parameters.h"
#include "core/experiment/tuning_run.h"
#include "core/time/response_trace.h"
#include "core/tuning/tuning_registry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace mirelto;

namespace {

std::unique_ptr<NeuronModel> wideField()
{
    auto m = std::make_unique<NeuronModel>();
    m->P.Speed = 20;
    m->P.Period = 15;
    NeuronChain(*m).field();
    return m;
}

TimeStimulus drift(TimeWave wave, double tf)
{
    TimeStimulus s;
    s.form = TimeForm::Grating;
    s.motion = GratingMotion::Drift;
    s.wave = wave;
    s.sf = 0.5;
    s.tf = tf;
    s.durationMs = 2000;
    return s;
}

ResponseSampling every1ms(double durationMs)
{
    ResponseSampling r;
    r.durationMs = durationMs;
    r.stepMs = 1;
    return r;
}

void Run(benchmark::State& state, const TimeStimulus& s, double durationMs)
{
    auto m = wideField();
    if (m->P.RadiusOfReceptiveField != 225)
        state.SkipWithError("the field's radius is not 225");
    for (auto _ : state)
        benchmark::DoNotOptimize(computeResponse(*m, s, every1ms(durationMs)).rate.data());
}

void DriftingSine2s(benchmark::State& state) { Run(state, drift(TimeWave::Sine, 4), 2000); }
void DriftingSquare2s(benchmark::State& state) { Run(state, drift(TimeWave::Square, 4), 2000); }

void MovingBar2s(benchmark::State& state)
{
    TimeStimulus s;
    s.form = TimeForm::Bar;
    s.width = 20;
    s.length = 450;
    s.speed = 2.5; // crosses the field in about 2 s
    s.durationMs = 2000;
    Run(state, s, 2000);
}

void FlickeringSpot2s(benchmark::State& state)
{
    TimeStimulus s;
    s.radius = 100;
    s.flickerHz = 8;
    s.durationMs = 2000;
    s.wave = state.range(0) ? TimeWave::Sine : TimeWave::Square;
    Run(state, s, 2000);
}

void TemporalFrequencyCurve20(benchmark::State& state)
{
    auto m = wideField();
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 20; ++i) {
            TimeStimulus s = drift(TimeWave::Sine, 2 * std::pow(2.0, i * 5.0 / 19));
            s.durationMs = 1100;
            const Harmonics h = harmonics(computeResponse(*m, s, every1ms(1100)));
            sum += h.F1 + h.F0;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Every field point at every sample, 100 ms of the drifting sine grating.
void LiteralDriftingSine100ms(benchmark::State& state)
{
    auto m = wideField();
    const TimeStimulus s = drift(TimeWave::Sine, 4);
    for (auto _ : state) {
        double total = 0;
        for (int j = 0; j < 100; ++j) {
            double sum = 0;
            for (int p = 0; p < NeuronModel::PixelCount; ++p) {
                const double d = m->DelayMap[p];
                if (!(d > 0) || j < d)
                    continue;
                const double u = 250.0 - p / 500;
                sum += m->ResponseMap[p] * std::cos(2 * Pi * (s.sf * u / 100 - s.tf * (j - d) / 1000));
            }
            total += sum;
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(DriftingSine2s)->Unit(benchmark::kMillisecond);
BENCHMARK(DriftingSquare2s)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingBar2s)->Unit(benchmark::kMillisecond);
BENCHMARK(FlickeringSpot2s)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TemporalFrequencyCurve20)->Unit(benchmark::kMillisecond);
// The registry's temporal-frequency kind as the tuning window, the batch runner and Python
// run it: 20 points from 1 to 1000 Hz (log), each its own steady state of at least 1 s.
void TemporalFrequencyKind20(benchmark::State& state)
{
    auto m = wideField();
    const ModelParameters p = m->P;
    if (p.RadiusOfReceptiveField != 225)
        state.SkipWithError("the field's radius is not 225");
    const TuningSweep sweep{&tuningVariable("temporal-frequency"), 1, 1000, 20, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(runTuning(*m, p, sweep, {}).result.averages.data());
}

BENCHMARK(TemporalFrequencyKind20)->Unit(benchmark::kMillisecond);
BENCHMARK(LiteralDriftingSine100ms)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
