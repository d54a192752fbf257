#pragma once
// A picture shown as large as its widget allows, its proportions kept and its pixels
// enlarged as blocks (no smoothing: a map's grid cells stay square and sharp).
#include <QImage>
#include <QWidget>

namespace mirelto {

class ScaledPicture : public QWidget {
    Q_OBJECT
public:
    // Where a picture of this size is drawn in a rectangle: centred, scaled to fit.
    static QRectF fitted(const QSizeF& image, const QRectF& into);

    explicit ScaledPicture(QWidget* parent = nullptr);

    // Shows image (shared, not copied) from the next paint on.
    void setPicture(const QImage& image);
    const QImage& picture() const { return image_; }

    QSize sizeHint() const override { return {320, 320}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace mirelto
