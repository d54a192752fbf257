// The stimulus laid over the receptive field: which pixels it lights.
#include "core/chain/neuron_model.h"

#include "core/chain/model_cache.h"
#include "core/chain/spot_run.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {
namespace {

using grid::H;
using grid::HalfH;
using grid::HalfW;
using grid::W;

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
                throw ModelError("The grating's bars are too narrow to be drawn; choose a larger stimulus size.");
            column[y] = static_cast<unsigned char>(lit);
        }
    }
}

} // namespace

void spotPixels(double xOffset, double yOffset, double radius, std::vector<std::int32_t>& pixels)
{
    pixels.clear();
    if (!std::isfinite(radius) || !std::isfinite(xOffset) || !std::isfinite(yOffset))
        throw ModelError("The spot's size and offsets must be finite numbers.");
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
        throw ModelError("The stimulus size is not a finite number.");
    if (!std::isfinite(m.P.StimulusXOffset) || !std::isfinite(m.P.StimulusYOffset))
        throw ModelError("The stimulus offsets must be finite numbers.");
    const bool grating = m.P.StimulusType == 2;
    const bool inverted = m.P.InvertedStimulus != 0;
    const std::int64_t cx = HalfW + static_cast<std::int64_t>(floorToInt32(m.P.StimulusXOffset));
    const std::int64_t cy = HalfH - static_cast<std::int64_t>(floorToInt32(m.P.StimulusYOffset));

    if (grating) {
        const double width = 2 * radius;
        if (width == 0)
            throw ModelError("The grating needs a stimulus size above 0.");
        if (!std::isfinite(width))
            throw ModelError("The stimulus size is too large for a grating.");
        if (!std::isfinite(m.StimulusRotationRadians))
            throw ModelError("The rotation of the stimulus is not a finite number.");
        gratingScratch(c, cx, cy, width, m.StimulusRotationRadians, inverted);
        for (int i = 0; i < grid::Pixels; ++i)
            m.StimulusMap[i] = c.litScratch[i] ? 1.0 : 0.0;
    } else {
        spotMap(m, cx, cy, radius, inverted);
    }
    m.PSTHPrepared = false;
}

} // namespace mirelto
