// The tuning-curve and map windows' runs (worker thread, points delivered to the window,
// the curve or map redrawn as it grows, offscreen) against the same work done by the model
// alone on the calling thread: a 50-point spatial-frequency sweep of the default neuron and
// maps of 41 x 41 and 151 x 151 points (field radius 225, spacing 11 and 3).
//
// "The same work" is a run on the same neuron. The window keeps its worker's model (and
// what that model computed for the field) from one run to the next, as a student's second
// run of the same neuron does; the model side likewise keeps one model across its runs.
// The window's side is timed from Run to the last picture on the screen: reading the
// controls, the thread, every delivery, the curve's or map's redraws, the progress bar,
// the summary and, for a sweep, keeping the run for comparison; nothing a user's run costs
// is left out. The window's own cost is nearly fixed (the pictures at the run's start and
// end): it weighs on the small map and fades on the larger one. Each pair is timed back to back, model then
// window then window then model, since this shared machine's speed drifts within minutes;
// the figures are the medians of the per-pair ratios window / model, in wall time and in
// the process's CPU time (all threads).
#include "ui/kept_results_store.h"
#include "core/tuning/tuning_registry.h"
#include "app/lab/field_map_window.h"
#include "app/lab/tuning_window.h"
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"
#include "ui/plot/kept_results_plot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "window_timing.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

using namespace mirelto;

using namespace mirelto::bench;

namespace {

const TuningSweep Sweep{&tuningVariable("spatial-frequency"), 0.1, 10, 50, true};

void SpatialFrequencySweep(benchmark::State& state)
{
    SilentDialogs dialogs;
    TuningWindow::Context c;
    c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
    c.parameters = [] { return ModelParameters{}; };
    // Where a completed run is kept, with the comparison tab's plot following it as the
    // program's does (hidden); a full store is emptied so that every run is kept.
    KeptResults store(ResultKind::of(tuningVariable("spatial-frequency")));
    KeptResultsPlot comparePlot(store);
    c.keep = [&store](KeptResult r, ResultKind) {
        if (store.results().size() >= static_cast<std::size_t>(MaxKeptResults))
            store.clear();
        return store.keep(std::move(r));
    };
    TuningWindow w(std::move(c));
    w.show();
    auto* vary = w.findChild<QComboBox*>(QStringLiteral("VaryCombo"));
    vary->setCurrentIndex(vary->findData(QStringLiteral("spatial-frequency")));
    w.findChild<QLineEdit*>(QStringLiteral("FromEdit"))->setText(QStringLiteral("0.1"));
    w.findChild<QLineEdit*>(QStringLiteral("ToEdit"))->setText(QStringLiteral("10"));
    w.findChild<QLineEdit*>(QStringLiteral("PointsEdit"))->setText(QStringLiteral("50"));
    w.findChild<QCheckBox*>(QStringLiteral("LogarithmicCheck"))->setChecked(true);
    NeuronModel m;
    paired(state, [&] { return runWindow(w); }, [&m] { benchmark::DoNotOptimize(runTuning(m, ModelParameters{}, Sweep, TuningSettings{}).result.averages.data()); },
           dialogs);
}

// state.range(0) is the spacing: 11 gives 41 x 41 points, 3 gives 151 x 151.
void MapRun(benchmark::State& state)
{
    const MapSettings map{5, static_cast<int>(state.range(0))};
    SilentDialogs dialogs;
    FieldMapWindow::Context c;
    c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
    c.parameters = [] { return wideField(); };
    FieldMapWindow w(std::move(c));
    w.show();
    w.findChild<QLineEdit*>(QStringLiteral("SpacingEdit"))->setText(QString::number(map.spacing));
    NeuronModel m;
    state.counters["side"] = runFieldMap(m, wideField(), map).columns;
    paired(state, [&] { return runWindow(w); }, [&m, map] { benchmark::DoNotOptimize(runFieldMap(m, wideField(), map).response.data()); }, dialogs);
}

} // namespace

BENCHMARK(SpatialFrequencySweep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MapRun)->Arg(11)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
