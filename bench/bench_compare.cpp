// Redrawing the comparison window's plots when they are full: 32 size-tuning curves of
// 225 radii and 32 PSTHs of 1024 points. One iteration refreshes the series from the kept
// doubles and renders the chart into a picture of its size on the screen, offscreen.
// The target is a frame: under 16 ms.
#include "ui/kept_results_store.h"
#include "app/compare/comparison_window.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace mirelto;

namespace {

struct Full {
    KeptResults sizeTuning{ResultKind::sizeTuning()};
    KeptResults psth{ResultKind::psth()};
    std::unique_ptr<ComparisonWindow> window;

    Full()
    {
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

} // namespace

BENCHMARK(SizeTuning32x225)->Unit(benchmark::kMillisecond);
BENCHMARK(Psth32x1024)->Unit(benchmark::kMillisecond);
BENCHMARK(SizeTuning32x225WithScreenRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(Psth32x1024WithScreenRepaint)->Unit(benchmark::kMillisecond);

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
