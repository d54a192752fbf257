// The stimulus laid over the receptive field: which pixels it lights, and the field's
// picture with those pixels washed out towards white.
#include "core/chain/neuron_model.h"

#include "core/chain/model_cache.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {
namespace {

using grid::H;
using grid::HalfH;
using grid::HalfW;
using grid::W;

constexpr int BrightenStep = 200;

// Inside the spot: the squared distance is summed exactly; the offsets saturate at the
// 32-bit limits, so each square stays below 2^63 and their sum below 2^64.
inline bool insideSpot(std::int64_t dx, std::int64_t dy, double radius)
{
    const std::uint64_t n = static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy);
    return std::sqrt(static_cast<double>(n)) <= radius;
}

// The spot's pixels along one line of the picture form one run [first, last], because
// the distance only grows away from the point nearest the centre. Returns false when the
// line has none. `lit(i)` tells whether position i (0..499) of the line is inside.
template <typename Lit>
bool spotRun(std::int64_t centre, int& first, int& last, Lit lit)
{
    const int nearest = static_cast<int>(std::clamp<std::int64_t>(centre, 0, 499));
    if (!lit(nearest))
        return false;
    int lo = 0, hi = nearest; // lit(hi) holds
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lit(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    first = lo;
    lo = nearest;
    hi = 499; // lit(lo) holds
    while (lo < hi) {
        const int mid = hi - (hi - lo) / 2;
        if (lit(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    last = lo;
    return true;
}

inline void brighten(uchar* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = bytes[i] > 255 - BrightenStep ? 255 : static_cast<uchar>(bytes[i] + BrightenStep);
}

inline int brightenChannel(int c) { return std::min(c + BrightenStep, 255); }

// Canvas mode: each lit pixel is read and written back once per channel, red, green, blue.
void brightenPerPixel(const std::vector<double>& map, QImage& image)
{
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (!(map[static_cast<std::size_t>(x) * H + y] > 0))
                continue;
            QColor c = image.pixelColor(x, y);
            c.setRed(brightenChannel(c.red()));
            image.setPixelColor(x, y, c);
            c = image.pixelColor(x, y);
            c.setGreen(brightenChannel(c.green()));
            image.setPixelColor(x, y, c);
            c = image.pixelColor(x, y);
            c.setBlue(brightenChannel(c.blue()));
            image.setPixelColor(x, y, c);
        }
    }
}

void brightenWhereLit(const std::vector<double>& map, QImage& image)
{
    for (int y = 0; y < H; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < W; ++x)
            if (map[static_cast<std::size_t>(x) * H + y] > 0)
                brighten(row + static_cast<std::ptrdiff_t>(x) * grid::BytesPerPixel, grid::BytesPerPixel);
    }
}

void fillColumn(double* column, int first, int last, bool hasRun, bool inverted)
{
    const double inside = inverted ? 0.0 : 1.0;
    const double outside = inverted ? 1.0 : 0.0;
    if (!hasRun) {
        std::fill(column, column + H, outside);
        return;
    }
    std::fill(column, column + first, outside);
    std::fill(column + first, column + last + 1, inside);
    std::fill(column + last + 1, column + H, outside);
}

void spotMap(NeuronModel& m, std::int64_t cx, std::int64_t cy, double radius, bool inverted)
{
    for (int x = 0; x < W; ++x) {
        const std::int64_t dx = cx - x;
        int first = 0, last = -1;
        const bool hasRun = spotRun(cy, first, last, [&](int y) { return insideSpot(dx, cy - y, radius); });
        fillColumn(m.StimulusMap.data() + static_cast<std::ptrdiff_t>(x) * H, first, last, hasRun, inverted);
    }
}

void spotPicture(QImage& image, std::int64_t cx, std::int64_t cy, double radius, bool inverted)
{
    constexpr std::size_t bpp = grid::BytesPerPixel;
    for (int y = 0; y < H; ++y) {
        const std::int64_t dy = cy - y;
        int first = 0, last = -1;
        const bool hasRun = spotRun(cx, first, last, [&](int x) { return insideSpot(cx - x, dy, radius); });
        if (!hasRun && !inverted)
            continue;
        uchar* row = image.scanLine(y);
        if (!hasRun) {
            brighten(row, W * bpp);
        } else if (!inverted) {
            brighten(row + first * bpp, (last - first + 1) * bpp);
        } else {
            brighten(row, first * bpp);
            brighten(row + (last + 1) * bpp, (W - 1 - last) * bpp);
        }
    }
}

// Computes the grating into the scratch map first: a division that overflows is found
// before any output has changed.
void gratingScratch(NeuronModel::Cache& c, std::int64_t cx, std::int64_t cy, double width, double theta,
                    bool inverted)
{
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    for (int x = 0; x < W; ++x) {
        const double cdx = cosTheta * static_cast<double>(cx - x);
        unsigned char* column = c.litScratch.data() + static_cast<std::ptrdiff_t>(x) * H;
        for (int y = 0; y < H; ++y) {
            const int lit = gratingLit(cdx, sinTheta, cy, y, width, inverted);
            if (lit < 0)
                throw ModelError(ErrorCode::GratingBarsTooNarrow);
            column[y] = static_cast<unsigned char>(lit);
        }
    }
}

} // namespace

void spotPixels(double xOffset, double yOffset, double radius, std::vector<std::int32_t>& pixels)
{
    pixels.clear();
    if (!std::isfinite(radius) || !std::isfinite(xOffset) || !std::isfinite(yOffset))
        throw ModelError(ErrorCode::SpotNotFinite);
    const std::int64_t cx = HalfW + static_cast<std::int64_t>(floorToInt32(xOffset));
    const std::int64_t cy = HalfH - static_cast<std::int64_t>(floorToInt32(yOffset));
    // Column by column as spotMap fills them, with the same runs.
    for (int x = 0; x < W; ++x) {
        const std::int64_t dx = cx - x;
        int first = 0, last = -1;
        if (!spotRun(cy, first, last, [&](int y) { return insideSpot(dx, cy - y, radius); }))
            continue;
        for (int y = first; y <= last; ++y)
            pixels.push_back(x * H + y);
    }
}

void computeStimulus(NeuronModel& m)
{
    clearUpperVectorState();
    requireArrays(m);
    auto& c = modelCache(m);
    const double radius = m.P.RadiusOfStimulus;
    if (!std::isfinite(radius))
        throw ModelError(ErrorCode::StimulusSizeNotFinite);
    if (!std::isfinite(m.P.StimulusXOffset) || !std::isfinite(m.P.StimulusYOffset))
        throw ModelError(ErrorCode::StimulusOffsetsNotFinite);
    const QImage& field = m.ReceptiveFieldImage;
    if (field.format() != QImage::Format_BGR888 || field.width() != W || field.height() != H)
        throw ModelError(ErrorCode::FieldPictureMissing);
    const bool grating = m.P.StimulusType == 2;
    const bool inverted = m.P.InvertedStimulus != 0;
    const std::int64_t cx = HalfW + static_cast<std::int64_t>(floorToInt32(m.P.StimulusXOffset));
    const std::int64_t cy = HalfH - static_cast<std::int64_t>(floorToInt32(m.P.StimulusYOffset));

    if (grating) {
        const double width = 2 * radius;
        if (width == 0)
            throw ModelError(ErrorCode::GratingNeedsSize);
        if (!std::isfinite(width))
            throw ModelError(ErrorCode::GratingSizeTooLarge);
        if (!std::isfinite(m.StimulusRotationRadians))
            throw ModelError(ErrorCode::RotationNotFinite);
        gratingScratch(c, cx, cy, width, m.StimulusRotationRadians, inverted);
        for (int i = 0; i < grid::Pixels; ++i)
            m.StimulusMap[i] = c.litScratch[i] ? 1.0 : 0.0;
    } else {
        spotMap(m, cx, cy, radius, inverted);
    }

    ensurePicture(m.StimulusImage);
    constexpr std::size_t rowBytes = static_cast<std::size_t>(W) * grid::BytesPerPixel;
    for (int y = 0; y < H; ++y)
        std::memcpy(m.StimulusImage.scanLine(y), field.constScanLine(y), rowBytes);
    if (m.P.GraphicsEngine == 2)
        brightenPerPixel(m.StimulusMap, m.StimulusImage);
    else if (grating)
        brightenWhereLit(m.StimulusMap, m.StimulusImage);
    else
        spotPicture(m.StimulusImage, cx, cy, radius, inverted);
    m.PSTHPrepared = false;
}

} // namespace mirelto
