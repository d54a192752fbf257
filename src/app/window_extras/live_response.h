#pragma once
// Live response while dragging: while it is on, dragging a track bar shows the current
// page's picture (field, stimulus or PSTH) computed for the positions the bars show, so
// that the picture follows the hand. The window itself still computes only when the bar
// is released, exactly as without it.
//
// The pictures are computed through the model's chain on a model of this object's own,
// from the window's current parameters: the window's model, its pictures, outdated flags
// and tables are never touched, so the state after the release is the state without live
// response. Requests coalesce: a position a frame (16 ms) or more after the last
// computation is computed at once; one within the frame waits for its end, and a newer
// position replaces it there, so at most one computation runs per frame. A position the model refuses (a value it cannot
// compute) shows nothing new; the release reports it as always.
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>

#include "core/params/parameters.h"
#include "render/pictures.h"

namespace mirelto {

struct NeuronModel;
class TrackBar;
class WindowServices;

class LiveResponse : public QObject {
    Q_OBJECT
public:
    // Follows the window's editors; off until setEnabled(true). Owned by the services.
    explicit LiveResponse(WindowServices& window);
    ~LiveResponse() override;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // How many live pictures were computed so far, and the last one shown in this drag
    // (null when none).
    int computations() const { return computations_; }
    QImage lastPicture() const { return shown_ ? *shown_ : QImage(); }

    // The shortest time between two computations: one frame, unless set otherwise (a slow
    // test machine needs frames it surely cannot miss).
    static constexpr int FrameMs = 16;
    void setFrameMs(int ms) { frameMs_ = std::max(0, ms); }
    int frameMs() const { return frameMs_; }

signals:
    // After a computed picture has been shown.
    void pictureShown();

private:
    void positionChanged(TrackBar* track);
    void dragEnded();
    void compute();

    WindowServices& window_;
    bool enabled_ = false;
    TrackBar* dragged_ = nullptr;
    QTimer timer_;
    QElapsedTimer sinceLast_;
    std::unique_ptr<NeuronModel> model_;
    std::unique_ptr<Pictures> pictures_; // model_'s
    // One of pictures_; pointing rather than sharing lets the next computation
    // draw into the same buffer.
    const QImage* shown_ = nullptr;
    int computations_ = 0;
    int frameMs_ = FrameMs;
};

} // namespace mirelto
