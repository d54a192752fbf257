#pragma once
// "Recording - Mirelto": spikes recorded from the neuron the main window shows. A raster of
// the trials, the spike PSTH over the exact rate, the count statistics, the clicks on the
// speaker, and the recording as CSV, WAV and plot files.
#include "app/shared/dialogs.h"
#include "core/chain/neuron_model.h"
#include "core/spikes/recording.h"
#include "core/time/time_stimulus.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace mirelto {

class ClickPlayer;
class SpikePlot;
struct KeptResult;
struct LabSettings;

class RecordingWindow : public QWidget {
    Q_OBJECT
public:
    struct Context {
        std::function<DialogService&()> dialogs;
        LabSettings* lab = nullptr; // time unit and refractory period, kept between runs
        // Keeps a PSTH in the comparison window; the refusal's message, or empty.
        std::function<QString(KeptResult)> keepPsth;
    };
    explicit RecordingWindow(Context context, QWidget* parent = nullptr);
    ~RecordingWindow() override;

    // Records from these parameters (recomputed only when they differ from the last ones).
    void setParameters(const ModelParameters& params);
    // Records the response to a stimulus in time, of the same parameters, in place of the
    // PSTH's flash; none goes back to the flash. The response's delays follow the
    // recording's time unit.
    void setTimeStimulus(const std::optional<TimeStimulus>& stimulus, const ResponseSampling& sampling = {});
    const std::optional<TimeStimulus>& timeStimulus() const { return timeStimulus_; }

    const Recording& recording() const { return recording_; }
    const RecordingSettings& settings() const { return settings_; }
    const ModelParameters& parameters() const { return params_; }
    // The statistics line as shown.
    QString statisticsText() const;

    // The buttons' actions.
    void saveSpikes();
    void saveSound();
    void exportPlot();
    void keepForComparison();
    void listen();
    void stopListening();
    void newSeed();
    void recordFlash();

    static constexpr int DefaultBinWidth = 4;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Field;
    void build();
    void addTips();
    // Says why not, when nothing can be saved.
    bool haveRecording();
    // Asks for a file and writes what bytes() makes; a failure is shown.
    void saveAs(const QString& filter, const QString& suggestedName, DialogService::FileChoice& last,
                const std::function<QByteArray()>& bytes);
    void commitField(Field& f);
    void rerecord();
    void redraw();
    void updateListenState();

    Context context_;
    NeuronModel model_;
    ModelParameters params_;
    bool haveParams_ = false;
    RecordingSettings settings_;
    RecordingSettings recordedWith_; // what the recording shown was drawn with
    int binWidth_ = DefaultBinWidth;
    Recording recording_;
    QString error_; // why there is no recording
    QString noSound_; // why nothing can be played here; empty when a sound output exists
    std::uint64_t nextListenTrial_ = 0;
    double slowDown_ = 1;
    std::optional<TimeStimulus> timeStimulus_;
    ResponseSampling timeSampling_;
    QLabel* source_ = nullptr;
    QPushButton* flash_ = nullptr;

    std::unique_ptr<Field[]> fields_;
    SpikePlot* plot_ = nullptr;
    QLabel* statistics_ = nullptr;
    QPushButton *listen_ = nullptr, *stop_ = nullptr;
    QSlider* volume_ = nullptr;
    QSpinBox* slowDownBox_ = nullptr;
    ClickPlayer* player_ = nullptr;
    DialogService::FileChoice lastSpikes_, lastSound_, lastPlot_{QString(), 4};
};

} // namespace mirelto
