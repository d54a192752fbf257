/*
 * Zooms a chart by wheel or dragged rectangle and keeps value-axis ticks on round numbers. Both
 * event handlers measure axis spans before the chart zooms and drop a step that would go past the
 * limits. The tick functions share niceTickStep: keepRoundTicks runs it on each range change, and
 * setRoundRange runs it ahead of one. Call keepRoundTicks on an axis first, since setRoundRange by
 * itself only raises the interval.
 */
#include "ui/plot/plot_view.h"

#include <QRubberBand>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace mirelto {

void ZoomableChartView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    QChart* c = chart();
    auto* axis = c ? qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).value(0)) : nullptr;
    if (delta == 0 || !axis) {
        event->ignore();
        return;
    }
    event->accept();
    const double width = axis->max() - axis->min();
    // Stop before the axes' labels lose their digits or their range its meaning.
    if ((delta > 0 && width < 1e-6 * std::max(1.0, std::fabs(axis->max()))) || (delta < 0 && width > 1e13))
        return;
    const double factor = std::pow(0.999, delta); // 120 per notch: about 11 % a notch
    const QRectF area = c->plotArea();
    QPointF centre = c->mapFromScene(mapToScene(event->position().toPoint()));
    if (!area.contains(centre))
        centre = area.center();
    // The distances from centre to the sides scale by factor, so the value under the pointer stays
    // in place: left 100, centre 300 and factor 0.887 give a new left of 122.6. Scrolling back
    // gives a factor above 1 and a rectangle larger than the plot area, which widens the ranges.
    const QRectF zoomed(centre.x() - (centre.x() - area.left()) * factor, centre.y() - (centre.y() - area.top()) * factor,
                        area.width() * factor, area.height() * factor);
    if (zoomed.isValid())
        c->zoomIn(zoomed);
}

void ZoomableChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // A rectangle too small to leave the axes a span they can label is not zoomed into.
    QChart* c = chart();
    auto* band = findChild<QRubberBand*>();
    auto* ax = c ? qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).value(0)) : nullptr;
    auto* ay = c ? qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0)) : nullptr;
    if (event->button() == Qt::LeftButton && band && band->isVisible() && ax && ay && !c->plotArea().isEmpty()) {
        const QRectF area = c->plotArea();
        const double xSpan = (ax->max() - ax->min()) * band->width() / area.width();
        const double ySpan = (ay->max() - ay->min()) * band->height() / area.height();
        auto tooSmall = [](double span, const QValueAxis* a) {
            // Negated so that a NaN span counts as too small. An axis from 0 to 2000 needs more
            // than 0.002.
            return !(span > 1e-6 * std::max({1.0, std::fabs(a->min()), std::fabs(a->max())}));
        };
        if (tooSmall(xSpan, ax) || tooSmall(ySpan, ay)) {
            band->hide();
            event->accept();
            return;
        }
    }
    QChartView::mouseReleaseEvent(event);
}

double niceTickStep(double span)
{
    if (!(span > 0) || !std::isfinite(span))
        return 0;
    const double raw = span / 6;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double n = raw / magnitude;
    // Span 100 gives raw 16.7, magnitude 10 and n 1.67, hence a step of 20.
    return (n < 1.5 ? 1 : n < 3 ? 2 : n < 7 ? 5 : 10) * magnitude;
}

void keepRoundTicks(QValueAxis* axis)
{
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis](qreal min, qreal max) {
        if (const double step = niceTickStep(max - min); step > 0 && step != axis->tickInterval())
            axis->setTickInterval(step);
    });
}

void setRoundRange(QValueAxis* axis, double min, double max)
{
    if (const double step = niceTickStep(max - min); step > axis->tickInterval())
        axis->setTickInterval(step);
    axis->setRange(min, max);
}

} // namespace mirelto
