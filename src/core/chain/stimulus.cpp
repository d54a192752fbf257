// The stimulus laid over the receptive field: which pixels it lights, and the field's
// picture with those pixels washed out towards white.
#include "core/chain/neuron_model.h"

#include "core/chain/model_cache.h"
#include "core/chain/stimulus_form.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {
namespace {

using grid::H;
using grid::W;

constexpr int BrightenStep = 200;

using stimulus_detail::insideSpot;
using stimulus_detail::spotRun;

void requireFieldPicture(const NeuronModel& m)
{
    const QImage& field = m.ReceptiveFieldImage;
    if (field.format() != QImage::Format_BGR888 || field.width() != W || field.height() != H)
        throw ModelError("The receptive field picture is missing; compute the receptive field first.");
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

} // namespace

void computeStimulus(NeuronModel& m)
{
    // The refusals in the order the page has always given them: size, offsets, the
    // field's picture, then what the form itself refuses.
    if (!std::isfinite(m.P.RadiusOfStimulus))
        throw ModelError("The stimulus size is not a finite number.");
    if (!std::isfinite(m.P.StimulusXOffset) || !std::isfinite(m.P.StimulusYOffset))
        throw ModelError("The stimulus offsets must be finite numbers.");
    requireFieldPicture(m);
    layStimulus(m, stimulusOf(m.P));
}

void layStimulus(NeuronModel& m, std::shared_ptr<const Stimulus> stimulus)
{
    clearUpperVectorState();
    requireArrays(m);
    requireFieldPicture(m);
    if (!stimulus)
        throw ModelError("There is no stimulus to lay over the field.");
    auto& c = modelCache(m);
    c.chain.stimulus = false;
    stimulus->litMap(m.StimulusMap, c.litScratch);

    const QImage& field = m.ReceptiveFieldImage;
    ensurePicture(m.StimulusImage);
    constexpr std::size_t rowBytes = static_cast<std::size_t>(W) * grid::BytesPerPixel;
    for (int y = 0; y < H; ++y)
        std::memcpy(m.StimulusImage.scanLine(y), field.constScanLine(y), rowBytes);
    const auto* spot = dynamic_cast<const SpotStimulus*>(stimulus.get());
    if (m.P.GraphicsEngine == 2)
        brightenPerPixel(m.StimulusMap, m.StimulusImage);
    else if (spot)
        spotPicture(m.StimulusImage, spot->centreX(), spot->centreY(), spot->radius(), spot->inverted());
    else
        brightenWhereLit(m.StimulusMap, m.StimulusImage);
    m.CurrentStimulus = std::move(stimulus);
    m.PSTHPrepared = false;
}

} // namespace mirelto
