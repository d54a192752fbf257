/*
 * Adds one item to the laboratory's experiments menu and builds the window behind it when it is
 * first wanted. The window is given callbacks instead of copies, so parameters and the busy state
 * are read at the moment it asks.
 */
#include "app/time_lab/time_lab_feature.h"

#include "app/compare/comparison_feature.h"
#include "app/lab/laboratory.h"
#include "app/lab/recording_feature.h"
#include "app/time_lab/time_stimulus_window.h"
#include "app/window/window_services.h"
#include "core/chain/neuron_model.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QMenu>

namespace mirelto {

TimeLabFeature::TimeLabFeature(WindowServices& window, Laboratory& lab, ComparisonFeature* comparison,
                               RecordingFeature* recording)
    : QObject(&window), window_(window), lab_(lab), comparison_(comparison), recording_(recording)
{
    setObjectName(QStringLiteral("TimeLabFeature"));
    addMenuItem(lab.experimentsMenu(), "MenuGratingsAndFlicker", tr("Gratings and flicker..."), this,
                &TimeLabFeature::showWindow);
}

TimeStimulusWindow* TimeLabFeature::timeWindow()
{
    // time_ is a QPointer and turns null if the window is deleted, so the next call builds a new
    // one.
    if (!time_) {
        TimeStimulusWindow::Context c;
        c.dialogs = [this]() -> DialogService& { return window_.dialogs(); };
        c.parameters = [this] { return window_.model().P; };
        // The main window's experiment changes the radius at every step: no copy of its
        // parameters describes the neuron the student set up.
        c.busy = [this] {
            return window_.experimentRunning() ? tr("Wait for the experiment in the main window to end.")
                                               : QString();
        };
        // The window works on the laboratory's own settings through this pointer, not on a copy.
        c.lab = &lab_.settings();
        // keep and record are set only when their feature was passed in; otherwise they stay
        // empty.
        if (comparison_)
            c.keep = [this](KeptResult r) { return comparison_->store(ResultKind::response()).keep(std::move(r)); };
        if (recording_)
            c.record = [this](const TimeStimulus& s, const ResponseSampling& r) { recording_->recordTimeStimulus(s, r); };
        time_ = new TimeStimulusWindow(std::move(c), window_.mainWindow());
    }
    return time_;
}

void TimeLabFeature::showWindow()
{
    TimeStimulusWindow* w = timeWindow();
    w->show();
    // show() alone does not bring forward a window that is already open behind others.
    w->raise();
    w->activateWindow();
}

} // namespace mirelto
