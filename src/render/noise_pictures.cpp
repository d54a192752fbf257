#include "render/noise_pictures.h"

#include "core/params/number_form.h"
#include "io/text/number_form.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

constexpr int Gap = 6;

QRgb colourOf(double v, double scale)
{
    const double f = scale > 0 ? std::clamp(std::fabs(v) / scale, 0.0, 1.0) : 0.0;
    const int level = static_cast<int>(std::lround(255 * f));
    return v >= 0 ? qRgb(0, level, 0) : qRgb(level, 0, 0);
}

} // namespace

QImage lagStrip(const std::vector<double>& values, int lags, int columns, int rows, double scale, int cellPixels)
{
    const int side = columns * cellPixels, height = rows * cellPixels;
    QImage image((lags + 1) * side + lags * Gap, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    for (int l = 0; l <= lags; ++l)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const std::size_t i = static_cast<std::size_t>(l) * cells + static_cast<std::size_t>(r * columns + c);
                const QRgb colour = i < values.size() ? colourOf(values[i], scale) : qRgb(0, 0, 0);
                for (int y = 0; y < cellPixels; ++y) {
                    auto* line = reinterpret_cast<QRgb*>(image.scanLine(r * cellPixels + y));
                    std::fill_n(line + l * (side + Gap) + c * cellPixels, cellPixels, colour);
                }
            }
    return image;
}

QImage lineChart(const std::vector<double>& x, const std::vector<double>& y, QSize size, const QString& xTitle,
                 const QString& yTitle)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(48, 10, size.width() - 60, size.height() - 46);
    p.setPen(Qt::black);
    p.drawRect(plot);
    const std::size_t n = std::min(x.size(), y.size());
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (n > 0) {
        const auto [xl, xh] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
        const auto [yl, yh] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
        x0 = *xl;
        x1 = *xh > *xl ? *xh : *xl + 1;
        y0 = std::min(0.0, *yl);
        y1 = *yh > y0 ? *yh : y0 + 1;
    }
    const auto at = [&](double vx, double vy) {
        return QPointF(plot.left() + (vx - x0) / (x1 - x0) * plot.width(),
                       plot.bottom() - (vy - y0) / (y1 - y0) * plot.height());
    };
    const QChar sep = numberform::decimalSeparator();
    const auto label = [&](double v) { return QString::fromStdString(numbers::formatReal(v, sep.toLatin1(), 3)); };
    p.drawText(QRectF(0, plot.top() - 6, plot.left() - 4, 14), Qt::AlignRight, label(y1));
    p.drawText(QRectF(0, plot.bottom() - 8, plot.left() - 4, 14), Qt::AlignRight, label(y0));
    p.drawText(QRectF(plot.left() - 20, plot.bottom() + 2, 40, 14), Qt::AlignHCenter, label(x0));
    p.drawText(QRectF(plot.right() - 20, plot.bottom() + 2, 40, 14), Qt::AlignHCenter, label(x1));
    p.drawText(QRectF(plot.left(), plot.bottom() + 16, plot.width(), 16), Qt::AlignHCenter, xTitle);
    p.save();
    p.translate(10, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -8, plot.height(), 16), Qt::AlignHCenter, yTitle);
    p.restore();
    QPainterPath path;
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF q = at(x[i], y[i]);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    p.setPen(QPen(QColor(0, 90, 200), 1.5));
    p.drawPath(path);
    for (std::size_t i = 0; i < n; ++i)
        p.drawEllipse(at(x[i], y[i]), 2, 2);
    return image;
}

} // namespace mirelto
