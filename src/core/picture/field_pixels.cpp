// Every pixel of the field's picture depends only on n = dx^2 + dy^2, so its colour is
// taken once per distinct n and the pixels are filled from that table: bit for bit the
// picture of a pixel-by-pixel pass.
#include "core/picture/field_pixels.h"

#include "core/chain/neuron_model_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto::pixels {
namespace {

constexpr int HalfW = Width / 2;
constexpr int HalfH = Height / 2;

void colourOf(double response, unsigned char* bgr, const FieldPalette& palette)
{
    double v = 10 * response;
    if (v > 1)
        v = 1;
    if (v < -1)
        v = -1;
    // A weight that is not a number (never one of a computed field) is drawn black
    // rather than converted.
    if (!(v == v)) {
        bgr[0] = bgr[1] = bgr[2] = 0;
        return;
    }
    const unsigned char* full = v < 0 ? palette.off : palette.on;
    const double strength = v < 0 ? -v : v;
    for (int i = 0; i < 3; ++i)
        bgr[i] = static_cast<unsigned char>(std::floor(strength * full[i]));
}

} // namespace

void fieldColours(const FieldByDistance& f, std::vector<unsigned char>& colourN, const FieldPalette& palette)
{
    for (const std::int32_t n : grid::geometry().presentN) {
        if (n > f.tableLimit)
            break;
        unsigned char* bgr = &colourN[static_cast<std::size_t>(n) * 3];
        colourOf(f.response[n], bgr, palette);
        if (std::fabs(std::sqrt(static_cast<double>(n)) - f.radius) <= 1)
            std::memcpy(bgr, palette.ring, 3);
    }
}

std::int64_t fieldLimit(const FieldByDistance& f) { return std::min<std::int64_t>(f.tableLimit, MaxN); }

void drawField(const std::vector<unsigned char>& colourN, std::int64_t limit, unsigned char* rows, std::size_t stride)
{
    for (int y = Height - 1; y >= 0; --y) {
        unsigned char* row = rows + static_cast<std::size_t>(y) * stride;
        // dy and -dy give the same n: rows above the centre repeat the rows below it.
        if (y >= 1 && y < HalfH) {
            std::memcpy(row, rows + static_cast<std::size_t>(Height - y) * stride, RowBytes);
            continue;
        }
        const std::int64_t dy = HalfH - y;
        const std::int64_t dy2 = dy * dy;
        if (dy2 > limit) {
            std::memset(row, 0, RowBytes);
            continue;
        }
        const std::int64_t half = grid::isqrt(limit - dy2);
        const int x0 = static_cast<int>(std::max<std::int64_t>(0, HalfW - half));
        const int x1 = static_cast<int>(std::min<std::int64_t>(Width - 1, HalfW + half));
        std::memset(row, 0, static_cast<std::size_t>(x0) * BytesPerPixel);
        for (int x = x0; x <= x1; ++x) {
            const std::int64_t dx = HalfW - x;
            const auto n = static_cast<std::size_t>(dx * dx + dy2);
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * BytesPerPixel, &colourN[n * 3], 3);
        }
        std::memset(row + static_cast<std::ptrdiff_t>(x1 + 1) * BytesPerPixel, 0,
                    static_cast<std::size_t>(Width - 1 - x1) * BytesPerPixel);
    }
}

void brighten(unsigned char* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = bytes[i] > 255 - BrightenStep ? 255 : static_cast<unsigned char>(bytes[i] + BrightenStep);
}

void brightenWhereLit(const std::vector<double>& stimulusMap, unsigned char* rows, std::size_t stride)
{
    for (int y = 0; y < Height; ++y) {
        unsigned char* row = rows + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < Width; ++x)
            if (stimulusMap[static_cast<std::size_t>(x) * Height + y] > 0)
                brighten(row + static_cast<std::ptrdiff_t>(x) * BytesPerPixel, BytesPerPixel);
    }
}

} // namespace mirelto::pixels
