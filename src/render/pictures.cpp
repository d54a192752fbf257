// The receptive field's picture and the stimulus over it: the direct mode's bytes come
// from core/picture, which the browser's page draws with too.
#include "render/pictures.h"

#include "core/chain/spot_run.h"
#include "core/chain/stimulus_form.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "core/picture/field_pixels.h"
#include "render/pictures_p.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {
namespace {

constexpr int W = pixels::Width;
constexpr int H = pixels::Height;
constexpr int HalfW = W / 2;
constexpr int HalfH = H / 2;
constexpr int BytesPerPixel = pixels::BytesPerPixel;
constexpr std::size_t RowBytes = pixels::RowBytes;
constexpr int BrightenStep = pixels::BrightenStep;

// Canvas mode: one pixel setter call per pixel, rows top to bottom.
void drawPerPixel(const std::vector<unsigned char>& colourN, std::int64_t limit, QImage& image)
{
    for (int y = 0; y < H; ++y) {
        // Offsets are taken from the pixel (HalfW, HalfH), and n is the squared distance to it.
        // With a 500 x 500 picture, x = 247 and y = 254 give dx = 3, dy = -4 and n = 25, whose
        // colour is at bytes 75 to 77 of the table.
        const std::int64_t dy = HalfH - y;
        for (int x = 0; x < W; ++x) {
            const std::int64_t dx = HalfW - x;
            const std::int64_t n = dx * dx + dy * dy;
            // Tested before the lookup, so that a distance beyond the limit never indexes the
            // colour table.
            if (n > limit) {
                image.setPixelColor(x, y, QColor(0, 0, 0));
                continue;
            }
            // The table holds blue, green, red, while QColor takes red first, hence the reversed
            // indices below.
            const unsigned char* bgr = &colourN[static_cast<std::size_t>(n) * 3];
            image.setPixelColor(x, y, QColor(bgr[2], bgr[1], bgr[0]));
        }
    }
}

using pixels::brighten;

inline int brightenChannel(int c) { return std::min(c + BrightenStep, 255); }

// Canvas mode: each lit pixel is read and written back once per channel, red, green, blue.
void brightenPerPixel(const std::vector<double>& map, QImage& image)
{
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The map is stored column by column (x * H + y), unlike the picture's rows. The
            // negated comparison also skips a NaN.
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

// The spot's pixels row by row, found as the stimulus computation finds them.
void spotPicture(QImage& image, std::int64_t cx, std::int64_t cy, double radius, bool inverted)
{
    constexpr std::size_t bpp = BytesPerPixel;
    for (int y = 0; y < H; ++y) {
        const std::int64_t dy = cy - y;
        int first = 0, last = -1;
        // first and last are both inside the run; they mean something only when hasRun is true.
        const bool hasRun = spotRun(cx, first, last, [&](int x) { return insideSpot(cx - x, dy, radius); });
        // A row the spot misses keeps the field's pixels, unless the stimulus is inverted: then
        // the whole row is lit.
        if (!hasRun && !inverted)
            continue;
        uchar* row = image.scanLine(y);
        if (!hasRun) {
            brighten(row, W * bpp);
        } else if (!inverted) {
            // Both ends count, hence the + 1: a run from 240 to 260 is 21 pixels, so 63 bytes from
            // byte 720 on.
            brighten(row + first * bpp, (last - first + 1) * bpp);
        } else {
            // Inverted, the two sides of the run are lit instead. A run that touches an edge
            // leaves a length of zero on that side.
            brighten(row, first * bpp);
            brighten(row + (last + 1) * bpp, (W - 1 - last) * bpp);
        }
    }
}

} // namespace

Pictures::Cache::Cache()
    : colourN(pixels::colourTable())
    , chartCanvas(W, H, QImage::Format_RGB32)
{
}

Pictures::Pictures()
    : cache(std::make_unique<Cache>())
{
    for (QImage* image : {&ReceptiveFieldImage, &StimulusImage, &PSTHImage, &ExperimentImage})
        ensurePicture(*image);
}

// The images share their pixels until one side writes. The new cache starts with fieldValid false,
// so the copy's first drawReceptiveField draws in full.
Pictures::Pictures(const Pictures& other)
    : ReceptiveFieldImage(other.ReceptiveFieldImage)
    , StimulusImage(other.StimulusImage)
    , PSTHImage(other.PSTHImage)
    , ExperimentImage(other.ExperimentImage)
    , palette(other.palette)
    , cache(std::make_unique<Cache>())
{
}

Pictures& Pictures::operator=(const Pictures& other)
{
    // Without this test, assigning an object to itself would throw away its cache and force a
    // redraw.
    if (this != &other) {
        ReceptiveFieldImage = other.ReceptiveFieldImage;
        StimulusImage = other.StimulusImage;
        PSTHImage = other.PSTHImage;
        ExperimentImage = other.ExperimentImage;
        palette = other.palette;
        cache = std::make_unique<Cache>();
    }
    return *this;
}

// Defaulted here rather than in the header, because unique_ptr can only delete a Cache whose full
// type is known.
Pictures::~Pictures() = default;

Pictures::Cache& pictureCache(Pictures& p)
{
    // A Pictures that was moved from has no cache left; it gets a new one on its next use.
    if (!p.cache)
        p.cache = std::make_unique<Pictures::Cache>();
    return *p.cache;
}

void ensurePicture(QImage& image)
{
    // A null image fails this test as well, so default-constructed members become white pictures
    // here.
    if (image.format() != QImage::Format_BGR888 || image.width() != W || image.height() != H) {
        image = QImage(W, H, QImage::Format_BGR888);
        image.fill(Qt::white);
    }
}

void drawReceptiveField(const NeuronModel& m, Pictures& p)
{
    const FieldByDistance f = fieldByDistance(m);
    if (f.generation == 0 || !f.response)
        throw ModelError(ErrorCode::FieldPictureMissing);
    auto& c = pictureCache(p);
    const std::int32_t engine = m.P.GraphicsEngine;
    // Generation, engine and palette must all match. A new input that affects the drawing has to
    // be stored and compared here too, or an outdated picture would be reused.
    if (c.fieldValid && c.fieldGeneration == f.generation && c.fieldEngine == engine && c.fieldPalette == p.palette) {
        if (p.ReceptiveFieldImage.cacheKey() != c.fieldPicture.cacheKey())
            p.ReceptiveFieldImage = c.fieldPicture;
        return;
    }
    // Stays false until the drawing is complete, so that an exception on the way (a failed
    // allocation) makes the next call draw again.
    c.fieldValid = false;
    // Let go of the last picture first, so that drawing does not copy it to detach.
    c.fieldPicture = QImage();
    const std::int64_t limit = pixels::fieldLimit(f);
    pixels::fieldColours(f, c.colourN, p.palette);
    ensurePicture(p.ReceptiveFieldImage);
    if (engine == 2)
        drawPerPixel(c.colourN, limit, p.ReceptiveFieldImage);
    else
        pixels::drawField(c.colourN, limit, p.ReceptiveFieldImage.bits(),
                          static_cast<std::size_t>(p.ReceptiveFieldImage.bytesPerLine()));
    // Taken only after the last write: from here both share the same pixels and cache key, which
    // the comparison above relies on.
    c.fieldPicture = p.ReceptiveFieldImage;
    c.fieldGeneration = f.generation;
    c.fieldEngine = engine;
    c.fieldPalette = p.palette;
    c.fieldValid = true;
}

void drawStimulus(const NeuronModel& m, Pictures& p)
{
    const QImage& field = p.ReceptiveFieldImage;
    // All checks come before StimulusImage is touched, which keeps the promise that a throw
    // changes nothing.
    if (field.format() != QImage::Format_BGR888 || field.width() != W || field.height() != H)
        throw ModelError(ErrorCode::FieldPictureMissing);
    if (m.StimulusMap.size() != std::size_t(NeuronModel::PixelCount))
        throw ModelError(ErrorCode::ArraysDamaged);
    // A spot's rows are found directly rather than read off the map column by column.
    const auto* spot = dynamic_cast<const SpotStimulus*>(m.CurrentStimulus.get());

    ensurePicture(p.StimulusImage);
    // Copied by rows, so the two pictures may differ in line padding. The field is only read, so
    // it is not detached and keeps the cache key that drawReceptiveField compares.
    for (int y = 0; y < H; ++y)
        std::memcpy(p.StimulusImage.scanLine(y), field.constScanLine(y), RowBytes);
    // Tested before the spot, so with engine 2 a spot is also read off the map pixel by pixel.
    if (m.P.GraphicsEngine == 2) {
        brightenPerPixel(m.StimulusMap, p.StimulusImage);
    } else if (spot) {
        spotPicture(p.StimulusImage, spot->centreX(), spot->centreY(), spot->radius(), spot->inverted());
    } else {
        pixels::brightenWhereLit(m.StimulusMap, p.StimulusImage.bits(),
                                 static_cast<std::size_t>(p.StimulusImage.bytesPerLine()));
    }
}

void clearPSTHPicture(Pictures& p)
{
    ensurePicture(p.PSTHImage);
    p.PSTHImage.fill(Qt::white);
}

} // namespace mirelto
