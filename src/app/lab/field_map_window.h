#pragma once
// "Receptive field map - Mirelto": a small spot flashed at every point of a grid around the
// field of the main window's neuron, measured on a thread of its own, shown as a picture in
// the field's colours beside the field itself, with the correlation of the two, and its
// difference-of-Gaussians fit in words and as a third picture when asked for. The run
// works on a copy of the main window's parameters taken when Run is clicked.
#include "app/shared/measuring_window.h"
#include "core/experiment/field_map.h"
#include "core/chain/neuron_model.h"
#include "render/pictures.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace mirelto {

class FitPanel;
class ScaledPicture;
struct PlotDrawing;

class FieldMapWindow : public MeasuringWindow {
    Q_OBJECT
public:
    using Context = LabWindowContext;
    explicit FieldMapWindow(Context context, QWidget* parent = nullptr);

    bool run() override;
    // "Save map...": the CSV, or both pictures side by side as PNG or SVG.
    void saveMap();

    // The map of the run under way or of the last one (a stopped run's measured points).
    const std::optional<FieldMap>& map() const { return map_; }
    FitPanel* fitPanel() const { return fit_; }
    QImage measuredPicture() const;
    // The field's picture over the map's square, or a neutral grey while the field is hidden.
    QImage trueFieldPicture() const;
    // The fit's map over the measured map's grid, in the same palette; null while no fit
    // is shown (unticked, no map, a run under way or a fit that failed).
    QImage fittedPicture() const;
    // Hides the true field (a cell whose field the student has to find); shows it again.
    void setTrueFieldHidden(bool hidden);
    QString correlationText() const;
    // Draws both pictures again in the colours now chosen.
    void paletteChanged();
    // Both pictures with their captions and the correlation, as "Save map..." writes them.
    PlotDrawing drawing() const;

    static QString saveFilter();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The square a map of these settings covers on the field of params, and the field's
    // picture over it; false (a message in *error) for settings or parameters refused.
    bool prepareField(const ModelParameters& params, const MapSettings& settings, std::vector<int>& axis, QString* error);
    // The measured map and the correlation as they are now (the true field changes only
    // with a new run or when hidden).
    void showPictures();
    const pixels::FieldPalette& palette() const;
    void runEnded(const QString& error) override;
    void redraw() override { showPictures(); }

    QLineEdit *spot_ = nullptr, *spacing_ = nullptr;
    ScaledPicture *measured_ = nullptr, *field_ = nullptr, *fitted_ = nullptr;
    QLabel* fittedCaption_ = nullptr;
    QLabel* correlation_ = nullptr;
    FitPanel* fit_ = nullptr;

    NeuronModel fieldModel_;  // the field of the map's neuron, for its picture
    Pictures fieldPictures_;  // fieldModel_'s
    QImage fieldCrop_;        // its picture over the map's square
    // What fieldCrop_ and the true field's picture were made for: a map of the same
    // neuron again reuses them rather than paying for the field's picture at every run.
    std::optional<ModelParameters> preparedParams_;
    MapSettings preparedSettings_;
    std::vector<int> preparedAxis_;
    bool fieldHidden_ = false;
    std::optional<FieldMap> map_;
    std::optional<FieldMap> pendingMap_; // delivered by the run, taken when it finishes
    DialogService::FileChoice lastSave_;
};

} // namespace mirelto
