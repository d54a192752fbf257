/*
 * Adds silent range changes and a mouse release signal to QSlider.
 */
#include "track_bar.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace mirelto {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setPageStep(1);
}

// With a range of 0..10, a minimum of 12 gives 12..12.
void TrackBar::setMinimumSilently(int min) { setRangeSilently(min, std::max(min, maximum())); }
void TrackBar::setMaximumSilently(int max) { setRangeSilently(std::min(minimum(), max), max); }

void TrackBar::setRangeSilently(int min, int max)
{
    const QSignalBlocker block(this);
    setRange(min, max);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so listeners read the settled position.
    QSlider::mouseReleaseEvent(event);
    emit mouseReleased();
}

} // namespace mirelto
