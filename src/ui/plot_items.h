#pragma once
// Items drawn inside a chart's plot area, faster than the chart's own series: many
// curves of many points, and shaded periods of time. Both follow the chart's plot area
// and its axes' ranges.
#include <QColor>
#include <QGraphicsItem>
#include <QPen>
#include <functional>
#include <vector>

class QChart;
class QValueAxis;

namespace mirelto {

// The pen of the curve at index: eight colours that stay apart for the common
// colour-vision deficiencies, then the same colours dashed.
QPen curvePen(int index);

// Draws curves inside the chart's plot area with the axes' current ranges: one thin
// polyline per curve (the raster engine's fast path for lines of one pixel), from the
// kept doubles. Hovering near a curve reports its nearest point.
class CurvesItem : public QGraphicsItem {
public:
    struct Curve {
        std::vector<QPointF> points; // data coordinates, x ascending
        QPen pen;
    };
    // The curve's index in setCurves' list, its point's x, where the pointer is.
    using HoverHandler = std::function<void(int curve, double x, const QPoint& screenPos)>;

    CurvesItem(QChart* chart, QValueAxis* x, QValueAxis* y, HoverHandler onHover);

    void setCurves(std::vector<Curve> curves);
    int count() const { return static_cast<int>(curves_.size()); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QChart* chart_;
    QValueAxis *x_, *y_;
    HoverHandler onHover_;
    std::vector<Curve> curves_;
};

// Shades periods of time over the plot's whole height: disjoint bands, under the curves
// and the chart's own line series.
class PeriodsItem : public QGraphicsItem {
public:
    struct Band {
        double begin, end; // time
        QColor shade;
    };

    PeriodsItem(QChart* chart, QValueAxis* x);

    // Repaints only when the bands differ from the ones shown.
    void setBands(std::vector<Band> bands);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QChart* chart_;
    QValueAxis* x_;
    std::vector<Band> bands_;
};

} // namespace mirelto
