#pragma once
// A picture shown as large as its widget allows, its proportions kept and its pixels
// enlarged as blocks (no smoothing: a map's grid cells stay square and sharp).
#include <QImage>
#include <QWidget>

namespace mirelto {

class ScaledPicture : public QWidget {
    Q_OBJECT
public:
    explicit ScaledPicture(QWidget* parent = nullptr);

    void setPicture(const QImage& image);
    const QImage& picture() const { return image_; }

    // Where the picture is drawn in a rectangle of this size: centred, scaled to fit.
    static QRectF fitted(const QSizeF& image, const QRectF& into);

    QSize sizeHint() const override { return {320, 320}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace mirelto
