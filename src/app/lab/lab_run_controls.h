#pragma once
// The controls the laboratory's measuring windows share: how each point is measured
// ("Rate", or "With spikes" over a number of trials from a seed) and the row that starts,
// stops and follows a run.
#include "core/experiment/measurement_window.h"
#include "core/spikes/recording.h"

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace mirelto {

struct LabSettings;

// A control as tests and screen readers find it: its object name and accessible name set.
template <class W> W* named(W* w, const char* objectName, const QString& accessibleName)
{
    w->setObjectName(QString::fromLatin1(objectName));
    w->setAccessibleName(accessibleName);
    return w;
}

// "Measure": Rate, Firing rate or With spikes, with "Trials" and "Seed" (used only with
// spikes).
class MeasureChoice : public QWidget {
    Q_OBJECT
public:
    explicit MeasureChoice(QWidget* parent = nullptr);

    // None for "Rate"; with spikes the trials, the seed and the recording's time unit and
    // refractory period from the lab settings (defaults without them). A seed that is not
    // a whole number from 0 to SpikeLimits::MaxSeed gives *error and none.
    std::optional<RecordingSettings> spikes(const LabSettings* lab, QString* error) const;
    bool withSpikes() const;
    // Rate or Firing rate; Rate with spikes, which measure the spikes themselves.
    RateMeasure rateMeasure() const;
    // The seed box's text made to hold a value of its range (a fresh run can then start).
    void showSeed(std::uint64_t seed);

    QRadioButton* rate() const { return rate_; }
    QRadioButton* withSpikesButton() const { return spikes_; }
    QRadioButton* firingRate() const { return firing_; }
    QSpinBox* trials() const { return trials_; }
    QLineEdit* seed() const { return seed_; }

private:
    void updateEnabled();

    QRadioButton *rate_ = nullptr, *firing_ = nullptr, *spikes_ = nullptr;
    QSpinBox* trials_ = nullptr;
    QLineEdit* seed_ = nullptr;
};

// "Run", "Stop", a progress bar and a status line. Run is enabled while no run is under
// way, Stop only while one is.
class RunBar : public QWidget {
    Q_OBJECT
public:
    explicit RunBar(QWidget* parent = nullptr);

    void setRunning(bool running);
    void setProgress(int percent);
    void setStatus(const QString& text);
    QString status() const;

    QPushButton* runButton() const { return run_; }
    QPushButton* stopButton() const { return stop_; }

signals:
    void runClicked();
    void stopClicked();

private:
    QPushButton *run_ = nullptr, *stop_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace mirelto
