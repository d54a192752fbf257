#include "app/window_extras/window_placement.h"

#include "io/lab_settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace mirelto {

QRect placeOnScreens(const QRect& saved, const QList<QRect>& availableAreas, QSize minimum)
{
    if (availableAreas.isEmpty() || saved.isEmpty())
        return saved;
    const QRect* area = nullptr;
    for (const QRect& a : availableAreas)
        if (!area && a.contains(saved.center()))
            area = &a;
    if (!area) {
        qint64 best = -1;
        for (const QRect& a : availableAreas) {
            const QRect overlap = a & saved;
            const qint64 size = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
            if (size > best) {
                best = size;
                area = &a;
            }
        }
    }
    const QSize size = saved.size().boundedTo(area->size()).expandedTo(minimum);
    // A window larger than the area starts at its top-left corner.
    const int x = std::max(area->left(), std::min(saved.x(), area->left() + area->width() - size.width()));
    const int y = std::max(area->top(), std::min(saved.y(), area->top() + area->height() - size.height()));
    return QRect(QPoint(x, y), size);
}

WindowPlacement::WindowPlacement(QWidget* window, LabSettings& settings)
    : QObject(window), window_(window), settings_(settings)
{
    if (settings_.windowGeometry) {
        QList<QRect> areas;
        for (const QScreen* s : QGuiApplication::screens())
            areas << s->availableGeometry();
        window_->setGeometry(placeOnScreens(*settings_.windowGeometry, areas, window_->minimumSize()));
    }
    if (settings_.windowMaximized)
        window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    window_->installEventFilter(this);
}

void WindowPlacement::record()
{
    // A minimised window keeps the place it had before.
    if (window_->isMinimized())
        return;
    const Qt::WindowStates state = window_->windowState();
    settings_.windowMaximized = state.testFlag(Qt::WindowMaximized);
    // Maximised or full screen, the window's normal geometry is what it comes back to.
    const QRect normal =
        state & (Qt::WindowMaximized | Qt::WindowFullScreen) ? window_->normalGeometry() : window_->geometry();
    if (normal.isValid() && !normal.isEmpty())
        settings_.windowGeometry = normal;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the window's own close handler, which has the laboratory write its
    // settings: the place is taken once, as the window leaves.
    if (watched == window_ && event->type() == QEvent::Close && window_->isVisible())
        record();
    return QObject::eventFilter(watched, event);
}

} // namespace mirelto
