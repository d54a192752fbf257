#include "picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::showCopyOf(const QImage& image)
{
    picture_ = image.copy();
    baseKey_ = image.isNull() ? 0 : image.cacheKey();
    overlay_ = QRect();
    pictureKey_ = picture_.cacheKey();
    refreshDisplay(picture_.rect(), false);
    update();
}

void PictureView::showOverlay(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw)
{
    const bool reuse = !base.isNull() && !picture_.isNull() && baseKey_ == base.cacheKey() &&
                       pictureKey_ == picture_.cacheKey() && picture_.size() == base.size() &&
                       picture_.format() == base.format();
    const bool displayWasCurrent = displayKey_ == picture_.cacheKey();
    QRect changed;
    if (reuse) {
        changed = overlay_ & picture_.rect();
        if (!changed.isEmpty()) {
            const int bytesPerPixel = picture_.depth() / 8;
            if (picture_.depth() % 8 == 0) {
                const qsizetype offset = qsizetype(changed.left()) * bytesPerPixel;
                const size_t length = size_t(changed.width()) * size_t(bytesPerPixel);
                for (int y = changed.top(); y <= changed.bottom(); ++y)
                    std::memcpy(picture_.scanLine(y) + offset, base.constScanLine(y) + offset, length);
            } else {
                QPainter restore(&picture_);
                restore.setCompositionMode(QPainter::CompositionMode_Source);
                restore.drawImage(changed.topLeft(), base, changed);
            }
        }
    } else {
        picture_ = base.copy();
        changed = picture_.rect();
    }
    const QRect drawn = bounds & picture_.rect();
    if (!drawn.isEmpty()) {
        // Drawn in bands of rows: a fill of many rows is handed to Qt's thread pool and
        // waited for, which for one preview costs more than it saves and stalls the window
        // whenever the machine is busy. Clipping leaves every pixel as one unclipped drawing
        // would make it.
        constexpr int kBandRows = 32;
        QPainter painter(&picture_);
        for (int top = drawn.top(); top <= drawn.bottom(); top += kBandRows) {
            painter.save();
            painter.setClipRect(QRect(drawn.left(), top, drawn.width(), std::min(kBandRows, drawn.bottom() + 1 - top)));
            draw(painter);
            painter.restore();
        }
    }
    changed |= drawn;
    baseKey_ = base.isNull() ? 0 : base.cacheKey();
    overlay_ = drawn;
    pictureKey_ = picture_.cacheKey();
    refreshDisplay(reuse ? changed : picture_.rect(), reuse && displayWasCurrent);
    if (reuse)
        update(changed);
    else
        update();
}

namespace {

// The 24-bit formats the model draws in, converted by hand: Qt would convert through a
// temporary picture of the whole area.
bool convertRows24(const QImage& from, QImage& to, const QRect& area)
{
    int red, blue;
    if (from.format() == QImage::Format_BGR888) {
        red = 2;
        blue = 0;
    } else if (from.format() == QImage::Format_RGB888) {
        red = 0;
        blue = 2;
    } else {
        return false;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* s = from.constScanLine(y) + qsizetype(area.left()) * 3;
        auto* d = reinterpret_cast<QRgb*>(to.scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x, s += 3)
            d[x] = qRgb(s[red], s[1], s[blue]);
    }
    return true;
}

} // namespace

void PictureView::refreshDisplay(const QRect& changed, bool displayWasCurrent)
{
    if (picture_.isNull()) {
        display_ = QImage();
    } else {
        const QImage::Format format =
            picture_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        const bool partial = displayWasCurrent && display_.size() == picture_.size() && display_.format() == format;
        if (!partial) {
            display_ = picture_.convertToFormat(format);
        } else if (!changed.isEmpty() && !convertRows24(picture_, display_, changed & picture_.rect())) {
            const QRect area = changed & picture_.rect();
            const QImage part = picture_.copy(area).convertToFormat(format);
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(display_.scanLine(area.top() + y) + qsizetype(area.left()) * 4, part.constScanLine(y),
                            size_t(area.width()) * 4);
        }
    }
    displayKey_ = picture_.cacheKey();
}

void PictureView::paintEvent(QPaintEvent* event)
{
    // A caller that drew on picture() directly changed its cacheKey.
    if (displayKey_ != picture_.cacheKey())
        refreshDisplay(picture_.rect(), false);
    QPainter p(this);
    const QRect area = event->rect();
    // An opaque picture covers the background under it; fill only around it.
    QRegion background(area);
    if (!display_.isNull() && !display_.hasAlphaChannel())
        background -= display_.rect();
    for (const QRect& r : background)
        p.fillRect(r, palette().window());
    if (!display_.isNull()) {
        const QRect shown = area & display_.rect();
        if (!shown.isEmpty())
            p.drawImage(shown.topLeft(), display_, shown);
    }
}

static int pictureCoordinate(double v)
{
    // Pointer positions are far inside the int range; floor keeps negatives consistent.
    return static_cast<int>(std::floor(v));
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    emit pointerMoved(event->buttons(), pictureCoordinate(p.x()), pictureCoordinate(p.y()));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    emit pointerReleased(event->button(), event->buttons(), pictureCoordinate(p.x()), pictureCoordinate(p.y()));
}

} // namespace mirelto
