/*
 * Paints a kept image centred in the widget, scaled by one factor for both directions, over the
 * window's background colour.
 */
#include "scaled_picture.h"

#include <QPainter>
#include <algorithm>

namespace mirelto {

ScaledPicture::ScaledPicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScaledPicture::setPicture(const QImage& image)
{
    image_ = image;
    update();
}

QRectF ScaledPicture::fitted(const QSizeF& image, const QRectF& into)
{
    if (image.isEmpty() || into.isEmpty())
        return {};
    // The tighter direction decides: 100 x 50 into 320 x 320 gives min(3.2, 6.4) = 3.2, so 320 x
    // 160 with 80 free above and below.
    const double scale = std::min(into.width() / image.width(), into.height() / image.height());
    const QSizeF size = image * scale;
    return QRectF(into.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void ScaledPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // Without a picture only the background is painted.
    if (image_.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // On whole pixels: the raster engine's fast path, and blocks of even widths.
    p.drawImage(fitted(image_.size(), rect()).toAlignedRect(), image_);
}

} // namespace mirelto
