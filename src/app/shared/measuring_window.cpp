/*
 * Carries the shared course of a run, while a subclass supplies run(), redraw() and runEnded().
 * The Run button calls run(), and the worker's finished signal leads to the handler in the
 * constructor, which resets the bar, calls runEnded() and only then emits runFinished(). Stop
 * merely sends the worker a request, whereas closing the window cancels the run and resets the bar
 * on the spot.
 */
#include "app/shared/measuring_window.h"

#include "app/shared/background_run.h"
#include "app/lab/lab_run_controls.h"
#include "app/lab/window_choice.h"
#include "io/lab_settings.h"
#include "core/chain/neuron_model.h"
#include "ui/accessible.h"

#include <QCloseEvent>
#include <QTimer>

namespace mirelto {

namespace {

constexpr int RedrawMs = 200;

} // namespace

MeasuringWindow::MeasuringWindow(LabWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(std::move(context))
{
    reportAsWindow(this);
    worker_ = new BackgroundRun(this);
    measure_ = new MeasureChoice(this);
    window_ = new WindowChoiceBox(this);
    bar_ = new RunBar(this);
    connect(bar_, &RunBar::runClicked, this, &MeasuringWindow::run);
    connect(bar_, &RunBar::stopClicked, this, &MeasuringWindow::stop);
    redrawTimer_ = new QTimer(this);
    redrawTimer_->setSingleShot(true);
    redrawTimer_->setInterval(RedrawMs);
    connect(redrawTimer_, &QTimer::timeout, this, [this] { redraw(); });
    connect(worker_, &BackgroundRun::finished, this, [this](const QString& error) {
        bar_->setRunning(false);
        // runEnded draws the whole result: a redraw still waiting would only repeat it.
        redrawTimer_->stop();
        runEnded(error);
        emit runFinished();
    });
}

// Defined here because the header only declares NeuronModel, and unique_ptr needs the whole type
// to delete it. Members go before Qt deletes child objects, so workModel_ would otherwise
// disappear while worker_ still existed.
MeasuringWindow::~MeasuringWindow()
{
    // The run's deliveries call into the window: none may arrive once it is being taken apart.
    worker_->cancel();
}

NeuronModel& MeasuringWindow::workModel()
{
    if (!workModel_)
        workModel_ = std::make_unique<NeuronModel>();
    return *workModel_;
}

bool MeasuringWindow::running() const { return worker_->running(); }

void MeasuringWindow::stop() { worker_->requestStop(); }

QString MeasuringWindow::status() const { return bar_->status(); }

bool MeasuringWindow::refuse(const QString& message)
{
    context_.dialogs().showMessage(this, message);
    return false;
}

bool MeasuringWindow::mayStart()
{
    // A second start during this window's own run is turned down without a box; only the main
    // window's reason is shown.
    if (running())
        return false;
    if (context_.busy)
        if (const QString why = context_.busy(); !why.isEmpty())
            return refuse(why);
    return true;
}

std::optional<LabMeasurement> MeasuringWindow::labMeasurement()
{
    QString error;
    const auto w = window_->window(&error);
    if (!w) {
        refuse(error);
        return std::nullopt;
    }
    LabMeasurement l;
    l.window = *w;
    l.measure = measure_->rateMeasure();
    // Without laboratory settings, the time unit keeps the default of LabMeasurement.
    if (context_.lab)
        l.timeUnitMs = context_.lab->timeUnitMs;
    return l;
}

ModelParameters MeasuringWindow::parameters() const
{
    return context_.parameters ? context_.parameters() : ModelParameters{};
}

void MeasuringWindow::redrawSoon()
{
    // A waiting timer is left alone, since restarting it would put the redraw off with every new
    // point. Requests at 0, 50 and 150 ms share one redraw at about 200 ms.
    if (!redrawTimer_->isActive())
        redrawTimer_->start();
}

void MeasuringWindow::cancelled() { bar_->setStatus(tr("Stopped when the window was closed.")); }

void MeasuringWindow::closeEvent(QCloseEvent* event)
{
    if (running()) {
        worker_->cancel();
        bar_->setRunning(false);
        cancelled();
    }
    QWidget::closeEvent(event);
}

} // namespace mirelto
