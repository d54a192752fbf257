// The variable-radius experiment in the window: the engine runs the steps; the window
// sets each radius through its track bar, repaints, and lets pending events through so
// that Stop, the progress bar and the other controls stay live.
#include "app/window/neuron_unit_p.h"

#include "io/text/messages.h"
#include "core/experiment/experiment_engine.h"
#include "core/params/model_error.h"
#include "io/text/number_form.h"
#include "core/params/numeric.h"
#include "ui/busy_cursor.h"
#include "ui/progress_steps.h"
#include "ui/string_grid.h"
#include "ui/track_bar.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

namespace mirelto {

namespace nf = numberform;
using namespace editors;

void TMireltoMainForm::CircularStimulusOfVariableRadiusExperimentButtonClick()
{
    if (experimentRunning_)
        return;
    TrackBar* begin = editors_[kPSTHBegin].track;
    TrackBar* end = editors_[kPSTHEnd].track;
    // The ends change places on the track bars, whose change handlers then take them over
    // as if they had been moved.
    const auto exchange = [&](AveragingWindow ordered) {
        {
            const QSignalBlocker blockBegin(begin), blockEnd(end);
            begin->setPosition(ordered.begin);
            end->setPosition(ordered.end);
        }
        trackBarChange(kPSTHBegin);
        trackBarChange(kPSTHEnd);
    };
    try {
        ExperimentEngine::orderAveragingWindow(m_, {begin->position(), end->position()}, exchange);
    } catch (const ModelError& e) {
        dialogs_->showMessage(this, errorText(e));
        return;
    }

    experimentRunning_ = true;
    experimentStopRequested_ = false;
    for (QWidget* w : {static_cast<QWidget*>(ResetCircularExperimentButton),
                       static_cast<QWidget*>(CircularStimulusOfVariableRadiusExperimentButton),
                       static_cast<QWidget*>(begin), static_cast<QWidget*>(end),
                       static_cast<QWidget*>(editors_[kPSTHBegin].edit), static_cast<QWidget*>(editors_[kPSTHEnd].edit)})
        w->setEnabled(false);
    StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(true);
    const BusyCursor busy;

    TrackBar* radius = editors_[kRadiusOfStimulus].track;
    ExperimentHost host;
    host.started = [&] {
        CircularStimulusOfVariableRadiusExperimentStringGrid->grid()->clearDataRows();
        ExperimentProgressBar->setValue(0);
        radius->setPosition(radius->minimum());
    };
    // Through the track bar, so that the text box, the radius and the disc follow it.
    host.setValue = [radius](double r) { radius->setPosition(floorToInt32(r)); };
    host.compute = [this] {
        const QScopedValueRollback step(experimentStepRunning_, true);
        CalculatePeriStimulusTimeHistogramButtonClick();
    };
    // Pending events between steps keep the Stop button, the progress bar and the other
    // controls live.
    host.stopRequested = [this] { return experimentStopRequested_; };
    host.afterStep = [this](std::int32_t, const ExperimentPoint&, int percentDone) {
        setProgressForNextPaint(ExperimentProgressBar, percentDone);
        QCoreApplication::processEvents();
        return true;
    };
    try {
        // The steps' PSTHs are the experiment's to measure; the display comes back
        // however the run ends.
        const QScopedValueRollback display(state_.PSTHDisplayEnabled, false);
        // A run that the Stop button ended still draws and lists what it measured.
        lastExperiment_ = ExperimentEngine(variableRadiusExperiment()).run(m_, host);
    } catch (...) {
        finishExperiment(false);
        throw;
    }
    finishExperiment(true);
    emit experimentEnded();
}

void TMireltoMainForm::finishExperiment(bool completed)
{
    // No stop stays pending for the next run.
    experimentStopRequested_ = false;
    if (completed) {
        ExperimentProgressBar->setValue(100);
        const int n = floorToInt32(experimentExtent(m_.P));
        QStringList radii, values;
        const QChar sep = nf::decimalSeparator();
        for (int i = 1; i <= n - 1 && i < NeuronModel::ExperimentPointCount; ++i) {
            radii << nf::formatInt(i);
            values << nf::formatReal(m_.ExperimentSeries[static_cast<size_t>(i)], sep);
        }
        CircularStimulusOfVariableRadiusExperimentStringGrid->grid()->setRows(1, radii, values);
        drawExperimentChart(m_, sep, pictures_);
        showPicture(pictures_.ExperimentImage);
    }
    // The run measured with the stimulus centred: the offset editors say so. Quietly, since
    // the model already holds the offsets and nothing is to be recomputed.
    for (int i : {kStimulusXOffset, kStimulusYOffset}) {
        const QSignalBlocker block(editors_[i].track);
        editors_[i].edit->setText(nf::formatReal(editorValue(i)));
        editors_[i].track->setPosition(floorToInt32(editorValue(i)));
    }
    for (QWidget* w : {static_cast<QWidget*>(ResetCircularExperimentButton),
                       static_cast<QWidget*>(CircularStimulusOfVariableRadiusExperimentButton),
                       static_cast<QWidget*>(editors_[kPSTHBegin].track), static_cast<QWidget*>(editors_[kPSTHEnd].track),
                       static_cast<QWidget*>(editors_[kPSTHBegin].edit), static_cast<QWidget*>(editors_[kPSTHEnd].edit)})
        w->setEnabled(true);
    StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(false);
    experimentRunning_ = false;
    if (closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TMireltoMainForm::StopCircularStimulusOfVariableRadiusExperimentButtonClick() { experimentStopRequested_ = true; }

} // namespace mirelto
