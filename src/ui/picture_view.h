#pragma once
#include <QImage>
#include <QWidget>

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
    QImage picture_;
};

} // namespace mirelto
