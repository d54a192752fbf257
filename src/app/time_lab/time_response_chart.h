#pragma once
// The response to a stimulus in time as it grows: the rate up to the time played so far,
// over axes that span the whole trace from the start (so that it is seen to grow), the
// spontaneous level, the stimulus's period on shaded and the end of the transient marked.
#include "core/time/response_trace.h"
#include "ui/plot/plot_view.h"

#include <QList>
#include <QPointF>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace mirelto {

class TimeResponseChart : public ZoomableChartView {
    Q_OBJECT
public:
    explicit TimeResponseChart(QWidget* parent = nullptr);

    // A new trace, shown up to no time; spontaneous is the rate at rest. markTransient false
    // leaves the transient's end unmarked.
    void setTrace(const ResponseTrace& trace, double spontaneous, bool markTransient = true);
    void clear();
    // Shows the rate from 0 to timeMs (the whole trace for one past its end).
    void showUpTo(double timeMs);
    // How many of the trace's samples are shown.
    std::size_t shownSamples() const { return shown_; }
    // A longer trace is drawn as the extremes of buckets of samples.
    static constexpr std::size_t MaxDrawnSamples = 4000;
    // The points the curve is drawn through.
    QList<QPointF> drawnPoints() const;

private:
    void clearSeries();
    std::size_t bucketSize() const;

    ResponseTrace trace_;
    std::size_t shown_ = 0;
    QList<QPointF> drawn_; // the curve's points so far
    QLineSeries* rate_ = nullptr;
    QLineSeries* spontaneous_ = nullptr;
    QLineSeries* transient_ = nullptr;
    QLineSeries *onTop_ = nullptr, *onBottom_ = nullptr;
    QAreaSeries* on_ = nullptr;
    QValueAxis *x_ = nullptr, *y_ = nullptr;
};

} // namespace mirelto
