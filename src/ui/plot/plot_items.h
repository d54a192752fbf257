#pragma once
// Items drawn inside a chart's plot area, faster than the chart's own series: many
// curves of many points, and shaded periods of time. Both follow the chart's plot area
// and its axes' ranges.
#include <QColor>
#include <QGraphicsItem>
#include <QPen>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

class QAbstractAxis;
class QChart;
class QValueAxis;

namespace mirelto {

// The pen of the curve at index: eight colours that stay apart for the common
// colour-vision deficiencies, then the same colours dashed.
QPen curvePen(int index);

// How many times its pen's width every CurvesItem draws its curves (1; 2 in projector
// mode, where thin lines vanish on the wall). Items repaint when it changes.
void setCurvesLineScale(double scale);
double curvesLineScale();

// Draws curves inside the chart's plot area with the axes' current ranges: one thin
// polyline per curve (the raster engine's fast path for lines of one pixel), from the
// kept doubles, with error bars where a curve has them. The x axis is a value axis or a
// logarithmic one (whose values must then be positive). Hovering near a curve reports its
// nearest point.
class CurvesItem : public QGraphicsItem {
public:
    struct Curve {
        std::vector<QPointF> points; // data coordinates, x ascending
        QPen pen;
        // Empty, or one per point: a bar of +- this around the point (none where NaN).
        std::vector<double> errors;
    };
    // The curve's index in setCurves' list, its point's x, where the pointer is.
    using HoverHandler = std::function<void(int curve, double x, const QPoint& screenPos)>;

    CurvesItem(QChart* chart, QAbstractAxis* x, QValueAxis* y, HoverHandler onHover);

    void setCurves(std::vector<Curve> curves);
    int count() const { return static_cast<int>(curves_.size()); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // The x axis as a line: position = left + (t(x) - origin) * scale, t the identity or
    // the logarithm; none when the axis has no span.
    struct XMap {
        bool log = false;
        double origin = 0, scale = 0;
        double operator()(double x) const { return ((log ? std::log(x) : x) - origin) * scale; }
        double inverse(double offset) const { return log ? std::exp(offset / scale + origin) : offset / scale + origin; }
    };
    std::optional<XMap> xMap(double width) const;

    QChart* chart_;
    QAbstractAxis* x_;
    QValueAxis* y_;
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
