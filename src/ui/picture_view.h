#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;

namespace mirelto {

// Shows one picture, as large as the view allows at its own aspect ratio (1:1 when the view
// has the picture's size), from the view's top-left corner, and reports pointer movements
// and button releases in picture coordinates. While a button is held, movements beyond the
// edges still arrive (Qt's implicit grab), with coordinates outside the picture.
//
// On the screen every picture pixel becomes an exact block of k x k device pixels when the
// view's scale times the screen's device pixel ratio is a whole number k; between whole
// numbers the picture is scaled smoothly.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Replaces the shown picture with a copy of image.
    void showCopyOf(const QImage& image);
    // Shows a copy of base with draw's drawing over it; draw must not paint outside bounds
    // and may be called several times, each time clipped to a part of bounds. The picture
    // equals showCopyOf(base) followed by the drawing, but while the view still holds the
    // same base under the previous overlay only that overlay's area is restored, so a
    // preview redrawn on every movement or experiment step does not copy, convert and
    // repaint the whole picture.
    void showOverlay(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw);
    // The shown picture, for drawing previews on; call update() afterwards.
    QImage& picture();
    const QImage& picture() const;

    // The picture point under a view point: each coordinate times the picture's size over
    // the shown size, rounded toward minus infinity (exact for any scale, and the identity
    // at 1:1). Points outside the picture map outside it.
    QPoint toPicture(QPointF viewPoint) const;
    // The view's area that shows (or, smoothly scaled, is touched by) a picture area.
    QRect toView(const QRect& pictureArea) const;
    // The view's area the picture is shown in.
    QRectF shownArea() const;

signals:
    void pointerMoved(Qt::MouseButtons buttons, int x, int y);
    void pointerReleased(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The scale is numerator / denominator: the shown side over the picture's side.
    struct Scale {
        qint64 numerator = 1, denominator = 1;
        bool identity() const { return numerator == denominator; }
    };
    Scale scale() const;
    void updatePictureArea(const QRect& pictureArea);
    void overlayOnDisplay(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw);
    void overlayOnPicture(const QImage& base, const QRect& bounds, const std::function<void(QPainter&)>& draw);
    void refreshDisplay(const QRect& changed, bool displayWasCurrent);
    void takePictureFromDisplay() const;

    // The picture, in the format it was given in. After an overlay drawn on display_ it is
    // out of date (pictureBehind_) and is converted back from display_ when asked for:
    // drawing in the screen's format is faster and gives the same pixels for the opaque
    // formats that take that path.
    mutable QImage picture_;
    mutable bool pictureBehind_ = false;
    QImage::Format pictureFormat_ = QImage::Format_Invalid;
    // The picture in a format the backing store takes without converting: converting all
    // of a 24-bit picture on every paint is what made each repaint expensive.
    QImage display_;
    mutable qint64 displayKey_ = 0; // picture_.cacheKey() that display_ shows
    // The overlay state: base's cacheKey, the area drawn over it, and picture_'s cacheKey
    // at that moment (drawing on picture() alters it, and the next overlay then starts over).
    qint64 baseKey_ = 0;
    QRect overlay_;
    mutable qint64 pictureKey_ = 0;
    // base converted to the display format, kept while the same base is previewed on.
    QImage baseDisplay_;
    qint64 baseDisplayKey_ = 0;
};

} // namespace mirelto
