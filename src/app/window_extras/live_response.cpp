#include "app/window_extras/live_response.h"

#include "app/window/window_services.h"
#include "core/chain/neuron_model.h"
#include "io/text/number_form.h"
#include "core/params/parameter_keys.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "ui/track_bar.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace mirelto {

LiveResponse::LiveResponse(WindowServices& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("LiveResponse"));
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LiveResponse::compute);
    // Connected after the window's own handlers: a bar's change has updated the
    // parameters (and drawn the window's preview) before this sees it.
    for (const EditorDescriptor& e : window_.editors()) {
        if (!e.track || !e.userSet)
            continue;
        TrackBar* track = e.track;
        connect(track, &TrackBar::valueChanged, this, [this, track] { positionChanged(track); });
        connect(track, &TrackBar::sliderReleased, this, &LiveResponse::dragEnded);
        connect(track, &TrackBar::mouseReleased, this, &LiveResponse::dragEnded);
    }
}

LiveResponse::~LiveResponse() = default;

void LiveResponse::setEnabled(bool on)
{
    enabled_ = on;
    if (!on)
        dragEnded();
}

namespace {

// The page whose picture follows a drag; 0 for a page without a computed picture.
int livePage(const WindowState& s) { return s.ActivePageNumber >= 1 && s.ActivePageNumber <= 3 ? s.ActivePageNumber : 0; }

} // namespace

void LiveResponse::positionChanged(TrackBar* track)
{
    if (!enabled_ || !track->isSliderDown() || livePage(window_.state()) == 0)
        return;
    if (dragged_ != track)
        shown_ = nullptr; // a picture of another drag says nothing about this one
    dragged_ = track;
    const qint64 since = sinceLast_.isValid() ? sinceLast_.elapsed() : frameMs_;
    if (!timer_.isActive() && since >= frameMs_) {
        // A frame has passed since the last picture: this position's comes at once, in
        // place of the window's preview.
        compute();
        return;
    }
    // Within the frame: the newest position waits for the frame's end, and until then the
    // last picture stays rather than alternating with the window's preview.
    if (shown_)
        window_.showPicture(*shown_);
    if (!timer_.isActive())
        timer_.start(int(std::clamp<qint64>(frameMs_ - since, 0, frameMs_)));
}

void LiveResponse::dragEnded()
{
    // The release runs the window's computation, which shows its own picture.
    timer_.stop();
    dragged_ = nullptr;
    shown_ = nullptr;
}

void LiveResponse::compute()
{
    if (!enabled_ || !dragged_ || !dragged_->isSliderDown())
        return;
    const NeuronModel& w = window_.model();
    const int page = livePage(window_.state());
    if (page == 0)
        return;
    sinceLast_.start();
    if (!model_) {
        model_ = std::make_unique<NeuronModel>();
        pictures_ = std::make_unique<Pictures>();
    }
    NeuronModel& m = *model_;
    Pictures& p = *pictures_;
    m.P = w.P;
    m.HeldResponse = w.HeldResponse; // a PSTH run starts from the last one's
    try {
        roundFieldInputsAsShown(m.P);
        // The chain runs only the steps whose inputs moved: dragging a PSTH parameter
        // costs the series alone.
        NeuronChain chain(m);
        switch (page) {
        case 1:
            chain.field();
            drawReceptiveField(m, p);
            shown_ = &p.ReceptiveFieldImage;
            break;
        case 2:
            chain.stimulus();
            drawReceptiveField(m, p);
            drawStimulus(m, p);
            shown_ = &p.StimulusImage;
            break;
        default:
            chain.response();
            drawPSTHChart(m, m.Timing, numberform::decimalSeparator(), p);
            shown_ = &p.PSTHImage;
            break;
        }
    } catch (const std::exception&) {
        // Beyond what the model computes (a speed of 0, say): the picture stays as it is.
        return;
    }
    ++computations_;
    window_.showPicture(*shown_);
    emit pictureShown();
}

} // namespace mirelto
