#pragma once
// "Receptive field map - Mirelto": a small spot flashed at every point of a grid around the
// field of the main window's neuron, measured on a thread of its own, shown as a picture in
// the field's colours beside the field itself, with the correlation of the two. The run
// works on a copy of the main window's parameters taken when Run is clicked.
#include "app/dialogs.h"
#include "model/field_map.h"
#include "model/neuron_model.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace mirelto {

class BackgroundRun;
class MeasureChoice;
class RunBar;
class ScaledPicture;
struct LabSettings;
struct PlotDrawing;

class FieldMapWindow : public QWidget {
    Q_OBJECT
public:
    struct Context {
        std::function<DialogService&()> dialogs;
        std::function<ModelParameters()> parameters; // the main window's, as they are now
        // Why no run can start now; empty when one can.
        std::function<QString()> busy;
        LabSettings* lab = nullptr; // the spikes' time unit and refractory period
    };
    explicit FieldMapWindow(Context context, QWidget* parent = nullptr);
    ~FieldMapWindow() override;

    // Starts a map with the settings the controls hold; a refusal is shown in a box and
    // starts nothing. False when nothing started.
    bool run();
    void stop();
    bool running() const;
    // "Save map...": the CSV, or both pictures side by side as PNG or SVG.
    void saveMap();

    // The map of the run under way or of the last one (a stopped run's measured points).
    const std::optional<FieldMap>& map() const { return map_; }
    QImage measuredPicture() const;
    // The field's picture over the map's square, or a neutral grey while the field is hidden.
    QImage trueFieldPicture() const;
    // Hides the true field (a cell whose field the student has to find); shows it again.
    void setTrueFieldHidden(bool hidden);
    QString correlationText() const;
    QString status() const;
    // Both pictures with their captions and the correlation, as "Save map..." writes them.
    PlotDrawing drawing() const;

    static const QString& saveFilter();

signals:
    // A run ended, completed, stopped or failed, and the window shows its end.
    void runFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The square a map of these settings covers on the field of params, and the field's
    // picture over it; false (a message in *error) for settings or parameters refused.
    bool prepareField(const ModelParameters& params, const MapSettings& settings, std::vector<int>& axis, QString* error);
    // The measured map and the correlation as they are now (the true field changes only
    // with a new run or when hidden).
    void showPictures();
    void redrawSoon();
    void runEnded(const QString& error);

    Context context_;
    BackgroundRun* worker_ = nullptr;
    QLineEdit *spot_ = nullptr, *spacing_ = nullptr;
    MeasureChoice* measure_ = nullptr;
    RunBar* bar_ = nullptr;
    ScaledPicture *measured_ = nullptr, *field_ = nullptr;
    QLabel* correlation_ = nullptr;

    NeuronModel fieldModel_;  // the field of the map's neuron, for its picture
    // The runs' model, used by one run at a time on the worker and kept between runs.
    std::unique_ptr<NeuronModel> workModel_;
    QImage fieldCrop_;        // its picture over the map's square
    bool fieldHidden_ = false;
    std::optional<FieldMap> map_;
    std::optional<FieldMap> pendingMap_; // delivered by the run, taken when it finishes
    bool redrawPending_ = false;
    DialogService::FileChoice lastSave_;
};

} // namespace mirelto
