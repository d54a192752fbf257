/*
 * Builds the controls that say how a point is measured and the row that starts, stops and follows
 * a run. The choice is held by the widgets alone: the getters read them when asked, so there is no
 * second copy to keep in step. The run row starts nothing itself; it passes clicks on as signals,
 * and its owner reports back through setRunning, setProgress and setStatus.
 */
#include "app/lab/lab_run_controls.h"

#include "app/shared/context_help.h"

#include "io/text/parameter_text.h"
#include "io/lab_settings.h"
#include "core/params/parameter_ranges.h"
#include "ui/accessible.h"
#include "ui/progress_steps.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mirelto {

MeasureChoice::MeasureChoice(QWidget* parent) : QWidget(parent)
{
    rate_ = new QRadioButton(tr("Rate"), this);
    rate_->setObjectName(QStringLiteral("RateRadio"));
    rate_->setToolTip(tr("The exact average of the signed linear response over the measurement window: "
                                     "it falls below zero where the surround outweighs the centre, which no "
                                     "spikes can"));
    rate_->setAccessibleDescription(rate_->toolTip());
    firing_ = new QRadioButton(tr("Firing rate"), this);
    firing_->setObjectName(QStringLiteral("FiringRateRadio"));
    firing_->setToolTip(tr("The exact average of max(rate, 0) over the measurement window: the rate the "
                                       "spikes are drawn at, which \"With spikes\" scatters around"));
    firing_->setAccessibleDescription(firing_->toolTip());
    spikes_ = new QRadioButton(tr("With spikes"), this);
    spikes_->setObjectName(QStringLiteral("WithSpikesRadio"));
    spikes_->setToolTip(tr("The mean rate of spike trains drawn from the rate, with its standard error"));
    spikes_->setAccessibleDescription(spikes_->toolTip());
    // The group is exclusive, so once one button is checked exactly one stays checked; rateMeasure
    // and withSpikes rely on that and never see two choices at once.
    auto* group = new QButtonGroup(this);
    group->addButton(rate_);
    group->addButton(firing_);
    group->addButton(spikes_);
    rate_->setChecked(true);
    trials_ = new QSpinBox(this);
    trials_->setObjectName(QStringLiteral("TrialsBox"));
    trials_->setAccessibleName(tr("Trials"));
    // The range goes before the value: a new spin box spans 0 to 99 and would cut a larger default
    // down to 99.
    trials_->setRange(SpikeLimits::MinTrials, SpikeLimits::MaxTrials);
    trials_->setValue(RecordingSettings{}.trials);
    // A text box, since a spin box holds an int while the seed is read as an unsigned 64-bit
    // number; its range is therefore checked in spikes(), not while typing.
    seed_ = new QLineEdit(QString::number(RecordingSettings{}.seed), this);
    seed_->setObjectName(QStringLiteral("SeedEdit"));
    seed_->setAccessibleName(tr("Seed"));
    seed_->setMaximumWidth(180);
    setTip(trials_, tr("Trials: how many spike trains are drawn at each point, %1 to %2.")
                        .arg(SpikeLimits::MinTrials).arg(SpikeLimits::MaxTrials));
    setTip(seed_, tr("Seed: the number the random spike trains are drawn from, 0 to %1. The same seed "
                                 "gives the same result again.").arg(SpikeLimits::MaxSeed));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(rate_);
    row->addWidget(firing_);
    row->addWidget(spikes_);
    row->addSpacing(8);
    row->addWidget(new QLabel(tr("Trials"), this));
    row->addWidget(trials_);
    row->addWidget(new QLabel(tr("Seed"), this));
    row->addWidget(seed_);
    row->addStretch(1);
    // Watching this one button is enough: a change between the other two leaves both boxes
    // disabled. The direct call after it sets the first state, as this button has not toggled yet.
    connect(spikes_, &QRadioButton::toggled, this, &MeasureChoice::updateEnabled);
    updateEnabled();
}

void MeasureChoice::updateEnabled()
{
    trials_->setEnabled(spikes_->isChecked());
    seed_->setEnabled(spikes_->isChecked());
}

bool MeasureChoice::withSpikes() const { return spikes_->isChecked(); }

RateMeasure MeasureChoice::rateMeasure() const { return firing_->isChecked() ? RateMeasure::FiringRate : RateMeasure::Rate; }

void MeasureChoice::showSeed(std::uint64_t seed) { seed_->setText(QString::number(seed)); }

// None has two meanings: no spikes wanted, with *error left untouched, or a refused seed, with
// *error set. A caller tells them apart by an *error that was empty before the call, or by
// withSpikes().
std::optional<RecordingSettings> MeasureChoice::spikes(const LabSettings* lab, QString* error) const
{
    if (!withSpikes())
        return std::nullopt;
    bool ok = false;
    // Spaces around the number are accepted, so " 12 " is 12; an empty box, "-5", "1.5" or a
    // number beyond 64 bits leaves ok false.
    const qulonglong seed = seed_->text().trimmed().toULongLong(&ok);
    // ok has to be tested as well as the limit: a failed conversion returns 0, which alone would
    // pass as a seed.
    if (!ok || seed > SpikeLimits::MaxSeed) {
        if (error)
            *error = tr("Seed: %1").arg(rangeMessage(QStringLiteral("0"), QString::number(SpikeLimits::MaxSeed)));
        return std::nullopt;
    }
    RecordingSettings s;
    s.trials = trials_->value();
    s.seed = seed;
    // Filled by position: the time unit first, then the refractory period, both in milliseconds.
    if (lab)
        s.spikes = {lab->timeUnitMs, lab->refractoryMs};
    return s;
}

RunBar::RunBar(QWidget* parent) : QWidget(parent)
{
    run_ = new QPushButton(tr("Run"), this);
    run_->setObjectName(QStringLiteral("RunButton"));
    stop_ = new QPushButton(tr("Stop"), this);
    stop_->setObjectName(QStringLiteral("StopButton"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("RunProgress"));
    progress_->setAccessibleName(tr("Progress"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("RunStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTip(run_, tr("Run: measures every point with the main window's neuron as it is now."));
    setTip(stop_, tr("Stop: ends the run after the point being measured."));
    setTip(progress_, tr("Progress of the run, 0 to 100 percent of the points measured."));
    connect(run_, &QPushButton::clicked, this, &RunBar::runClicked);
    connect(stop_, &QPushButton::clicked, this, &RunBar::stopClicked);

    auto* row = new QHBoxLayout;
    row->addWidget(run_);
    row->addWidget(stop_);
    row->addWidget(progress_, 1);
    row->addWidget(newHelpButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(status_);
    // Comes last because it touches both buttons and the status line, which have to exist by then.
    setRunning(false);
}

// The owner calls this with false at every end of a run, failed ones included, or Run stays
// disabled. With true it belongs before the new status text, since it pins the height the old text
// has: a result 48 pixels high keeps 48 while a one-line message stands there. A hidden status
// line has no height worth keeping and is not pinned.
void RunBar::setRunning(bool running)
{
    run_->setEnabled(!running);
    stop_->setEnabled(running);
    // While a run is under way the status line keeps at least the height it has on screen:
    // a shorter "Computing..." would lay the window out again, charts and all, and back at
    // the end, costing a short run more than its computation and making the plots jump.
    if (running && status_->isVisible())
        status_->setMinimumHeight(status_->height());
    else if (!running)
        status_->setMinimumHeight(0);
}

// A plain setValue repaints the bar at once whenever its percentage changes: a hundred
// synchronous repaints in a short run cost several times the run itself.
void RunBar::setProgress(int percent) { setProgressForNextPaint(progress_, percent); }
void RunBar::setStatus(const QString& text) { status_->setText(text); }
QString RunBar::status() const { return status_->text(); }

} // namespace mirelto
