// The receptive field's picture and the stimulus over it.
//
// Every pixel of the field's picture depends only on n = dx^2 + dy^2, so its colour is
// taken once per distinct n and the pixels are filled from that table: bit for bit the
// picture of a pixel-by-pixel pass.
#include "render/pictures.h"

#include "core/chain/spot_run.h"
#include "core/chain/stimulus_form.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "render/pictures_p.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {
namespace {

constexpr int W = NeuronModel::PictureWidth;
constexpr int H = NeuronModel::PictureHeight;
constexpr int HalfW = W / 2;
constexpr int HalfH = H / 2;
// Largest squared distance of a pixel from the centre: dx and dy run from -249 to 250.
constexpr int MaxN = HalfW * HalfW + HalfH * HalfH;
constexpr int BytesPerPixel = 3;
constexpr std::size_t RowBytes = static_cast<std::size_t>(W) * BytesPerPixel;
constexpr int BrightenStep = 200;

// The distinct squared distances that pixels have, ascending.
const std::vector<std::int32_t>& presentN()
{
    static const std::vector<std::int32_t> present = [] {
        std::vector<bool> seen(MaxN + 1, false);
        for (int dx = HalfW - (W - 1); dx <= HalfW; ++dx)
            for (int dy = HalfH - (H - 1); dy <= HalfH; ++dy)
                seen[static_cast<std::size_t>(dx * dx + dy * dy)] = true;
        std::vector<std::int32_t> list;
        for (int n = 0; n <= MaxN; ++n)
            if (seen[static_cast<std::size_t>(n)])
                list.push_back(n);
        return list;
    }();
    return present;
}

// floor(sqrt(v)) for v >= 0, exact.
std::int64_t isqrt(std::int64_t v)
{
    if (v <= 0)
        return 0;
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (s > 0 && s * s > v)
        --s;
    while ((s + 1) * (s + 1) <= v)
        ++s;
    return s;
}

// Colour of a response weight as blue, green, red: ON green, OFF red, both saturating
// at a tenth of the full weight.
void colourOf(double response, unsigned char* bgr)
{
    double v = 10 * response;
    if (v > 1)
        v = 1;
    if (v < -1)
        v = -1;
    bgr[0] = 0;
    // A weight that is not a number (never one of a computed field) is drawn black
    // rather than converted.
    if (!(v == v)) {
        bgr[1] = bgr[2] = 0;
    } else if (v < 0) {
        bgr[1] = 0;
        bgr[2] = static_cast<unsigned char>(std::floor(v * -255));
    } else {
        bgr[1] = static_cast<unsigned char>(std::floor(v * 255));
        bgr[2] = 0;
    }
}

void fieldColours(const FieldByDistance& f, std::vector<unsigned char>& colourN)
{
    for (const std::int32_t n : presentN()) {
        if (n > f.tableLimit)
            break;
        unsigned char* bgr = &colourN[static_cast<std::size_t>(n) * 3];
        colourOf(f.response[n], bgr);
        if (std::fabs(std::sqrt(static_cast<double>(n)) - f.radius) <= 1) {
            bgr[0] = 255;
            bgr[1] = 0;
            bgr[2] = 0;
        }
    }
}

// Direct mode: the colour bytes go straight into the rows of the picture.
void drawDirect(const std::vector<unsigned char>& colourN, std::int64_t limit, QImage& image)
{
    for (int y = H - 1; y >= 0; --y) {
        uchar* row = image.scanLine(y);
        // dy and -dy give the same n: rows above the centre repeat the rows below it.
        if (y >= 1 && y < HalfH) {
            std::memcpy(row, image.constScanLine(H - y), RowBytes);
            continue;
        }
        const std::int64_t dy = HalfH - y;
        const std::int64_t dy2 = dy * dy;
        if (dy2 > limit) {
            std::memset(row, 0, RowBytes);
            continue;
        }
        const std::int64_t half = isqrt(limit - dy2);
        const int x0 = static_cast<int>(std::max<std::int64_t>(0, HalfW - half));
        const int x1 = static_cast<int>(std::min<std::int64_t>(W - 1, HalfW + half));
        std::memset(row, 0, static_cast<std::size_t>(x0) * BytesPerPixel);
        for (int x = x0; x <= x1; ++x) {
            const std::int64_t dx = HalfW - x;
            const auto n = static_cast<std::size_t>(dx * dx + dy2);
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * BytesPerPixel, &colourN[n * 3], 3);
        }
        std::memset(row + static_cast<std::ptrdiff_t>(x1 + 1) * BytesPerPixel, 0,
                    static_cast<std::size_t>(W - 1 - x1) * BytesPerPixel);
    }
}

// Canvas mode: one pixel setter call per pixel, rows top to bottom.
void drawPerPixel(const std::vector<unsigned char>& colourN, std::int64_t limit, QImage& image)
{
    for (int y = 0; y < H; ++y) {
        const std::int64_t dy = HalfH - y;
        for (int x = 0; x < W; ++x) {
            const std::int64_t dx = HalfW - x;
            const std::int64_t n = dx * dx + dy * dy;
            if (n > limit) {
                image.setPixelColor(x, y, QColor(0, 0, 0));
                continue;
            }
            const unsigned char* bgr = &colourN[static_cast<std::size_t>(n) * 3];
            image.setPixelColor(x, y, QColor(bgr[2], bgr[1], bgr[0]));
        }
    }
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
                brighten(row + static_cast<std::ptrdiff_t>(x) * BytesPerPixel, BytesPerPixel);
    }
}

// The spot's pixels row by row, found as the stimulus computation finds them.
void spotPicture(QImage& image, std::int64_t cx, std::int64_t cy, double radius, bool inverted)
{
    constexpr std::size_t bpp = BytesPerPixel;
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

Pictures::Cache::Cache()
    : colourN(static_cast<std::size_t>(MaxN + 1) * 3, 0)
    , chartCanvas(W, H, QImage::Format_RGB32)
{
}

Pictures::Pictures()
    : cache(std::make_unique<Cache>())
{
    for (QImage* image : {&ReceptiveFieldImage, &StimulusImage, &PSTHImage, &ExperimentImage})
        ensurePicture(*image);
}

Pictures::Pictures(const Pictures& other)
    : ReceptiveFieldImage(other.ReceptiveFieldImage)
    , StimulusImage(other.StimulusImage)
    , PSTHImage(other.PSTHImage)
    , ExperimentImage(other.ExperimentImage)
    , cache(std::make_unique<Cache>())
{
}

Pictures& Pictures::operator=(const Pictures& other)
{
    if (this != &other) {
        ReceptiveFieldImage = other.ReceptiveFieldImage;
        StimulusImage = other.StimulusImage;
        PSTHImage = other.PSTHImage;
        ExperimentImage = other.ExperimentImage;
        cache = std::make_unique<Cache>();
    }
    return *this;
}

Pictures::~Pictures() = default;

Pictures::Cache& pictureCache(Pictures& p)
{
    if (!p.cache)
        p.cache = std::make_unique<Pictures::Cache>();
    return *p.cache;
}

void ensurePicture(QImage& image)
{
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
    if (c.fieldValid && c.fieldGeneration == f.generation && c.fieldEngine == engine) {
        if (p.ReceptiveFieldImage.cacheKey() != c.fieldPicture.cacheKey())
            p.ReceptiveFieldImage = c.fieldPicture;
        return;
    }
    c.fieldValid = false;
    // Let go of the last picture first, so that drawing does not copy it to detach.
    c.fieldPicture = QImage();
    const std::int64_t limit = std::min<std::int64_t>(f.tableLimit, MaxN);
    fieldColours(f, c.colourN);
    ensurePicture(p.ReceptiveFieldImage);
    if (engine == 2)
        drawPerPixel(c.colourN, limit, p.ReceptiveFieldImage);
    else
        drawDirect(c.colourN, limit, p.ReceptiveFieldImage);
    c.fieldPicture = p.ReceptiveFieldImage;
    c.fieldGeneration = f.generation;
    c.fieldEngine = engine;
    c.fieldValid = true;
}

void drawStimulus(const NeuronModel& m, Pictures& p)
{
    const QImage& field = p.ReceptiveFieldImage;
    if (field.format() != QImage::Format_BGR888 || field.width() != W || field.height() != H)
        throw ModelError(ErrorCode::FieldPictureMissing);
    if (m.StimulusMap.size() != std::size_t(NeuronModel::PixelCount))
        throw ModelError(ErrorCode::ArraysDamaged);
    // A spot's rows are found directly rather than read off the map column by column.
    const auto* spot = dynamic_cast<const SpotStimulus*>(m.CurrentStimulus.get());

    ensurePicture(p.StimulusImage);
    for (int y = 0; y < H; ++y)
        std::memcpy(p.StimulusImage.scanLine(y), field.constScanLine(y), RowBytes);
    if (m.P.GraphicsEngine == 2) {
        brightenPerPixel(m.StimulusMap, p.StimulusImage);
    } else if (spot) {
        spotPicture(p.StimulusImage, spot->centreX(), spot->centreY(), spot->radius(), spot->inverted());
    } else {
        brightenWhereLit(m.StimulusMap, p.StimulusImage);
    }
}

void clearPSTHPicture(Pictures& p)
{
    ensurePicture(p.PSTHImage);
    p.PSTHImage.fill(Qt::white);
}

} // namespace mirelto
