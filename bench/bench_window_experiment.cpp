// The variable-radius experiment as the window runs it (controls, previews, progress bar
// and one pass of pending events per step, offscreen) against the same experiment on the
// model alone, at field radius 225; the ratio window / model is the cost of the window.
#include "app/app_fixture.h"
#include "core/chain/neuron_model.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "render/pictures.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// DistanceToSoma 18 and ExponentialDecay 0.05 are the defaults; with these two the field
// radius is 225.
constexpr double kSpeed = 20;
constexpr double kPeriod = 15;

// CPU time of the calling thread alone. On a machine shared with other work the wall clock
// mostly measures waiting for a core; this thread's CPU time is what a quiet machine would
// show for work done on the window's thread.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct ThreadCpuCounter {
    benchmark::State& state;
    double total = 0;
    double started = 0;
    void start() { started = threadCpuSeconds(); }
    void stop() { total += threadCpuSeconds() - started; }
    ~ThreadCpuCounter()
    {
        if (state.iterations() > 0)
            state.counters["thread_cpu_ms"] = benchmark::Counter(total * 1e3 / double(state.iterations()));
    }
};

// The window on the experiment's page, at field radius 225 (else false and the benchmark
// is skipped).
bool readyWindow(benchmark::State& state, Window& w)
{
    w.m().P.Speed = kSpeed;
    w.m().P.Period = kPeriod;
    w->ApplyParametersToControls();
    auto* pages = w.child<QTabWidget>("NeuronPageControl");
    pages->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
    QCoreApplication::processEvents();
    if (w.m().P.RadiusOfReceptiveField != 225) {
        state.SkipWithError("the field radius is not 225");
        return false;
    }
    return true;
}

// A model holding the chain the experiment starts from, as the window's would; null (and
// the benchmark skipped) unless the field radius is 225.
std::unique_ptr<NeuronModel> readyModel(benchmark::State& state)
{
    auto m = std::make_unique<NeuronModel>();
    m->P.Speed = kSpeed;
    m->P.Period = kPeriod;
    roundFieldInputsAsShown(m->P);
    NeuronChain(*m).response();
    if (m->P.RadiusOfReceptiveField != 225) {
        state.SkipWithError("the field radius is not 225");
        return nullptr;
    }
    return m;
}

void WindowExperiment(benchmark::State& state)
{
    const IsolatedConfig config; // the window reads and writes its settings file
    Window w = makeWindow();
    if (!readyWindow(state, w))
        return;
    ThreadCpuCounter cpu{state};
    for (auto _ : state) {
        cpu.start();
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        if (!w->lastExperiment() || !w->lastExperiment()->completed) {
            state.SkipWithError("the experiment did not complete");
            return;
        }
        // Let the last picture reach the screen, as it would for the user.
        QCoreApplication::processEvents();
        cpu.stop();
    }
    if (!w.log->messages.isEmpty() || !w.log->errors.isEmpty())
        state.SkipWithError("the window showed a message");
    w.form->close();
}

void ModelExperiment(benchmark::State& state)
{
    const auto m = readyModel(state);
    if (!m)
        return;
    ThreadCpuCounter cpu{state};
    Pictures pictures;
    for (auto _ : state) {
        cpu.start();
        const ExperimentResult r = runExperiment(*m);
        drawExperimentChart(*m, QChar('.'), pictures);
        benchmark::DoNotOptimize(r.averages.data());
        cpu.stop();
    }
}

// The two experiments in alternation, model-window-window-model, each pair timed back to
// back: how fast this machine runs changes by a quarter within minutes here, and two
// separate benchmarks minutes apart measure that drift as much as the window. The figure
// is the median of the per-pair ratios.
void WindowOverModelPaired(benchmark::State& state)
{
    const IsolatedConfig config;
    Window w = makeWindow();
    const auto m = readyModel(state);
    if (!m || !readyWindow(state, w))
        return;
    Pictures pictures;
    auto timeModel = [&] {
        const auto start = std::chrono::steady_clock::now();
        const ExperimentResult r = runExperiment(*m);
        drawExperimentChart(*m, QChar('.'), pictures);
        benchmark::DoNotOptimize(r.averages.data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto timeWindow = [&] {
        const auto start = std::chrono::steady_clock::now();
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> ratios;
    double windowTotal = 0, modelTotal = 0;
    for (auto _ : state) {
        const double m1 = timeModel();
        const double w1 = timeWindow();
        const double w2 = timeWindow();
        const double m2 = timeModel();
        if (!w->lastExperiment() || !w->lastExperiment()->completed) {
            state.SkipWithError("the experiment did not complete");
            return;
        }
        ratios.push_back(w1 / m1);
        ratios.push_back(w2 / m2);
        windowTotal += w1 + w2;
        modelTotal += m1 + m2;
        state.SetIterationTime(w1 + w2 + m1 + m2);
    }
    if (!w.log->messages.isEmpty() || !w.log->errors.isEmpty()) {
        state.SkipWithError("the window showed a message");
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    state.counters["ratio_median"] = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    state.counters["ratio_worst"] = ratios.back();
    state.counters["window_ms"] = windowTotal * 1e3 / double(n);
    state.counters["model_ms"] = modelTotal * 1e3 / double(n);
    w.form->close();
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            if (name == "WindowOverModelPaired" && run.run_type == Run::RT_Iteration) {
                for (const char* key : {"ratio_median", "ratio_worst", "window_ms", "model_ms"})
                    if (auto it = run.counters.find(key); it != run.counters.end())
                        paired[key] = double(it->second);
                continue;
            }
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            // With repetitions the median and the least are the figures to compare (the least
            // is the one least disturbed by other work on the machine); without, the one run.
            const auto counter = run.counters.find("thread_cpu_ms");
            const double threadMs = counter != run.counters.end() ? double(counter->second) : 0;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                median[name] = run.GetAdjustedRealTime() / unit;
                threadMedian[name] = threadMs;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                least[name] = run.GetAdjustedRealTime() / unit;
                threadLeast[name] = threadMs;
            } else if (run.run_type == Run::RT_Iteration) {
                single[name] = run.GetAdjustedRealTime() / unit;
                threadSingle[name] = threadMs;
            }
        }
    }
    double seconds(const std::string& name) const
    {
        if (auto it = median.find(name); it != median.end())
            return it->second;
        if (auto it = single.find(name); it != single.end())
            return it->second;
        return 0;
    }
    double leastSeconds(const std::string& name) const
    {
        const auto it = least.find(name);
        return it != least.end() ? it->second : 0;
    }
    // The window thread's CPU milliseconds: the median with repetitions, else the one run.
    double threadMs(const std::string& name) const
    {
        if (auto it = threadMedian.find(name); it != threadMedian.end())
            return it->second;
        if (auto it = threadSingle.find(name); it != threadSingle.end())
            return it->second;
        return 0;
    }

    std::map<std::string, double> paired;

private:
    std::map<std::string, double> median, least, single, threadMedian, threadLeast, threadSingle;
};

} // namespace

static double least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(WindowExperiment)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", least);
BENCHMARK(ModelExperiment)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", least);
// Its own pairs are the repetitions.
BENCHMARK(WindowOverModelPaired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8)->Repetitions(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double window = reporter.seconds("WindowExperiment");
    const double model = reporter.seconds("ModelExperiment");
    if (window > 0 && model > 0)
        std::printf("\nexperiment at field radius 225, median: window %.1f ms, model only %.1f ms, ratio %.2f (target 1.5)\n",
                    window * 1e3, model * 1e3, window / model);
    const double windowThread = reporter.threadMs("WindowExperiment");
    const double modelThread = reporter.threadMs("ModelExperiment");
    if (windowThread > 0 && modelThread > 0)
        std::printf("CPU time of the window's thread:        window %.1f ms, model only %.1f ms, ratio %.2f\n",
                    windowThread, modelThread, windowThread / modelThread);
    const double windowLeast = reporter.leastSeconds("WindowExperiment");
    const double modelLeast = reporter.leastSeconds("ModelExperiment");
    if (windowLeast > 0 && modelLeast > 0)
        std::printf("fastest runs:                           window %.1f ms, model only %.1f ms, ratio %.2f\n", windowLeast * 1e3,
                    modelLeast * 1e3, windowLeast / modelLeast);
    if (!reporter.paired.empty())
        std::printf("in alternation, pair by pair:           window %.1f ms, model only %.1f ms, median ratio %.2f, "
                    "worst %.2f (target 1.5)\n",
                    reporter.paired["window_ms"], reporter.paired["model_ms"], reporter.paired["ratio_median"],
                    reporter.paired["ratio_worst"]);
    return 0;
}
