#include "ui/plot/plot_items.h"

#include <QApplication>
#include <QGraphicsView>

#include <QChart>
#include <QGraphicsSceneHoverEvent>
#include <QLogValueAxis>
#include <QPaintEngine>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

// Okabe and Ito's eight colours stay apart for the common colour-vision deficiencies;
// past eight, the line's dash pattern tells curves apart.
const QColor Palette[] = {QColor(0, 114, 178),  QColor(213, 94, 0),   QColor(0, 158, 115), QColor(230, 159, 0),
                          QColor(204, 121, 167), QColor(86, 180, 233), QColor(0, 0, 0),     QColor(240, 228, 66)};
const Qt::PenStyle Dashes[] = {Qt::SolidLine, Qt::DashDotLine, Qt::DotLine, Qt::DashDotDotLine};

// On the screen a cosmetic one-pixel pen and whole-pixel rows take the raster engine's
// fast paths; an enlarged picture or a vector file is drawn as it scales.
bool paintsScreenPixels(const QPainter* painter)
{
    return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
           painter->transform().type() <= QTransform::TxTranslate;
}

} // namespace

namespace {
double lineScale = 1;
} // namespace

void setCurvesLineScale(double scale)
{
    if (!(scale > 0) || scale == lineScale)
        return;
    lineScale = scale;
    // Every window's charts draw their curves again.
    for (QWidget* top : QApplication::topLevelWidgets())
        top->update();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* view = qobject_cast<QGraphicsView*>(w))
            view->viewport()->update();
}

double curvesLineScale() { return lineScale; }

QPen curvePen(int index)
{
    QPen pen(Palette[index % 8], 1);
    pen.setStyle(Dashes[(index / 8) % 4]);
    return pen;
}

// ---- Curves --------------------------------------------------------------------------------

CurvesItem::CurvesItem(QChart* chart, QAbstractAxis* x, QValueAxis* y, HoverHandler onHover)
    : QGraphicsItem(chart), chart_(chart), x_(x), y_(y), onHover_(std::move(onHover))
{
    // Above the shading, grid and the chart's own series; the legend sits outside the plot area.
    setZValue(4.5);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::NoButton);
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this](const QRectF&) {
        prepareGeometryChange();
        update();
    });
    if (auto* log = qobject_cast<QLogValueAxis*>(x))
        QObject::connect(log, &QLogValueAxis::rangeChanged, chart, [this](qreal, qreal) { update(); });
    else if (auto* linear = qobject_cast<QValueAxis*>(x))
        QObject::connect(linear, &QValueAxis::rangeChanged, chart, [this](qreal, qreal) { update(); });
    QObject::connect(y, &QValueAxis::rangeChanged, chart, [this](qreal, qreal) { update(); });
}

std::optional<CurvesItem::XMap> CurvesItem::xMap(double width) const
{
    XMap m;
    double min = 0, max = 0;
    if (auto* log = qobject_cast<QLogValueAxis*>(x_)) {
        if (!(log->min() > 0))
            return std::nullopt;
        m.log = true;
        min = std::log(log->min());
        max = std::log(log->max());
    } else {
        auto* a = static_cast<QValueAxis*>(x_);
        min = a->min();
        max = a->max();
    }
    if (!(max - min > 0) || !(width > 0))
        return std::nullopt;
    m.origin = min;
    m.scale = width / (max - min);
    return m;
}

void CurvesItem::setCurves(std::vector<Curve> curves)
{
    curves_ = std::move(curves);
    update();
}

QRectF CurvesItem::boundingRect() const { return chart_->plotArea(); }

void CurvesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF area = chart_->plotArea();
    const double yMin = y_->min();
    const double ySpan = y_->max() - yMin;
    const auto sx = xMap(area.width());
    if (area.isEmpty() || !sx || !(ySpan > 0))
        return;
    const double sy = area.height() / ySpan;
    painter->save();
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::Antialiasing);
    // A wider or scaled pen is stroked as a path, some fifty times slower than the
    // cosmetic one; an enlarged picture or a vector file gets a pen that scales with it.
    const bool screenPixels = paintsScreenPixels(painter);
    QPolygonF line;
    for (const Curve& c : curves_) {
        line.resize(static_cast<qsizetype>(c.points.size()));
        QPointF* out = line.data();
        for (const QPointF& p : c.points)
            *out++ = QPointF(area.left() + (*sx)(p.x()), area.bottom() - (p.y() - yMin) * sy);
        QPen pen = c.pen;
        pen.setWidthF(pen.widthF() * lineScale);
        pen.setCosmetic(screenPixels);
        painter->setPen(pen);
        painter->drawPolyline(line);
        if (c.errors.size() != c.points.size())
            continue;
        // Solid bars, whatever the curve's dashes: a dotted bar reads as no bar.
        pen.setStyle(Qt::SolidLine);
        painter->setPen(pen);
        for (std::size_t i = 0; i < c.errors.size(); ++i) {
            const double e = c.errors[i];
            if (!(e > 0))
                continue;
            const double x = line[static_cast<qsizetype>(i)].x();
            const double top = area.bottom() - (c.points[i].y() + e - yMin) * sy;
            const double bottom = area.bottom() - (c.points[i].y() - e - yMin) * sy;
            painter->drawLine(QPointF(x, top), QPointF(x, bottom));
            painter->drawLine(QPointF(x - 3, top), QPointF(x + 3, top));
            painter->drawLine(QPointF(x - 3, bottom), QPointF(x + 3, bottom));
        }
    }
    painter->restore();
}

void CurvesItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QRectF area = chart_->plotArea();
    const double ySpan = y_->max() - y_->min();
    const auto sx = xMap(area.width());
    if (!sx || !(ySpan > 0) || area.isEmpty())
        return;
    const QPointF pos = event->pos();
    const double x = sx->inverse(pos.x() - area.left());
    // The curve whose point nearest in x lies closest on the screen, within a few pixels.
    int best = -1;
    double bestX = 0, bestDistance = 6;
    for (std::size_t k = 0; k < curves_.size(); ++k) {
        const auto& pts = curves_[k].points;
        auto it = std::lower_bound(pts.begin(), pts.end(), x, [](const QPointF& p, double v) { return p.x() < v; });
        for (auto candidate : {it, it == pts.begin() ? it : it - 1}) {
            if (candidate == pts.end())
                continue;
            const double px = area.left() + (*sx)(candidate->x());
            const double py = area.bottom() - (candidate->y() - y_->min()) / ySpan * area.height();
            const double d = std::hypot(px - pos.x(), py - pos.y());
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(k);
                bestX = candidate->x();
            }
        }
    }
    if (best >= 0 && onHover_)
        onHover_(best, bestX, event->screenPos());
}

// ---- Shaded periods -------------------------------------------------------------------------

PeriodsItem::PeriodsItem(QChart* chart, QValueAxis* x) : QGraphicsItem(chart), chart_(chart), x_(x)
{
    // Over the grid, under the chart's line series and the curves.
    setZValue(3.9);
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this](const QRectF&) {
        prepareGeometryChange();
        update();
    });
    QObject::connect(x, &QValueAxis::rangeChanged, chart, [this](qreal, qreal) { update(); });
}

void PeriodsItem::setBands(std::vector<Band> bands)
{
    if (bands.size() == bands_.size() &&
        std::equal(bands.begin(), bands.end(), bands_.begin(), [](const Band& a, const Band& b) {
            return a.begin == b.begin && a.end == b.end && a.shade == b.shade;
        }))
        return;
    bands_ = std::move(bands);
    update();
}

QRectF PeriodsItem::boundingRect() const { return chart_->plotArea(); }

void PeriodsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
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
    const bool screenPixels = paintsScreenPixels(painter);
    constexpr int kRows = 30;
    for (const Band& b : bands_) {
        const double left = std::max(area.left(), area.left() + (b.begin - xMin) * sx);
        const double right = std::min(area.right(), area.left() + (b.end - xMin) * sx);
        if (!(right > left))
            continue;
        if (!screenPixels) {
            painter->fillRect(QRectF(left, area.top(), right - left, area.height()), b.shade);
            continue;
        }
        // Row boundaries on whole device pixels.
        const double dy = painter->transform().dy();
        for (double top = area.top(); top < area.bottom();) {
            const double bottom = std::min(area.bottom(), std::floor(top + dy) + kRows - dy);
            painter->fillRect(QRectF(left, top, right - left, bottom - top), b.shade);
            top = bottom;
        }
    }
}

} // namespace mirelto
