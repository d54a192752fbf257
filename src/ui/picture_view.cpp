#include "picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace mirelto {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::showCopyOf(const QImage& image)
{
    picture_ = image.copy();
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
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
