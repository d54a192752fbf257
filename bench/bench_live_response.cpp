// Live response while dragging, at field radius 225: a track bar dragged over 100 positions
// with live response on, against the chain alone run for the same 100 positions. Each
// figure is per drag step in the window thread's CPU time (waiting for the next frame costs
// none). "paced" waits for every position's picture, as a slow hand does; "fast" sends the
// 100 positions with one pass of pending events between them, as a fast hand's stream of
// movements arrives, and counts how many of them were computed (coalescing).
#include "app/app_fixture.h"
#include "app/window_extras/live_response.h"
#include "core/chain/neuron_model.h"
#include "io/text/number_form.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "render/pictures.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <ctime>
#include <string_view>
#include <memory>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

constexpr double kSpeed = 20; // with the default distance and decay: field radius 225
constexpr double kPeriod = 15;
constexpr int kSteps = 100;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Drag {
    const char* page;
    const char* track;
    int first; // positions first .. first + kSteps - 1
    double ModelParameters::*value;
    double scale;
};

// The PSTH page's spontaneous activity (the whole chain and the chart every step) and the
// stimulus page's X offset (field from the cache, the stimulus every step).
const Drag kDrags[] = {
    {"PSTHTabSheet", "SpontaneousActivityTrackBar", 0, &ModelParameters::SpontaneousActivity, 1},
    {"StimulusTabSheet", "StimulusXOffsetTrackBar", -50, &ModelParameters::StimulusXOffset, 1},
};

LiveResponse* readyWindow(benchmark::State& state, Window& w, const Drag& drag)
{
    w.m().P.Speed = kSpeed;
    w.m().P.Period = kPeriod;
    w->ApplyParametersToControls();
    w.child<QAction>("MenuLiveResponse")->setChecked(true);
    w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>(drag.page));
    QCoreApplication::processEvents();
    auto* live = w->services().findChild<LiveResponse*>(QStringLiteral("LiveResponse"));
    if (w.m().P.RadiusOfReceptiveField != 225 || !live || !live->isEnabled()) {
        state.SkipWithError("not at field radius 225 with live response on");
        return nullptr;
    }
    return live;
}

void LiveDragPaced(benchmark::State& state)
{
    const Drag& drag = kDrags[state.range(0)];
    const IsolatedConfig config;
    Window w = makeWindow();
    LiveResponse* live = readyWindow(state, w, drag);
    if (!live)
        return;
    TrackBar* bar = w.track(drag.track);
    double cpu = 0;
    int computed = 0;
    for (auto _ : state) {
        bar->setSliderDown(true);
        for (int i = 0; i < kSteps; ++i) {
            const int before = live->computations();
            const double start = threadCpuSeconds();
            bar->setValue(drag.first + i);
            while (live->computations() == before)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            cpu += threadCpuSeconds() - start;
            computed += live->computations() - before;
        }
        bar->setSliderDown(false);
    }
    state.counters["step_cpu_ms"] = cpu * 1e3 / double(state.iterations() * kSteps);
    state.counters["computed_per_step"] = double(computed) / double(state.iterations() * kSteps);
    state.SetLabel(drag.track);
}

void LiveDragFast(benchmark::State& state)
{
    const Drag& drag = kDrags[state.range(0)];
    const IsolatedConfig config;
    Window w = makeWindow();
    LiveResponse* live = readyWindow(state, w, drag);
    if (!live)
        return;
    TrackBar* bar = w.track(drag.track);
    double cpu = 0;
    int computed = 0;
    for (auto _ : state) {
        const int before = live->computations();
        const double start = threadCpuSeconds();
        bar->setSliderDown(true);
        for (int i = 0; i < kSteps; ++i) {
            bar->setValue(drag.first + i);
            QCoreApplication::processEvents();
        }
        // The last position is always computed.
        QElapsedTimer waited;
        waited.start();
        while (live->lastPicture().isNull() || (live->computations() == before && waited.elapsed() < 1000))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QTest::qWait(2 * LiveResponse::FrameMs);
        bar->setSliderDown(false);
        cpu += threadCpuSeconds() - start;
        computed += live->computations() - before;
    }
    state.counters["step_cpu_ms"] = cpu * 1e3 / double(state.iterations() * kSteps);
    state.counters["computed_per_step"] = double(computed) / double(state.iterations() * kSteps);
    state.SetLabel(drag.track);
}

// What a drag step costs the window today, without live response: the editor's change,
// its preview and the repaint.
void DragWithoutLive(benchmark::State& state)
{
    const Drag& drag = kDrags[state.range(0)];
    const IsolatedConfig config;
    Window w = makeWindow();
    LiveResponse* live = readyWindow(state, w, drag);
    if (!live)
        return;
    w.child<QAction>("MenuLiveResponse")->setChecked(false);
    TrackBar* bar = w.track(drag.track);
    double cpu = 0;
    for (auto _ : state) {
        bar->setSliderDown(true);
        for (int i = 0; i < kSteps; ++i) {
            const double start = threadCpuSeconds();
            bar->setValue(drag.first + i);
            QCoreApplication::processEvents();
            cpu += threadCpuSeconds() - start;
        }
        bar->setSliderDown(false);
    }
    state.counters["step_cpu_ms"] = cpu * 1e3 / double(state.iterations() * kSteps);
    state.SetLabel(drag.track);
}

void ChainAlone(benchmark::State& state)
{
    const Drag& drag = kDrags[state.range(0)];
    auto m = std::make_unique<NeuronModel>();
    m->P.Speed = kSpeed;
    m->P.Period = kPeriod;
    roundFieldInputsAsShown(m->P);
    NeuronChain(*m).response();
    if (m->P.RadiusOfReceptiveField != 225) {
        state.SkipWithError("the field radius is not 225");
        return;
    }
    const bool psth = drag.page == std::string_view("PSTHTabSheet");
    const QChar separator = numberform::decimalSeparator();
    Pictures pictures;
    double cpu = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            const double start = threadCpuSeconds();
            m->P.*drag.value = (drag.first + i) / drag.scale;
            if (psth) {
                NeuronChain(*m).response();
                drawPSTHChart(*m, m->Timing, separator, pictures);
            } else {
                NeuronChain(*m).stimulus();
                drawReceptiveField(*m, pictures);
                drawStimulus(*m, pictures);
            }
            benchmark::DoNotOptimize(pictures.PSTHImage.constBits());
            cpu += threadCpuSeconds() - start;
        }
    }
    state.counters["step_cpu_ms"] = cpu * 1e3 / double(state.iterations() * kSteps);
    state.SetLabel(drag.track);
}

} // namespace

BENCHMARK(LiveDragPaced)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(LiveDragFast)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(DragWithoutLive)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ChainAlone)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
