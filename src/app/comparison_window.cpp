/*
 * Shows two stores of kept results, size tuning and PSTH, in one tab each: an overlaid plot, a
 * list to tick, rename and remove results, and ways to export or copy the picture and the data.
 * buildChart creates the chart's series and items once, and refreshPlot refills them from the
 * store. Curves and ON shading are painted by two graphics items that read the axes' ranges on
 * each paint, so zooming needs no new data. A result's index in the store is also its list row and
 * picks its pen. The pages connect to no store signal here, so code that changes a store elsewhere
 * has to call refresh.
 */
#include "comparison_window.h"

#include "io/export.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "model/number_form.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsSceneHoverEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRubberBand>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

// Okabe and Ito's eight colours stay apart for the common colour-vision deficiencies;
// past eight, the line's dash pattern tells results apart.
const QColor Palette[] = {QColor(0, 114, 178),  QColor(213, 94, 0),   QColor(0, 158, 115), QColor(230, 159, 0),
                          QColor(204, 121, 167), QColor(86, 180, 233), QColor(0, 0, 0),     QColor(240, 228, 66)};
// Eight colours times four patterns give 32 different pens before they repeat.
const Qt::PenStyle Dashes[] = {Qt::SolidLine, Qt::DashDotLine, Qt::DotLine, Qt::DashDotDotLine};

// Colour runs fastest, pattern slowest: index 10 gives Palette[2] with Dashes[1], the third colour
// dash-dotted. The index must not be negative, or the remainder would point before the arrays.
QPen resultPen(int index)
{
    QPen pen(Palette[index % 8], 1);
    pen.setStyle(Dashes[(index / 8) % 4]);
    return pen;
}

// Draws a short sample with the curve's own pen, so that the list's row can be matched to the plot
// by colour and by dash pattern.
QIcon swatch(int index)
{
    QPixmap pixmap(28, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(resultPen(index));
    p.drawLine(QPointF(1, 6), QPointF(27, 6));
    return QIcon(pixmap);
}

const QString CsvFilter = QStringLiteral("CSV file (*.csv)|*.csv|");

// Markers are looked up through the chart's legend, so the series must have been added to the
// chart before.
void hideMarkers(QChart* chart, QAbstractSeries* series)
{
    for (QLegendMarker* m : chart->legend()->markers(series))
        m->setVisible(false);
}

void showMarkers(QChart* chart, QAbstractSeries* series, bool visible)
{
    for (QLegendMarker* m : chart->legend()->markers(series))
        m->setVisible(visible);
}

// 1, 2 or 5 times a power of ten, giving about six ticks over span; 0 for no span.
double niceStep(double span)
{
    // Written as a negated comparison so that NaN is caught together with zero and negative spans.
    if (!(span > 0) || !std::isfinite(span))
        return 0;
    const double raw = span / 6;
    // For a span of 250, raw is 41.7, the magnitude 10 and n 4.17, which rounds to 5: a step of 50
    // and five intervals.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double n = raw / magnitude;
    // From 7 on, the step moves to the next power of ten: a span of 50 has raw 8.33 and gets a
    // step of 10.
    return (n < 1.5 ? 1 : n < 3 ? 2 : n < 7 ? 5 : 10) * magnitude;
}

// The defaults are the axes' ranges when no result is plotted.
struct Ranges {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
};

} // namespace

// ---- Curves --------------------------------------------------------------------------------

// Draws the shown results inside the chart's plot area with the axes' current ranges:
// one thin polyline per result (the raster engine's fast path for lines of one pixel),
// from the kept doubles. Hovering near a curve reports its nearest point.
class CurvesItem : public QGraphicsItem {
public:
    // The points must ascend in x, because hovering finds the nearest one by binary search.
    struct Curve {
        std::vector<QPointF> points; // data coordinates
        QPen pen;
    };
    using HoverHandler = std::function<void(int curve, double x, const QPoint& screenPos)>;

    // As a child of the chart the item shares its coordinates, so plotArea can be used without
    // mapping. This class is no QObject, so the chart serves as the context of the connections.
    CurvesItem(QChart* chart, QValueAxis* x, QValueAxis* y, HoverHandler onHover)
        : QGraphicsItem(chart), chart_(chart), x_(x), y_(y), onHover_(std::move(onHover))
    {
        // Above the shading, grid and the chart's own series; the legend sits outside the plot area.
        setZValue(4.5);
        setAcceptHoverEvents(true);
        // Mouse presses are not taken here, so they remain for the view's zoom rectangle.
        setAcceptedMouseButtons(Qt::NoButton);
        // The bounding rectangle is the plot area, so the scene has to be told when that moves or
        // changes size; a new axis range needs only a repaint.
        QObject::connect(chart, &QChart::plotAreaChanged, chart, [this](const QRectF&) {
            prepareGeometryChange();
            update();
        });
        for (QValueAxis* a : {x, y})
            QObject::connect(a, &QValueAxis::rangeChanged, chart, [this](qreal, qreal) { update(); });
    }

    // Replaces all curves. The position in this vector is the number the hover handler is given.
    void setCurves(std::vector<Curve> curves)
    {
        curves_ = std::move(curves);
        update();
    }
    int count() const { return static_cast<int>(curves_.size()); }

    QRectF boundingRect() const override { return chart_->plotArea(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF area = chart_->plotArea();
        const double xMin = x_->min(), yMin = y_->min();
        const double xSpan = x_->max() - xMin, ySpan = y_->max() - yMin;
        // Without an area or a positive span there is no scale to draw with; the negated
        // comparisons catch NaN too.
        if (area.isEmpty() || !(xSpan > 0) || !(ySpan > 0))
            return;
        const double sx = area.width() / xSpan, sy = area.height() / ySpan;
        painter->save();
        // Points outside the axes' ranges are not left out, so when zoomed in the lines run past
        // the plot area and have to be cut off.
        painter->setClipRect(area);
        painter->setRenderHint(QPainter::Antialiasing);
        // On the screen a cosmetic one-pixel pen takes the raster engine's fast path (a wider
        // or scaled pen is stroked as a path, some fifty times slower); an enlarged picture
        // or a vector file gets a pen that scales with the drawing instead.
        const QTransform& t = painter->transform();
        const bool screenPixels = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
                                  t.type() <= QTransform::TxTranslate;
        // One buffer serves all curves; it is resized to each curve's point count and then
        // overwritten completely.
        QPolygonF line;
        for (const Curve& c : curves_) {
            line.resize(static_cast<qsizetype>(c.points.size()));
            QPointF* out = line.data();
            // Pixels grow downwards and values upwards, hence the subtraction from the bottom.
            // With the area starting at 50, 400 wide, and an axis from 0 to 200, sx is 2 and x =
            // 30 lands at 110.
            for (const QPointF& p : c.points)
                *out++ = QPointF(area.left() + (p.x() - xMin) * sx, area.bottom() - (p.y() - yMin) * sy);
            QPen pen = c.pen;
            // A cosmetic pen keeps its width in device pixels whatever the transform.
            pen.setCosmetic(screenPixels);
            painter->setPen(pen);
            painter->drawPolyline(line);
        }
        painter->restore();
    }

protected:
    // Turns the pointer's position into an x value, takes the neighbouring points of each curve by
    // binary search, and compares their distances in screen pixels, since x and y have different
    // units.
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override
    {
        const QRectF area = chart_->plotArea();
        const double xSpan = x_->max() - x_->min(), ySpan = y_->max() - y_->min();
        if (!(xSpan > 0) || !(ySpan > 0) || area.isEmpty())
            return;
        const QPointF pos = event->pos();
        // The inverse of paint's mapping: in an area starting at 50 and 400 wide, with an axis
        // from 0 to 200, pixel 150 is x = 50.
        const double x = x_->min() + (pos.x() - area.left()) / area.width() * xSpan;
        // The curve whose point nearest in time or radius lies closest on the screen, within a few pixels.
        int best = -1;
        // The starting distance is also the limit: only a point nearer than 6 pixels is reported.
        // On a tie the earlier curve wins, as the comparison is strict.
        double bestX = 0, bestDistance = 6;
        for (std::size_t k = 0; k < curves_.size(); ++k) {
            const auto& pts = curves_[k].points;
            // Gives the first point at or right of the pointer, or the end when all points lie to
            // its left.
            auto it = std::lower_bound(pts.begin(), pts.end(), x, [](const QPointF& p, double v) { return p.x() < v; });
            // The nearest point in x is this one or the one before it. At the first point both
            // candidates are the same; an empty curve has only the end, which is skipped.
            for (auto candidate : {it, it == pts.begin() ? it : it - 1}) {
                if (candidate == pts.end())
                    continue;
                const double px = area.left() + (candidate->x() - x_->min()) / xSpan * area.width();
                const double py = area.bottom() - (candidate->y() - y_->min()) / ySpan * area.height();
                const double d = std::hypot(px - pos.x(), py - pos.y());
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(k);
                    bestX = candidate->x();
                }
            }
        }
        // With no curve near, the handler is not called, so the label below the plot keeps its
        // last text.
        if (best >= 0)
            onHover_(best, bestX, event->screenPos());
    }

private:
    QChart* chart_;
    QValueAxis *x_, *y_;
    HoverHandler onHover_;
    std::vector<Curve> curves_;
};

// ---- Signal-ON shading ----------------------------------------------------------------------

// Shades the signal-ON periods of the shown PSTHs: disjoint bands from time 0, each darker
// the more periods cover it, under the curves and the spontaneous levels.
class PeriodsItem : public QGraphicsItem {
public:
    struct Band {
        double begin, end; // time
        QColor shade;
    };

    PeriodsItem(QChart* chart, QValueAxis* x) : QGraphicsItem(chart), chart_(chart), x_(x)
    {
        // Over the grid, under the chart's line series (the spontaneous levels) and the curves.
        setZValue(3.9);
        QObject::connect(chart, &QChart::plotAreaChanged, chart, [this](const QRectF&) {
            prepareGeometryChange();
            update();
        });
        QObject::connect(x, &QValueAxis::rangeChanged, chart, [this](qreal, qreal) { update(); });
    }

    // Equal bands cause no repaint, for instance when refreshPlot runs after a rename.
    void setBands(std::vector<Band> bands)
    {
        // The sizes are compared first because std::equal reads as many elements from bands_ as
        // bands has.
        if (bands.size() == bands_.size() &&
            std::equal(bands.begin(), bands.end(), bands_.begin(), [](const Band& a, const Band& b) {
                return a.begin == b.begin && a.end == b.end && a.shade == b.shade;
            }))
            return;
        bands_ = std::move(bands);
        update();
    }

    QRectF boundingRect() const override { return chart_->plotArea(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF area = chart_->plotArea();
        const double xMin = x_->min(), xSpan = x_->max() - xMin;
        if (area.isEmpty() || !(xSpan > 0))
            return;
        const double sx = area.width() / xSpan;
        // A fill of many rows on the screen goes to Qt's raster engine in batches that it
        // splits over its thread pool from 96 spans on, and waits for; for a band of the
        // plot's height that handoff costs more than the fill. Rows of 30 (at most three
        // spans each with the antialiased edges) stay on this thread; whole rows split
        // cleanly, so every pixel is what one fill would give.
        const QTransform& t = painter->transform();
        // Any scaling, or a device other than a raster one, takes the path with a single rectangle
        // for each band.
        const bool screenPixels = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
                                  t.type() <= QTransform::TxTranslate;
        // 30 rows of at most three spans make 90, which stays below the 96 named above.
        constexpr int kRows = 30;
        for (const Band& b : bands_) {
            // Cut to the plot area; a band lying wholly outside the zoomed range ends with right
            // not above left and is skipped.
            const double left = std::max(area.left(), area.left() + (b.begin - xMin) * sx);
            const double right = std::min(area.right(), area.left() + (b.end - xMin) * sx);
            if (!(right > left))
                continue;
            // Row boundaries are worked out from the translation alone, so they would not fall on
            // whole device pixels in a scaled picture.
            if (!screenPixels) {
                painter->fillRect(QRectF(left, area.top(), right - left, area.height()), b.shade);
                continue;
            }
            // Row boundaries on whole device pixels.
            const double dy = t.dy();
            // With top 10.4 and dy 0.2, the first row ends at 10 + 30 - 0.2 = 39.8, which is
            // device row 40. Rounding down loses less than one row, so each step advances by more
            // than 29 until the bottom is reached and the loop ends.
            for (double top = area.top(); top < area.bottom();) {
                const double bottom = std::min(area.bottom(), std::floor(top + dy) + kRows - dy);
                painter->fillRect(QRectF(left, top, right - left, bottom - top), b.shade);
                top = bottom;
            }
        }
    }

private:
    QChart* chart_;
    QValueAxis* x_;
    std::vector<Band> bands_;
};

// ---- Zoom -------------------------------------------------------------------------------------

void ZoomableChartView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    QChart* c = chart();
    auto* axis = c ? qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).value(0)) : nullptr;
    // A purely sideways wheel, or a chart without a value axis, is left to the parent widget.
    if (delta == 0 || !axis) {
        event->ignore();
        return;
    }
    // Accepted before the limits are checked, so that reaching a limit does not hand the wheel on
    // to a parent.
    event->accept();
    const double width = axis->max() - axis->min();
    // Stop before the axes' labels lose their digits or their range its meaning.
    if ((delta > 0 && width < 1e-6 * std::max(1.0, std::fabs(axis->max()))) || (delta < 0 && width > 1e13))
        return;
    // As a power, steps in and out cancel: 120 gives a factor of 0.887 and -120 gives 1.127.
    const double factor = std::pow(0.999, delta); // 120 per notch: about 11 % a notch
    const QRectF area = c->plotArea();
    // The event is in viewport coordinates and plotArea in the chart's, so the position goes
    // through the scene.
    QPointF centre = c->mapFromScene(mapToScene(event->position().toPoint()));
    // Over the legend or the axis labels there is no data point to hold still, so the zoom is
    // about the middle.
    if (!area.contains(centre))
        centre = area.center();
    // Keeps the point under the pointer in place. With the area at 50, 400 wide, the pointer at
    // 150 and a factor of 0.5, the new rectangle starts at 100 and is 200 wide: the pointer is a
    // quarter of the way across both.
    const QRectF zoomed(centre.x() - (centre.x() - area.left()) * factor, centre.y() - (centre.y() - area.top()) * factor,
                        area.width() * factor, area.height() * factor);
    // A rectangle larger than the plot area widens the axes, so zooming out also goes through
    // zoomIn.
    if (zoomed.isValid())
        c->zoomIn(zoomed);
}

void ZoomableChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // A rectangle too small to leave the axes a span they can label is not zoomed into.
    QChart* c = chart();
    // QChartView keeps its rubber band as a child widget, which is how the dragged rectangle is
    // found before the base class acts on it.
    auto* band = findChild<QRubberBand*>();
    auto* ax = c ? qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).value(0)) : nullptr;
    auto* ay = c ? qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0)) : nullptr;
    if (event->button() == Qt::LeftButton && band && band->isVisible() && ax && ay && !c->plotArea().isEmpty()) {
        const QRectF area = c->plotArea();
        // The band's share of the plot is its share of the axis: 5 of 500 pixels on an axis from 0
        // to 1000 are a span of 10.
        const double xSpan = (ax->max() - ax->min()) * band->width() / area.width();
        const double ySpan = (ay->max() - ay->min()) * band->height() / area.height();
        // The limit follows the axis' largest value, but at least 1: on an axis reaching 5000 a
        // span must be over 0.005. NaN counts as too small because the comparison is negated.
        auto tooSmall = [](double span, const QValueAxis* a) {
            return !(span > 1e-6 * std::max({1.0, std::fabs(a->min()), std::fabs(a->max())}));
        };
        if (tooSmall(xSpan, ax) || tooSmall(ySpan, ay)) {
            // The base class does not see this release, so the band has to be hidden here.
            band->hide();
            event->accept();
            return;
        }
    }
    // The remaining releases go to the base class, which zooms into the rectangle or, on a right
    // click, out.
    QChartView::mouseReleaseEvent(event);
}

// ---- Plot files ------------------------------------------------------------------------------

const QString& plotFileFilter()
{
    // plotFileChoice reads the format and the scale from an entry's position, so the two must
    // change together.
    static const QString filter = QStringLiteral(
        "SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf|PNG image (*.png)|*.png|"
        "PNG image, twice the size (*.png)|*.png|PNG image, four times the size (*.png)|*.png|");
    return filter;
}

PlotFileChoice plotFileChoice(const DialogService::FileChoice& choice)
{
    PlotFileChoice out;
    // Entries count from 1; an index outside the list is taken as its nearest end.
    const int entry = std::clamp(choice.filterIndex, 1, 5);
    const int entryScale = entry == 4 ? 2 : entry == 5 ? 4 : 1;
    // A known extension in the file name decides over the filter entry: "plot.pdf" with the SVG
    // entry chosen becomes a PDF.
    const QString suffix = QFileInfo(choice.fileName).suffix().toLower();
    out.path = choice.fileName;
    if (suffix == QLatin1String("svg")) {
        out.format = PlotFormat::Svg;
    } else if (suffix == QLatin1String("pdf")) {
        out.format = PlotFormat::Pdf;
    } else if (suffix == QLatin1String("png")) {
        out.format = PlotFormat::Png;
        // Only entries 4 and 5 enlarge; a name ending in .png under the SVG or PDF entry is
        // written at normal size.
        out.scale = entryScale;
    } else {
        // With no known extension the entry decides: "plot" under entry 4 becomes a PNG at twice
        // the size, named with .png. The path can therefore differ from the one the dialog
        // returned.
        out.format = entry == 1 ? PlotFormat::Svg : entry == 2 ? PlotFormat::Pdf : PlotFormat::Png;
        out.scale = entryScale;
        out.path = replaceExtension(choice.fileName, entry == 1   ? QStringLiteral(".svg")
                                                     : entry == 2 ? QStringLiteral(".pdf")
                                                                  : QStringLiteral(".png"));
    }
    return out;
}

// ---- One tab ---------------------------------------------------------------------------------

ComparisonPage::ComparisonPage(KeptResults& store, DialogsSource dialogs, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(std::move(dialogs))
{
    const bool sizeTuning = store_.kind() == ResultKind::SizeTuning;
    // Comes first because view_, created there, is placed in the layout below.
    buildChart();

    hover_ = new QLabel(this);
    hover_->setObjectName(QStringLiteral("HoverLabel"));
    hover_->setAccessibleName(QStringLiteral("Point under the pointer"));
    hover_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hover_->setText(QStringLiteral("Point at a curve for its values. Wheel or drag a rectangle to zoom; right-click zooms out."));

    auto* buttonRow = new QHBoxLayout;
    // The caption is also the object name and what button() searches for, so rewording one changes
    // how the button is found.
    auto addButton = [&](const QString& caption, auto handler) {
        auto* b = new QPushButton(caption, this);
        b->setAccessibleName(caption);
        b->setObjectName(caption);
        connect(b, &QPushButton::clicked, this, handler);
        buttonRow->addWidget(b);
        buttons_.push_back(b);
    };
    addButton(QStringLiteral("Export plot..."), &ComparisonPage::exportPlot);
    addButton(QStringLiteral("Copy plot"), &ComparisonPage::copyPlot);
    addButton(QStringLiteral("Export data..."), &ComparisonPage::exportData);
    addButton(QStringLiteral("Copy data"), &ComparisonPage::copyData);
    // The click is only passed on as a signal: the file's kind decides which tab gets the results,
    // and that is the window's business.
    addButton(QStringLiteral("Load data..."), &ComparisonPage::loadRequested);
    addButton(QStringLiteral("Remove"), &ComparisonPage::removeSelected);
    addButton(QStringLiteral("Clear"), &ComparisonPage::clearAll);
    addButton(QStringLiteral("Reset zoom"), &ComparisonPage::resetZoom);
    buttonRow->addStretch();

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("KeptResultsList"));
    list_->setAccessibleName(QStringLiteral("Kept results"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    list_->setToolTip(QStringLiteral("Tick a result to plot it; double-click its label to rename it."));
    // This signal comes for ticks and renames alike, and also for changes made by code, which
    // filling_ marks.
    connect(list_, &QListWidget::itemChanged, this, &ComparisonPage::listItemChanged);

    auto* top = new QWidget(this);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(view_, 1);
    topLayout->addWidget(hover_);
    topLayout->addLayout(buttonRow);

    auto* bottom = new QSplitter(Qt::Horizontal, this);
    bottom->addWidget(list_);
    // The PSTH tab has no summary: summary_ stays null there, and fillSummary returns at once.
    if (sizeTuning) {
        // The eight columns must agree in number and order with the headers below and with the
        // cells in fillSummary.
        summary_ = new QTableWidget(0, 8, this);
        summary_->setObjectName(QStringLiteral("SizeTuningSummary"));
        summary_->setAccessibleName(QStringLiteral("Size-tuning summary"));
        summary_->setHorizontalHeaderLabels({QStringLiteral("Label"), QStringLiteral("Optimal radius"),
                                             QStringLiteral("Peak"), QStringLiteral("Final"), QStringLiteral("Trough radius"),
                                             QStringLiteral("Trough"), QStringLiteral("Suppression index"),
                                             QStringLiteral("Differs from the first run")});
        summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        summary_->verticalHeader()->hide();
        summary_->setWordWrap(false);
        summary_->horizontalHeader()->setStretchLastSection(true);
        bottom->addWidget(summary_);
        bottom->setStretchFactor(0, 1);
        bottom->setStretchFactor(1, 4);
        bottom->setSizes({200, 800});
    }

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // Neither the plot nor the list can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);

    // Last, since it fills the list, the summary and the chart, which all have to exist by now.
    refresh();
}

void ComparisonPage::buildChart()
{
    const bool sizeTuning = store_.kind() == ResultKind::SizeTuning;
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries); // dash patterns tell results past eight apart
    chart_->setMargins(QMargins(6, 6, 6, 6));
    axisX_ = new QValueAxis(chart_);
    axisY_ = new QValueAxis(chart_);
    axisX_->setTitleText(sizeTuning ? QStringLiteral("Stimulus radius (pixels)") : QStringLiteral("Time"));
    axisY_->setTitleText(sizeTuning ? QStringLiteral("Average spike frequency") : QStringLiteral("Spike frequency"));
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        // Dynamic ticks are counted from this anchor, so they fall on multiples of the interval: a
        // step of 50 gives 0, 50, 100 wherever the range starts.
        axis->setTickAnchor(0);
        axis->setLabelFormat(QStringLiteral("%.6g")); // localised labels need the precision spelled out
        // Ticks at round numbers whatever the zoom.
        connect(axis, &QValueAxis::rangeChanged, axis, [axis](qreal min, qreal max) {
            // A step of 0, from an empty or invalid range, leaves the former interval in place.
            if (const double step = niceStep(max - min); step > 0 && step != axis->tickInterval())
                axis->setTickInterval(step);
        });
    }
    chart_->setLocalizeNumbers(true);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);

    // A series must be in the chart before axes can be attached to it. All start hidden, with
    // their legend markers; refreshPlot shows the ones in use.
    auto add = [&](QAbstractSeries* s) {
        chart_->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
        s->setVisible(false);
        hideMarkers(chart_, s);
    };
    // Created once, in drawing order: shading under the lines, the spontaneous level
    // under the curves. Refreshing only fills them.
    if (!sizeTuning) {
        // The shading itself is periodsItem_'s; this series only names it in the legend.
        auto* area = new QAreaSeries(new QLineSeries(chart_), new QLineSeries(chart_));
        area->setPen(Qt::NoPen);
        // The same opacity, 24, that refreshPlot gives to a band covered by one period.
        area->setBrush(QColor(0, 0, 0, 24));
        area->setName(QStringLiteral("Signal ON"));
        add(area);
        onLegend_ = area;
        periodsItem_ = new PeriodsItem(chart_, axisX_);
    }
    // As many lines as results can be kept, enough even if their levels all differ.
    for (int i = 0; i < MaxKeptResults; ++i) {
        auto* line = new QLineSeries;
        QPen pen(QColor(90, 90, 90), 1.5, Qt::DashLine);
        line->setPen(pen);
        add(line);
        spontaneous_.push_back(line);
    }
    // These series stay without points: they only carry a name and a pen into the legend, while
    // curvesItem_ paints the curves.
    for (int i = 0; i < MaxKeptResults; ++i) {
        auto* entry = new QLineSeries;
        add(entry);
        legend_.push_back(entry);
    }
    // The item knows curves only by their drawing position; curveResult_ turns that into the index
    // in the store.
    curvesItem_ = new CurvesItem(chart_, axisX_, axisY_, [this](int curve, double x, const QPoint& screenPos) {
        if (curve < 0 || curve >= static_cast<int>(curveResult_.size()))
            return;
        const QString text = hoverText(curveResult_[static_cast<std::size_t>(curve)], x);
        hover_->setText(text);
        QToolTip::showText(screenPos, text, view_);
    });

    // The view takes ownership of the chart, and with it of the series and items.
    view_ = new ZoomableChartView(chart_, this);
    view_->setObjectName(sizeTuning ? QStringLiteral("SizeTuningPlot") : QStringLiteral("PsthPlot"));
    view_->setAccessibleName(sizeTuning ? QStringLiteral("Size tuning plot") : QStringLiteral("PSTH plot"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setRubberBand(QChartView::RectangleRubberBand);
    view_->setMinimumSize(400, 260);
}

QPushButton* ComparisonPage::button(const QString& caption) const
{
    // Gives null when no button has exactly this caption.
    for (QPushButton* b : buttons_)
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Rebuilds the whole list, so the selection is lost and pointers to its items become invalid.
void ComparisonPage::refresh()
{
    fillList();
    fillSummary();
    refreshPlot();
}

void ComparisonPage::fillList()
{
    // Keeps listItemChanged from taking the filling for the student's edits.
    filling_ = true;
    list_->clear();
    for (int i = 0; i < store_.size(); ++i) {
        const KeptResult& r = store_.at(i);
        // Rows follow the store's order, and the swatch uses the same index as the curve's pen.
        // listItemChanged and removeSelected rely on a row being a store index.
        auto* item = new QListWidgetItem(swatch(i), r.label);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(r.visible ? Qt::Checked : Qt::Unchecked);
        list_->addItem(item);
    }
    filling_ = false;
}

void ComparisonPage::fillSummary()
{
    if (!summary_)
        return;
    const QChar sep = numberform::decimalSeparator();
    summary_->setRowCount(store_.size());
    for (int i = 0; i < store_.size(); ++i) {
        const KeptResult& r = store_.at(i);
        // When there is no summary for a result, its number cells stay blank, but its label and
        // its differences are still shown.
        const auto s = summaryOf(r);
        // Six digits read at a glance; the exported data keeps every bit.
        auto number = [&](double v) {
            QString text = QString::number(v, 'g', 6);
            text.replace(QLatin1Char('.'), sep);
            return text;
        };
        QString index;
        if (s && s->suppressionIndex) {
            // The index is a fraction: 0.254 is shown as 25.4 %.
            index = QString::number(*s->suppressionIndex * 100, 'f', 1) + QStringLiteral(" %");
            index.replace(QLatin1Char('.'), sep);
        }
        QString differs;
        // The first result is the reference, so its own cell stays blank; the others say "none"
        // when no parameter differs.
        if (i > 0) {
            differs = parameterDifferences(store_.at(0).params, r.params, store_.kind());
            if (differs.isEmpty())
                differs = QStringLiteral("none");
        }
        const QString cells[] = {r.label,
                                 s ? number(s->optimalRadius) : QString(),
                                 s ? number(s->peak) : QString(),
                                 s ? number(s->final) : QString(),
                                 s ? number(s->troughRadius) : QString(),
                                 s ? number(s->trough) : QString(),
                                 index,
                                 differs};
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Columns 1 to 6 hold numbers and are aligned right; the label and the differences are
            // text.
            if (c > 0 && c < 7)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            summary_->setItem(i, c, item);
        }
    }
    summary_->resizeColumnsToContents();
}

// The pointers lead into the store and hold only until it changes. Ticked results are listed even
// when they have no points.
std::vector<const KeptResult*> ComparisonPage::visibleResults() const
{
    std::vector<const KeptResult*> out;
    for (const KeptResult& r : store_.results())
        if (r.visible)
            out.push_back(&r);
    return out;
}

// Goes through the store once, collecting the curves, the joint range, the spontaneous levels and
// the ON periods of the ticked results, and then brings the series and items in line with them.
// The axes are set anew at the end, so a call also ends a zoom.
void ComparisonPage::refreshPlot()
{
    Ranges range;
    bool any = false;
    std::vector<double> levels, periods;
    std::vector<CurvesItem::Curve> curves;
    curveResult_.clear();
    for (int i = 0; i < store_.size(); ++i) {
        const KeptResult& r = store_.at(i);
        // The last condition keeps the legend index below in bounds, as each drawn curve takes one
        // entry of legend_.
        if (!r.visible || r.x.empty() || curves.size() >= legend_.size())
            continue;
        std::vector<QPointF> points(r.x.size());
        // y must have at least as many values as x, since both are read with the same index.
        for (std::size_t j = 0; j < r.x.size(); ++j)
            points[j] = QPointF(r.x[j], r.y[j]);
        const auto [yLow, yHigh] = std::minmax_element(r.y.begin(), r.y.end());
        // The spontaneous level takes part in the range, so its line lies within the plot even
        // when the curve stays away from it.
        const double lo = std::min(*yLow, r.params.SpontaneousActivity);
        const double hi = std::max(*yHigh, r.params.SpontaneousActivity);
        if (!any) {
            // The first and last x serve as the extremes, which relies on x ascending.
            range = {r.x.front(), r.x.back(), lo, hi};
            any = true;
        } else {
            range = {std::min(range.xMin, r.x.front()), std::max(range.xMax, r.x.back()), std::min(range.yMin, lo),
                     std::max(range.yMax, hi)};
        }
        levels.push_back(r.params.SpontaneousActivity);
        if (r.signalOnDuration > 0)
            periods.push_back(r.signalOnDuration);

        CurvesItem::Curve curve;
        curve.points = std::move(points);
        // The pen follows the index in the store and not the drawing position, so hiding one
        // result leaves the others' colours as they are.
        curve.pen = resultPen(i);
        // The legend's entry changes only when its result does: each change lays the legend out again.
        QLineSeries* entry = legend_[curves.size()];
        if (entry->name() != r.label)
            entry->setName(r.label);
        if (entry->pen() != curve.pen)
            entry->setPen(curve.pen);
        if (!entry->isVisible()) {
            entry->setVisible(true);
            showMarkers(chart_, entry, true);
        }
        // Grows in step with curves, so that position k means the same curve in both.
        curveResult_.push_back(i);
        curves.push_back(std::move(curve));
    }
    // Hides the entries that an earlier call used and this one does not. It has to run before
    // curves is moved away below, as it needs their number.
    for (std::size_t k = curves.size(); k < legend_.size(); ++k)
        if (legend_[k]->isVisible()) {
            legend_[k]->setVisible(false);
            hideMarkers(chart_, legend_[k]);
        }
    curvesItem_->setCurves(std::move(curves));

    if (any) {
        // A single x value has no width: 5 becomes 4 to 6.
        if (range.xMax <= range.xMin) {
            range.xMin -= 1;
            range.xMax += 1;
        }
        // Values from 0 to 100 get 5 on both sides. A flat curve at 40 gets 2, and one at 0 gets
        // 1, so the axis always has a height.
        const double pad = range.yMax > range.yMin ? (range.yMax - range.yMin) * 0.05 : std::max(1.0, std::fabs(range.yMax) * 0.05);
        range.yMin -= pad;
        range.yMax += pad;
    }

    // Sorted first because std::unique drops only neighbouring equals; the bands below need the
    // ascending order as well.
    auto distinct = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    distinct(levels);
    distinct(periods);
    // One line for each distinct level: results sharing a level share a line, and the lines left
    // over are emptied and hidden.
    for (std::size_t k = 0; k < spontaneous_.size(); ++k) {
        QLineSeries* line = spontaneous_[k];
        const bool shown = k < levels.size();
        if (shown) {
            // Drawn across the joint x range of the shown results, not just that of the result it
            // comes from.
            const QList<QPointF> ends{QPointF(range.xMin, levels[k]), QPointF(range.xMax, levels[k])};
            if (line->points() != ends)
                line->replace(ends);
            if (line->name().isEmpty())
                line->setName(QStringLiteral("Spontaneous activity"));
        } else if (line->count() > 0) {
            line->clear();
        }
        if (line->isVisible() != shown) {
            line->setVisible(shown);
            // Only the first line is named in the legend. This follows setVisible, which can
            // itself bring the marker back.
            showMarkers(chart_, line, shown && k == 0);
        }
    }
    // Where the ON periods differ, disjoint bands darker the more periods cover them.
    if (periodsItem_) {
        std::vector<PeriodsItem::Band> bands;
        // Periods of 100, 250 and 400 give bands 0 to 100, 100 to 250 and 250 to 400, covered by
        // 3, 2 and 1 of them, with opacities 40, 32 and 24. The opacity stops at 72, reached with
        // seven. Equal periods count once, as duplicates were dropped above.
        for (std::size_t k = 0; k < periods.size(); ++k) {
            const int covering = static_cast<int>(periods.size() - k);
            bands.push_back({k == 0 ? 0 : periods[k - 1], periods[k], QColor(0, 0, 0, std::min(24 + 8 * (covering - 1), 72))});
        }
        periodsItem_->setBands(std::move(bands));
        if (onLegend_->isVisible() != !periods.empty()) {
            onLegend_->setVisible(!periods.empty());
            showMarkers(chart_, onLegend_, !periods.empty());
        }
    }

    // Setting the ranges also triggers the tick steps and the repaint of both items, through
    // rangeChanged.
    axisX_->setRange(range.xMin, range.xMax);
    axisY_->setRange(range.yMin, range.yMax);
}

int ComparisonPage::drawnCurveCount() const { return curvesItem_->count(); }

void ComparisonPage::resetZoom()
{
    // The chart goes back to the ranges from before its zoom, which may be out of date if results
    // changed since; refreshPlot then sets those of the results shown now.
    chart_->zoomReset();
    refreshPlot();
}

// Snaps x to the result's nearest point and words its values. An unknown index or a result without
// points gives an empty text.
QString ComparisonPage::hoverText(int index, double x) const
{
    if (index < 0 || index >= store_.size())
        return {};
    const KeptResult& r = store_.at(index);
    if (r.x.empty())
        return {};
    auto it = std::lower_bound(r.x.begin(), r.x.end(), x);
    // Steps back past the end, or when the left neighbour is strictly nearer: between points at 10
    // and 20, x = 14 gives 10 and x = 15 gives 20.
    if (it == r.x.end() || (it != r.x.begin() && x - *(it - 1) < *it - x))
        --it;
    const std::size_t j = static_cast<std::size_t>(it - r.x.begin());
    const QChar sep = numberform::decimalSeparator();
    if (store_.kind() == ResultKind::SizeTuning)
        return QStringLiteral("%1: radius %2, average spike frequency %3")
            .arg(r.label, numberform::formatReal(r.x[j], sep), numberform::formatReal(r.y[j], sep));
    return QStringLiteral("%1: time %2, spike frequency %3")
        .arg(r.label, numberform::formatReal(r.x[j], sep), numberform::formatReal(r.y[j], sep));
}

void ComparisonPage::listItemChanged(QListWidgetItem* item)
{
    if (filling_)
        return;
    const int row = list_->row(item);
    if (row < 0 || row >= store_.size())
        return;
    const KeptResult& r = store_.at(row);
    // The signal does not say what changed, so the item is compared with the store, first its
    // label and then its tick.
    if (item->text() != r.label) {
        const QString error = store_.rename(row, item->text());
        // Setting the text raises itemChanged again; the flag stops that second call at the top.
        filling_ = true;
        item->setText(store_.at(row).label); // the cleaned label, or the old one back
        filling_ = false;
        if (!error.isEmpty()) {
            dialogs_().showMessage(this, error);
            return;
        }
        // The list is not rebuilt here, because that would delete the item whose change is being
        // handled.
        fillSummary();
        refreshPlot();
        return;
    }
    const bool visible = item->checkState() == Qt::Checked;
    if (visible != r.visible) {
        // The summary lists hidden results as well, so only the plot needs refreshing.
        store_.setVisible(row, visible);
        refreshPlot();
    }
}

// ---- Leaving the program ----------------------------------------------------------------------

QSize ComparisonPage::plotSize() const { return view_->viewport()->size(); }

// Draws the view's scene, stretched to the target, on a painter that the caller has begun. The
// screen, the pictures and the vector files thus share the same painting code.
bool ComparisonPage::renderPlot(QPainter& painter, const QRectF& target) const
{
    if (!painter.isActive())
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    view_->scene()->render(&painter, target, view_->sceneRect(), Qt::IgnoreAspectRatio);
    return true;
}

QImage ComparisonPage::plotImage(int scale) const
{
    const QSize size = plotSize() * scale;
    // The null image returned here and below is how callers learn that there is nothing to draw or
    // no memory for it.
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new QImage holds undefined pixels, so it needs a background before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QByteArray ComparisonPage::plotSvg() const
{
    const QSize size = plotSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    // The view box equals the size, so one unit in the file is one pixel of the plot.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96); // the file's physical size is the plot's size on a common screen
    svg.setTitle(view_->accessibleName());
    svg.setDescription(programAndVersion());
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    renderPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The generator completes its output when painting ends, so this has to come before bytes is
    // returned.
    painter.end();
    return bytes;
}

QByteArray ComparisonPage::plotPdf() const
{
    const QSize size = plotSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(programAndVersion());
    pdf.setTitle(view_->accessibleName());
    // One page the plot's size: a screen pixel is 0.75 point at 96 dots per inch.
    pdf.setResolution(96);
    // A plot of 800 by 520 pixels gives a page of 600 by 390 points, which at 96 dots per inch is
    // 800 by 520 again. ExactMatch keeps Qt from choosing a standard paper size close to it.
    pdf.setPageSize(QPageSize(QSizeF(size) * 0.75, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    renderPlot(painter, QRectF(0, 0, pdf.width(), pdf.height()));
    // Ending the painter finishes the document; before that, bytes does not hold a complete PDF.
    painter.end();
    return bytes;
}

// Returns the path written, or an empty string with *error saying why; error must not be null. The
// picture is built completely in memory first, so a failed drawing does not touch the file.
QString ComparisonPage::writePlot(const PlotFileChoice& choice, QString* error) const
{
    QByteArray bytes;
    if (choice.format == PlotFormat::Svg) {
        bytes = plotSvg();
    } else if (choice.format == PlotFormat::Pdf) {
        bytes = plotPdf();
    } else {
        const QImage image = plotImage(choice.scale);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed encoding may have left part of a PNG in the buffer; cleared, it is treated like
        // any other empty picture.
        if (image.isNull() || !image.save(&buffer, "PNG"))
            bytes.clear();
    }
    if (bytes.isEmpty()) {
        *error = cannotWriteMessage(choice.path, QStringLiteral("the plot could not be drawn"));
        return {};
    }
    if (!writeFileAtomically(choice.path, bytes, error))
        return {};
    return choice.path;
}

void ComparisonPage::exportPlot()
{
    const auto answer = dialogs_().saveFile(this, plotFileFilter(), lastPlotSave_);
    if (!answer)
        return;
    // Kept even if the writing fails, so the next dialog starts from this choice.
    lastPlotSave_ = *answer;
    QString error;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString written = writePlot(plotFileChoice(*answer), &error);
    // Restored before the error is shown, so the message does not appear under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (written.isEmpty())
        dialogs_().showError(this, error);
}

void ComparisonPage::copyPlot()
{
    const QImage image = plotImage(1);
    if (image.isNull()) {
        dialogs_().showError(this, QStringLiteral("The plot could not be drawn."));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

void ComparisonPage::exportData()
{
    // Checked before the dialog opens, so that nobody picks a file for nothing. Only ticked
    // results are exported, whatever is selected in the list.
    const auto results = visibleResults();
    if (results.empty()) {
        dialogs_().showMessage(this, QStringLiteral("No result is shown: tick the results to export in the list."));
        return;
    }
    const auto answer = dialogs_().saveFile(this, CsvFilter, lastDataSave_);
    if (!answer)
        return;
    lastDataSave_ = *answer;
    QString error;
    const QByteArray csv = comparisonCsv(store_.kind(), results, programAndVersion(), resultsTimestamp());
    if (!writeFileAtomically(replaceExtension(answer->fileName, QStringLiteral(".csv")), csv, &error))
        dialogs_().showError(this, error);
}

void ComparisonPage::copyData()
{
    const auto results = visibleResults();
    if (results.empty()) {
        dialogs_().showMessage(this, QStringLiteral("No result is shown: tick the results to copy in the list."));
        return;
    }
    // The text is given the decimal separator in use, so that numbers pasted elsewhere match what
    // the plot and the summary show.
    QGuiApplication::clipboard()->setText(comparisonClipboardText(store_.kind(), results, numberform::decimalSeparator()));
}

void ComparisonPage::removeSelected()
{
    // Goes by the selection, not the ticks. All rows are collected before the removal, since
    // refresh deletes the items they come from.
    std::vector<int> rows;
    for (const QListWidgetItem* item : list_->selectedItems())
        rows.push_back(list_->row(item));
    if (rows.empty()) {
        dialogs_().showMessage(this, QStringLiteral("Select the results to remove in the list."));
        return;
    }
    store_.remove(rows);
    refresh();
}

void ComparisonPage::clearAll()
{
    // Empties this tab's store, hidden and unselected results included; the other tab is not
    // touched.
    store_.clear();
    refresh();
}

// ---- The window -------------------------------------------------------------------------------

ComparisonWindow::ComparisonWindow(KeptResults& sizeTuning, KeptResults& psth, DialogsSource dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(QStringLiteral("Compare results - Mirelto"));
    setAccessibleName(windowTitle());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ComparisonTabs"));
    // Each page gets its own copy of the dialogs source, so pages and window ask through the same
    // one.
    sizeTuning_ = new ComparisonPage(sizeTuning, dialogs_, tabs_);
    psth_ = new ComparisonPage(psth, dialogs_, tabs_);
    tabs_->addTab(sizeTuning_, QStringLiteral("Size tuning"));
    tabs_->addTab(psth_, QStringLiteral("PSTH"));
    // Either tab's button leads to the same loading, because a file may hold the other tab's kind.
    for (ComparisonPage* page : {sizeTuning_, psth_})
        connect(page, &ComparisonPage::loadRequested, this, &ComparisonWindow::loadData);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    resize(1100, 780);
}

void ComparisonWindow::refresh()
{
    sizeTuning_->refresh();
    psth_->refresh();
}

void ComparisonWindow::loadData()
{
    const auto answer = dialogs_().openFile(this, CsvFilter, lastOpen_);
    if (!answer)
        return;
    lastOpen_ = *answer;
    loadFile(answer->fileName);
}

// Adds the file's results to those already kept in the tab of their kind. False means that the
// file could not be read or the store refused them, and the reason has been shown.
bool ComparisonWindow::loadFile(const QString& path)
{
    QString error;
    auto loaded = loadComparisonCsv(path, &error);
    if (!loaded) {
        dialogs_().showError(this, error);
        return false;
    }
    ComparisonPage* page = pageFor(loaded->kind);
    // keepAll answers with the reason for a refusal, and an empty text means success.
    if (const QString refused = page->store().keepAll(std::move(loaded->results)); !refused.isEmpty()) {
        dialogs_().showError(this, QStringLiteral("Cannot load \"%1\": %2").arg(QDir::toNativeSeparators(path), refused));
        return false;
    }
    page->refresh();
    // The results may belong to the tab that was not in front, so theirs is brought forward.
    tabs_->setCurrentWidget(page);
    return true;
}

} // namespace mirelto
