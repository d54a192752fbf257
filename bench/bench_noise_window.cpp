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

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

using namespace mirelto;

namespace {

struct SilentDialogs : DialogService {
    int shown = 0;
    void showMessage(QWidget*, const QString&) override { ++shown; }
    void showError(QWidget*, const QString&) override { ++shown; }
    std::optional<FileChoice> saveFile(QWidget*, const QString&, const FileChoice&) override { return std::nullopt; }
    std::optional<FileChoice> openFile(QWidget*, const QString&, const FileChoice&) override { return std::nullopt; }
};

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0, cpu = 0;
};

Timing timed(const std::function<void()>& f)
{
    const double cpu = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), processCpuSeconds() - cpu};
}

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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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
    std::vector<double> wallRatios, cpuRatios, windowMs, engineMs;
    for (auto _ : state) {
        bool ok = true;
        const Timing e1 = timed(engine);
        const Timing w1 = timed([&] { ok &= runWindow(w); });
        const Timing w2 = timed([&] { ok &= runWindow(w); });
        const Timing e2 = timed(engine);
        if (!ok || dialogs.shown) {
            state.SkipWithError("the window's run did not start or showed a message");
            return;
        }
        for (const auto& [wt, et] : {std::pair{w1, e1}, std::pair{w2, e2}}) {
            wallRatios.push_back(wt.wall / et.wall);
            cpuRatios.push_back(wt.cpu / et.cpu);
            windowMs.push_back(wt.wall * 1e3);
            engineMs.push_back(et.wall * 1e3);
        }
        state.SetIterationTime(w1.wall + w2.wall + e1.wall + e2.wall);
    }
    state.counters["ratio_median"] = median(wallRatios);
    state.counters["cpu_ratio_median"] = median(cpuRatios);
    state.counters["window_ms"] = median(windowMs);
    state.counters["engine_ms"] = median(engineMs);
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
