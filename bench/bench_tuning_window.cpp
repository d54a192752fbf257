// The tuning-curve and map windows' runs (worker thread, points delivered to the window,
// the curve or map redrawn as it grows, offscreen) against the same work done by the model
// alone on the calling thread: a 50-point spatial-frequency sweep of the default neuron and
// a 41 x 41 map (field radius 225, spacing 11). Each pair is timed back to back, model then
// window then window then model, since this shared machine's speed drifts within minutes;
// the figure is the median of the per-pair ratios window / model.
#include "app/field_map_window.h"
#include "app/tuning_window.h"
#include "model/field_map.h"
#include "model/tuning_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

const TuningSweep Sweep{TuningVariable::SpatialFrequency, 0.1, 10, 50, true};

ModelParameters wideField()
{
    ModelParameters p; // DistanceToSoma 18, ExponentialDecay 0.05: with these the radius is 225
    p.Speed = 20;
    p.Period = 15;
    return p;
}
const MapSettings Map{5, 11};

double seconds(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs until the window's run ends; false when it did not start.
template <class W> bool runWindow(W& w)
{
    if (!w.run())
        return false;
    while (w.running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
    return true;
}

void report(benchmark::State& state, std::vector<double> ratios, double windowTotal, double modelTotal)
{
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    if (n == 0)
        return;
    state.counters["ratio_median"] = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    state.counters["ratio_worst"] = ratios.back();
    state.counters["window_ms"] = windowTotal * 1e3 / double(n);
    state.counters["model_ms"] = modelTotal * 1e3 / double(n);
}

template <class W> void paired(benchmark::State& state, W& window, const std::function<void()>& model, SilentDialogs& dialogs)
{
    std::vector<double> ratios;
    double windowTotal = 0, modelTotal = 0;
    for (auto _ : state) {
        bool ok = true;
        const double m1 = seconds(model);
        const double w1 = seconds([&] { ok &= runWindow(window); });
        const double w2 = seconds([&] { ok &= runWindow(window); });
        const double m2 = seconds(model);
        if (!ok || dialogs.shown) {
            state.SkipWithError("the window's run did not start or showed a message");
            return;
        }
        ratios.push_back(w1 / m1);
        ratios.push_back(w2 / m2);
        windowTotal += w1 + w2;
        modelTotal += m1 + m2;
        state.SetIterationTime(w1 + w2 + m1 + m2);
    }
    report(state, std::move(ratios), windowTotal, modelTotal);
}

void SpatialFrequencySweep(benchmark::State& state)
{
    SilentDialogs dialogs;
    TuningWindow::Context c;
    c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
    c.parameters = [] { return ModelParameters{}; };
    TuningWindow w(std::move(c));
    w.show();
    auto* vary = w.findChild<QComboBox*>(QStringLiteral("VaryCombo"));
    vary->setCurrentIndex(vary->findData(static_cast<int>(TuningVariable::SpatialFrequency)));
    w.findChild<QLineEdit*>(QStringLiteral("FromEdit"))->setText(QStringLiteral("0.1"));
    w.findChild<QLineEdit*>(QStringLiteral("ToEdit"))->setText(QStringLiteral("10"));
    w.findChild<QLineEdit*>(QStringLiteral("PointsEdit"))->setText(QStringLiteral("50"));
    w.findChild<QCheckBox*>(QStringLiteral("LogarithmicCheck"))->setChecked(true);
    NeuronModel m;
    paired(state, w, [&m] { benchmark::DoNotOptimize(runTuning(m, ModelParameters{}, Sweep, TuningSettings{}).result.averages.data()); },
           dialogs);
}

void FieldMap41(benchmark::State& state)
{
    SilentDialogs dialogs;
    FieldMapWindow::Context c;
    c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
    c.parameters = [] { return wideField(); };
    FieldMapWindow w(std::move(c));
    w.show();
    w.findChild<QLineEdit*>(QStringLiteral("SpacingEdit"))->setText(QStringLiteral("11"));
    NeuronModel m;
    if (runFieldMap(m, wideField(), Map).columns != 41) {
        state.SkipWithError("the grid is not 41 x 41");
        return;
    }
    paired(state, w, [&m] { benchmark::DoNotOptimize(runFieldMap(m, wideField(), Map).response.data()); }, dialogs);
}

} // namespace

BENCHMARK(SpatialFrequencySweep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FieldMap41)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
