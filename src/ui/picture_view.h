#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;

namespace mirelto {

// Shows one picture 1:1 and reports pointer movements and button releases in picture
// coordinates. While a button is held, movements beyond the edges still arrive (Qt's
// implicit grab), with coordinates outside the picture.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Replaces the shown picture with a copy of image.
    void showCopyOf(const QImage& image);
    // Shows a copy of base with draw's drawing over it; draw must not paint outside bounds
    // and may be called several times, each time clipped to a part of bounds.
    // The result equals showCopyOf(base) followed by the drawing, but while the picture
    // still holds the same base under the previous overlay only that overlay's area is
    // restored from base, so a preview redrawn on every movement or experiment step does
    // not copy and repaint the whole picture.
    void showOverlay(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw);
    // The shown picture, for drawing previews on; call update() afterwards.
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }

signals:
    void pointerMoved(Qt::MouseButtons buttons, int x, int y);
    void pointerReleased(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refreshDisplay(const QRect& changed, bool displayWasCurrent);

    QImage picture_;
    // The picture in a format the backing store takes without converting, kept up to date
    // per changed area: converting all of a 24-bit picture on every paint is what made
    // each repaint expensive.
    QImage display_;
    qint64 displayKey_ = 0; // picture_.cacheKey() that display_ shows
    // What picture_ holds, as far as showOverlay knows: base's cacheKey, the area drawn
    // over it, and picture_'s own cacheKey at that moment (any later change to the picture
    // through picture() alters it, and the next overlay then starts from a full copy).
    qint64 baseKey_ = 0;
    QRect overlay_;
    qint64 pictureKey_ = 0;
};

} // namespace mirelto
