#include "picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {

namespace {

// Formats whose pictures survive the trip to 32-bit RGB and back unchanged.
bool opaqueRgb(QImage::Format f)
{
    return f == QImage::Format_BGR888 || f == QImage::Format_RGB888 || f == QImage::Format_RGB32;
}

QImage::Format displayFormat(const QImage& image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// Copies area of from into the same place of to (same size and format).
void copyArea(const QImage& from, QImage& to, const QRect& area)
{
    if (area.isEmpty())
        return;
    if (from.depth() % 8 != 0) {
        QPainter restore(&to);
        restore.setCompositionMode(QPainter::CompositionMode_Source);
        restore.drawImage(area.topLeft(), from, area);
        return;
    }
    const int bytesPerPixel = from.depth() / 8;
    const qsizetype offset = qsizetype(area.left()) * bytesPerPixel;
    const size_t length = size_t(area.width()) * size_t(bytesPerPixel);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(to.scanLine(y) + offset, from.constScanLine(y) + offset, length);
}

// Runs draw once per band of rows of area. A fill of many rows is handed to Qt's thread
// pool and waited for, which for one preview costs more than it saves and stalls the window
// whenever the machine is busy. Clipping leaves every pixel as one unclipped drawing would.
// Qt splits a batch of spans from 96 spans on; a disc's outline gives two spans a row, so
// bands of 47 rows stay below that while every band redraws the whole outline.
void drawInBands(QImage& image, const QRect& area, const std::function<void(QPainter&)>& draw)
{
    if (area.isEmpty())
        return;
    constexpr int kBandRows = 47;
    QPainter painter(&image);
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        painter.save();
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top)));
        draw(painter);
        painter.restore();
    }
}

// One row of 24-bit pixels into 32-bit ones, with the red byte at Red and blue at Blue.
template <int Red, int Blue> void convertRow24(const uchar* s, QRgb* d, int count)
{
    int x = 0;
    if constexpr (Red == 2 && Blue == 0 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // Blue, green, red in memory are a QRgb's low three bytes: one four-byte load a
        // pixel. The last pixel of the row is read byte by byte, never past the row.
        for (; x + 1 < count; ++x, s += 3) {
            quint32 v;
            std::memcpy(&v, s, sizeof v);
            d[x] = v | 0xFF000000u;
        }
    }
    for (; x < count; ++x, s += 3)
        d[x] = 0xFF000000u | (QRgb(s[Red]) << 16) | (QRgb(s[1]) << 8) | QRgb(s[Blue]);
}

// The 24-bit formats the model draws in, converted by hand: Qt would convert through a
// temporary picture of the whole area.
bool convertRows24(const QImage& from, QImage& to, const QRect& area)
{
    const bool bgr = from.format() == QImage::Format_BGR888;
    if (!bgr && from.format() != QImage::Format_RGB888)
        return false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* s = from.constScanLine(y) + qsizetype(area.left()) * 3;
        auto* d = reinterpret_cast<QRgb*>(to.scanLine(y)) + area.left();
        if (bgr)
            convertRow24<2, 0>(s, d, area.width());
        else
            convertRow24<0, 2>(s, d, area.width());
    }
    return true;
}

} // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::takePictureFromDisplay() const
{
    if (!pictureBehind_)
        return;
    picture_ = display_.convertToFormat(pictureFormat_);
    pictureBehind_ = false;
    displayKey_ = picture_.cacheKey();
    pictureKey_ = picture_.cacheKey();
}

QImage& PictureView::picture()
{
    takePictureFromDisplay();
    return picture_;
}

const QImage& PictureView::picture() const
{
    takePictureFromDisplay();
    return picture_;
}

void PictureView::showCopyOf(const QImage& image)
{
    // Already showing an untouched copy of this very picture (same cacheKey: not changed
    // since): nothing to copy, convert or repaint.
    if (!image.isNull() && !pictureBehind_ && overlay_.isNull() && baseKey_ == image.cacheKey() &&
        pictureKey_ == picture_.cacheKey() && displayKey_ == pictureKey_)
        return;
    // Into the buffer already held when it fits: a fresh picture of this size is a fresh
    // mapping from the system, and faulting its pages in costs more than the copy.
    if (!image.isNull() && picture_.size() == image.size() && picture_.format() == image.format() &&
        picture_.isDetached() && picture_.bytesPerLine() == image.bytesPerLine() && picture_.depth() % 8 == 0 &&
        picture_.colorCount() == 0 && image.colorCount() == 0)
        copyArea(image, picture_, image.rect());
    else
        picture_ = image.copy();
    pictureBehind_ = false;
    pictureFormat_ = picture_.format();
    baseKey_ = image.isNull() ? 0 : image.cacheKey();
    overlay_ = QRect();
    pictureKey_ = picture_.cacheKey();
    refreshDisplay(picture_.rect(), false);
    update();
}

void PictureView::showOverlay(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw)
{
    if (!base.isNull() && opaqueRgb(base.format()))
        overlayOnDisplay(base, bounds, draw);
    else
        overlayOnPicture(base, bounds, draw);
}

void PictureView::overlayOnDisplay(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw)
{
    if (baseDisplayKey_ != base.cacheKey() || baseDisplay_.isNull()) {
        baseDisplay_ = base.convertToFormat(QImage::Format_RGB32);
        baseDisplayKey_ = base.cacheKey();
    }
    // The display must hold base under the last overlay: either nothing touched the
    // picture since that overlay, or the picture was shown from base and the display
    // converted from it.
    const bool pictureUntouched = pictureBehind_ || (pictureKey_ == picture_.cacheKey() && displayKey_ == pictureKey_);
    const bool reuse = baseKey_ == base.cacheKey() && pictureUntouched && display_.size() == base.size() &&
                       display_.format() == QImage::Format_RGB32;
    QRect changed;
    if (reuse) {
        changed = overlay_ & display_.rect();
        copyArea(baseDisplay_, display_, changed);
    } else {
        display_ = baseDisplay_.copy();
        changed = display_.rect();
    }
    const QRect drawn = bounds & display_.rect();
    drawInBands(display_, drawn, draw);
    changed |= drawn;

    pictureBehind_ = true;
    pictureFormat_ = base.format();
    baseKey_ = base.cacheKey();
    overlay_ = drawn;
    if (reuse)
        updatePictureArea(changed);
    else
        update();
}

void PictureView::overlayOnPicture(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw)
{
    takePictureFromDisplay();
    const bool reuse = !base.isNull() && !picture_.isNull() && baseKey_ == base.cacheKey() &&
                       pictureKey_ == picture_.cacheKey() && picture_.size() == base.size() &&
                       picture_.format() == base.format();
    const bool displayWasCurrent = displayKey_ == picture_.cacheKey();
    QRect changed;
    if (reuse) {
        changed = overlay_ & picture_.rect();
        copyArea(base, picture_, changed);
    } else {
        picture_ = base.copy();
        pictureFormat_ = picture_.format();
        changed = picture_.rect();
    }
    const QRect drawn = bounds & picture_.rect();
    drawInBands(picture_, drawn, draw);
    changed |= drawn;
    baseKey_ = base.isNull() ? 0 : base.cacheKey();
    overlay_ = drawn;
    pictureKey_ = picture_.cacheKey();
    refreshDisplay(reuse ? changed : picture_.rect(), reuse && displayWasCurrent);
    if (reuse)
        updatePictureArea(changed);
    else
        update();
}

void PictureView::refreshDisplay(const QRect& changed, bool displayWasCurrent)
{
    if (picture_.isNull()) {
        display_ = QImage();
    } else {
        const QImage::Format format = displayFormat(picture_);
        const bool sameBuffer = display_.size() == picture_.size() && display_.format() == format;
        const bool partial = displayWasCurrent && sameBuffer;
        const QRect area = changed & picture_.rect();
        if (!partial && sameBuffer && display_.isDetached() && convertRows24(picture_, display_, picture_.rect())) {
            // The whole picture, converted into the buffer already held.
        } else if (!partial) {
            display_ = picture_.convertToFormat(format);
        } else if (!area.isEmpty() && !convertRows24(picture_, display_, area)) {
            const QImage part = picture_.copy(area).convertToFormat(format);
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(display_.scanLine(area.top() + y) + qsizetype(area.left()) * 4, part.constScanLine(y),
                            size_t(area.width()) * 4);
        }
    }
    displayKey_ = picture_.cacheKey();
}

PictureView::Scale PictureView::scale() const
{
    const QSize picture = display_.isNull() ? picture_.size() : display_.size();
    if (picture.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    // The smaller of the two ratios, compared without division.
    if (qint64(width()) * picture.height() <= qint64(height()) * picture.width())
        return {width(), picture.width()};
    return {height(), picture.height()};
}

QRectF PictureView::shownArea() const
{
    const QSize picture = display_.isNull() ? picture_.size() : display_.size();
    const Scale s = scale();
    return QRectF(0, 0, double(picture.width()) * double(s.numerator) / double(s.denominator),
                  double(picture.height()) * double(s.numerator) / double(s.denominator));
}

QPoint PictureView::toPicture(QPointF viewPoint) const
{
    const Scale s = scale();
    auto map = [&](double v) {
        // Pointer positions are far inside the int range; floor keeps negatives consistent.
        if (s.identity())
            return static_cast<int>(std::floor(v));
        // v * den / num in one rounding: exact for whole positions, whose quotient is
        // never close enough to a whole number to round onto it.
        return static_cast<int>(std::floor(v * double(s.denominator) / double(s.numerator)));
    };
    return QPoint(map(viewPoint.x()), map(viewPoint.y()));
}

QRect PictureView::toView(const QRect& pictureArea) const
{
    const Scale s = scale();
    if (s.identity() || pictureArea.isEmpty())
        return pictureArea;
    auto down = [&](qint64 v) { return qint64(std::floor(double(v * s.numerator) / double(s.denominator))); };
    auto up = [&](qint64 v) { return qint64(std::ceil(double(v * s.numerator) / double(s.denominator))); };
    // Smooth scaling blends each pixel into its neighbours' screen pixels: one picture
    // pixel of margin covers that.
    const qint64 left = down(pictureArea.left() - 1), top = down(pictureArea.top() - 1);
    const qint64 right = up(qint64(pictureArea.right()) + 2), bottom = up(qint64(pictureArea.bottom()) + 2);
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))) & rect();
}

void PictureView::updatePictureArea(const QRect& pictureArea) { update(toView(pictureArea)); }

void PictureView::paintEvent(QPaintEvent* event)
{
    // A caller that drew on picture() directly changed its cacheKey.
    if (!pictureBehind_ && displayKey_ != picture_.cacheKey())
        refreshDisplay(picture_.rect(), false);
    QPainter p(this);
    const QRect area = event->rect();
    const Scale s = scale();
    const QRectF shown = display_.isNull() ? QRectF() : shownArea();
    // An opaque picture covers the background under it; fill only around it.
    QRegion background(area);
    if (!display_.isNull() && !display_.hasAlphaChannel())
        background -= shown.toAlignedRect() & shown.toRect();
    for (const QRect& r : background)
        p.fillRect(r, palette().window());
    if (display_.isNull())
        return;
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (s.identity() && ratio == 1.0) {
        const QRect part = area & display_.rect();
        if (!part.isEmpty())
            p.drawImage(part.topLeft(), display_, part);
        return;
    }
    // Whole device pixels per picture pixel: nearest neighbour gives exact blocks (Qt's
    // scaling is exact at whole factors). Otherwise blend, so that no pixel row is doubled
    // at random.
    const double devicePixels = double(s.numerator) / double(s.denominator) * ratio;
    const bool whole = std::fabs(devicePixels - std::round(devicePixels)) < 1e-9;
    p.setRenderHint(QPainter::SmoothPixmapTransform, !whole);
    p.setClipRect(area);
    p.drawImage(shown, display_);
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = toPicture(event->position());
    emit pointerMoved(event->buttons(), p.x(), p.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = toPicture(event->position());
    emit pointerReleased(event->button(), event->buttons(), p.x(), p.y());
}

} // namespace mirelto
