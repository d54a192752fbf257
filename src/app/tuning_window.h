#pragma once
// "Tuning curves - Mirelto": one of four curves measured on the neuron of the main window,
// point by point on a thread of its own. The run works on a copy of the main window's
// parameters taken when Run is clicked; the main window and its pages are not touched. A
// completed run goes to the Compare window's tab of its kind; a stopped one is not kept.
#include "app/dialogs.h"
#include "model/kept_results.h"
#include "model/tuning_run.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace mirelto {

class BackgroundRun;
class KeptResultsPlot;
class MeasureChoice;
class RunBar;
struct LabSettings;

class TuningWindow : public QWidget {
    Q_OBJECT
public:
    struct Context {
        std::function<DialogService&()> dialogs;
        // The main window's parameters as they are now.
        std::function<ModelParameters()> parameters;
        // Why no run can start now (the main window's experiment is under way); empty when one can.
        std::function<QString()> busy;
        LabSettings* lab = nullptr; // pixels per degree, and the spikes' time unit and refractory period
        // Keeps a completed run in the comparison window; the refusal's message, or empty.
        std::function<QString(KeptResult, ResultKind)> keep;
    };
    explicit TuningWindow(Context context, QWidget* parent = nullptr);
    ~TuningWindow() override;

    // Starts a run of the sweep the controls hold; a refusal is shown in a box and starts
    // nothing. False when nothing started.
    bool run();
    void stop();
    bool running() const;

    TuningVariable variable() const;
    // Puts the kind's sensible range into From, To, Points and Logarithmic for a field of
    // the main window's radius.
    void setDefaultRange(TuningVariable v);

    // The last run that ended (completed or stopped); none before the first.
    const std::optional<TuningRun>& lastRun() const { return last_; }
    // The points of the run under way or of the last one, as plotted.
    const KeptResult& shownCurve() const { return curve_; }
    QString summaryText() const;
    QString status() const;

signals:
    // A run ended, completed, stopped or failed, and the window shows its end.
    void runFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Request {
        ModelParameters params;
        TuningSweep sweep;
        TuningSettings settings;
        std::optional<RecordingSettings> spikes;
    };
    std::optional<Request> readRequest();
    void varyChanged();
    void makePlot(ResultKind kind);
    void pointsMeasured(const std::vector<std::pair<ExperimentPoint, int>>& points);
    void runEnded(std::optional<TuningRun> run, const QString& error);
    void redrawSoon();

    Context context_;
    BackgroundRun* worker_ = nullptr;
    // The runs' model, used by one run at a time on the worker and kept between runs: a
    // run of the same neuron again reuses what the model computed for it.
    std::unique_ptr<NeuronModel> workModel_;
    QComboBox* vary_ = nullptr;
    QLineEdit *from_ = nullptr, *to_ = nullptr, *points_ = nullptr, *angle_ = nullptr;
    QCheckBox* logarithmic_ = nullptr;
    QDoubleSpinBox* pixelsPerDegree_ = nullptr;
    MeasureChoice* measure_ = nullptr;
    RunBar* bar_ = nullptr;
    QVBoxLayout* plotPlace_ = nullptr;
    KeptResultsPlot* plot_ = nullptr;
    QLabel* summary_ = nullptr;

    KeptResult curve_;           // the curve as it grows
    std::optional<TuningRun> last_;
    std::optional<TuningRun> pendingRun_; // delivered by the run, handled when it finishes
    int expectedPoints_ = 0;
    bool redrawPending_ = false;
};

} // namespace mirelto
