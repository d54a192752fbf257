#pragma once
// The main window class's private part, shared by the files that implement it
// (neuron_unit.cpp, main_window_layout.cpp, main_window_services.cpp, parameter_editors.cpp,
// window_picture.cpp, ...); nothing else includes it.
#include "io/text/messages.h"
#include "app/window/neuron_unit.h"
#include "app/window/window_services.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QScopeGuard>
#include <cstdint>
#include <vector>

namespace mirelto {

inline QString windowCaption() { return QStringLiteral("Mirelto"); }
inline QString mysteryCaption() { return QCoreApplication::translate("mirelto::TMireltoMainForm", "Mystery cell - Mirelto"); }
// While the stored or loaded parameters are being applied.
inline QString loadingCaption() { return QCoreApplication::translate("mirelto::TMireltoMainForm", "Loading... Mirelto"); }

enum class ReturnForm { None, TrackBarFirst, ValueFirst, Integer };
enum class Computation { None, Field, Stimulus, PSTH };
enum class ChangeExtra { None, StimulusPreview, RangeMarkers };

// One row of the editors' table: the controls of a value and how they behave.
struct TMireltoMainForm::EditorDef {
    const char* edit;
    const char* track;
    const char* labelName;
    const char* caption;
    int page; // 0 field, 1 stimulus, 2 experiment, 3 PSTH
    QRect editGeometry, labelGeometry, trackGeometry;
    double ModelParameters::*real;
    std::int32_t ModelParameters::*integer;
    int scale;
    ReturnForm form;
    Computation runs;
    ChangeExtra extra;
    int min, max, tick; // the range set at creation (the layout's for computed ranges)
    bool integerText;   // the track bar writes its position as an integer
};

struct TMireltoMainForm::Editor {
    QLineEdit* edit = nullptr;
    TrackBar* track = nullptr;
    QLabel* label = nullptr;
    double rememberedReal = 0;
    std::int32_t rememberedInt = 0;
    bool inExit = false;
};

namespace editors {
// The rows of the editors' table, in its order.
constexpr int kRadiusOfReceptiveField = 0, kExponentialDecay = 1, kDistanceToSoma = 2, kSpeed = 3, kPeriod = 4,
              kRadiusOfStimulus = 5, kStimulusXOffset = 6, kStimulusYOffset = 7, kRotation = 8, kPSTHBegin = 9,
              kPSTHEnd = 10, kSpontaneousActivity = 11, kTimeScale = 12;
constexpr int kEditorCount = 13;
} // namespace editors

// The window's side of WindowServices.
class TMireltoMainForm::Services final : public WindowServices {
public:
    explicit Services(TMireltoMainForm& window);

    QWidget* mainWindow() const override { return &w_; }
    DialogService& dialogs() const override { return *w_.dialogs_; }
    QMenu* fileMenu() const override { return w_.fileMenu_; }
    QAction* fileMenuEnd() const override { return w_.exitAction_; }
    QMenu* editMenu() const override { return w_.editMenu_; }
    QMenu* helpMenu() const override { return w_.helpMenu_; }
    void addMenu(QMenu* menu) override;
    void insertMenu(QMenu* before, QMenu* menu) override;
    const NeuronModel& model() const override { return w_.m_; }
    const WindowState& state() const override { return w_.state_; }
    const Pictures& pictures() const override { return w_.pictures_; }
    bool startupDone() const override { return w_.startupDone_; }
    bool experimentRunning() const override { return w_.experimentRunning_; }
    const std::optional<ExperimentResult>& lastExperiment() const override { return w_.lastExperiment_; }
    void applyParameters(const ModelParameters& params) override;
    void savePicture(const QImage& image, const QString& suggestedName) override { w_.savePicture(image, suggestedName); }
    void copyPicture(const QImage& image) override { w_.copyPicture(image); }
    void showPicture(const QImage& image) override { w_.showPicture(image); }
    DialogService::FileChoice& lastSaveChoice() override { return w_.lastSave_; }
    const std::vector<EditorDescriptor>& editors() const override { return editors_; }
    void restoreParameters(const ParameterSnapshot& snapshot) override { w_.restoreParameterSnapshot(snapshot); }
    QString actionName(const QObject* source) const override;
    void setFieldHint(const QString& hint) override { w_.setFieldHint(hint); }
    void setParameterFileHandlers(FileHandler load, FileHandler save) override
    {
        w_.loadHandler_ = std::move(load);
        w_.saveHandler_ = std::move(save);
    }
    void addCloseGuard(std::function<bool()> mayClose) override { w_.closeGuards_.push_back(std::move(mayClose)); }
    void setFieldPalette(const pixels::FieldPalette& palette) override { w_.setFieldPalette(palette); }

    // Once the editors exist.
    void describeEditors();

private:
    TMireltoMainForm& w_;
    std::vector<EditorDescriptor> editors_;
};

template <class F> void TMireltoMainForm::guarded(F&& handler)
{
    // The outermost handler is one user action: features watch the parameters across it.
    if (actionDepth_++ == 0) {
        computedInAction_ = false;
        emit services_->userActionStarted(sender());
    }
    const auto finished = qScopeGuard([this] {
        updateFieldHiding(); // also within an experiment, which lets other actions run
        if (--actionDepth_ != 0)
            return;
        emit services_->userActionFinished();
        if (computedInAction_)
            emit services_->computationEnded();
    });
    try {
        handler();
    } catch (const std::exception& e) {
        dialogs_->showError(this, errorText(e));
    }
}

} // namespace mirelto
