#pragma once
// Reverse correlation's pictures: a space-time map as a strip of frames by lag, and the
// small line charts beside it (the correlation as the recording grows, the nonlinearity).
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace mirelto {

// values [lag][row][column] for lags 0..lags, each lag a square of blocks cellPixels wide
// (rows from the top), left to right with a gap between them, in the field's colours:
// green above 0, red below, black at 0, full brightness at +-scale.
QImage lagStrip(const std::vector<double>& values, int lags, int columns, int rows, double scale, int cellPixels);

// y against x as a polyline on a white picture of the given size, with the axes' ends
// written beside them and each point marked.
QImage lineChart(const std::vector<double>& x, const std::vector<double>& y, QSize size, const QString& xTitle,
                 const QString& yTitle);

} // namespace mirelto
