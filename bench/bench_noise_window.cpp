// The reverse-correlation window's run (its worker thread, the progress deliveries, the
// strips and charts drawn at the end, offscreen) against the engine alone on the calling
// thread: 20 minutes of binary white noise at blocks of 10 px and frames of 10 ms on the
// default cell, lags 0..2. Timed in pairs, engine then window then window then engine (this
// shared machine's speed drifts), reported as the medians of the ratios window / engine in
// wall time and in the process's CPU time (all threads).
#include "app/noise/reverse_correlation_window.h"
#include "core/noise/reverse_correlation.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "window_timing.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

using namespace mirelto;

using namespace mirelto::bench;

namespace {

bool runWindow(ReverseCorrelationWindow& w)
{
    QEventLoop loop;
    QObject::connect(&w, &ReverseCorrelationWindow::runFinished, &loop, &QEventLoop::quit);
    if (!w.run())
        return false;
    if (w.running())
        loop.exec();
    QCoreApplication::processEvents(); // the last pictures reach the screen
    return w.result().has_value();
}

void ReverseCorrelation20Minutes(benchmark::State& state)
{
    SilentDialogs dialogs;
    ReverseCorrelationWindow::Context c;
    c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
    c.parameters = [] { return ModelParameters{}; };
    ReverseCorrelationWindow w(std::move(c));
    w.show();
    w.findChild<QLineEdit*>(QStringLiteral("LengthEdit"))->setText(QStringLiteral("1200"));
    auto m = std::make_unique<NeuronModel>();
    ReverseCorrelationSettings r;
    r.durationMs = 1200000;
    const auto engine = [&] { benchmark::DoNotOptimize(reverseCorrelation(*m, NoiseStimulus{}, r).sta.data()); };
    paired(state, [&] { return runWindow(w); }, engine, dialogs, "engine_ms");
}

} // namespace

BENCHMARK(ReverseCorrelation20Minutes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
