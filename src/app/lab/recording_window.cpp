/*
 * Turns the neuron's parameters, or a stimulus in time, into simulated spike trains and shows them
 * as a raster, a histogram and count statistics, with clicks to hear and files to save. Changes
 * that affect the spikes go through rerecord(), which fills recording_ or error_ and ends in
 * redraw(); a new bin width goes to redraw() alone, because the spikes stay the same. Listening,
 * saving and keeping read the stored recording_, so they work on what the window shows. The
 * constructor must have the lab's settings, the player and the sound check in place before
 * build(), which reads them into the widgets.
 */
#include "app/lab/recording_window.h"

#include "app/shared/context_help.h"
#include "app/shared/screen_fit.h"

#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "app/lab/click_player.h"
#include "core/experiment/kept_results.h"
#include "io/lab_settings.h"
#include "io/run/run_input.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "io/spikes_csv.h"
#include "io/wav_file.h"
#include "core/spikes/click_sound.h"
#include "core/params/model_error.h"
#include "io/text/number_form.h"
#include "io/text/people_number.h"
#include "io/text/provenance.h"
#include "core/params/parameter_ranges.h"
#include "ui/accessible.h"
#include "ui/plot/plot_data.h"
#include "ui/plot/plot_export.h"
#include "ui/plot/spike_plot.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QMediaDevices>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace nf = numberform;

namespace {

// Only the description is the translators': the pattern is the dialog's.
QString wavFilter() { return RecordingWindow::tr("WAV sound") + QStringLiteral(" (*.wav)|*.wav|"); }

// Variance and Fano factor are optional; a missing one appears as "-", so the sentence keeps its
// three parts whatever the trials allow to be computed.
QString statisticsPart(const CountStatistics& s, const QChar sep)
{
    // As many digits as the comparison's summary shows: enough to compare, few enough to read.
    auto real = [sep](double v) { return formatForPeople(v, 0, QString(), sep); };
    const QString none = QStringLiteral("-");
    return RecordingWindow::tr("mean %1, variance %2, Fano factor %3")
        .arg(real(s.mean), s.variance ? real(*s.variance) : none, s.fano ? real(*s.fano) : none);
}

} // namespace

// One text box of the recording's settings: a caption, a range, and where its value lives.
struct RecordingWindow::Field {
    const char* name;
    QString caption;
    ParameterRange range; // what the box takes: min / scale to max / scale
    bool integer;
    // get and set work in the units the box shows, always as double; the setters of whole-number
    // fields cast back to int, which loses nothing because commitField() has already refused
    // fractions.
    std::function<double(const RecordingWindow&)> get;
    std::function<void(RecordingWindow&, double)> set;
    QLineEdit* edit = nullptr;
    bool committing = false;
};

RecordingWindow::RecordingWindow(Context context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(std::move(context))
{
    // First: the interface a screen reader gets is made once, at the first change it hears of.
    reportAsWindow(this);
    setObjectName(QStringLiteral("RecordingWindow"));
    setWindowTitle(tr("Recording - Mirelto"));
    // Must come before build(), which writes these values into the text boxes. The lab's settings
    // are held by pointer and written back by the two millisecond fields, so they have to outlive
    // the window.
    if (context_.lab)
        settings_.spikes = {context_.lab->timeUnitMs, context_.lab->refractoryMs};
    // Made before build() because the volume slider takes its starting position from the player
    // and updateListenState() asks it whether it is playing.
    player_ = new ClickPlayer(this);
    // Asking the sound system is slow: once, and again only when the outputs change.
    noSound_ = ClickPlayer::unavailableReason();
    connect(new QMediaDevices(this), &QMediaDevices::audioOutputsChanged, this, [this] {
        noSound_ = ClickPlayer::unavailableReason();
        updateListenState();
    });
    connect(player_, &ClickPlayer::stoppedByItself, this, [this](const QString& reason) {
        // The player has already stopped here, so the buttons are put right before the message
        // appears, not after it.
        updateListenState();
        context_.dialogs().showError(this, reason);
    });
    build();
    openWithinScreen(this, QSize(820, 720));
}

// The members, fields_ among them, are destroyed before the base class deletes the child widgets.
// A text box finishing its edit in between would call commitField() with a Field that no longer
// exists, hence the disconnection while everything is still alive.
RecordingWindow::~RecordingWindow()
{
    // Taking the window apart moves the focus out of its text boxes, which would finish
    // their edits on a window that is no longer whole.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        disconnect(e, nullptr, this, nullptr);
}

void RecordingWindow::build()
{
    using L = SpikeLimits;
    // The order counts: build() puts the seed row after index 0, and commitField() takes index 2
    // for the bin width. Ranges hold whole numbers with a divisor, so a time unit bound of 0.5 ms
    // would be stored as 500 with scale 1000. A new entry also needs the array size and the loop
    // in build() changed.
    fields_.reset(new Field[4]{
        {"TrialsEdit", tr("Trials"), {L::MinTrials, L::MaxTrials, 1}, true,
         [](const RecordingWindow& w) { return double(w.settings_.trials); },
         [](RecordingWindow& w, double v) { w.settings_.trials = static_cast<int>(v); }},
        {"TimeUnitEdit", tr("Time unit (ms)"),
         {int(L::MinTimeUnitMs * 1000), int(L::MaxTimeUnitMs * 1000), 1000}, false,
         [](const RecordingWindow& w) { return w.settings_.spikes.timeUnitMs; },
         [](RecordingWindow& w, double v) {
             w.settings_.spikes.timeUnitMs = v;
             // Written through at once, so the lab's copy follows the box without waiting for the
             // window to close. Without a lab the value lives in this window only.
             if (w.context_.lab)
                 w.context_.lab->timeUnitMs = v;
         }},
        {"BinWidthEdit", tr("Bin width (points)"), {L::MinBinWidth, L::MaxBinWidth, 1}, true,
         [](const RecordingWindow& w) { return double(w.binWidth_); },
         [](RecordingWindow& w, double v) { w.binWidth_ = static_cast<int>(v); }},
        {"RefractoryPeriodEdit", tr("Refractory period (ms)"),
         {int(L::MinRefractoryMs), int(L::MaxRefractoryMs), 1}, false,
         [](const RecordingWindow& w) { return w.settings_.spikes.refractoryMs; },
         [](RecordingWindow& w, double v) {
             w.settings_.spikes.refractoryMs = v;
             if (w.context_.lab)
                 w.context_.lab->refractoryMs = v;
         }},
    });

    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        Field& f = fields_[i];
        f.edit = new QLineEdit(this);
        f.edit->setObjectName(QString::fromLatin1(f.name));
        f.edit->setAccessibleName(f.caption);
        f.edit->setText(f.integer ? nf::formatInt(static_cast<std::int64_t>(f.get(*this))) : nf::formatReal(f.get(*this)));
        // The connection keeps a reference to the Field, which holds because the array sits on the
        // heap and is not reallocated after this point. Moving the fields to a container that
        // grows would leave these references dangling.
        connect(f.edit, &QLineEdit::editingFinished, this, [this, &f] { commitField(f); });
        form->addRow(f.caption, f.edit);
        if (i == 0) { // the seed follows the trials, with its button
            auto* seedRow = new QHBoxLayout;
            auto* seed = new QLineEdit(QString::number(settings_.seed), this);
            seed->setObjectName(QStringLiteral("SeedEdit"));
            seed->setAccessibleName(tr("Seed"));
            // The seed is handled apart from the fields: they pass values as double, which is
            // exact for whole numbers only up to 2^53, while the seed is parsed as a 64-bit
            // integer.
            connect(seed, &QLineEdit::editingFinished, this, [this, seed] {
                bool ok = false;
                const qulonglong v = seed->text().trimmed().toULongLong(&ok);
                if (!ok || v > SpikeLimits::MaxSeed) {
                    // The old seed goes back before the message opens. If the message box takes
                    // the focus and the edit finishes a second time, the text is then valid and
                    // equal to the current seed, so nothing more happens.
                    seed->setText(QString::number(settings_.seed));
                    context_.dialogs().showMessage(this, mirelto::rangeMessage(QStringLiteral("0"),
                                                                               QString::number(SpikeLimits::MaxSeed)));
                    return;
                }
                if (v != settings_.seed) {
                    settings_.seed = v;
                    rerecord();
                }
                // Rewrites the text in plain form, also when the seed is unchanged: " 007 "
                // becomes "7".
                seed->setText(QString::number(settings_.seed));
            });
            auto* newSeedButton = new QPushButton(tr("New seed"), this);
            newSeedButton->setObjectName(QStringLiteral("NewSeedButton"));
            connect(newSeedButton, &QPushButton::clicked, this, &RecordingWindow::newSeed);
            seedRow->addWidget(seed, 1);
            seedRow->addWidget(newSeedButton);
            form->addRow(tr("Seed"), seedRow);
        }
    }

    plot_ = new SpikePlot(this);
    plot_->setObjectName(QStringLiteral("SpikePlot"));
    plot_->setAccessibleName(tr("Raster plot and spike PSTH"));
    auto* plotArea = new PlotWithData(tr("Raster plot and spike PSTH"), this);
    plotArea->setPlot(plot_, [this] { return spikePlotTable(plot_->data()); });
    // Keeps the data table in step with the plot: each setData() in redraw() that reports a change
    // refreshes it too.
    connect(plot_, &SpikePlot::dataChanged, plotArea, &PlotWithData::refresh);
    statistics_ = new QLabel(this);
    statistics_->setObjectName(QStringLiteral("RecordingStatistics"));
    statistics_->setWordWrap(true);
    statistics_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto button = [this](const char* name, const QString& caption, void (RecordingWindow::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    listen_ = button("ListenButton", tr("Listen"), &RecordingWindow::listen);
    stop_ = button("StopListeningButton", tr("Stop"), &RecordingWindow::stopListening);
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("VolumeSlider"));
    volume_->setAccessibleName(tr("Volume"));
    // Set before the value, since a slider's default range ends at 99 and would cut a full volume
    // of 100 down.
    volume_->setRange(0, 100);
    // Rounded, not truncated: 0.29 * 100 can come out just under 29 in binary and would show as
    // 28. The signal is connected afterwards, so placing the slider does not write the volume back
    // to the player.
    volume_->setValue(static_cast<int>(std::lround(player_->volume() * 100)));
    connect(volume_, &QSlider::valueChanged, this, [this](int v) { player_->setVolume(v / 100.0); });
    slowDownBox_ = new QSpinBox(this);
    slowDownBox_->setObjectName(QStringLiteral("SlowDownBox"));
    slowDownBox_->setAccessibleName(tr("Slow down"));
    // A spin box starts at 0, and this range pulls it up to 1, the starting value of slowDown_, so
    // box and member agree before the signal is connected.
    slowDownBox_->setRange(1, 20);
    slowDownBox_->setSuffix(QStringLiteral("x"));
    connect(slowDownBox_, &QSpinBox::valueChanged, this, [this](int v) { slowDown_ = v; });

    auto* sound = new QHBoxLayout;
    sound->addWidget(listen_);
    sound->addWidget(stop_);
    sound->addSpacing(12);
    sound->addWidget(new QLabel(tr("Volume"), this));
    sound->addWidget(volume_, 1);
    sound->addSpacing(12);
    sound->addWidget(new QLabel(tr("Slow down"), this));
    sound->addWidget(slowDownBox_);

    auto* files = new QHBoxLayout;
    files->addWidget(button("SaveSpikesButton", tr("Save spikes..."), &RecordingWindow::saveSpikes));
    files->addWidget(button("SaveSoundButton", tr("Save sound..."), &RecordingWindow::saveSound));
    files->addWidget(button("ExportPlotButton", tr("Export plot..."), &RecordingWindow::exportPlot));
    files->addWidget(button("KeepSpikePsthButton", tr("Keep PSTH for comparison"),
                            &RecordingWindow::keepForComparison));
    files->addWidget(plotArea->showDataButton());
    files->addStretch(1);
    files->addWidget(newHelpButton(this));

    // What is recorded: the flash of the main window, or a stimulus in time.
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("RecordingSourceLabel"));
    source_->setWordWrap(true);
    flash_ = button("RecordFlashButton", tr("Record the flash"), &RecordingWindow::recordFlash);
    // The same state rerecord() sets when there is no stimulus in time; it is needed here because
    // the window can be shown before any parameters arrive.
    source_->setText(tr("Recording the main window's stimulus."));
    flash_->setEnabled(false);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(source_, 1);
    sourceRow->addWidget(flash_);

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(sourceRow);
    top->addWidget(plotArea, 1);
    top->addWidget(statistics_);
    top->addLayout(sound);
    top->addLayout(files);
    // Comes after the widgets are made, since the tips refer to them by object name.
    addTips();
    updateListenState();
}

// The Listen button has no entry here because its tip depends on the sound output and is set by
// updateListenState(). The limits in the texts come from the same constants as the ranges in
// build(), so the two cannot drift apart.
void RecordingWindow::addTips()
{
    using L = SpikeLimits;
    const auto real = [](double v) { return nf::formatReal(v); };
    setTips(this, {
        {"TrialsEdit", tr("Trials: how many times the stimulus is shown, %1 to %2. Each trial draws "
                                      "its own spike train from the same rate. Press Return to apply.")
                           .arg(L::MinTrials).arg(L::MaxTrials)},
        {"TimeUnitEdit", tr("Time unit: how many milliseconds one time unit of the model lasts, %1 to "
                                        "%2. It sets the time axis and how many spikes a rate gives. Press Return "
                                        "to apply.")
                             .arg(real(L::MinTimeUnitMs), real(L::MaxTimeUnitMs))},
        {"BinWidthEdit", tr("Bin width: how many PSTH points one bar of the spike PSTH spans, %1 to %2. "
                                        "Press Return to apply.").arg(L::MinBinWidth).arg(L::MaxBinWidth)},
        {"RefractoryPeriodEdit",
         tr("Refractory period: the time after a spike in which no other can follow, in milliseconds, "
                        "%1 to %2. Press Return to apply.").arg(real(L::MinRefractoryMs), real(L::MaxRefractoryMs))},
        {"SeedEdit", tr("Seed: the number the random spike trains are drawn from, 0 to %1. The same "
                                    "seed gives the same spikes again. Press Return to apply.").arg(L::MaxSeed)},
        {"NewSeedButton", tr("New seed: draws a new seed and records the spikes again.")},
        {"SpikePlot", tr("Raster plot: a row per trial, a tick per spike. Spike PSTH: the spikes of all "
                                     "trials counted in bins, with the exact rate drawn over it. The signal-ON "
                                     "period is shaded.")},
        {"StopListeningButton", tr("Stop: ends the clicks.")},
        {"VolumeSlider", tr("Volume of the clicks, 0 to 100 percent.")},
        {"SlowDownBox", tr("Slow down: plays the spikes this many times slower, 1 to 20, so that the "
                                       "clicks of a strong response can be told apart.")},
        {"SaveSpikesButton", tr("Save spikes: writes every trial's spike times to a CSV file.")},
        {"SaveSoundButton", tr("Save sound: writes the spikes of every trial as clicks to a WAV file.")},
        {"ExportPlotButton", tr("Export plot: writes both plots as an SVG, a PDF or a PNG picture.")},
        {"KeepSpikePsthButton", tr("Keep PSTH for comparison: adds the spike PSTH to the PSTH tab of "
                                               "the Compare window.")},
        {"RecordFlashButton", tr("Record the flash: records the main window's stimulus again, in place "
                                             "of the stimulus in time sent from the Stimuli in time window.")},
    });
}

// Takes over a finished edit: parse, check, store, then record or redraw only if the value differs
// from the stored one. A refused entry leaves the settings alone and puts the old value back in
// the box.
void RecordingWindow::commitField(Field& f)
{
    if (f.committing) // a message box takes the focus and finishes the edit once more
        return;
    // Clears the flag on each way out, including the early return after a refused value; a flag
    // left set would make the box ignore later edits.
    const QScopedValueRollback guard(f.committing, true);
    auto shown = [&f, this](double v) {
        return f.integer ? nf::formatInt(static_cast<std::int64_t>(v)) : nf::formatReal(v);
    };
    const auto v = nf::parseReal(f.edit->text().trimmed());
    const bool whole = v && std::floor(*v) == *v;
    // Text that is no number, infinities, values out of range and fractions in whole-number fields
    // are all refused. For Trials, "2.5" parses, but its floor is 2, so it does not count as
    // whole.
    if (!v || !std::isfinite(*v) || !inRange(f.range, *v) || (f.integer && !whole)) {
        f.edit->setText(shown(f.get(*this)));
        context_.dialogs().showMessage(this, mirelto::rangeMessage(f.range, nf::decimalSeparator()));
        return;
    }
    if (*v != f.get(*this)) {
        f.set(*this, *v);
        // Relies on BinWidthEdit standing at index 2 in build(). If the order changed, another
        // field would only redraw and the old spikes would stay on show under new settings.
        if (&f == &fields_[2]) // the bin width only changes the histogram
            redraw();
        else
            rerecord();
    }
    f.edit->setText(shown(f.get(*this)));
}

void RecordingWindow::setParameters(const ModelParameters& params)
{
    // The flag is tested as well because the first parameters to arrive may equal the default-made
    // params_, and they still need a recording. Skipping equal ones also keeps listening from
    // starting over at the first fresh trial.
    if (haveParams_ && params == params_)
        return;
    params_ = params;
    haveParams_ = true;
    rerecord();
}

// Unlike setParameters(), this does not compare with the previous stimulus: each call records
// again. If no parameters have arrived yet, the stimulus is kept and used once they do.
void RecordingWindow::setTimeStimulus(const std::optional<TimeStimulus>& stimulus, const ResponseSampling& sampling)
{
    timeStimulus_ = stimulus;
    timeSampling_ = sampling;
    rerecord();
}

void RecordingWindow::recordFlash() { setTimeStimulus(std::nullopt); }

// Draws the whole recording anew from the current parameters, settings and stimulus. The source
// label and flash button are updated even without parameters, so they tell the truth about the
// chosen stimulus before anything is recorded.
void RecordingWindow::rerecord()
{
    source_->setText(timeStimulus_ ? tr("Recording the stimulus in time %1.")
                                         .arg(QString::fromStdString(timeStimulusText(*timeStimulus_)))
                                   : tr("Recording the main window's stimulus."));
    flash_->setEnabled(timeStimulus_.has_value());
    if (!haveParams_)
        return;
    error_.clear();
    try {
        if (timeStimulus_) {
            // The spikes follow the response in time: a drifting grating's lock to its phase.
            ResponseSampling sampling = timeSampling_;
            // The recording's time unit overrides the one that came with the stimulus, so the
            // response and the spikes drawn from it share one time scale. Only the local copy
            // changes; timeSampling_ stays as it was given.
            sampling.timeUnitMs = settings_.spikes.timeUnitMs;
            const ResponseTrace trace = computeRunResponse(model_, RunInput{params_}, *timeStimulus_, sampling);
            recording_ = recordRate(trace.rate, trace.stepMs, trace.stimulusEndMs, settings_);
        } else {
            recording_ = record(model_, params_, settings_);
        }
        // Reached only when the recording succeeded, so it describes the last one actually drawn.
        recordedWith_ = settings_;
    } catch (const ModelError& e) {
        // Emptied so that redraw() clears the plot and no old spikes stand beside the error. A
        // non-empty error_ is also what blocks listening, saving and keeping.
        recording_ = Recording{};
        error_ = errorText(e);
    }
    // With 20 trials shown, listening goes on from trial number 21. Setting this here makes the
    // same seed and settings give the same clicks after each new recording.
    nextListenTrial_ = static_cast<std::uint64_t>(settings_.trials) + 1;
    redraw();
}

// Rebuilds plot, statistics and buttons from recording_ without drawing new spikes. After a failed
// recording the trials are empty, so the histogram is skipped and an empty plot replaces the
// previous one.
void RecordingWindow::redraw()
{
    SpikePlotData d;
    d.trials = recording_.trials;
    d.trialMs = recording_.trialMs;
    d.signalOnMs = recording_.signalOnMs;
    d.pointMs = recording_.pointMs;
    d.exactRate.reserve(recording_.rate.size());
    // The plotted curve takes negative, infinite and NaN rates as 0, so -3 and NaN both become 0.0
    // while 12.5 stays. Each point keeps its place, as none is left out.
    for (double r : recording_.rate)
        d.exactRate.push_back(std::isfinite(r) && r > 0 ? r : 0.0);
    if (!recording_.trials.empty()) {
        const SpikeHistogram h =
            spikeHistogram(recording_.trials, recording_.rate.size(), recording_.timeScale, settings_.spikes, binWidth_);
        d.binStartMs = h.binStartMs;
        d.binEndMs = h.binEndMs;
        d.binRate = h.rate;
    }
    plot_->setData(std::move(d));
    statistics_->setText(statisticsText());
    updateListenState();
}

QString RecordingWindow::statisticsText() const
{
    if (!error_.isEmpty())
        return error_;
    if (!haveParams_)
        return {};
    std::size_t spikes = 0;
    for (const auto& t : recording_.trials)
        spikes += t.size();
    // No spikes alone does not prove a zero response, since a weak rate can give none by chance.
    // The expected count must be zero as well; otherwise the statistics are shown with a count of
    // zero.
    if (spikes == 0 && expectedSpikesPerTrial(recording_.rate, recording_.timeScale, settings_.spikes) == 0)
        return tr("The response is zero everywhere: no spikes were recorded.");
    const QChar sep = nf::decimalSeparator();
    if (timeStimulus_) // the averaging window counts PSTH points, which a response in time does not have
        return tr("Spikes per trial, whole trial: %1.")
            .arg(statisticsPart(countStatistics(recording_.trials, 0, recording_.trialMs), sep));
    // The window's ends may come in either order, so local copies are swapped and params_ is
    // untouched. Ends of 30 and 10 with points of 2 ms are counted from 20 to 60 ms and shown as
    // points 10 to 30.
    std::int32_t begin = params_.PSTHBegin, end = params_.PSTHEnd;
    if (end < begin)
        std::swap(begin, end);
    const CountStatistics window = countStatistics(recording_.trials, begin * recording_.pointMs, end * recording_.pointMs);
    const CountStatistics whole = countStatistics(recording_.trials, 0, recording_.trialMs);
    return tr("Spikes per trial, averaging window (points %1 to %2): %3.\nWhole trial: %4.")
        .arg(begin)
        .arg(end)
        .arg(statisticsPart(window, sep), statisticsPart(whole, sep));
}

// Must be called after anything that changes playing, the recording, its error or the sound
// outputs, as the buttons do not follow by themselves. Listen is off during playback, so a second
// start cannot be asked for there.
void RecordingWindow::updateListenState()
{
    const bool playing = player_->isPlaying();
    listen_->setEnabled(noSound_.isEmpty() && !playing && error_.isEmpty() && haveParams_);
    listen_->setToolTip(noSound_.isEmpty() ? tr("Play the spikes as clicks, trial after trial, until Stop")
                                           : noSound_);
    listen_->setAccessibleDescription(listen_->toolTip());
    stop_->setEnabled(playing);
}

void RecordingWindow::listen()
{
    if (!haveParams_ || !error_.isEmpty())
        return;
    QString error;
    // Fresh spikes on every trial: the trial numbers after the shown ones, of the same seed.
    const bool started = player_->start(
        [this]() -> std::vector<std::int16_t> {
            try {
                // The function reads the members at each call, so a new recording or slow-down
                // factor applies from the next trial it makes. The counter moves on with each call
                // and is not reset by Stop: pressing Listen again continues with further trials.
                const std::vector<std::vector<double>> one = {
                    drawTrial(recording_.rate, recording_.timeScale, settings_.spikes, settings_.seed, nextListenTrial_++)};
                return clickTrack(one, recording_.trialMs, slowDown_);
            } catch (const ModelError&) {
                return {};
            }
        },
        &error);
    if (!started)
        context_.dialogs().showError(this, error);
    updateListenState();
}

void RecordingWindow::stopListening()
{
    player_->stop();
    updateListenState();
}

void RecordingWindow::newSeed()
{
    // The mask can only clear bits, so the result never exceeds MaxSeed and would pass the seed
    // box's own check.
    settings_.seed = QRandomGenerator::system()->generate64() & SpikeLimits::MaxSeed;
    if (auto* seed = findChild<QLineEdit*>(QStringLiteral("SeedEdit")))
        seed->setText(QString::number(settings_.seed));
    // Called directly because setText() does not emit editingFinished, so the seed box's handler
    // does not run.
    rerecord();
}

bool RecordingWindow::haveRecording()
{
    if (haveParams_ && error_.isEmpty())
        return true;
    context_.dialogs().showMessage(this, error_.isEmpty() ? tr("Nothing has been recorded yet.") : error_);
    return false;
}

// Asks for the name, completes its extension, confirms replacing, and only then calls bytes(), so
// no data is made for a cancelled save. The caller's last choice is updated before the replace
// question and is therefore remembered even if the answer is no.
void RecordingWindow::saveAs(const QString& filter, const QString& suggestedName, DialogService::FileChoice& last,
                             const std::function<QByteArray()>& bytes)
{
    const auto choice = askSaveFile(context_.dialogs(), this, filter, last, suggestedName);
    if (!choice)
        return;
    last = *choice;
    const QString path = withFilterExtension(choice->fileName, filter, choice->filterIndex);
    if (!mayReplace(context_.dialogs(), this, path))
        return;
    QString error;
    try {
        // bytes() runs inside the try because making the data can throw a ModelError; it does so
        // before the writing function is entered, so a failure there leaves an existing file as it
        // was.
        if (!writeFileAtomically(path, bytes(), &error))
            context_.dialogs().showError(this, error);
    } catch (const ModelError& e) { // a sound too long to make
        context_.dialogs().showError(this, errorText(e));
    }
}

void RecordingWindow::saveSpikes()
{
    if (haveRecording())
        saveAs(csvFileFilter(), QStringLiteral("spikes.csv"), lastSpikes_, [this] {
            return spikesCsv(params_, settings_, recording_.trials, programAndVersion(), resultsTimestamp(),
                             timeStimulus_ ? QString::fromStdString(timeStimulusText(*timeStimulus_)) : QString());
        });
}

void RecordingWindow::saveSound()
{
    if (haveRecording())
        saveAs(wavFilter(), QStringLiteral("spikes.wav"), lastSound_, [this] {
            // Writes the trials on show, not the fresh ones drawn for listening, and does not pass
            // on the slow-down box's factor.
            return wavBytes(clickTrack(recording_.trials, recording_.trialMs), SoundSampleRate);
        });
}

void RecordingWindow::exportPlot()
{
    const auto choice = askSaveFile(context_.dialogs(), this, plotFileFilter(), lastPlot_, QStringLiteral("recording.png"));
    if (!choice)
        return;
    lastPlot_ = *choice;
    const PlotFileChoice file = plotFileChoice(choice->fileName, choice->filterIndex);
    if (!mayReplace(context_.dialogs(), this, file.path))
        return;
    // A copy, captured by value below, so the drawing does not depend on the plot widget keeping
    // its data.
    const SpikePlotData data = plot_->data();
    const int enlarge = file.format == PlotFormat::Png ? std::max(1, file.scale) : 1;
    const PlotDrawing drawing{plot_->size(), windowTitle(), [data, enlarge](QPainter& p, const QRectF& target) {
                                  if (enlarge == 1) {
                                      drawSpikePlot(p, target, data);
                                      return;
                                  }
                                  // Text and lines grow with the canvas, as the plot on a
                                  // screen of that many times the pixels.
                                  p.save();
                                  p.scale(enlarge, enlarge);
                                  // The target is divided by the factor the painter multiplies by,
                                  // so the plot still fills it. At a factor of 3, a target of 2400
                                  // by 1500 is laid out as 800 by 500 and painted three times as
                                  // large.
                                  drawSpikePlot(p, QRectF(target.topLeft() / enlarge, target.size() / enlarge), data);
                                  p.restore();
                              }};
    QString error;
    if (writePlot(drawing, file, &error).isEmpty())
        context_.dialogs().showError(this, error);
}

void RecordingWindow::keepForComparison()
{
    // Without a comparison to keep things in, the button does nothing; without a recording,
    // haveRecording() tells the user why.
    if (!context_.keepPsth || !haveRecording())
        return;
    if (timeStimulus_) {
        // The PSTH tab compares flashes against model time; a response in time is kept from
        // its own window, on the Response tab.
        context_.dialogs().showMessage(this, tr("The PSTH tab keeps the flash's PSTH; keep a response to "
                                                            "a stimulus in time from the Stimuli in time window."));
        return;
    }
    // The spike PSTH as shown. The comparison plots PSTHs against model time; the bins
    // start at whole points.
    const SpikePlotData& shown = plot_->data();
    KeptResult k;
    k.params = params_;
    k.y = shown.binRate;
    // Milliseconds divided by the time unit give model time: a bin starting at 20 ms with a unit
    // of 5 ms lands at 4. The signal-ON duration below is converted the same way, so it lines up
    // with the bins.
    for (double start : shown.binStartMs)
        k.x.push_back(start / settings_.spikes.timeUnitMs);
    k.signalOnDuration = recording_.signalOnMs / settings_.spikes.timeUnitMs;
    // Kept and saved in English; the list shows it in the user's language.
    k.source = RecordingSource;
    k.measure = spikePsthMeasure(recordedWith_.trials, recordedWith_.seed);
    const QString refusal = context_.keepPsth(std::move(k));
    if (!refusal.isEmpty())
        context_.dialogs().showMessage(this, refusal);
}

void RecordingWindow::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window unless it is set to delete itself, so the clicks would
    // otherwise play on with no Stop button in sight.
    player_->stop();
    updateListenState();
    QWidget::closeEvent(event);
}

} // namespace mirelto
