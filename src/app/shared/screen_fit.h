#pragma once
// Every window opens inside the screen: at the size it was designed for where the screen
// holds it, else as large as the screen's free area leaves room for, centred there. Small
// screens and large scale factors (1024 x 768, or 1600 x 1200 at twice the size) would
// otherwise open windows whose edges and controls lie beyond the screen.
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace mirelto {

// Room for the frame that the window manager adds around a window, which is not known
// before the window is first shown: a title bar and thin borders.
inline constexpr QSize FrameAllowance{16, 40};

inline QSize sizeWithinScreen(QSize designed, const QRect& available)
{
    return designed.boundedTo((available.size() - FrameAllowance).expandedTo(QSize(1, 1)));
}

// Resizes the window (a top-level widget, before it is shown) and centres it on its screen.
inline void openWithinScreen(QWidget* window, QSize designed)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(designed);
        return;
    }
    const QRect available = screen->availableGeometry();
    window->resize(sizeWithinScreen(designed, available));
    window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace mirelto
