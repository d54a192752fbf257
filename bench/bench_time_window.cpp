// The window of stimuli in time against the engine on a field of radius 225 (speed 20,
// period 15), one response each: 2 s of a drifting sine grating and of a moving bar at
// 1 ms steps, and 20 s of the grating. The window is timed from Run to its result in its widgets: reading the form,
// the thread, the harmonics, the plot's trace, the numbers and the first picture of the
// stimulus (ratio_median); what the screen's paint of them adds is reported apart
// (paint_ms, painted_ratio_median), since for so short a computation it weighs as much as
// the computation itself. The playback afterwards is the student's time, not the
// computation's, and is paused. The
// engine computes the same response (and, for the grating, its harmonics) on the calling
// thread. Each pair is timed back to back, engine, window, window, engine, since this
// shared machine's speed drifts; the figures are the medians of the per-pair ratios window /
// engine in wall time and in the process's CPU time (all threads).
#include "app/time_lab/time_stimulus_form.h"
#include "app/time_lab/time_stimulus_window.h"
#include "io/lab_settings.h"
#include "io/run/run_input.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "window_timing.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <tuple>
#include <vector>

using namespace mirelto;

using namespace mirelto::bench;

namespace {

// Runs until the window holds its result in its widgets; then *paintSeconds is what the
// screen's paint of it adds.
bool runWindow(TimeStimulusWindow& w, double* paintSeconds)
{
    QEventLoop loop;
    QObject::connect(&w, &TimeStimulusWindow::runFinished, &loop, &QEventLoop::quit);
    if (!w.run())
        return false;
    if (w.running())
        loop.exec();
    w.pause();
    const auto start = std::chrono::steady_clock::now();
    QCoreApplication::processEvents(); // the first picture reaches the screen
    *paintSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

// text: the stimulus as the batch runner takes it; boxes: the same typed into the window.
void Response(benchmark::State& state, const char* text, const char* form, const std::vector<std::pair<const char*, const char*>>& boxes)
{
    SilentDialogs dialogs;
    LabSettings lab;
    TimeStimulusWindow::Context c;
    c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
    c.parameters = [] { return wideField(); };
    c.lab = &lab;
    TimeStimulusWindow w(std::move(c));
    w.show();
    auto* f = w.form();
    f->formBox()->setCurrentIndex(f->formBox()->findText(QString::fromLatin1(form)));
    for (const auto& [name, value] : boxes)
        f->box(name)->setText(QString::fromLatin1(value));
    const double ms = static_cast<double>(state.range(0));
    f->box("DurationEdit")->setText(QString::number(ms));
    f->setSampling(QString::number(ms), QStringLiteral("1"));

    TimeStimulus s = parseTimeStimulus(text);
    s.durationMs = ms;
    ResponseSampling r;
    r.durationMs = ms;
    r.stepMs = 1;
    NeuronModel m;
    auto engine = [&] {
        const ResponseTrace t = computeRunResponse(m, RunInput{wideField()}, s, r);
        if (t.frequencyHz > 0)
            benchmark::DoNotOptimize(harmonics(t).F1);
        benchmark::DoNotOptimize(t.rate.data());
    };
    std::vector<double> wallRatios, paintedRatios, cpuRatios, windowMs, paintMs, engineMs;
    for (auto _ : state) {
        bool ok = true;
        double paint1 = 0, paint2 = 0;
        const Timing e1 = timed(engine);
        const Timing w1 = timed([&] { ok &= runWindow(w, &paint1); });
        const Timing w2 = timed([&] { ok &= runWindow(w, &paint2); });
        const Timing e2 = timed(engine);
        if (!ok || dialogs.shown || !w.result() || w.result()->trace.rate.size() != static_cast<std::size_t>(ms)) {
            state.SkipWithError("the window's run did not start, showed a message or computed something else");
            return;
        }
        for (const auto& [wt, et, paint] : {std::tuple{w1, e1, paint1}, std::tuple{w2, e2, paint2}}) {
            wallRatios.push_back((wt.wall - paint) / et.wall);
            paintedRatios.push_back(wt.wall / et.wall);
            cpuRatios.push_back(wt.cpu / et.cpu);
            windowMs.push_back((wt.wall - paint) * 1e3);
            paintMs.push_back(paint * 1e3);
            engineMs.push_back(et.wall * 1e3);
        }
        state.SetIterationTime(w1.wall + w2.wall + e1.wall + e2.wall);
    }
    state.counters["ratio_median"] = median(wallRatios);
    state.counters["painted_ratio_median"] = median(paintedRatios);
    state.counters["cpu_ratio_median"] = median(cpuRatios);
    state.counters["window_ms"] = median(windowMs);
    state.counters["paint_ms"] = median(paintMs);
    state.counters["engine_ms"] = median(engineMs);
}

void DriftingGrating(benchmark::State& state)
{
    Response(state, "grating:sf=0.5:tf=4:motion=drift", "Grating",
             {{"SpatialFrequencyEdit", "0.5"}, {"TemporalFrequencyEdit", "4"}});
}

void MovingBar(benchmark::State& state)
{
    Response(state, "bar:speed=20", "Bar", {{"SpeedEdit", "20"}});
}

} // namespace

// state.range(0): the response's length in ms, the stimulus on all of it.
BENCHMARK(DriftingGrating)->Arg(2000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(MovingBar)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
