#pragma once
// What the benchmarks of the laboratory's windows share: dialogs that only count what they
// would show, the field of radius 225, wall and process CPU time of a call, and a window's
// run against the engine's, timed in turn.
#include "app/shared/dialogs.h"
#include "core/params/parameters.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace mirelto::bench {

struct SilentDialogs : DialogService {
    int shown = 0;
    void showMessage(QWidget*, const QString&) override { ++shown; }
    void showError(QWidget*, const QString&) override { ++shown; }
    std::optional<FileChoice> saveFile(QWidget*, const QString&, const FileChoice&) override { return std::nullopt; }
    std::optional<FileChoice> openFile(QWidget*, const QString&, const FileChoice&) override { return std::nullopt; }
};

inline ModelParameters wideField()
{
    ModelParameters p; // DistanceToSoma 18, ExponentialDecay 0.05: with these the radius is 225
    p.Speed = 20;
    p.Period = 15;
    return p;
}

inline double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0, cpu = 0;
};

// Wall time, and the CPU time of the whole process (every thread): on a machine shared
// with other work a new thread waits for a core, and the wall clock measures that wait as
// much as the window; the CPU time is the work the run cost.
inline Timing timed(const std::function<void()>& f)
{
    const double cpu = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), processCpuSeconds() - cpu};
}

// Runs until the window's run ends; false when it did not start.
template <class W> bool runWindow(W& w)
{
    QEventLoop loop;
    QObject::connect(&w, &W::runFinished, &loop, &QEventLoop::quit);
    if (!w.run())
        return false;
    if (w.running())
        loop.exec();
    QCoreApplication::processEvents(); // the last picture reaches the screen
    return true;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Times the model's run and one run of the window (runWindow: false when it did not
// start or gave nothing) around each other, twice an iteration, and reports the median
// ratios; engineCounter names the model's own time ("model_ms").
inline void paired(benchmark::State& state, const std::function<bool()>& runWindow, const std::function<void()>& model,
                   SilentDialogs& dialogs, const char* engineCounter = "model_ms")
{
    std::vector<double> wallRatios, cpuRatios, windowMs, modelMs;
    for (auto _ : state) {
        bool ok = true;
        const Timing m1 = timed(model);
        const Timing w1 = timed([&] { ok &= runWindow(); });
        const Timing w2 = timed([&] { ok &= runWindow(); });
        const Timing m2 = timed(model);
        if (!ok || dialogs.shown) {
            state.SkipWithError("the window's run did not start or showed a message");
            return;
        }
        for (const auto& [w, m] : {std::pair{w1, m1}, std::pair{w2, m2}}) {
            wallRatios.push_back(w.wall / m.wall);
            cpuRatios.push_back(w.cpu / m.cpu);
            windowMs.push_back(w.wall * 1e3);
            modelMs.push_back(m.wall * 1e3);
        }
        state.SetIterationTime(w1.wall + w2.wall + m1.wall + m2.wall);
    }
    state.counters["ratio_median"] = median(wallRatios);
    state.counters["cpu_ratio_median"] = median(cpuRatios);
    state.counters["window_ms"] = median(windowMs);
    state.counters[engineCounter] = median(modelMs);
}

} // namespace mirelto::bench
