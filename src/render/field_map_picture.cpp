/*
 * Paints a grid of responses as square blocks in two passes: the first finds the largest finite
 * magnitude, the second colours each point relative to it. With no finite, non-zero response the
 * picture stays all black.
 */
#include "render/field_map_picture.h"

#include <algorithm>
#include <cmath>

namespace mirelto {

QImage fieldMapPicture(const FieldMap& map, int cell, const pixels::FieldPalette& palette)
{
    if (map.columns <= 0 || map.rows <= 0 || cell < 1 || cell > 64)
        return {};
    QImage image(map.columns * cell, map.rows * cell, QImage::Format_RGB32);
    image.fill(Qt::black);
    double largest = 0;
    for (const double r : map.response)
        if (std::isfinite(r))
            largest = std::max(largest, std::fabs(r));
    if (!(largest > 0))
        return image;
    // Points missing from a short response list stay black, and surplus ones are ignored.
    for (std::size_t i = 0; i < map.response.size() && i < map.pointCount(); ++i) {
        const double r = map.response[i];
        if (!std::isfinite(r) || r == 0)
            continue;
        const double v = std::clamp(r / largest, -1.0, 1.0);
        const unsigned char* full = v > 0 ? palette.on : palette.off; // blue, green, red
        auto channel = [&](int i) { return static_cast<int>(std::floor(std::fabs(v) * full[i])); };
        const QRgb colour = qRgb(channel(2), channel(1), channel(0));
        // Points run row by row: with 10 columns, point 23 falls in column 3 of row 2.
        const int column = static_cast<int>(i) % map.columns, row = static_cast<int>(i) / map.columns;
        for (int y = 0; y < cell; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row * cell + y));
            std::fill(line + column * cell, line + (column + 1) * cell, colour);
        }
    }
    return image;
}

} // namespace mirelto
