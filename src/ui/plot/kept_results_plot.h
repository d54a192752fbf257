#pragma once
// The plot of one tab of kept results: every shown result's curve (with its error bars
// where it has them), the spontaneous levels and, for PSTHs, the shaded signal-ON
// periods, with a legend. It follows the store's changes by itself. Spatial frequencies
// are plotted on a logarithmic axis, as they are swept.
#include "ui/kept_results_store.h"
#include "ui/plot/plot_data.h"
#include "ui/plot/plot_export.h"
#include "ui/plot/plot_view.h"

#include <vector>

class QAbstractAxis;
class QAreaSeries;
class QLineSeries;

namespace mirelto {

class CurvesItem;
class PeriodsItem;

class KeptResultsPlot : public ZoomableChartView {
    Q_OBJECT
public:
    // The store must outlive the plot.
    explicit KeptResultsPlot(const KeptResults& store, QWidget* parent = nullptr);
    // A plot of results of this kind given by setResults, with no store behind it (a curve
    // as it grows).
    explicit KeptResultsPlot(ResultKind kind, QWidget* parent = nullptr);

    // Without a store: plots these results instead of the ones before.
    void setResults(std::vector<KeptResult> results);

    // Plots the shown results as they are now, the axes over all of them (so the zoom
    // goes back to the whole). Runs on every change of the store.
    void refresh();
    void resetZoom();

    // The text shown when the pointer rests on result `index` near x.
    QString hoverText(int index, double x) const;
    // How many curves the plot draws now (a shown fit is a curve of its own).
    int drawnCurveCount() const;
    // Draws, over each shown curve that has one, its difference-of-Gaussians fit in the
    // curve's colour, dashed (kept_fit.h); a kind without fits draws none either way.
    void setShowFits(bool show);
    bool showsFits() const { return showFits_; }
    // The fitted curve drawn over result `index`; empty when none is drawn.
    std::vector<QPointF> drawnFit(int index) const;
    // The plot as shown, for a file or the clipboard.
    PlotDrawing drawing() const { return viewDrawing(*this); }
    // The shown results' points, for the table beside the plot.
    PlotTable table() const;

signals:
    // After every refresh: what the plot shows may have changed.
    void refreshed();
    // The pointer rests near a curve: its nearest point, as hoverText gives it.
    void hovered(const QString& text);

private:
    void build();
    const std::vector<KeptResult>& results() const { return store_ ? store_->results() : own_; }

    ResultKind kind_;
    const KeptResults* store_ = nullptr;
    std::vector<KeptResult> own_; // without a store
    QAbstractAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    // The legend's entries for the shown results; the curves themselves are drawn by
    // curvesItem_, which is many times faster than the chart's own line series.
    std::vector<QLineSeries*> legend_;
    CurvesItem* curvesItem_ = nullptr;
    std::vector<int> curveResult_;          // the store index of each drawn curve
    bool showFits_ = false;
    std::vector<std::pair<int, std::vector<QPointF>>> drawnFits_; // by store index
    std::vector<QLineSeries*> spontaneous_; // one per distinct spontaneous activity
    PeriodsItem* periodsItem_ = nullptr;     // PSTH: the shaded signal-ON periods
    QAreaSeries* onLegend_ = nullptr;        // PSTH: their legend entry
    QLineSeries* fitLegend_ = nullptr;       // kinds with fits: the dashed fits' entry
};

} // namespace mirelto
