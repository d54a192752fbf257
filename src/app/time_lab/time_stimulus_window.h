#pragma once
// "Stimuli in time - Mirelto": a stimulus that changes in time (a spot or annulus flashed
// or flickering, a grating static, drifting or in counter-phase, a bar flashed or moving)
// shown to the neuron of the main window. Run computes the whole response on a thread of
// its own, on a copy of the main window's parameters taken when Run is clicked; then the
// stimulus plays over the field on a gray background while the response grows under it,
// slower or faster than real time, and a stimulus that repeats has its harmonics below.
// A refused value shows a message and leaves what was shown as it was.
#include "app/shared/measuring_window.h"
#include "core/time/response_trace.h"
#include "core/time/stimulus_frame.h"
#include "render/time_stimulus_picture.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace mirelto {

struct KeptResult;
class ScaledPicture;
class TimeResponseChart;
class TimeStimulusForm;

class TimeStimulusWindow : public MeasuringWindow {
    Q_OBJECT
public:
    struct Context : LabWindowContext {
        // Keeps a response in the comparison window; the refusal's message, or empty.
        std::function<QString(KeptResult)> keep;
        // Records spikes of a stimulus in the recording window.
        std::function<void(const TimeStimulus&, const ResponseSampling&)> record;
    };
    explicit TimeStimulusWindow(Context context, QWidget* parent = nullptr);
    ~TimeStimulusWindow() override;

    bool run() override;

    // What the last run computed, with the stimulus and sampling it was given; none before
    // the first completed run.
    struct Result {
        TimeStimulus stimulus;
        ResponseSampling sampling;
        ResponseTrace trace;
        std::optional<Harmonics> harmonics;
        QString harmonicsProblem; // why there are none
        ModelParameters params;
        double fieldRadius = 0;
    };
    const std::optional<Result>& result() const { return result_; }

    TimeStimulusForm* form() const { return form_; }
    QString harmonicsText() const;
    // The time the playback shows (ms from the start of the response).
    double playTime() const { return playMs_; }
    // Shows the stimulus and the response at this time and pauses there.
    void showAt(double timeMs);
    bool playing() const;
    void play();
    void pause();
    // How many times faster than real time it plays (below 1: slower).
    double playbackSpeed() const;

    void keepForComparison();
    void recordSpikes();

private:
    void runEnded(const QString& error) override;
    void closeEvent(QCloseEvent* event) override;
    void redraw() override;
    void tick();
    void showFrame();
    void updateButtons();

    Context ctx_;
    TimeStimulusForm* form_ = nullptr;
    ScaledPicture* picture_ = nullptr;
    TimeResponseChart* chart_ = nullptr;
    QLabel* harmonics_ = nullptr;
    QLabel* clock_ = nullptr;
    QComboBox* speed_ = nullptr;
    QPushButton *play_ = nullptr, *restart_ = nullptr, *keep_ = nullptr, *record_ = nullptr;
    QTimer* timer_ = nullptr;
    QElapsedTimer elapsed_;
    double playFromMs_ = 0, playMs_ = 0;

    std::optional<Result> result_;
    std::optional<Result> pending_; // delivered by the run, shown when it finishes
    std::unique_ptr<StimulusFrame> frame_;
    std::unique_ptr<TimeStimulusPicture> painter_;
};

} // namespace mirelto
