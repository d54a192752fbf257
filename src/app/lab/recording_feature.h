#pragma once
// Experiments > "Record spikes": the recording window, kept recording from the main
// window's current parameters whatever page it shows.
#include "core/time/time_stimulus.h"

#include <QObject>
#include <QPointer>

namespace mirelto {

class ComparisonFeature;
class Laboratory;
class RecordingWindow;
class WindowServices;

class RecordingFeature : public QObject {
    Q_OBJECT
public:
    RecordingFeature(WindowServices& window, Laboratory& lab, ComparisonFeature* comparison);

    // The window, made on first use; it stays (hidden when closed) with the main window.
    RecordingWindow* recordingWindow();
    void showWindow();
    // Shows the window recording the response to a stimulus in time.
    void recordTimeStimulus(const TimeStimulus& stimulus, const ResponseSampling& sampling);

private:
    void parametersMayHaveChanged();

    WindowServices& window_;
    Laboratory& lab_;
    ComparisonFeature* comparison_;
    QPointer<RecordingWindow> recording_;
};

} // namespace mirelto
