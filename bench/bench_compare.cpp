// Redrawing the comparison window's plots when they are full: 32 size-tuning curves of
// 225 radii and 32 PSTHs of 1024 points. One iteration refreshes the series from the kept
// doubles and renders the chart into a picture of its size on the screen, offscreen.
// The target is a frame: under 16 ms. With "Show fits": the first showing fits each of 32
// measured size curves once (a fit's own target is 50 ms), a redraw after it only draws them.
#include "ui/kept_results_store.h"
#include "app/compare/comparison_window.h"
#include "core/tuning/tuning_registry.h"
#include "ui/plot/kept_fit.h"

#include <QCheckBox>

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace mirelto;

namespace {

// 32 size curves of 106 radii as the tuning window measures them, each of its own decay.
std::vector<TuningRun> measuredRuns()
{
    std::vector<TuningRun> runs;
    auto m = std::make_unique<NeuronModel>();
    for (int k = 0; k < MaxKeptResults; ++k) {
        ModelParameters p;
        p.ExponentialDecay = 0.04 + 0.004 * k;
        runs.push_back(runTuning(*m, p, {&tuningVariable("size"), 1, 106, 106, false}, {}));
    }
    return runs;
}

struct Full {
    KeptResults sizeTuning{ResultKind::sizeTuning()};
    KeptResults psth{ResultKind::psth()};
    KeptResults fitted{ResultKind::sizeTuning()};
    std::vector<TuningRun> runs = measuredRuns();
    std::unique_ptr<ComparisonWindow> window, fittedWindow;

    Full()
    {
        for (const TuningRun& run : runs)
            fitted.keep(keptFromTuning(run));
        for (int k = 0; k < MaxKeptResults; ++k) {
            KeptResult run;
            run.params.ExponentialDecay = 0.05 + 0.005 * k;
            for (int r = 0; r < 225; ++r) {
                run.x.push_back(r);
                // A rise to an optimum, then surround suppression, different for each run.
                run.y.push_back(30 + 40 * std::sin(r / (20.0 + k)) * std::exp(-r / (80.0 + 3 * k)));
            }
            sizeTuning.keep(std::move(run));

            KeptResult p;
            p.params.TimeScale = 0.3;
            p.signalOnDuration = 150 + k;
            for (int j = 0; j < 1024; ++j) {
                p.x.push_back(j * 0.3);
                p.y.push_back(30 + 25 * std::exp(-j / (60.0 + k)) * std::cos(j / 15.0) + (j % 7) * 0.5);
            }
            psth.keep(std::move(p));
        }
        window = std::make_unique<ComparisonWindow>(std::vector<KeptResults*>{&sizeTuning, &psth}, [this]() -> DialogService& { return dialogs; });
        window->show();
        fittedWindow = std::make_unique<ComparisonWindow>(std::vector<KeptResults*>{&fitted}, [this]() -> DialogService& { return dialogs; });
        fittedWindow->sizeTuningPage()->showFitsCheck()->setChecked(true);
        fittedWindow->show();
        QApplication::processEvents();
    }

    QtDialogService dialogs;
};

// Made on first use and destroyed before the application object: widgets must not
// outlive it.
std::unique_ptr<Full> fullWindow;

Full& full()
{
    if (!fullWindow)
        fullWindow = std::make_unique<Full>();
    return *fullWindow;
}

// screen: the window's own repaint of the plot (pending events sent) comes on top.
void redraw(benchmark::State& state, ComparisonPage* page, bool screen)
{
    full().window->tabs()->setCurrentWidget(page);
    QApplication::processEvents();
    const QSize size = page->chartView()->viewport()->size();
    for (auto _ : state) {
        page->chartView()->refresh();
        if (screen)
            QApplication::processEvents();
        const QImage image = page->plotImage(1);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

void SizeTuning32x225(benchmark::State& state) { redraw(state, full().window->sizeTuningPage(), false); }
void Psth32x1024(benchmark::State& state) { redraw(state, full().window->psthPage(), false); }
void SizeTuning32x225WithScreenRepaint(benchmark::State& state) { redraw(state, full().window->sizeTuningPage(), true); }
void Psth32x1024WithScreenRepaint(benchmark::State& state) { redraw(state, full().window->psthPage(), true); }

// Every iteration keeps the same 32 runs anew, so that each is fitted once as when shown first.
void Fit32KeptSizeCurvesFirstShown(benchmark::State& state)
{
    const std::vector<TuningRun>& runs = full().runs;
    for (auto _ : state) {
        std::vector<KeptResult> kept;
        for (const TuningRun& run : runs)
            kept.push_back(keptFromTuning(run));
        for (const KeptResult& r : kept)
            benchmark::DoNotOptimize(keptFitOf(r, ResultKind::sizeTuning()).fit.get());
    }
}

// The fits made: a redraw draws 32 curves and their 32 fitted curves.
void SizeTuning32WithFits(benchmark::State& state)
{
    ComparisonPage* page = full().fittedWindow->sizeTuningPage();
    for (auto _ : state) {
        page->chartView()->refresh();
        const QImage image = page->plotImage(1);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["curves"] = page->chartView()->drawnCurveCount();
}

} // namespace

BENCHMARK(SizeTuning32x225)->Unit(benchmark::kMillisecond);
BENCHMARK(Psth32x1024)->Unit(benchmark::kMillisecond);
BENCHMARK(SizeTuning32x225WithScreenRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(Psth32x1024WithScreenRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(Fit32KeptSizeCurvesFirstShown)->Unit(benchmark::kMillisecond);
BENCHMARK(SizeTuning32WithFits)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fullWindow.reset();
    return 0;
}
