/*
 * Lays out the main window's client area by hand at every resize. The event filter on the client
 * area calls reflow, which takes the side of the square picture from pictureSide, gives the page
 * control the space to its right, shifts the widgets below the picture and then runs the caller's
 * callback.
 */
#include "app/window/window_reflow.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace mirelto {

namespace {

// The designed layout: the picture at (8, 8) with side 500, the page control 13 pixels to
// its right, 506 wide, reaching 21 pixels above the bottom and 8 from the right edge.
constexpr int Margin = 8;
constexpr int DesignedSide = 500;
constexpr int Gap = 13;
constexpr int PagesWidth = WindowReflow::DesignedPagesWidth;
constexpr int PagesBottomMargin = 21;
constexpr int LegendHeight = 644 - Margin - DesignedSide; // the client area below the picture

} // namespace

WindowReflow::WindowReflow(QWidget* clientArea, QWidget* picture, QWidget* pages, const QList<QWidget*>& belowPicture,
                           std::function<void()> reflowed)
    : QObject(clientArea), clientArea_(clientArea), picture_(picture), pages_(pages), reflowed_(std::move(reflowed))
{
    for (QWidget* w : belowPicture)
        belowPicture_.append({w, w->geometry()});
    clientArea_->setMinimumSize(DesignedSize);
    clientArea_->installEventFilter(this);
}

int WindowReflow::pictureSide(QSize clientArea)
{
    // At 1300 x 800 the width leaves 1300 - 535 = 765 and the height 800 - 144 = 656, so the side
    // is 656. At 1035 x 644 both leave exactly 500.
    const int byWidth = clientArea.width() - (Margin + Gap + PagesWidth + Margin);
    const int byHeight = clientArea.height() - (Margin + LegendHeight);
    return std::max(DesignedSide, std::min(byWidth, byHeight));
}

void WindowReflow::reflow()
{
    const QSize size = clientArea_->size().expandedTo(DesignedSize);
    const int side = pictureSide(size);
    picture_->setGeometry(Margin, Margin, side, side);
    const int pagesLeft = Margin + side + Gap;
    pages_->setGeometry(pagesLeft, Margin, std::max(PagesWidth, size.width() - Margin - pagesLeft),
                        size.height() - Margin - PagesBottomMargin);
    // Each place is worked out from the geometry recorded in the constructor, not from the current
    // one, so the shifts do not add up over many resizes.
    for (const auto& [w, designed] : belowPicture_)
        w->move(designed.topLeft() + QPoint(0, side - DesignedSide));
    if (reflowed_)
        reflowed_();
}

bool WindowReflow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == clientArea_ && event->type() == QEvent::Resize)
        reflow();
    return QObject::eventFilter(watched, event);
}

} // namespace mirelto
