#pragma once
// What the laboratory's measuring windows share: the main window's neuron to measure, how
// each point is measured and over which window of its response, and one run at a time on a thread of its own with Run, Stop, a
// progress bar and a status line. Closing the window ends a run at once; nothing of it is
// shown or kept. The window only builds its controls, starts its run and shows its end.
#include "app/shared/dialogs.h"
#include "core/experiment/measurement_window.h"
#include "core/params/parameters.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace mirelto {

class BackgroundRun;
class MeasureChoice;
struct NeuronModel;
class RunBar;
struct LabSettings;
class WindowChoiceBox;

struct LabWindowContext {
    std::function<DialogService&()> dialogs;
    // The main window's parameters as they are now.
    std::function<ModelParameters()> parameters;
    // Why no run can start now (the main window's experiment is under way); empty when one can.
    std::function<QString()> busy;
    LabSettings* lab = nullptr; // the spikes' time unit and refractory period, and what the window keeps
};

class MeasuringWindow : public QWidget {
    Q_OBJECT
public:
    ~MeasuringWindow() override;

    // Starts a run of what the controls hold; a refusal is shown in a box and starts
    // nothing. False when nothing started.
    virtual bool run() = 0;
    void stop();
    bool running() const;
    QString status() const;

signals:
    // A run ended, completed, stopped or failed, and the window shows its end.
    void runFinished();

protected:
    MeasuringWindow(LabWindowContext context, QWidget* parent);

    // Shows the message in a box; false, for a refusal to return.
    bool refuse(const QString& message);
    // False (after saying why) while the main window allows no run.
    bool mayStart();
    ModelParameters parameters() const;
    // The window and measure the controls hold, with the recording's time unit; none
    // (after saying why) for a custom window that is no window.
    std::optional<LabMeasurement> labMeasurement();
    // Calls redraw() soon, at most five times a second: a redraw for every point of a fast
    // run would cost more than the run.
    void redrawSoon();

    // After the run's last delivery; error is what it threw, or empty.
    virtual void runEnded(const QString& error) = 0;
    virtual void redraw() = 0;
    // The run was ended by closing the window.
    virtual void cancelled();
    // The model a run works on: one run at a time uses it on the worker, and it is kept
    // between runs, so that a run of the same neuron again reuses what it computed. It
    // lives as long as this base, which waits for the run before it goes.
    NeuronModel& workModel();

    void closeEvent(QCloseEvent* event) override;

    LabWindowContext context_;
    BackgroundRun* worker_ = nullptr;
    MeasureChoice* measure_ = nullptr;
    WindowChoiceBox* window_ = nullptr;
    RunBar* bar_ = nullptr;

private:
    std::unique_ptr<NeuronModel> workModel_;
    QTimer* redrawTimer_ = nullptr;
};

} // namespace mirelto
