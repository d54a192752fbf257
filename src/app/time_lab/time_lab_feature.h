#pragma once
// Experiments > "Gratings and flicker...": the window of stimuli in time, measuring the
// main window's neuron as it is when Run is clicked. Its responses are kept on the
// comparison's Response tab and its spikes recorded in the recording window.
#include <QObject>
#include <QPointer>

namespace mirelto {

class ComparisonFeature;
class Laboratory;
class RecordingFeature;
class TimeStimulusWindow;
class WindowServices;

class TimeLabFeature : public QObject {
    Q_OBJECT
public:
    TimeLabFeature(WindowServices& window, Laboratory& lab, ComparisonFeature* comparison, RecordingFeature* recording);

    // The window, made on first use; it stays (hidden when closed) with the main window.
    TimeStimulusWindow* timeWindow();
    void showWindow();

private:
    WindowServices& window_;
    Laboratory& lab_;
    ComparisonFeature* comparison_;
    RecordingFeature* recording_;
    QPointer<TimeStimulusWindow> time_;
};

} // namespace mirelto
