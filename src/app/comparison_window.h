#pragma once
// Kept results side by side: a size-tuning tab and a PSTH tab, each with a plot, the list
// of results and the buttons that take the plot and its data out of the program.
#include "app/dialogs.h"
#include "io/kept_results.h"

#include <QChartView>
#include <QWidget>
#include <functional>
#include <vector>

class QAreaSeries;
class QChart;
class QLabel;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QValueAxis;

namespace mirelto {

class CurvesItem;
class PeriodsItem;

using DialogsSource = std::function<DialogService&()>;

// A chart view that zooms with the wheel (around the pointer) and a dragged rectangle.
class ZoomableChartView : public QChartView {
    Q_OBJECT
public:
    using QChartView::QChartView;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

enum class PlotFormat { Svg, Pdf, Png };
struct PlotFileChoice {
    PlotFormat format = PlotFormat::Png;
    int scale = 1;  // PNG only
    QString path;   // with the format's extension
};
// The filter of "Export plot...": SVG, PDF, PNG at 1x, 2x and 4x.
const QString& plotFileFilter();
// The format follows the extension the user typed; a name without a known one takes the
// selected filter entry's format and extension. A typed ".png" keeps the entry's scale
// when the entry is a PNG one.
PlotFileChoice plotFileChoice(const DialogService::FileChoice& choice);

class ComparisonPage : public QWidget {
    Q_OBJECT
public:
    ComparisonPage(KeptResults& store, DialogsSource dialogs, QWidget* parent = nullptr);

    KeptResults& store() { return store_; }
    // Lists, tabulates and plots the store as it is now; the zoom goes back to the whole.
    void refresh();
    // Only the plotted series and the axes' ranges.
    void refreshPlot();
    void resetZoom();

    // The plot as shown, into a picture scale times its size on the screen.
    QImage plotImage(int scale) const;
    QByteArray plotSvg() const;
    QByteArray plotPdf() const;
    // The written path, or empty with the error (naming the file and the reason).
    QString writePlot(const PlotFileChoice& choice, QString* error) const;

    void exportPlot();
    void copyPlot();
    void exportData();
    void copyData();
    void removeSelected();
    void clearAll();

    ZoomableChartView* chartView() const { return view_; }
    QChart* chart() const { return chart_; }
    QListWidget* list() const { return list_; }
    QTableWidget* summaryTable() const { return summary_; } // size tuning only, else nullptr
    QLabel* hoverLabel() const { return hover_; }
    QPushButton* button(const QString& caption) const;
    // The text shown when the pointer rests on result `index` near x (what hovering shows).
    QString hoverText(int index, double x) const;
    // How many curves the plot draws now.
    int drawnCurveCount() const;

signals:
    void loadRequested();

private:
    void buildChart();
    void fillList();
    void fillSummary();
    void listItemChanged(QListWidgetItem* item);
    std::vector<const KeptResult*> visibleResults() const;
    QSize plotSize() const;
    bool renderPlot(QPainter& painter, const QRectF& target) const;

    KeptResults& store_;
    DialogsSource dialogs_;
    ZoomableChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis *axisX_ = nullptr, *axisY_ = nullptr;
    // The legend's entries for the shown results; the curves themselves are drawn by
    // curvesItem_, which is many times faster than the chart's own line series.
    std::vector<QLineSeries*> legend_;
    CurvesItem* curvesItem_ = nullptr;
    std::vector<int> curveResult_;          // the store index of each drawn curve
    std::vector<QLineSeries*> spontaneous_; // one per distinct spontaneous activity
    PeriodsItem* periodsItem_ = nullptr;     // PSTH: the shaded signal-ON periods
    QAreaSeries* onLegend_ = nullptr;        // PSTH: their legend entry
    QListWidget* list_ = nullptr;
    QTableWidget* summary_ = nullptr;
    QLabel* hover_ = nullptr;
    std::vector<QPushButton*> buttons_;
    bool filling_ = false;
    DialogService::FileChoice lastPlotSave_{QString(), 4}, lastDataSave_;
};

class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    ComparisonWindow(KeptResults& sizeTuning, KeptResults& psth, DialogsSource dialogs, QWidget* parent = nullptr);

    ComparisonPage* sizeTuningPage() const { return sizeTuning_; }
    ComparisonPage* psthPage() const { return psth_; }
    QTabWidget* tabs() const { return tabs_; }
    ComparisonPage* pageFor(ResultKind kind) const { return kind == ResultKind::SizeTuning ? sizeTuning_ : psth_; }

    void refresh();
    // "Load data...": asks for a file and adds its results to the tab of their kind.
    void loadData();
    // Adds the results of the file at path; a refusal is shown and changes nothing.
    bool loadFile(const QString& path);

private:
    DialogsSource dialogs_;
    QTabWidget* tabs_ = nullptr;
    ComparisonPage *sizeTuning_ = nullptr, *psth_ = nullptr;
    DialogService::FileChoice lastOpen_;
};

} // namespace mirelto
