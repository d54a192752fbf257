/*
 * Turns the stimulus parameters into a spot or grating object and fills the contrast map from it,
 * column by column. Both forms and spotPixels place their centre through the same two helpers, so
 * they agree on the pixel it falls on. A spot finds one run of rows per column, while a grating
 * has to test each pixel.
 */
#include "core/chain/stimulus_form.h"

#include "core/chain/neuron_model_p.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"

namespace mirelto {
namespace {

using grid::H;
using grid::HalfH;
using grid::HalfW;
using grid::W;
using stimulus_detail::gratingLit;

// The offset is floored, so 2.7 moves the centre by 2 and -0.5 by -1; the sum is taken in 64 bits
// so that an offset at the 32-bit limit cannot overflow it.
std::int64_t centreOfX(double xOffset) { return HalfW + static_cast<std::int64_t>(floorToInt32(xOffset)); }
// Subtracted, since a positive y offset moves the centre towards lower row numbers.
std::int64_t centreOfY(double yOffset) { return HalfH - static_cast<std::int64_t>(floorToInt32(yOffset)); }

// `last` is inclusive: first 240 and last 260 fill 21 rows with the inside value. Without a run
// the whole column is outside, which means fully lit when inverted.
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

} // namespace

std::shared_ptr<const Stimulus> stimulusOf(const ModelParameters& p)
{
    const double radius = p.RadiusOfStimulus;
    if (!std::isfinite(radius))
        throw ModelError(ErrorCode::StimulusSizeNotFinite);
    if (!std::isfinite(p.StimulusXOffset) || !std::isfinite(p.StimulusYOffset))
        throw ModelError(ErrorCode::StimulusOffsetsNotFinite);
    const bool inverted = p.InvertedStimulus != 0;
    // The spot leaves before the width checks because radius 0 is valid for it: the distance test
    // still accepts the centre pixel itself.
    if (!isGrating(p))
        return std::make_shared<SpotStimulus>(p.StimulusXOffset, p.StimulusYOffset, radius, inverted);
    const double width = 2 * radius;
    if (width == 0)
        throw ModelError(ErrorCode::GratingNeedsSize);
    // A finite radius can still overflow to infinity when doubled.
    if (!std::isfinite(width))
        throw ModelError(ErrorCode::GratingSizeTooLarge);
    const double theta = rotationRadians(p.StimulusRotationAngle);
    if (!std::isfinite(theta))
        throw ModelError(ErrorCode::RotationNotFinite);
    return std::make_shared<GratingStimulus>(p.StimulusXOffset, p.StimulusYOffset, width, theta, inverted);
}

SpotStimulus::SpotStimulus(double xOffset, double yOffset, double radius, bool inverted)
    : cx_(centreOfX(xOffset)), cy_(centreOfY(yOffset)), radius_(radius), inverted_(inverted)
{
}

void SpotStimulus::litMap(std::vector<double>& map, std::vector<unsigned char>&) const
{
    for (int x = 0; x < W; ++x) {
        const std::int64_t dx = cx_ - x;
        int first = 0, last = -1;
        const bool hasRun = spotRun(cy_, first, last, [&](int y) { return insideSpot(dx, cy_ - y, radius_); });
        fillColumn(map.data() + static_cast<std::ptrdiff_t>(x) * H, first, last, hasRun, inverted_);
    }
}

bool SpotStimulus::lit(std::int32_t pixel) const
{
    const std::int32_t x = pixel / H, y = pixel % H;
    // The comparison flips the result when inverted, matching the swapped fill values of litMap.
    return insideSpot(cx_ - x, cy_ - y, radius_) != inverted_;
}

GratingStimulus::GratingStimulus(double xOffset, double yOffset, double width, double theta, bool inverted)
    : cx_(centreOfX(xOffset))
    , cy_(centreOfY(yOffset))
    , width_(width)
    , cosTheta_(std::cos(theta))
    , sinTheta_(std::sin(theta))
    , inverted_(inverted)
{
}

// A bar that cannot be computed (-1) counts as unlit here, whereas litMap throws for it.
bool GratingStimulus::lit(std::int32_t pixel) const { return litAt(pixel / H, pixel % H) == 1; }

// Into the scratch bytes first: a division that overflows is found before the map has
// changed.
void GratingStimulus::litMap(std::vector<double>& map, std::vector<unsigned char>& scratch) const
{
    scratch.resize(grid::Pixels);
    for (int x = 0; x < W; ++x) {
        const double cdx = cosTheta_ * static_cast<double>(cx_ - x);
        unsigned char* column = scratch.data() + static_cast<std::ptrdiff_t>(x) * H;
        for (int y = 0; y < H; ++y) {
            // With theta 0 and width 10, a pixel 5 columns from the centre gives 0.5, which rounds
            // to band 0 and is lit; 6 columns give band 1, dark; 15 give 1.5, which rounds to band
            // 2, lit again.
            const int lit = gratingLit(cdx, sinTheta_, cy_, y, width_, inverted_);
            if (lit < 0)
                throw ModelError(ErrorCode::GratingBarsTooNarrow);
            column[y] = static_cast<unsigned char>(lit);
        }
    }
    for (int i = 0; i < grid::Pixels; ++i)
        map[i] = scratch[i] ? 1.0 : 0.0;
}

void spotPixels(double xOffset, double yOffset, double radius, std::vector<std::int32_t>& pixels)
{
    // Cleared before the checks, so a refused spot leaves an empty list rather than the previous
    // one.
    pixels.clear();
    if (!std::isfinite(radius) || !std::isfinite(xOffset) || !std::isfinite(yOffset))
        throw ModelError(ErrorCode::SpotNotFinite);
    const std::int64_t cx = centreOfX(xOffset);
    const std::int64_t cy = centreOfY(yOffset);
    // Column by column as the spot's map is filled, with the same runs.
    for (int x = 0; x < W; ++x) {
        const std::int64_t dx = cx - x;
        int first = 0, last = -1;
        if (!spotRun(cy, first, last, [&](int y) { return insideSpot(dx, cy - y, radius); }))
            continue;
        // Columns and rows both go upwards, so the pixel indices come out in ascending order
        // without duplicates.
        for (int y = first; y <= last; ++y)
            pixels.push_back(x * H + y);
    }
}

} // namespace mirelto
