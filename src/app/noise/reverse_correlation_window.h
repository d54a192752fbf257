#pragma once
// "Reverse correlation - Mirelto": white noise shown to the main window's neuron on a
// thread of its own, the spikes' STA as a strip of frames by lag beside the model's true
// kernel, their correlation, how it grows with the recording (drawn as the run goes), and
// the nonlinearity. The
// run works on a copy of the main window's parameters taken when Run is clicked; a
// mystery cell's kernel stays hidden.
#include "app/shared/measuring_window.h"
#include "core/noise/reverse_correlation.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace mirelto {

class ScaledPicture;
struct PlotDrawing;

class ReverseCorrelationWindow : public MeasuringWindow {
    Q_OBJECT
public:
    using Context = LabWindowContext;
    explicit ReverseCorrelationWindow(Context context, QWidget* parent = nullptr);

    bool run() override;
    // "Save...": the STA beside the kernel, the spikes or the frames as CSV, or the
    // strips and charts as a PNG or SVG picture.
    void save();
    static QString saveFilter();
    // The strips and charts with their captions and the correlation, as "Save..." draws them.
    PlotDrawing drawing() const;

    // The last completed run.
    const std::optional<ReverseCorrelation>& result() const { return result_; }
    // The growth curve of the run under way as far as it has come (of the last run once it
    // ended): its points reach the window as the recording is made.
    const std::vector<CorrelationPoint>& growingCurve() const { return growing_; }
    bool kernelHidden() const { return kernelHidden_; }
    // The field's colours changed (View > Colour-blind safe colours): the pictures follow.
    void paletteChanged();
    QString correlationText() const;

private:
    void runEnded(const QString& error) override;
    void cancelled() override;
    void forgetUnfinishedRun();
    void redraw() override;
    void showResult();
    void drawGrowth(const std::vector<CorrelationPoint>& points);

    QLineEdit *block_ = nullptr, *frame_ = nullptr, *contrast_ = nullptr, *noiseSeed_ = nullptr;
    QLineEdit *seconds_ = nullptr, *lags_ = nullptr, *spikeSeed_ = nullptr;
    QComboBox* distribution_ = nullptr;
    ScaledPicture *sta_ = nullptr, *kernel_ = nullptr, *growth_ = nullptr, *nonlinearity_ = nullptr;
    ScaledPicture *slice_ = nullptr, *courses_ = nullptr;
    QLabel* correlation_ = nullptr;

    // What was run, kept with its result for the files.
    struct Run {
        ModelParameters params;
        NoiseStimulus noise;
        ReverseCorrelationSettings settings;
    };
    std::optional<ReverseCorrelation> result_, pending_;
    std::vector<CorrelationPoint> growing_;
    Run shown_, started_;
    bool kernelHidden_ = false;
    DialogService::FileChoice lastSave_;
};

} // namespace mirelto
