#pragma once
// The main window's client area at any size from its designed one up. At the designed
// size (1035 x 644) every control stays exactly where the layout puts it; larger, the
// picture grows and stays square, the colour legend stays under it, and the page control
// takes the rest of the width and height (the controls inside a page keep their places).
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace mirelto {

class WindowReflow : public QObject {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{1035, 644};
    static constexpr int DesignedPagesWidth = 506;

    // Takes the current geometry of each widget as its place at the designed size, sets
    // the client area's minimum size to the designed one and lays it out at every resize;
    // reflowed runs after each layout. Owned by clientArea.
    WindowReflow(QWidget* clientArea, QWidget* picture, QWidget* pages, const QList<QWidget*>& belowPicture,
                 std::function<void()> reflowed);

    // The picture's side for a client area of that size: 500 at the designed size and
    // below, else the larger square that leaves the legend its height and the page
    // control its designed width.
    static int pictureSide(QSize clientArea);

    // Lays the client area out for its current size.
    void reflow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* clientArea_;
    QWidget* picture_;
    QWidget* pages_;
    QList<QPair<QWidget*, QRect>> belowPicture_;
    std::function<void()> reflowed_;
};

} // namespace mirelto
