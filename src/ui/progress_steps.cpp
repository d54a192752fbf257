#include "progress_steps.h"

#include <QProgressBar>
#include <QRegion>
#include <QStyle>
#include <algorithm>

namespace mirelto {

namespace {

// Fusion draws a horizontal bar's chunk, its end shadow and the two colours of the centred
// percentage from the same column: value's share of the bar's width. Everything else (the
// groove's lines and rounded outline, whose many antialiased pixels Qt's raster engine
// hands to its thread pool) is the same for every value between the two ends.
bool knownDrawing(const QProgressBar* bar, int from, int to)
{
    const int low = bar->minimum(), high = bar->maximum();
    auto inside = [&](int v) { return v > low && v < high; }; // empty and complete bars are drawn otherwise
    return bar->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
           bar->orientation() == Qt::Horizontal && !bar->invertedAppearance() &&
           bar->layoutDirection() == Qt::LeftToRight && inside(from) && inside(to);
}

int chunkColumn(const QProgressBar* bar, int value)
{
    const qint64 steps = std::max<qint64>(1, qint64(bar->maximum()) - bar->minimum());
    return int((qint64(value) - bar->minimum()) * bar->width() / steps);
}

QRect textArea(const QProgressBar* bar)
{
    if (!bar->isTextVisible())
        return {};
    // Centred on the bar; glyphs may reach a pixel or two past their advance.
    const int advance = bar->fontMetrics().horizontalAdvance(bar->text());
    return QRect((bar->width() - advance) / 2 - 3, 0, advance + 6, bar->height());
}

} // namespace

void setProgressForNextPaint(QProgressBar* bar, int value)
{
    const int from = bar->value();
    if (from == value)
        return;
    if (!knownDrawing(bar, from, value) || !bar->updatesEnabled()) {
        bar->setUpdatesEnabled(false);
        bar->setValue(value);
        bar->setUpdatesEnabled(true); // schedules the repaint of the whole bar
        return;
    }
    QRegion changed = textArea(bar);
    // The chunk's end shadow and its highlight reach three pixels past the column.
    const int a = chunkColumn(bar, from), b = chunkColumn(bar, value);
    changed += QRect(std::min(a, b) - 4, 0, std::abs(a - b) + 9, bar->height());
    // Updates are held off around setValue only: it would repaint the whole bar at once.
    // The attribute is what setUpdatesEnabled() sets, without the repaint of everything
    // that turning updates back on schedules; the bar has no child widgets to pass it to.
    bar->setAttribute(Qt::WA_UpdatesDisabled, true);
    bar->setValue(value);
    bar->setAttribute(Qt::WA_UpdatesDisabled, false);
    changed += textArea(bar);
    bar->update(changed);
}

} // namespace mirelto
