/*
 * Paints a trial raster above a rate histogram on one time axis, and wraps that painting in a
 * widget. drawSpikePlot divides the target, derives the axes from the data and then, for each
 * plot, draws the shade, the data and the frame in that order. The helpers keep no state and
 * change pen and brush freely, because drawSpikePlot saves the painter first and restores it on
 * both ways out. The widget's setData stores the data and schedules a repaint, and paintEvent
 * hands it to the same drawing function.
 */
#include "ui/plot/spike_plot.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

const QColor SignalOnShade(0, 0, 0, 24);  // as the comparison window shades it
const QColor BarColour(86, 180, 233);     // sky blue
const QColor RateColour(213, 94, 0);      // vermilion: stands out over the bars
const QColor TickColour(0, 0, 0);

// The 1e-9 keeps rounding error in the logarithm from adding a digit: step 0.01 gives 2 decimals,
// step 0.5 gives 1.
QString tickLabel(double v, double step)
{
    // As many decimals as the step needs, no more: 0, 0.5, 1 rather than 0.500000.
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    QString text = QString::number(v, 'f', decimals);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// Linear map from a value range to a span of pixels: 0 to 200 mapped onto 50 to 450 puts 50 at
// 150. Either range may run backwards, but lo and hi must differ because their difference is the
// divisor.
struct Axis {
    double lo = 0, hi = 1;
    double at(double v, double from, double to) const { return from + (v - lo) / (hi - lo) * (to - from); }
};

// Whether the painter draws into pixels (screen, picture) rather than a vector file.
bool rasterDevice(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::OpenGL2);
}

void drawFrameAndTicks(QPainter& p, const QRectF& area, const Axis& x, const Axis& y, bool xLabels,
                       const QString& yTitle, bool integerY)
{
    const QFontMetricsF fm(p.font());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    // Allows about 90 pixels per step so that labels do not collide: 540 pixels ask for 6 steps,
    // and a span of 1000 then gets ticks every 200. In the loop, the 1e-9 of a step lets the last
    // tick through when repeated addition lands just past x.hi.
    const double xStep = spikePlotTickStep(x.hi - x.lo, std::max(2, static_cast<int>(area.width() / 90)));
    if (xStep > 0)
        for (double v = std::ceil(x.lo / xStep) * xStep; v <= x.hi + xStep * 1e-9; v += xStep) {
            const double px = x.at(v, area.left(), area.right());
            p.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + 4));
            if (xLabels) {
                const QString text = tickLabel(v, xStep);
                p.drawText(QPointF(px - fm.horizontalAdvance(text) / 2, area.bottom() + 5 + fm.ascent()), text);
            }
        }
    // A raster's trial axis runs downward: its ends come in the other order.
    const double yMin = std::min(y.lo, y.hi), yMax = std::max(y.lo, y.hi);
    double yStep = spikePlotTickStep(yMax - yMin, std::max(2, static_cast<int>(area.height() / 40)));
    // Trial numbers are whole: a single trial spans 1, which would otherwise be cut into fractions
    // such as 0.2.
    if (integerY)
        yStep = std::max(1.0, yStep);
    if (yStep > 0)
        for (double v = std::ceil(yMin / yStep) * yStep; v <= yMax + yStep * 1e-9; v += yStep) {
            const double py = y.at(v, area.bottom(), area.top());
            p.drawLine(QPointF(area.left() - 4, py), QPointF(area.left(), py));
            const QString text = tickLabel(v, yStep);
            p.drawText(QPointF(area.left() - 6 - fm.horizontalAdvance(text), py + fm.ascent() / 2 - 1), text);
        }
    p.save();
    p.translate(area.left() - 12 - fm.horizontalAdvance(QStringLiteral("00000")), area.center().y());
    p.rotate(-90);
    p.drawText(QPointF(-fm.horizontalAdvance(yTitle) / 2, 0), yTitle);
    p.restore();
}

void shadeSignalOn(QPainter& p, const QRectF& area, const Axis& x, double signalOnMs)
{
    // Written as a negation so that a NaN period also shades nothing.
    if (!(signalOnMs > x.lo))
        return;
    const double right = x.at(std::min(signalOnMs, x.hi), area.left(), area.right());
    p.fillRect(QRectF(QPointF(area.left(), area.top()), QPointF(right, area.bottom())), SignalOnShade);
}

void drawRaster(QPainter& p, const QRectF& area, const Axis& x, const SpikePlotData& d)
{
    const std::size_t n = d.trials.size();
    if (n == 0)
        return;
    const double rowHeight = area.height() / static_cast<double>(n);
    if (rasterDevice(p)) {
        // Thousands of trials of hundreds of spikes: set the pixels of each tick in a picture
        // of the area at the device's resolution rather than stroke each as a line.
        const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        // The image gets one pixel per device pixel: an untransformed area of 400 x 200 at ratio 2
        // makes it 800 x 400, so drawing it back into area needs no visible rescaling.
        const QRectF mapped = p.transform().mapRect(area);
        const int scaledW = std::max(1, static_cast<int>(std::lround(mapped.width() * dpr)));
        const int scaledH = std::max(1, static_cast<int>(std::lround(mapped.height() * dpr)));
        QImage image(scaledW, scaledH, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return;
        image.fill(Qt::transparent);
        const double row = static_cast<double>(scaledH) / static_cast<double>(n);
        const QRgb ink = TickColour.rgba();
        for (std::size_t k = 0; k < n; ++k) {
            // A tick fills the middle 80 % of its row. With 4 pixels a row, trial index 1 covers
            // pixel rows 4 to 6 and leaves row 7 as the gap. When rows are thinner than a pixel,
            // y1 still lies one past y0, so a tick cannot vanish.
            const int y0 = static_cast<int>(std::floor(row * static_cast<double>(k) + row * 0.1));
            const int y1 = std::max(y0 + 1, static_cast<int>(std::floor(row * static_cast<double>(k) + row * 0.9)));
            for (double t : d.trials[k]) {
                const int col = static_cast<int>((t - x.lo) / (x.hi - x.lo) * scaledW);
                // Columns are written without further checks below, so this test keeps them inside
                // the scan line. A spike exactly at x.hi gives scaledW and is skipped.
                if (col < 0 || col >= scaledW)
                    continue;
                for (int y = std::max(0, y0); y < std::min(y1, scaledH); ++y)
                    reinterpret_cast<QRgb*>(image.scanLine(y))[col] = ink;
            }
        }
        p.drawImage(area, image);
        return;
    }
    std::vector<QLineF> lines;
    for (std::size_t k = 0; k < n; ++k) {
        const double top = area.top() + rowHeight * (static_cast<double>(k) + 0.1);
        const double bottom = area.top() + rowHeight * (static_cast<double>(k) + 0.9);
        for (double t : d.trials[k]) {
            const double px = x.at(t, area.left(), area.right());
            lines.emplace_back(px, top, px, bottom);
        }
    }
    p.setPen(QPen(TickColour, 0.8));
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void drawHistogram(QPainter& p, const QRectF& area, const Axis& x, const Axis& y, const SpikePlotData& d)
{
    p.setPen(Qt::NoPen);
    p.setBrush(BarColour);
    // The loop ends with the shortest of the three lists, so lists of unequal length are never
    // read past their end.
    for (std::size_t b = 0; b < d.binRate.size() && b < d.binStartMs.size() && b < d.binEndMs.size(); ++b) {
        if (!(d.binRate[b] > 0))
            continue;
        const double left = x.at(d.binStartMs[b], area.left(), area.right());
        const double right = x.at(d.binEndMs[b], area.left(), area.right());
        const double top = y.at(std::min(d.binRate[b], y.hi), area.bottom(), area.top());
        p.drawRect(QRectF(QPointF(left, top), QPointF(right, area.bottom())));
    }
    // The exact rate as a staircase, as the model defines it point by point.
    QPainterPath path;
    // Each point adds a vertical jump at its left edge and a level run to its right edge. With
    // pointMs 1, point 3 is level from 3 to 4 ms.
    for (std::size_t j = 0; j < d.exactRate.size(); ++j) {
        const double r = std::clamp(d.exactRate[j], y.lo, y.hi);
        const double left = x.at(static_cast<double>(j) * d.pointMs, area.left(), area.right());
        const double right = x.at(static_cast<double>(j + 1) * d.pointMs, area.left(), area.right());
        const double py = y.at(r, area.bottom(), area.top());
        if (j == 0)
            path.moveTo(left, py);
        else
            path.lineTo(left, py);
        path.lineTo(right, py);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(RateColour, 1.5));
    p.drawPath(path);
}

} // namespace

double spikePlotTickStep(double span, int count)
{
    if (!(span > 0) || !std::isfinite(span) || count < 1)
        return 0;
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Takes the first round multiple that is not below raw, so steps are rounded up: span 700 with
    // count 5 gives raw 140 and a step of 200.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

void drawSpikePlot(QPainter& p, const QRectF& target, const SpikePlotData& d)
{
    p.save();
    p.fillRect(target, Qt::white);
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font());
    const double left = target.left() + fm.horizontalAdvance(QStringLiteral("00000")) + fm.height() + 16;
    const double right = target.right() - 12;
    const double titleHeight = fm.height() + 6;
    const double axisHeight = fm.height() * 2 + 12;
    // What remains after two titles, the time axis's labels and the gap of 8 is shared 55 to 45,
    // so the histogram ends axisHeight above the target's bottom.
    const double usable = target.height() - 2 * titleHeight - axisHeight - 8;
    const QRectF raster(QPointF(left, target.top() + titleHeight), QSizeF(right - left, usable * 0.55));
    const QRectF psth(QPointF(left, raster.bottom() + titleHeight + 8), QSizeF(right - left, usable * 0.45));
    // A target this small keeps only its white ground.
    if (raster.width() < 10 || raster.height() < 10 || psth.height() < 10) {
        p.restore();
        return;
    }

    const Axis x{0, d.trialMs > 0 ? d.trialMs : 1};
    // Half a trial is added at both ends so that each number sits at the middle of its row: 10
    // trials give 0.5 to 10.5, and trial 1 covers 0.5 to 1.5. The minimum of 1 keeps the axis from
    // collapsing when there are no trials.
    const Axis trialAxis{0.5, static_cast<double>(std::max<std::size_t>(1, d.trials.size())) + 0.5};
    double top = 0;
    for (double r : d.binRate)
        top = std::max(top, std::isfinite(r) ? r : 0.0);
    for (double r : d.exactRate)
        top = std::max(top, std::isfinite(r) ? r : 0.0);
    const double yStep = spikePlotTickStep(top > 0 ? top : 1, 5);
    // Leaves 5 % of headroom and then rounds up to a whole step: a top of 43 gives step 10, 45.15
    // becomes 50, and the axis ends on a tick value.
    const Axis rate{0, top > 0 ? std::ceil(top * 1.05 / yStep) * yStep : 1};

    p.drawText(QPointF(left, raster.top() - 6), QCoreApplication::translate("SpikePlot", "Raster plot"));
    // The shade goes first because later drawing covers it. The raster's image is transparent
    // between ticks, so the shade shows through.
    shadeSignalOn(p, raster, x, d.signalOnMs);
    drawRaster(p, raster, x, d);
    // Trial 1 is the top row: the axis counts downward, as a raster is read.
    drawFrameAndTicks(p, raster, x, Axis{trialAxis.hi, trialAxis.lo}, false, QCoreApplication::translate("SpikePlot", "Trial"), true);

    p.drawText(QPointF(left, psth.top() - 6), QCoreApplication::translate("SpikePlot", "Spike PSTH"));
    shadeSignalOn(p, psth, x, d.signalOnMs);
    drawHistogram(p, psth, x, rate, d);
    drawFrameAndTicks(p, psth, x, rate, true, QCoreApplication::translate("SpikePlot", "Rate (spikes/s)"), false);
    const QString xTitle = QCoreApplication::translate("SpikePlot", "Time (ms)");
    p.setPen(Qt::black);
    p.drawText(QPointF((psth.left() + psth.right() - fm.horizontalAdvance(xTitle)) / 2,
                       psth.bottom() + 8 + fm.height() + fm.ascent()),
               xTitle);
    p.restore();
}

SpikePlot::SpikePlot(QWidget* parent) : QWidget(parent)
{
    // Qt then skips clearing the background, which holds only as long as drawSpikePlot fills the
    // whole target before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpikePlot::setData(SpikePlotData data)
{
    data_ = std::move(data);
    update();
    // Emitted after the data is stored, so a connected slot that calls data() reads the new
    // recording.
    emit dataChanged();
}

void SpikePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawSpikePlot(painter, rect(), data_);
}

} // namespace mirelto
