/*
 * Computes the response to a stimulus in time on a worker and plays it back as a picture, a
 * growing curve and a clock. run() reads the form and starts the worker, the worker's result lands
 * in pending_, and runEnded() moves it to result_, builds the frame and painter from it and starts
 * playing. What is played, kept or recorded comes from result_, not from the boxes as they stand
 * now. The playback has one position, playMs_, worked out on each timer tick from an anchor
 * position and the time elapsed since; changing the speed while it plays needs a new anchor.
 */
#include "app/time_lab/time_stimulus_window.h"

#include "app/lab/lab_run_controls.h"
#include "app/lab/window_choice.h"
#include "app/shared/background_run.h"
#include "app/shared/screen_fit.h"
#include "app/time_lab/time_response_chart.h"
#include "app/time_lab/time_stimulus_form.h"
#include "core/chain/neuron_model.h"
#include "core/experiment/kept_results.h"
#include "core/params/model_error.h"
#include "io/lab_settings.h"
#include "io/run/run_input.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "io/text/people_number.h"
#include "ui/accessible.h"
#include "ui/scaled_picture.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace nf = numberform;

namespace {

// This sets only how often the picture is drawn, not how fast the stimulus plays: tick() takes the
// position from the elapsed time.
constexpr int FrameMs = 33; // about 30 pictures a second

} // namespace

// The base class is initialized first and gets its part of the context before the whole is moved
// into ctx_. The rest builds the widgets, lays them out, connects them and shows a plain
// background until a run has finished.
TimeStimulusWindow::TimeStimulusWindow(Context context, QWidget* parent)
    : MeasuringWindow(context, parent), ctx_(std::move(context))
{
    setObjectName(QStringLiteral("TimeStimulusWindow"));
    setWindowTitle(tr("Stimuli in time - Mirelto"));
    measure_->hide(); // the response is the rate itself; spikes are the recording window's
    // Its frames set their own times: the averaging window is not offered, and a box in no
    // layout would sit over the window's corner and take the keyboard focus.
    window_->hide();

    form_ = new TimeStimulusForm(this);
    picture_ = named(new ScaledPicture(this), "TimeStimulusPicture", tr("Stimulus"));
    setTip(picture_, tr("Stimulus: the contrast on every point of the picture as it plays, over the "
                                    "gray background (white is contrast 1, black -1); the dashed circle is the "
                                    "receptive field's edge."));
    chart_ = named(new TimeResponseChart(this), "TimeResponsePlot", tr("Response over time"));
    setTip(chart_, tr("Response over time: the spike frequency grows as the stimulus plays. The "
                                  "shading is the stimulus's time on; the dashed red line ends the transient, "
                                  "when the signals of every field point have arrived. Drag a rectangle or turn "
                                  "the wheel to zoom; right-click zooms out."));
    harmonics_ = new QLabel(this); // read as its text
    harmonics_->setObjectName(QStringLiteral("HarmonicsLabel"));
    harmonics_->setWordWrap(true);
    harmonics_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    clock_ = new QLabel(this);
    clock_->setObjectName(QStringLiteral("PlayClock"));

    play_ = named(new QPushButton(tr("Play"), this), "PlayButton", tr("Play"));
    setTip(play_, tr("Play: plays the stimulus and the response from where they stand, or pauses."));
    restart_ = named(new QPushButton(tr("From the start"), this), "RestartButton",
                     tr("From the start"));
    setTip(restart_, tr("From the start: plays the stimulus and the response again from time 0."));
    speed_ = named(new QComboBox(this), "SpeedCombo", tr("Speed"));
    // The number is stored as the item's data, so playbackSpeed() never has to read it back from
    // the translated text.
    for (double v : {0.05, 0.1, 0.25, 0.5, 1.0, 2.0})
        speed_->addItem(tr("%1x").arg(nf::formatReal(v)), v);
    // At 0.25 a stimulus of 1000 ms takes 4 seconds to play.
    speed_->setCurrentIndex(speed_->findData(0.25));
    setTip(speed_, tr("Speed: how many times faster than real time the stimulus plays; below 1 it "
                                  "plays slower, so that a fast flicker or drift can be followed by eye."));
    keep_ = named(new QPushButton(tr("Keep for comparison"), this), "KeepResponseButton",
                  tr("Keep for comparison"));
    setTip(keep_, tr("Keep for comparison: adds the response to the Response tab of the Compare "
                                 "window."));
    record_ = named(new QPushButton(tr("Record spikes"), this), "RecordTimeSpikesButton",
                    tr("Record spikes"));
    setTip(record_, tr("Record spikes: the recording window draws spike trains from this response "
                                   "and plays them as clicks, locked to the stimulus."));

    auto* playRow = new QHBoxLayout;
    playRow->addWidget(play_);
    playRow->addWidget(restart_);
    playRow->addWidget(new QLabel(tr("Speed"), this));
    playRow->addWidget(speed_);
    playRow->addWidget(clock_, 1);
    playRow->addWidget(keep_);
    playRow->addWidget(record_);

    auto* left = new QVBoxLayout;
    left->addWidget(form_);
    left->addWidget(bar_);
    left->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(picture_, 1);
    // A screen too small for the form and the plot scrolls them rather than pushing the
    // window past its edge; with room enough the scroll area shows no bars.
    auto* content = new QWidget;
    // Made without a parent, because setWidget() below hands it to the scroll area, which then
    // owns it.
    content->setObjectName(QStringLiteral("TimeClientArea"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("TimeScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* all = new QVBoxLayout(content);
    all->addLayout(top);
    all->addLayout(playRow);
    all->addWidget(chart_, 1);
    all->addWidget(harmonics_);
    // Comes after the content has its layout: Qt does not show a widget whose layout is added once
    // it is in the scroll area.
    scroll->setWidget(content);

    timer_ = new QTimer(this);
    timer_->setInterval(FrameMs);
    connect(timer_, &QTimer::timeout, this, &TimeStimulusWindow::tick);
    connect(play_, &QPushButton::clicked, this, [this] { playing() ? pause() : play(); });
    // showAt() stops the playback and sets the position to 0, and play() then takes that position
    // as its new anchor.
    connect(restart_, &QPushButton::clicked, this, [this] {
        showAt(0);
        play();
    });
    connect(speed_, &QComboBox::currentIndexChanged, this, [this] {
        // Without a new anchor the new speed would count for all the time since Play. After 2000
        // ms at 0.25 the position is 500 ms; switching to 1 would make it jump to 2000 ms.
        if (playing()) { // the new speed from where it stands
            playFromMs_ = playMs_;
            elapsed_.restart();
        }
    });
    connect(keep_, &QPushButton::clicked, this, &TimeStimulusWindow::keepForComparison);
    connect(record_, &QPushButton::clicked, this, &TimeStimulusWindow::recordSpikes);

    // F1 opens the guide at the section on stimuli in time.
    setProperty("mireltoHelpSection", QStringLiteral("time"));

    // The background alone until a stimulus has been computed.
    QImage gray(NeuronModel::PictureWidth, NeuronModel::PictureHeight, QImage::Format_RGB32);
    const int g = TimeStimulusPicture::Background;
    gray.fill(QColor(g, g, g));
    picture_->setPicture(gray);
    // Needs the timer and all the buttons to exist, since it asks playing() and sets each button.
    // With no result yet it disables them.
    updateButtons();
    openWithinScreen(this, QSize(980, 860));
}

TimeStimulusWindow::~TimeStimulusWindow() = default;

// Returns true once the worker has been started, not when the response is ready; the outcome
// arrives in runEnded(). The form is read before anything else changes, so a refused value leaves
// the former result and its playback untouched.
bool TimeStimulusWindow::run()
{
    if (!mayStart())
        return false;
    // Without a rig the form is checked at 100 pixels per degree and a time unit of 1 ms.
    const double ppd = context_.lab ? context_.lab->pixelsPerDegree : 100;
    const double unit = context_.lab ? context_.lab->timeUnitMs : 1;
    QString error;
    const auto request = form_->read(ppd, unit, &error);
    if (!request)
        return refuse(error);
    pause();
    // Emptied so that runEnded() can tell a run that delivered nothing from one that did.
    pending_.reset();
    bar_->setProgress(0);
    bar_->setStatus(tr("Computing the response..."));
    bar_->setRunning(true);
    // The boxes stay locked during the run; runEnded() unlocks them whether it succeeded or
    // failed.
    form_->setEnabled(false);
    // The request and the parameters are copied into the job, so later edits cannot reach it. The
    // model is held by reference and has to outlive the run.
    worker_->start([this, r = *request, params = parameters(), &m = workModel()](BackgroundRun& w) {
        // The values follow the order of Result's members, so a member added or moved there must
        // be matched here.
        Result result{r.stimulus, r.sampling, {}, std::nullopt, {}, params, 0};
        result.trace = computeRunResponse(m, RunInput{params}, r.stimulus, r.sampling);
        result.fieldRadius = m.P.RadiusOfReceptiveField;
        // A frequency of 0 leaves both the harmonics and the problem text empty, and
        // harmonicsText() then says that the stimulus does not repeat.
        if (result.trace.frequencyHz > 0) {
            // Harmonics that cannot be computed do not fail the run. The reason is kept as text
            // and the response is still shown.
            try {
                result.harmonics = harmonics(result.trace);
            } catch (const ModelError& e) {
                result.harmonicsProblem = errorText(e);
            }
        }
        // The result is moved into the delivery and from there into pending_, which avoids copying
        // the trace; the inner lambda has to be mutable for that second move.
        w.deliver([this, result = std::move(result)]() mutable { pending_ = std::move(result); });
    });
    updateButtons();
    return true;
}

// Takes over what the run delivered, or reports why there is nothing. The new result replaces the
// old one in a single step, after which the frame, painter, chart and harmonics are all rebuilt
// from it.
void TimeStimulusWindow::runEnded(const QString& error)
{
    form_->setEnabled(true);
    // The swap leaves pending_ empty whichever way this method goes on.
    std::optional<Result> r;
    r.swap(pending_);
    if (!error.isEmpty() || !r) {
        // What was shown before stays: nothing of a failed run is.
        bar_->setStatus(tr("The response was not computed: %1").arg(error));
        // Run before the early return so that the buttons work again for the result that is still
        // shown.
        updateButtons();
        refuse(error.isEmpty() ? tr("The response was not computed.") : error);
        return;
    }
    result_ = std::move(r);
    const ResponseTrace& t = result_->trace;
    // The frame is given the length of the time on, end minus onset, and showFrame() asks it for
    // times counted from the onset to match.
    frame_ = std::make_unique<StimulusFrame>(result_->stimulus, result_->sampling.pixelsPerDegree,
                                             t.stimulusEndMs - t.onsetMs, result_->fieldRadius);
    // With FieldHidden set the painter gets no radius, so it has none to draw. The chart and the
    // status line are told of the same flag.
    painter_ = std::make_unique<TimeStimulusPicture>(result_->params.FieldHidden
                                                         ? std::nullopt
                                                         : std::optional<double>(result_->fieldRadius));
    chart_->setTrace(t, result_->params.SpontaneousActivity, !result_->params.FieldHidden);
    harmonics_->setText(harmonicsText());
    bar_->setProgress(100);
    // A mystery cell's largest delay would tell its field's size: its transient goes unnamed.
    const QString ms = QStringLiteral("ms");
    const QString count = QString::number(t.rate.size()), step = formatForPeople(t.stepMs, 0, ms);
    bar_->setStatus(result_->params.FieldHidden
                        ? tr("Computed: %1 samples, %2 apart.").arg(count, step)
                        : tr("Computed: %1 samples, %2 apart; the transient lasts until %3.")
                              .arg(count, step, formatForPeople(t.transientEndMs, 0, ms)));
    // playMs_ may still hold a position from the former result, and play() would go on from there;
    // this sets it back to 0 first.
    showAt(0);
    play();
}

// Builds the text under the chart: a line on peak, lowest and mean, then the harmonics or the
// reason there are none. An empty trace has to leave early, because the extremes below are read
// through iterators.
QString TimeStimulusWindow::harmonicsText() const
{
    if (!result_ || result_->trace.rate.empty())
        return {};
    const ResponseTrace& t = result_->trace;
    // Rates to four digits beside the trace's largest (a harmonic that cancels reads 0),
    // times in ms; a phase or a ratio as it is.
    const double scale = peopleScale(t.rate);
    const QString spikes = QStringLiteral("spikes/s"), ms = QStringLiteral("ms");
    auto rate = [&](double x) { return formatForPeople(x, scale, spikes); };
    auto time = [&](double x) { return formatForPeople(x, 0, ms); };
    auto v = [](double x) { return formatForPeople(x); };
    // What a flash is read by: its extremes and its mean while it is on.
    const auto [low, high] = std::minmax_element(t.rate.begin(), t.rate.end());
    double sum = 0;
    std::size_t on = 0;
    // The onset counts and the end does not. With a sample every 1 ms, an onset of 100 and an end
    // of 1100, the samples from 100 to 1099 are averaged, 1000 in all.
    for (std::size_t j = 0; j < t.rate.size(); ++j)
        if (t.timeMs[j] >= t.onsetMs && t.timeMs[j] < t.stimulusEndMs) {
            sum += t.rate[j];
            ++on;
        }
    // The position of an extreme in the rates is also its index in the times. When several samples
    // tie, std::minmax_element gives the first of the lowest and the last of the highest, so a
    // flat peak is reported at its last sample.
    const QString peak = rate(*high), peakAt = time(t.timeMs[static_cast<std::size_t>(high - t.rate.begin())]),
                  lowest = rate(*low), lowestAt = time(t.timeMs[static_cast<std::size_t>(low - t.rate.begin())]);
    // No sample may fall within the time on, for instance when the response ends before the onset.
    // The mean is then left out, which also avoids dividing by 0.
    QString text = on > 0 ? tr("Peak %1 at %2, lowest %3 at %4, mean while the stimulus is on %5.")
                                .arg(peak, peakAt, lowest, lowestAt, rate(sum / static_cast<double>(on)))
                          : tr("Peak %1 at %2, lowest %3 at %4.").arg(peak, peakAt, lowest, lowestAt);
    text += QLatin1Char('\n');
    if (!result_->harmonics)
        return text + (t.frequencyHz > 0 ? result_->harmonicsProblem
                                         : tr("The stimulus does not repeat in time: no harmonics."));
    const Harmonics& h = *result_->harmonics;
    // The first two calls fill %1 and %2, and the last one fills the remaining places together.
    // F1/F0 is not finite when the mean cancels, and a dash with the reason stands in for it.
    return text + tr("Harmonics at %1 over %2 whole cycles of the steady state: "
                     "F0 (mean) %3    F1 %4 at phase %5    F2 %6 at phase %7    F1/F0 %8")
                      .arg(formatForPeople(t.frequencyHz, 0, QStringLiteral("Hz")))
                      .arg(h.cycles)
                      .arg(rate(h.F0), rate(h.F1), formatForPeople(h.F1PhaseDeg, 0, QStringLiteral("\u00b0")), rate(h.F2),
                           formatForPeople(h.F2PhaseDeg, 0, QStringLiteral("\u00b0")),
                           std::isfinite(h.F1OverF0) ? v(h.F1OverF0) : tr("- (F0 is 0)"));
}

// The running timer is the only record of playing, so stopping it anywhere is enough to pause.
bool TimeStimulusWindow::playing() const { return timer_->isActive(); }

double TimeStimulusWindow::playbackSpeed() const { return speed_->currentData().toDouble(); }

// Goes on from playMs_, or from 0 if the last sample has been reached, so Play after the end
// starts over. Does nothing without a result.
void TimeStimulusWindow::play()
{
    if (!result_ || result_->trace.rate.empty())
        return;
    const ResponseTrace& t = result_->trace;
    if (playMs_ >= t.timeMs.back())
        playMs_ = 0;
    // The anchor and the clock must be set together, since tick() adds the time on the clock to
    // the anchor.
    playFromMs_ = playMs_;
    elapsed_.start();
    timer_->start();
    updateButtons();
}

// Leaves playMs_ where the last tick put it, and play() resumes from there.
void TimeStimulusWindow::pause()
{
    timer_->stop();
    updateButtons();
}

void TimeStimulusWindow::tick()
{
    if (!result_)
        return pause();
    const double end = result_->trace.timeMs.back();
    // The position is worked out anew from the anchor, not added up tick by tick, so a late tick
    // skips ahead and does not slow the playback. From 300 ms, after 2000 ms at 0.25, it is 300 +
    // 500 = 800 ms.
    playMs_ = playFromMs_ + static_cast<double>(elapsed_.elapsed()) * playbackSpeed();
    // Held at the last sample, so the final frame shows the whole response even when a tick
    // overshoots it.
    if (playMs_ >= end) {
        playMs_ = end;
        timer_->stop();
    }
    showFrame();
    // Only the tick that reaches the end gets here with the timer stopped, and the button then
    // turns from Pause back to Play.
    if (!playing())
        updateButtons();
}

void TimeStimulusWindow::showAt(double timeMs)
{
    timer_->stop();
    // Negative, infinite and NaN times all become 0. With a result, the time is also held to the
    // last sample: 5000 becomes 1200 when the trace ends at 1200 ms.
    playMs_ = std::isfinite(timeMs) ? std::max(0.0, timeMs) : 0.0;
    if (result_ && !result_->trace.rate.empty())
        playMs_ = std::min(playMs_, result_->trace.timeMs.back());
    showFrame();
    updateButtons();
}

// Draws the picture, the curve and the clock for the one position playMs_, which keeps the three
// in step.
void TimeStimulusWindow::showFrame()
{
    if (!result_ || !frame_)
        return;
    // The frame counts from the onset. With an onset of 100 ms, a position of 40 ms is passed as
    // -60, before the stimulus comes on.
    picture_->setPicture(painter_->draw(*frame_, playMs_ - result_->trace.onsetMs));
    chart_->showUpTo(playMs_);
    // Rounded down to a tenth, so the clock never runs ahead of the position: 12.38 ms shows as
    // 12.3.
    clock_->setText(QStringLiteral("%1 ms").arg(nf::formatReal(std::floor(playMs_ * 10) / 10, nf::decimalSeparator(), 8)));
}

void TimeStimulusWindow::redraw() {}

void TimeStimulusWindow::closeEvent(QCloseEvent* event)
{
    pause(); // nobody watches a closed window play
    MeasuringWindow::closeEvent(event);
}

void TimeStimulusWindow::updateButtons()
{
    // A former result stays on show while a new run computes, but it cannot be played, kept or
    // recorded until that run ends.
    const bool have = result_.has_value() && !running();
    play_->setEnabled(have);
    play_->setText(playing() ? tr("Pause") : tr("Play"));
    restart_->setEnabled(have);
    // Keeping and recording also need their callbacks, which the context may leave unset.
    keep_->setEnabled(have && static_cast<bool>(ctx_.keep));
    record_->setEnabled(have && static_cast<bool>(ctx_.record));
}

// Copies the parameters and the trace from the finished run, so the kept curve matches its own
// stimulus even if the form or the main window has changed since.
void TimeStimulusWindow::keepForComparison()
{
    if (!result_ || !ctx_.keep)
        return;
    KeptResult k;
    k.params = result_->params;
    k.x = result_->trace.timeMs;
    k.y = result_->trace.rate;
    k.signalOnDuration = result_->trace.stimulusEndMs - result_->trace.onsetMs;
    k.stimulus = timeStimulusText(result_->stimulus);
    // An empty string means that it was kept; any other text is the reason for the refusal and
    // goes to the status line.
    const QString refused = ctx_.keep(std::move(k));
    bar_->setStatus(refused.isEmpty()
                        ? tr("Kept for comparison on the \"%1\" tab.").arg(translatedText(ResultKind::response().caption()))
                        : tr("Not kept for comparison: %1").arg(refused));
}

// Hands over the stimulus and sampling of the last finished run, not the computed rates, and does
// nothing without a result or a callback.
void TimeStimulusWindow::recordSpikes()
{
    if (result_ && ctx_.record)
        ctx_.record(result_->stimulus, result_->sampling);
}

} // namespace mirelto
