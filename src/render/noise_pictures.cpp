/*
 * Draws space-time maps as coloured blocks and series as line charts; each call builds its own
 * picture from its arguments and keeps nothing afterwards. lagStrip and xtSlice read the same flat
 * layout, lag by lag and row by row, and both colour through colourOf, so a value looks the same
 * in either at equal scale. lineChart makes one pass over the points to find the axis ranges and a
 * second to draw, since the mapping to pixels needs the final ranges.
 */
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

// As the field map colours a point: floor(strength x channel).
QRgb colourOf(double v, double scale, const pixels::FieldPalette& palette)
{
    // A scale of 0 or less, or a value that is not finite, gives strength 0 and so black. Larger
    // magnitudes than scale are clamped to full colour. With scale 4, a v of -1 has strength 0.25,
    // and a channel of 255 becomes floor(63.75) = 63.
    const double f = scale > 0 && std::isfinite(v) ? std::clamp(std::fabs(v) / scale, 0.0, 1.0) : 0.0;
    const unsigned char* full = v >= 0 ? palette.on : palette.off; // blue, green, red
    const auto channel = [&](int i) { return static_cast<int>(std::floor(f * full[i])); };
    return qRgb(channel(2), channel(1), channel(0));
}

} // namespace

QImage lagStrip(const std::vector<double>& values, int lags, int columns, int rows, double scale, int cellPixels,
                const pixels::FieldPalette& palette)
{
    const int side = columns * cellPixels, height = rows * cellPixels;
    // lags is the last lag, not the count, so there are lags + 1 squares and lags gaps: 2 lags, 4
    // columns and 5-pixel cells give 3 * 20 + 2 * 6 = 72 pixels.
    QImage image((lags + 1) * side + lags * Gap, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    for (int l = 0; l <= lags; ++l)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const std::size_t i = static_cast<std::size_t>(l) * cells + static_cast<std::size_t>(r * columns + c);
                // Cells past the end of values are painted black, which keeps them apart from the
                // white gaps.
                const QRgb colour = i < values.size() ? colourOf(values[i], scale, palette) : qRgb(0, 0, 0);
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
    // The empty name keeps a single curve out of the legend.
    return lineChart(x, std::vector<ChartSeries>{{QString(), y}}, size, xTitle, yTitle);
}

QImage lineChart(const std::vector<double>& x, const std::vector<ChartSeries>& series, QSize size,
                 const QString& xTitle, const QString& yTitle)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 48 pixels on the left and 36 below for the labels and titles, so a 300 x 200 picture
    // has a plot of 240 x 154.
    const QRectF plot(48, 10, size.width() - 60, size.height() - 46);
    p.setPen(Qt::black);
    p.drawRect(plot);
    // These ranges stand when there are no points at all, and the frame is then labelled 0 to 1.
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    bool any = false;
    for (const ChartSeries& s : series) {
        const std::size_t n = std::min(x.size(), s.y.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!any) {
                x0 = x1 = x[i];
                // Only the lower end is drawn towards zero: values 3 and 5 give the range 0 to 5,
                // while -5 and -3 give -5 to -3.
                y0 = std::min(0.0, s.y[i]);
                y1 = s.y[i];
                any = true;
            }
            x0 = std::min(x0, x[i]);
            x1 = std::max(x1, x[i]);
            y0 = std::min(y0, s.y[i]);
            y1 = std::max(y1, s.y[i]);
        }
    }
    // A single point or equal values would make the range zero and at() divide by it, so the range
    // is widened to 1.
    if (!(x1 > x0))
        x1 = x0 + 1;
    if (!(y1 > y0))
        y1 = y0 + 1;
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
    // The turned coordinates serve the vertical title only; without the restore, the curves would
    // be rotated too.
    p.save();
    p.translate(10, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -8, plot.height(), 16), Qt::AlignHCenter, yTitle);
    p.restore();
    // When zero is an end of the range, the frame already marks it.
    if (y0 < 0 && y1 > 0) { // the zero line
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(at(x0, 0), at(x1, 0));
    }
    const QColor colours[] = {QColor(0, 90, 200), QColor(200, 40, 40), QColor(0, 140, 60)};
    for (std::size_t k = 0; k < series.size(); ++k) {
        const ChartSeries& s = series[k];
        const std::size_t n = std::min(x.size(), s.y.size());
        QPainterPath path;
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF q = at(x[i], s.y[i]);
            if (i == 0)
                path.moveTo(q);
            else
                path.lineTo(q);
        }
        // Colours repeat after three, so the fourth curve looks like the first.
        const QColor colour = colours[k % 3];
        p.setPen(QPen(colour, 1.5));
        p.drawPath(path);
        for (std::size_t i = 0; i < n; ++i)
            p.drawEllipse(at(x[i], s.y[i]), 2, 2);
        // Written with the curve's own pen, 16 pixels lower for each series.
        if (!s.name.isEmpty())
            p.drawText(QRectF(plot.left() + 8, plot.top() + 4 + 16 * static_cast<double>(k), plot.width() - 16, 16),
                       Qt::AlignRight, s.name);
    }
    return image;
}

QImage xtSlice(const std::vector<double>& values, int lags, int columns, int rows, int row, double scale,
               int cellPixels, const pixels::FieldPalette& palette)
{
    QImage image(columns * cellPixels, (lags + 1) * cellPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    for (int l = 0; l <= lags; ++l)
        for (int c = 0; c < columns; ++c) {
            const std::size_t i = static_cast<std::size_t>(l) * cells + static_cast<std::size_t>(row * columns + c);
            // The row has to be checked apart from the index: with 3 rows of 4 columns, row 3 at
            // lag 0 gives index 12, which is row 0 of lag 1.
            const QRgb colour = i < values.size() && row >= 0 && row < rows ? colourOf(values[i], scale, palette) : qRgb(0, 0, 0);
            for (int y = 0; y < cellPixels; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(l * cellPixels + y));
                std::fill_n(line + c * cellPixels, cellPixels, colour);
            }
        }
    return image;
}

} // namespace mirelto
