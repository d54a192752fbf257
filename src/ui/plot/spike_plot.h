#pragma once
// The recording's two plots, one above the other on a shared time axis: "Raster plot", a
// row per trial with a tick per spike, and "Spike PSTH", the histogram of all trials'
// spikes with the exact rectified rate drawn over it. The signal-ON period is shaded in
// both. Drawn with a QPainter into any rectangle, so the screen and every export share it.
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace mirelto {

struct SpikePlotData {
    std::vector<std::vector<double>> trials; // spike times in ms, one list per trial
    double trialMs = 0;                      // the time axis runs from 0 to this
    double signalOnMs = 0;                   // shaded from 0 to this
    // The spike PSTH: bar b spans [binStartMs[b], binEndMs[b]) at height binRate[b].
    std::vector<double> binStartMs, binEndMs, binRate;
    // The exact rate, rectified: point j spans [j, j + 1) x pointMs.
    std::vector<double> exactRate;
    double pointMs = 1;
};

// Draws both plots into target (white ground, black text in the painter's font).
void drawSpikePlot(QPainter& painter, const QRectF& target, const SpikePlotData& data);

// 1, 2 or 5 times a power of ten that splits span into about `count` steps; 0 for no span.
double spikePlotTickStep(double span, int count);

class SpikePlot : public QWidget {
    Q_OBJECT
public:
    explicit SpikePlot(QWidget* parent = nullptr);

    void setData(SpikePlotData data);
    const SpikePlotData& data() const { return data_; }

    QSize sizeHint() const override { return {640, 480}; }
    QSize minimumSizeHint() const override { return {320, 260}; }

signals:
    void dataChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SpikePlotData data_;
};

} // namespace mirelto
