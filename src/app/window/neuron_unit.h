#pragma once
#include "app/shared/dialogs.h"
#include "app/window/parameter_snapshot.h"
#include "app/window/parameter_file_handler.h"
#include "app/window/window_state.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/neuron_model.h"
#include "core/chain/simulation.h"
#include "render/pictures.h"

#include <QMainWindow>
#include <QPen>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace mirelto {

class PictureView;
class StringGrid;
class TrackBar;
class WindowServices;

// The main window: its pages and every handler. The numbers and pictures are computed by
// the model functions; the handlers read and write the controls around them. Features
// beside the pages attach to services() (app/window_services.h), not to this class.
// Tests find the controls by their objectName.
class TMireltoMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMireltoMainForm(QWidget* parent = nullptr);
    ~TMireltoMainForm() override;

    NeuronModel& model() { return m_; }
    const NeuronModel& model() const { return m_; }
    WindowState& state() { return state_; }
    const WindowState& state() const { return state_; }
    // The pictures of the model's pages, drawn as the model is computed.
    Pictures& pictures() { return pictures_; }
    const Pictures& pictures() const { return pictures_; }
    // What features attach to; it lives as long as the window.
    WindowServices& services() const;
    // Replaces the message boxes and file dialogs (tests answer them with a script).
    void setDialogService(std::unique_ptr<DialogService> dialogs);
    DialogService& dialogs() const { return *dialogs_; }
    const QString& settingsFilePath() const { return settingsFilePath_; }
    bool startupDone() const { return startupDone_; }
    bool experimentRunning() const { return experimentRunning_; }
    // The last experiment that ran to its end or was stopped; none before the first.
    const std::optional<ExperimentResult>& lastExperiment() const { return lastExperiment_; }

signals:
    // Once, when the first timer tick has applied the stored settings.
    void startupFinished();
    // After an experiment has drawn its result (lastExperiment() holds it).
    void experimentEnded();

public:
    // Start-up, page switching, closing
    void FormCreate();
    void Timer1Timer();
    void FormResize();
    void NeuronPageControlChange();
    void MenuAboutClick();
    void menuExitClick();
    void ReadSettings();
    bool WriteSettings();

    // Parameters into the controls
    void ApplyParametersToControls();
    void ResetNeuronButtonClick();
    void ResetStimulusButtonClick();
    void ResetPSTHButtonClick();
    void ResetCircularExperimentButtonClick();
    // Every group back to its defaults, as the four reset buttons; a mystery cell is gone.
    void menuNewNeuronClick();

    // The computation chain
    void CreateNeuronButtonClick();
    void CreateStimulusButtonClick();
    void CalculatePeriStimulusTimeHistogramButtonClick();
    void CircularStimulusRadioButtonClick();
    void GratingStimulusRadioButtonClick();
    void InvertedStimulusCheckBoxClick();

    // Experiment
    void CircularStimulusOfVariableRadiusExperimentButtonClick();
    void StopCircularStimulusOfVariableRadiusExperimentButtonClick();

    // Pointer placement on the picture
    void OutputImageMouseMove(Qt::MouseButtons buttons, int x, int y);
    void OutputImageMouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);

    // Files and clipboard
    void menuSaveNeuronParametersClick();
    void menuLoadNeuronParametersClick();
    // Loads a neuron parameter file as the menu does once a file is chosen; an unreadable
    // file is reported in an error box and changes nothing (false).
    bool loadNeuronParameters(const QString& path);
    void MenuSaveNeuronReceptiveFieldImageClick();
    void MenuSaveStimulusImageClick();
    void MenuSavePSTHimageClick();
    void MenuCopyNeuronFieldImageClick();
    void MenuCopyStimulusImageClick();
    void MenuCopyPSTHImageClick();
    void MenuSavePSTHdataClick();
    void MenuCopyPSTHDataClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Services;
    struct EditorDef;
    struct Editor;
    static const EditorDef kEditors[];

    // Layout (main_window_layout.cpp)
    void buildWindow();
    void buildPages(QWidget* central);
    void buildLegend(QWidget* central);
    void buildMenus();
    void buildEditors();
    void fillAboutText();
    // Runs a handler as the outermost one: an error ends it and is shown in an error box.
    template <class F> void guarded(F&& handler);

    // Editors (parameter_editors.cpp)
    void editorEnter(int i);
    void editorExit(int i);
    bool editorKeyDown(int i, QKeyEvent* event); // true: key discarded
    void editorReturn(int i);
    void trackBarChange(int i);
    void trackBarMouseUp(int i);
    double editorValue(int i) const;
    void setEditorValue(int i, double v);
    QString editorText(int i, double v) const;
    QString rangeMessage(int i) const;
    void runEditorComputation(int i);
    void restoreParameterSnapshot(const ParameterSnapshot& snapshot);

    // The picture (window_picture.cpp)
    void drawStimulusPreview();
    void drawDiscPreview(QPointF corner, QPointF oppositeCorner);
    void drawRangeMarkers();
    void showPicture(const QImage& image);
    // The picture as it may be shown or saved: the field and the stimulus of a hidden
    // field give their gray stand-ins.
    QImage shownPicture(const QImage& image) const;

    // Hiding a mystery cell's field (window_hiding.cpp)
    void updateFieldHiding();
    void setFieldHint(const QString& hint);
    void showHintLine();
    QString caption() const;
    void savePicture(const QImage& image, const QString& suggestedName);
    void copyPicture(const QImage& image);
    // False, after saying why, when the PSTH is not the current parameters' to hand on.
    bool psthCurrent(const QString& action);
    void setFieldPalette(const pixels::FieldPalette& palette);

    void applyLoadedParameters(const ModelParameters& params, std::int32_t activePage);
    void clearPSTHResults();
    void setRotationControlsVisible(bool visible);
    void selectStimulusType();
    void finishExperiment(bool completed);
    int pageNumberOfCurrentTab() const;

    NeuronModel m_;
    NeuronChain chain_{m_}; // orders every computation on m_
    WindowState state_;
    Pictures pictures_;
    std::unique_ptr<DialogService> dialogs_;
    QString settingsFolder_;
    QString settingsFilePath_;
    bool startupDone_ = false;
    bool handlersAttached_ = false; // page change and stimulus-type clicks
    bool experimentRunning_ = false;
    bool experimentStopRequested_ = false; // Stop, or closing the window, during a run
    bool experimentStepRunning_ = false;
    bool closePending_ = false;
    bool closing_ = false;
    std::vector<std::function<bool()>> closeGuards_;
    bool settingsWritten_ = false;
    QString settingsRefusal_; // why neuron.ini was not read; empty when it was
    bool computedInAction_ = false; // a computation ran in the current user action
    int actionDepth_ = 0;           // handlers running inside one another
    // Pointer placement
    double pointerDistance_ = 0;
    bool moveStimulusMode_ = false, resizeStimulusMode_ = false;
    bool movingStimulus_ = false, resizingStimulus_ = false;
    // The pen left on the output picture's drawing surface by the last drawing on it.
    QPen outputPen_{QColor(0, 0, 0), 1};
    DialogService::FileChoice lastSave_, lastOpen_;
    ParameterFileHandler loadHandler_, saveHandler_;
    // What neuron.ini held at start-up: it keeps these field values while a mystery cell shows.
    ModelParameters storedParams_;
    bool fieldHiddenShown_ = false;
    QString fieldHint_;
    QLineEdit* hiddenEdits_[5] = {};
    QImage hiddenField_; // made once, so that previews over it reuse its converted copy

    std::unique_ptr<Editor[]> editors_;
    QMenu *fileMenu_ = nullptr, *editMenu_ = nullptr, *helpMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    std::optional<ExperimentResult> lastExperiment_;
    Services* services_ = nullptr;

    // Controls (objectName = the member's name)
    PictureView* OutputImage = nullptr;
    QTabWidget* NeuronPageControl = nullptr;
    QWidget* ReceptiveFieldTabSheet = nullptr;
    QWidget* StimulusTabSheet = nullptr;
    QWidget* CircularStimulusOfVariableRadiusExperimentTabSheet = nullptr;
    QWidget* PSTHTabSheet = nullptr;
    QWidget* AboutTabSheet = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* CreateNeuronButton = nullptr;
    QPushButton* ResetNeuronButton = nullptr;
    QGroupBox* StimulusTypeRadioGroup = nullptr;
    QRadioButton* CircularStimulusRadioButton = nullptr;
    QRadioButton* GratingStimulusRadioButton = nullptr;
    QCheckBox* InvertedStimulusCheckBox = nullptr;
    QPushButton* CreateStimulusButton = nullptr;
    QPushButton* ResetStimulusButton = nullptr;
    StringGrid* CircularStimulusOfVariableRadiusExperimentStringGrid = nullptr;
    QPushButton* CircularStimulusOfVariableRadiusExperimentButton = nullptr;
    QPushButton* StopCircularStimulusOfVariableRadiusExperimentButton = nullptr;
    QProgressBar* ExperimentProgressBar = nullptr;
    QLabel* ExperimentProgressLabel = nullptr;
    QPushButton* ResetCircularExperimentButton = nullptr;
    StringGrid* PSTHStringGrid = nullptr;
    QPushButton* CalculatePeriStimulusTimeHistogramButton = nullptr;
    QPushButton* ResetPSTHButton = nullptr;
    QPlainTextEdit* AboutMemo = nullptr;
    QLabel* SpeedEdit_Label = nullptr;
    QLabel* PeriodEdit_Label = nullptr;
    QLabel* FieldHintLabel = nullptr;
};

} // namespace mirelto
