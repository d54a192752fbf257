#pragma once
// The chart view every plot of the program is shown in.
#include <QChartView>

class QValueAxis;

namespace mirelto {

// A chart view that zooms with the wheel (around the pointer) and a dragged rectangle;
// right-click zooms out (the chart view's own). It stops zooming before the axes' labels
// lose their digits or their range its meaning.
class ZoomableChartView : public QChartView {
    Q_OBJECT
public:
    using QChartView::QChartView;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// 1, 2 or 5 times a power of ten, giving about six ticks over span; 0 for no span.
double niceTickStep(double span);
// Dynamic ticks anchored at 0 that follow niceTickStep whenever the axis's range changes.
void keepRoundTicks(QValueAxis* axis);
// Sets the range of such an axis. The chart lays out its labels as soon as either the
// range or the interval changes: a range grown many times over with the old, fine interval
// would lay out thousands of labels for a moment. The interval grows before the range,
// and shrinks after it, so no step ever has more ticks than the end result.
void setRoundRange(QValueAxis* axis, double min, double max);

} // namespace mirelto
