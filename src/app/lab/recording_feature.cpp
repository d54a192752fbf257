#include "app/lab/recording_feature.h"

#include "app/compare/comparison_feature.h"
#include "app/lab/laboratory.h"
#include "app/lab/recording_window.h"
#include "app/window/window_services.h"
#include "core/experiment/kept_results.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QMenu>

namespace mirelto {

RecordingFeature::RecordingFeature(WindowServices& window, Laboratory& lab, ComparisonFeature* comparison)
    : QObject(&window), window_(window), lab_(lab), comparison_(comparison)
{
    QAction* item = addMenuItem(lab.experimentsMenu(), "MenuRecordSpikes", tr("Record spikes"), this,
                                &RecordingFeature::showWindow);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Every way the parameters change ends a user action, a start-up or an experiment.
    for (auto signal : {&WindowServices::userActionFinished, &WindowServices::startupFinished})
        connect(&window, signal, this, &RecordingFeature::parametersMayHaveChanged);
    connect(&window, &WindowServices::experimentEnded, this, &RecordingFeature::parametersMayHaveChanged);
}

RecordingWindow* RecordingFeature::recordingWindow()
{
    if (!recording_) {
        RecordingWindow::Context context;
        context.dialogs = [this]() -> DialogService& { return window_.dialogs(); };
        context.lab = &lab_.settings();
        if (comparison_)
            context.keepPsth = [this](KeptResult r) { return comparison_->psth().keep(std::move(r)); };
        recording_ = new RecordingWindow(std::move(context), window_.mainWindow());
    }
    return recording_;
}

void RecordingFeature::showWindow()
{
    RecordingWindow* w = recordingWindow();
    if (window_.startupDone())
        w->setParameters(window_.model().P);
    w->show();
    w->raise();
    w->activateWindow();
}

void RecordingFeature::recordTimeStimulus(const TimeStimulus& stimulus, const ResponseSampling& sampling)
{
    recordingWindow()->setTimeStimulus(stimulus, sampling);
    showWindow();
}

void RecordingFeature::parametersMayHaveChanged()
{
    // Nothing is recorded while the window is closed; opening it records from then on.
    // During an experiment the radius changes at every step: record its end instead.
    if (!recording_ || !recording_->isVisible() || window_.experimentRunning() || !window_.startupDone())
        return;
    recording_->setParameters(window_.model().P);
}

} // namespace mirelto
