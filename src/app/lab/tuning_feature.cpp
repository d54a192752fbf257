#include "app/lab/tuning_feature.h"

#include "app/compare/comparison_feature.h"
#include "app/lab/field_map_window.h"
#include "app/lab/laboratory.h"
#include "app/lab/tuning_window.h"
#include "app/window/window_services.h"
#include "core/chain/neuron_model.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QMenu>

namespace mirelto {

namespace {

void showAndRaise(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

TuningFeature::TuningFeature(WindowServices& window, Laboratory& lab, ComparisonFeature* comparison)
    : QObject(&window), window_(window), lab_(lab), comparison_(comparison)
{
    setObjectName(QStringLiteral("TuningFeature"));
    addMenuItem(lab.experimentsMenu(), "MenuTuningCurves", tr("Tuning curves"), this,
                &TuningFeature::showTuningWindow);
    addMenuItem(lab.experimentsMenu(), "MenuMapReceptiveField", tr("Map receptive field"), this,
                &TuningFeature::showMapWindow);
}

QString TuningFeature::busy() const
{
    // The main window's experiment changes the radius at every step: no copy of its
    // parameters describes the neuron the student set up.
    return window_.experimentRunning() ? tr("Wait for the experiment in the main window to end.") : QString();
}

LabWindowContext TuningFeature::context()
{
    LabWindowContext c;
    c.dialogs = [this]() -> DialogService& { return window_.dialogs(); };
    c.parameters = [this] { return window_.model().P; };
    c.busy = [this] { return busy(); };
    c.lab = &lab_.settings();
    return c;
}

TuningWindow* TuningFeature::tuningWindow()
{
    if (!tuning_) {
        TuningWindow::Context c{context(), {}};
        if (comparison_)
            c.keep = [this](KeptResult r, ResultKind kind) { return comparison_->store(kind).keep(std::move(r)); };
        tuning_ = new TuningWindow(std::move(c), window_.mainWindow());
        // The defaults follow the neuron: a range for the field the window opened with
        // would miss a field grown or shrunk since.
        connect(&window_, &WindowServices::computationEnded, tuning_, &TuningWindow::refreshDefaultRange);
        // So does the stimulus it measures with, the experiment's centred spot among them.
        for (auto signal : {&WindowServices::computationEnded, &WindowServices::userActionFinished})
            connect(&window_, signal, tuning_, &TuningWindow::showStimulus);
        connect(&window_, &WindowServices::experimentEnded, tuning_, [t = tuning_] { t->showStimulus(); });
    }
    return tuning_;
}

FieldMapWindow* TuningFeature::mapWindow()
{
    if (!map_)
    {
        map_ = new FieldMapWindow(context(), window_.mainWindow());
        connect(&lab_, &Laboratory::fieldPaletteChanged, map_, &FieldMapWindow::paletteChanged);
    }
    return map_;
}

void TuningFeature::showTuningWindow() { showAndRaise(tuningWindow()); }

void TuningFeature::showMapWindow() { showAndRaise(mapWindow()); }

} // namespace mirelto
