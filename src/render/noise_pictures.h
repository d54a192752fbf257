#pragma once
// Reverse correlation's pictures: a space-time map as a strip of frames by lag, and the
// small line charts beside it (the correlation as the recording grows, the nonlinearity).
#include "core/picture/field_pixels.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace mirelto {

// values [lag][row][column] for lags 0..lags, each lag a square of blocks cellPixels wide
// (rows from the top), left to right with a gap between them, in the field's colours:
// the palette's ON above 0, OFF below, black at 0, full brightness at +-scale.
QImage lagStrip(const std::vector<double>& values, int lags, int columns, int rows, double scale, int cellPixels,
                const pixels::FieldPalette& palette = pixels::StandardPalette);

// y against x as a polyline on a white picture of the given size, with the axes' ends
// written beside them and each point marked.
QImage lineChart(const std::vector<double>& x, const std::vector<double>& y, QSize size, const QString& xTitle,
                 const QString& yTitle);
// Several curves over the same x, each in its own colour with its name in a legend.
struct ChartSeries {
    QString name;
    std::vector<double> y;
};
QImage lineChart(const std::vector<double>& x, const std::vector<ChartSeries>& series, QSize size,
                 const QString& xTitle, const QString& yTitle);

// The space-time slice through row `row` of values [lag][row][column]: one line of blocks
// per lag, lag 0 at the top, in lagStrip's colours.
QImage xtSlice(const std::vector<double>& values, int lags, int columns, int rows, int row, double scale,
               int cellPixels, const pixels::FieldPalette& palette = pixels::StandardPalette);

} // namespace mirelto
