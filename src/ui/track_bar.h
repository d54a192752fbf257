#pragma once
#include <QSlider>

namespace mirelto {

// A horizontal slider with the track bar rules the editors rely on:
// - setPosition clamps into [minimum, maximum] and notifies (valueChanged) only when the
//   position really changes (QSlider already does this);
// - setRangeSilently / setMinimumSilently / setMaximumSilently clamp the position
//   without any notification;
// - mouseReleased is emitted for every mouse button release over the bar (handle drags,
//   clicks on the groove), never for keyboard or wheel changes.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    void setPosition(int position) { setValue(position); }
    int position() const { return value(); }
    void setMinimumSilently(int min);
    void setMaximumSilently(int max);
    void setRangeSilently(int min, int max);

signals:
    void mouseReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace mirelto
