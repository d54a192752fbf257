#pragma once
// "Tuning curves - Mirelto": one of four curves measured on the neuron of the main window,
// point by point on a thread of its own. The run works on a copy of the main window's
// parameters taken when Run is clicked; the main window and its pages are not touched. A
// completed run goes to the Compare window's tab of its kind; a stopped one is not kept.
#include "app/shared/measuring_window.h"
#include "core/experiment/kept_results.h"
#include "core/experiment/tuning_run.h"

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

class FitPanel;
class KeptResultsPlot;
class PlotWithData;

class TuningWindow : public MeasuringWindow {
    Q_OBJECT
public:
    struct Context : LabWindowContext {
        // Keeps a completed run in the comparison window; the refusal's message, or empty.
        std::function<QString(KeptResult, ResultKind)> keep;
    };
    explicit TuningWindow(Context context, QWidget* parent = nullptr);

    bool run() override;

    const TuningVariable& variable() const;
    // Puts the kind's sensible range into From, To, Points and Logarithmic for a field of
    // the main window's radius.
    void setDefaultRange(const TuningVariable& v);
    // The current kind's default range again, for the main window's neuron as it is now,
    // unless the user has typed or ticked a range of their own since the defaults were put
    // in (theirs is never overwritten) or a run is under way. Called when the window is
    // shown, when the kind is chosen again and when the main window has recomputed.
    void refreshDefaultRange();

    // The last run that ended (completed or stopped); none before the first.
    const std::optional<TuningRun>& lastRun() const { return last_; }
    // The stimulus line: the main window's stimulus as it is now.
    void showStimulus();
    // "Export data...": the last run as the batch runner's tuning CSV (with its fit).
    void exportData();
    // The points of the run under way or of the last one, as plotted.
    const KeptResult& shownCurve() const { return curve_; }
    QString summaryText() const;
    FitPanel* fitPanel() const { return fit_; }

private:
    struct Request {
        ModelParameters params;
        TuningSweep sweep;
        TuningSettings settings;
        std::optional<RecordingSettings> spikes;
        LabMeasurement measurement;
    };
    std::optional<Request> readRequest();
    void varyChanged();
    void makePlot(ResultKind kind);
    void pointsMeasured(const std::vector<std::pair<ExperimentPoint, int>>& points);
    void runEnded(const QString& error) override;
    void redraw() override;
    void cancelled() override;
    void showEvent(QShowEvent* event) override;
    // The curve, and over it the fitted curve when the fit is asked for and holds.
    void plotCurve();

    std::function<QString(KeptResult, ResultKind)> keep_;
    QComboBox* vary_ = nullptr;
    QLineEdit *from_ = nullptr, *to_ = nullptr, *points_ = nullptr, *angle_ = nullptr;
    QCheckBox* logarithmic_ = nullptr;
    QDoubleSpinBox* pixelsPerDegree_ = nullptr;
    PlotWithData* plotArea_ = nullptr;
    KeptResultsPlot* plot_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* stimulus_ = nullptr;
    QLabel* rangeUnit_ = nullptr;
    FitPanel* fit_ = nullptr;

    ResultKind plotKind_ = ResultKind::sizeTuning();
    KeptResult curve_;           // the curve as it grows
    ResultKind curveKind_ = ResultKind::sizeTuning();
    std::optional<TuningRun> last_;
    DialogService::FileChoice lastExport_;
    std::optional<TuningRun> pendingRun_; // delivered by the run, handled when it finishes
    int expectedPoints_ = 0;
    bool ownRange_ = false; // the user has edited From, To, Points or Logarithmic since the defaults
};

} // namespace mirelto
