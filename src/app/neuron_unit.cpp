#include "neuron_unit.h"

#include "app/features.h"

#include "io/export.h"
#include "io/settings.h"
#include "model/experiment_engine.h"
#include "model/model_error.h"
#include "model/number_form.h"
#include "model/numeric.h"
#include "model/parameter_ranges.h"
#include "model/simulation.h"
#include "ui/key_filter.h"
#include "ui/picture_view.h"
#include "ui/progress_steps.h"
#include "ui/string_grid.h"
#include "ui/track_bar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

#ifndef MIRELTO_VERSION
#define MIRELTO_VERSION ""
#endif
#ifndef MIRELTO_WEB_ADDRESS
#define MIRELTO_WEB_ADDRESS ""
#endif

namespace mirelto {

namespace nf = numberform;

namespace {

const QString kCaption = QStringLiteral("Mirelto");
const QString kLoadingCaption = QStringLiteral("Loading... Mirelto");
const QString kCoverageMessage = QStringLiteral(
    "Error: stimulus does not cover the receptive field of neuron.\r\n"
    "Please create new stimulus which covers the receptive field of neuron.");
const QString kTxtFilter = QStringLiteral("TXT file (*.txt)|*.txt|");
const QString kPictureFilter = QStringLiteral("PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|");

// Restores the application's pointer on every way out of a busy command.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Sets a flag for the life of a scope, also when an error leaves it.
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : flag_(flag), old_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
private:
    bool& flag_;
    bool old_;
};

template <class W>
W* place(W* w, const char* name, int x, int y, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y, int width, int height)
{
    auto* l = place(new QLabel(caption, parent), name, x, y, width, height);
    // The layout's widths were made for another font; never clip a caption.
    l->resize(std::max(width, l->sizeHint().width()), height);
    return l;
}

} // namespace

// ---- The editors' table ----------------------------------------------------------------

enum class ReturnForm { None, TrackBarFirst, ValueFirst, Integer };
enum class Computation { None, Field, Stimulus, PSTH };
enum class ChangeExtra { None, StimulusPreview, RangeMarkers };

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
    bool rotation;      // keeps StimulusRotationRadians
};

struct TMireltoMainForm::Editor {
    QLineEdit* edit = nullptr;
    TrackBar* track = nullptr;
    QLabel* label = nullptr;
    double rememberedReal = 0;
    std::int32_t rememberedInt = 0;
    bool inExit = false;
};

namespace {
constexpr int kRadiusOfReceptiveField = 0, kExponentialDecay = 1, kDistanceToSoma = 2, kSpeed = 3, kPeriod = 4,
              kRadiusOfStimulus = 5, kStimulusXOffset = 6, kStimulusYOffset = 7, kRotation = 8, kPSTHBegin = 9,
              kPSTHEnd = 10, kSpontaneousActivity = 11, kTimeScale = 12;
using MP = ModelParameters;
namespace R = ranges;
} // namespace

const TMireltoMainForm::EditorDef TMireltoMainForm::kEditors[kEditorCount] = {
    {"RadiusOfReceptiveFieldEdit", "RadiusOfReceptiveFieldTrackBar", "RadiusOfReceptiveFieldEdit_Label",
     "Radius of receptive field", 0, {3, 16, 121, 27}, {3, 0, 158, 17}, {3, 40, 489, 46},
     &MP::RadiusOfReceptiveField, nullptr, R::RadiusOfReceptiveField.scale, ReturnForm::None, Computation::None, ChangeExtra::None, R::RadiusOfReceptiveField.min, R::RadiusOfReceptiveField.max, 10, false, false},
    {"ExponentialDecayEdit", "ExponentialDecayTrackBar", "ExponentialDecayEdit_Label",
     "Dendritic attenuation (exponential decay constant)", 0, {3, 112, 121, 27}, {3, 96, 332, 17}, {3, 136, 489, 46},
     &MP::ExponentialDecay, nullptr, R::ExponentialDecay.scale, ReturnForm::ValueFirst, Computation::Field, ChangeExtra::None, R::ExponentialDecay.min, R::ExponentialDecay.max, 50, false, false},
    {"DistanceToSomaEdit", "DistanceToSomaTrackBar", "DistanceToSomaEdit_Label", "Distance to soma", 0,
     {3, 200, 121, 27}, {3, 184, 114, 17}, {3, 224, 488, 46},
     &MP::DistanceToSoma, nullptr, R::DistanceToSoma.scale, ReturnForm::TrackBarFirst, Computation::Field, ChangeExtra::None, R::DistanceToSoma.min, R::DistanceToSoma.max, 1, false, false},
    {"SpeedEdit", "SpeedTrackBar", "SpeedEdit_Label", "Speed", 0, {3, 296, 121, 27}, {3, 280, 40, 17}, {3, 320, 488, 46},
     &MP::Speed, nullptr, R::Speed.scale, ReturnForm::TrackBarFirst, Computation::Field, ChangeExtra::None, R::Speed.min, R::Speed.max, 1, false, false},
    {"PeriodEdit", "PeriodTrackBar", "PeriodEdit_Label", "Period", 0, {3, 392, 121, 27}, {3, 376, 41, 17}, {3, 416, 492, 46},
     &MP::Period, nullptr, R::Period.scale, ReturnForm::TrackBarFirst, Computation::Field, ChangeExtra::None, R::Period.min, R::Period.max, 1, false, false},
    {"RadiusOfStimulusEdit", "RadiusOfStimulusTrackBar", "RadiusOfStimulusEdit_Label", "Size of stimulus", 1,
     {3, 128, 93, 27}, {3, 112, 104, 17}, {3, 152, 484, 46},
     &MP::RadiusOfStimulus, nullptr, R::RadiusOfStimulus.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::StimulusPreview,
     R::RadiusOfStimulus.min, R::RadiusOfStimulus.max, 10, true, false},
    {"StimulusXOffsetEdit", "StimulusXOffsetTrackBar", "StimulusXOffsetEdit_Label", "Stimulus X offset", 1,
     {3, 216, 86, 27}, {3, 200, 111, 17}, {3, 240, 486, 46},
     &MP::StimulusXOffset, nullptr, R::StimulusXOffset.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::StimulusPreview,
     R::StimulusXOffset.min, R::StimulusXOffset.max, 10, false, false},
    {"StimulusYOffsetEdit", "StimulusYOffsetTrackBar", "StimulusYOffsetEdit_Label", "Stimulus Y offset", 1,
     {3, 304, 74, 27}, {3, 288, 110, 17}, {3, 328, 484, 46},
     &MP::StimulusYOffset, nullptr, R::StimulusYOffset.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::StimulusPreview,
     R::StimulusYOffset.min, R::StimulusYOffset.max, 10, false, false},
    {"RotationOfStimulusEdit", "RotationOfStimulusTrackBar", "RotationOfStimulusEdit_Label", "Rotation of stimulus (degrees)", 1,
     {3, 399, 94, 27}, {3, 376, 197, 17}, {3, 424, 484, 46},
     &MP::StimulusRotationAngle, nullptr, R::StimulusRotationAngle.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::None, R::StimulusRotationAngle.min, R::StimulusRotationAngle.max, 10, false, true},
    {"PSTHbeginLabeledEdit", "PSTHbeginTrackBar", "PSTHbeginLabeledEdit_Label", "begin from (PSTH output starting point)", 2,
     {8, 280, 80, 27}, {-1, 264, 256, 17}, {3, 304, 505, 46},
     nullptr, &MP::PSTHBegin, R::PSTHBegin.scale, ReturnForm::Integer, Computation::None, ChangeExtra::RangeMarkers, R::PSTHBegin.min, R::PSTHBegin.max, 1, true, false},
    {"PSTHendLabeledEdit", "PSTHendTrackBar", "PSTHendLabeledEdit_Label", "end at (PSTH output ending point)", 2,
     {11, 381, 80, 27}, {11, 360, 220, 17}, {3, 416, 501, 46},
     nullptr, &MP::PSTHEnd, R::PSTHEnd.scale, ReturnForm::Integer, Computation::None, ChangeExtra::RangeMarkers, R::PSTHEnd.min, R::PSTHEnd.max, 1, true, false},
    {"SpontaneousActivityEdit", "SpontaneousActivityTrackBar", "SpontaneousActivityEdit_Label", "Spontaneous activity", 3,
     {3, 328, 80, 27}, {8, 304, 137, 17}, {3, 362, 484, 46},
     &MP::SpontaneousActivity, nullptr, R::SpontaneousActivity.scale, ReturnForm::ValueFirst, Computation::PSTH, ChangeExtra::None, R::SpontaneousActivity.min, R::SpontaneousActivity.max, 1, false, false},
    {"TimeScaleEdit", "TimeScaleTrackBar", "TimeScaleEdit_Label", "Time scale", 3, {3, 449, 101, 27}, {8, 424, 71, 17},
     {3, 488, 484, 46},
     &MP::TimeScale, nullptr, R::TimeScale.scale, ReturnForm::ValueFirst, Computation::PSTH, ChangeExtra::None, R::TimeScale.min, R::TimeScale.max, 50, false, false},
};


// ---- Creation ------------------------------------------------------------------------------

TMireltoMainForm::TMireltoMainForm(QWidget* parent)
    : QMainWindow(parent), dialogs_(std::make_unique<QtDialogService>()), editors_(new Editor[kEditorCount])
{
    setObjectName(QStringLiteral("MireltoMainForm"));
    buildWindow();
    FormCreate();
    attachFeatures(*this);
}

TMireltoMainForm::~TMireltoMainForm() = default;

void TMireltoMainForm::setDialogService(std::unique_ptr<DialogService> dialogs) { dialogs_ = std::move(dialogs); }

QLineEdit* TMireltoMainForm::edit(int i) const { return editors_[i].edit; }
TrackBar* TMireltoMainForm::trackBar(int i) const { return editors_[i].track; }

template <class F> void TMireltoMainForm::guarded(F&& handler)
{
    // The outermost handler is one user action: features watch the parameters across it.
    struct Action {
        TMireltoMainForm& w;
        ~Action()
        {
            if (--w.actionDepth_ == 0)
                emit w.userActionFinished();
        }
    } action{*this};
    if (actionDepth_++ == 0)
        emit userActionStarted(sender());
    try {
        handler();
    } catch (const std::exception& e) {
        dialogs_->showError(this, QString::fromUtf8(e.what()));
    }
}

void TMireltoMainForm::buildWindow()
{
    setWindowTitle(kLoadingCaption);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(1035, 644);
    setCentralWidget(central);

    OutputImage = place(new PictureView(central), "OutputImage", 8, 8, 505, 500);
    OutputImage->setAccessibleName(QStringLiteral("Output picture"));
    connect(OutputImage, &PictureView::pointerMoved, this,
            [this](Qt::MouseButtons b, int x, int y) { guarded([&] { OutputImageMouseMove(b, x, y); }); });
    connect(OutputImage, &PictureView::pointerReleased, this, [this](Qt::MouseButton b, Qt::MouseButtons bs, int x, int y) {
        guarded([&] { OutputImageMouseUp(b, bs, x, y); });
    });

    NeuronPageControl = place(new QTabWidget(central), "NeuronPageControl", 521, 8, 506, 615);
    auto page = [this](const char* name, const QString& caption) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        NeuronPageControl->addTab(w, caption);
        return w;
    };
    ReceptiveFieldTabSheet = page("ReceptiveFieldTabSheet", QStringLiteral("Receptive field"));
    StimulusTabSheet = page("StimulusTabSheet", QStringLiteral("Stimulus"));
    CircularStimulusOfVariableRadiusExperimentTabSheet = page(
        "CircularStimulusOfVariableRadiusExperimentTabSheet", QStringLiteral("Circular stimulus of variable radius experiment"));
    PSTHTabSheet = page("PSTHTabSheet", QStringLiteral("Peri-stimulus-time-histogram (PSTH)"));
    AboutTabSheet = page("AboutTabSheet", QStringLiteral("About"));
    NeuronPageControl->setCurrentWidget(PSTHTabSheet);
    NeuronPageControl->setUsesScrollButtons(true);
    connect(NeuronPageControl, &QTabWidget::currentChanged, this, [this](int) {
        if (handlersAttached_)
            guarded([&] { NeuronPageControlChange(); });
    });

    buildEditors();

    // Receptive field page
    CreateNeuronButton = place(new QPushButton(QStringLiteral("Create neuron"), ReceptiveFieldTabSheet), "CreateNeuronButton",
                               184, 375, 162, 32);
    CreateNeuronButton->setVisible(false);
    ResetNeuronButton = place(new QPushButton(QStringLiteral("Reset neuron  settings"), ReceptiveFieldTabSheet),
                              "ResetNeuronButton", 3, 552, 280, 32);
    connect(ResetNeuronButton, &QPushButton::clicked, this, [this] { guarded([&] { ResetNeuronButtonClick(); }); });
    SpeedEdit_Label = editors_[kSpeed].label;
    PeriodEdit_Label = editors_[kPeriod].label;

    // Stimulus page
    StimulusTypeRadioGroup = place(new QGroupBox(QStringLiteral("Stimulus type"), StimulusTabSheet), "StimulusTypeRadioGroup",
                                   4, 0, 208, 105);
    CircularStimulusRadioButton = place(new QRadioButton(QStringLiteral("Circular stimulus"), StimulusTypeRadioGroup),
                                        "CircularStimulusRadioButton", 6, 18, 192, 40);
    GratingStimulusRadioButton = place(new QRadioButton(QStringLiteral("Grating stimulus"), StimulusTypeRadioGroup),
                                       "GratingStimulusRadioButton", 6, 58, 192, 40);
    CircularStimulusRadioButton->setChecked(true);
    // toggled covers both a click and a change made from code.
    connect(CircularStimulusRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on && handlersAttached_)
            guarded([&] { CircularStimulusRadioButtonClick(); });
    });
    connect(GratingStimulusRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on && handlersAttached_)
            guarded([&] { GratingStimulusRadioButtonClick(); });
    });
    CreateStimulusButton = place(new QPushButton(QStringLiteral("Create stimulus"), StimulusTabSheet), "CreateStimulusButton",
                                 256, 288, 169, 37);
    CreateStimulusButton->setVisible(false);
    InvertedStimulusCheckBox = place(new QCheckBox(QStringLiteral("Inverted stimulus"), StimulusTabSheet),
                                     "InvertedStimulusCheckBox", 24, 496, 134, 19);
    InvertedStimulusCheckBox->resize(InvertedStimulusCheckBox->sizeHint().expandedTo(QSize(134, 19)));
    connect(InvertedStimulusCheckBox, &QCheckBox::toggled, this,
            [this](bool) { guarded([&] { InvertedStimulusCheckBoxClick(); }); });
    ResetStimulusButton = place(new QPushButton(QStringLiteral("Reset stimulus  settings"), StimulusTabSheet),
                                "ResetStimulusButton", 3, 552, 280, 32);
    connect(ResetStimulusButton, &QPushButton::clicked, this, [this] { guarded([&] { ResetStimulusButtonClick(); }); });
    RotationOfStimulusEdit_Label = editors_[kRotation].label;

    // Experiment page
    auto* ex = CircularStimulusOfVariableRadiusExperimentTabSheet;
    CircularStimulusOfVariableRadiusExperimentStringGrid = place(
        new StringGrid(NeuronModel::ExperimentPointCount,
                       {QStringLiteral("Radius of stimulus"), QStringLiteral("Average spike frequency")}, ex),
        "CircularStimulusOfVariableRadiusExperimentStringGrid", 8, 8, 488, 224);
    CircularStimulusOfVariableRadiusExperimentStringGrid->setAccessibleName(
        QStringLiteral("Circular stimulus of variable radius experiment"));
    label(ex, "Label1", QStringLiteral("Range of PSTH output for calculation of average spike frequency"), 32, 232, 421, 17);
    CircularStimulusOfVariableRadiusExperimentButton = place(new QPushButton(QStringLiteral("Run experiment"), ex),
                                                             "CircularStimulusOfVariableRadiusExperimentButton", 200, 472, 136, 36);
    connect(CircularStimulusOfVariableRadiusExperimentButton, &QPushButton::clicked, this,
            [this] { guarded([&] { CircularStimulusOfVariableRadiusExperimentButtonClick(); }); });
    StopCircularStimulusOfVariableRadiusExperimentButton = place(
        new QPushButton(QStringLiteral("Stop experiment"), ex), "StopCircularStimulusOfVariableRadiusExperimentButton", 352, 472, 136, 36);
    StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(false);
    connect(StopCircularStimulusOfVariableRadiusExperimentButton, &QPushButton::clicked, this,
            [this] { guarded([&] { StopCircularStimulusOfVariableRadiusExperimentButtonClick(); }); });
    ExperimentProgressBar = place(new QProgressBar(ex), "ExperimentProgressBar", 0, 512, 496, 20);
    ExperimentProgressBar->setRange(0, 100);
    ExperimentProgressBar->setValue(0);
    ExperimentProgressBar->setAccessibleName(QStringLiteral("Experiment progress"));
    ExperimentProgressLabel = label(ex, "ExperimentProgressLabel", QStringLiteral("Experiment progress"), 9, 491, 135, 17);
    ResetCircularExperimentButton = place(new QPushButton(QStringLiteral("Reset circular experiment settings"), ex),
                                          "ResetCircularExperimentButton", 3, 552, 280, 32);
    connect(ResetCircularExperimentButton, &QPushButton::clicked, this,
            [this] { guarded([&] { ResetCircularExperimentButtonClick(); }); });

    // PSTH page
    PSTHStringGrid = place(new StringGrid(NeuronModel::PSTHPointCount,
                                          {QStringLiteral("Time"), QStringLiteral("Spike frequency")}, PSTHTabSheet),
                           "PSTHStringGrid", 8, 8, 480, 288);
    PSTHStringGrid->setAccessibleName(QStringLiteral("Peri-stimulus-time-histogram (PSTH)"));
    CalculatePeriStimulusTimeHistogramButton = place(
        new QPushButton(QStringLiteral("Calculate peri-stimulus-time-histogram (PSTH)"), PSTHTabSheet),
        "CalculatePeriStimulusTimeHistogramButton", 136, 434, 352, 42);
    CalculatePeriStimulusTimeHistogramButton->setVisible(false);
    ResetPSTHButton = place(new QPushButton(QStringLiteral("Reset PSTH settings"), PSTHTabSheet), "ResetPSTHButton", 3, 552, 280, 29);
    connect(ResetPSTHButton, &QPushButton::clicked, this, [this] { guarded([&] { ResetPSTHButtonClick(); }); });

    // About page
    AboutMemo = place(new QPlainTextEdit(AboutTabSheet), "AboutMemo", 30, 40, 150, 90);
    AboutMemo->setReadOnly(true);
    AboutMemo->setAccessibleName(QStringLiteral("About"));

    // Colour legend
    label(central, "Label2", QStringLiteral("Color markings and their meanings"), 8, 525, 229, 17);
    label(central, "Label3", QStringLiteral("Stimulus signal field (white)"), 304, 520, 182, 17);
    label(central, "Label4", QStringLiteral("Peri-stimulus-time-histogram (PSTH):"), 10, 560, 245, 17);
    label(central, "Label5", QStringLiteral("signal ON (yellow)"), 32, 584, 121, 17);
    label(central, "Label6", QStringLiteral("signal OFF (gray)"), 32, 608, 113, 17);
    label(central, "Label7", QStringLiteral("Receptive field of the neuron:"), 280, 544, 192, 17);
    label(central, "Label8", QStringLiteral("ON field (green)"), 304, 569, 104, 17);
    label(central, "Label9", QStringLiteral("OFF field (red)"), 304, 594, 94, 17);
    label(central, "Label10", QStringLiteral("end of field (blue)"), 304, 616, 115, 17);
    auto shape = [central](const char* name, int x, int y, QColor c) {
        auto* f = place(new QFrame(central), name, x, y, 18, 18);
        f->setFrameShape(QFrame::Box);
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        f->setPalette(pal);
    };
    shape("Shape1", 280, 520, QColor(255, 255, 255));
    shape("Shape2", 280, 568, QColor(0, 128, 0));
    shape("Shape3", 280, 593, QColor(255, 0, 0));
    shape("Shape4", 280, 616, QColor(0, 0, 255));
    shape("Shape5", 8, 584, QColor(255, 255, 0));
    shape("Shape6", 8, 608, QColor(192, 192, 192));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([&] { Timer1Timer(); }); });

    buildMenus();
    NeuronPageControl->setFocus();
    resize(1035, 644 + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TMireltoMainForm::buildMenus()
{
    auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TMireltoMainForm::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
        return a;
    };
    QMenu* file = fileMenu_ = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    item(file, "menuLoadNeuronParameters", QStringLiteral("Load neuron parameters"),
         &TMireltoMainForm::menuLoadNeuronParametersClick);
    item(file, "menuSaveNeuronParameters", QStringLiteral("Save neuron parameters"),
         &TMireltoMainForm::menuSaveNeuronParametersClick);
    item(file, "MenuSaveNeuronReceptiveFieldImage", QStringLiteral("Save neuron receptive field image"),
         &TMireltoMainForm::MenuSaveNeuronReceptiveFieldImageClick);
    item(file, "MenuSaveStimulusImage", QStringLiteral("Save stimulus image"), &TMireltoMainForm::MenuSaveStimulusImageClick);
    item(file, "MenuSavePSTHimage", QStringLiteral("Save PSTH image"), &TMireltoMainForm::MenuSavePSTHimageClick);
    item(file, "MenuSavePSTHdata", QStringLiteral("Save PSTH data"), &TMireltoMainForm::MenuSavePSTHdataClick);
    exitAction_ = item(file, "menuExit", QStringLiteral("Exit"), &TMireltoMainForm::menuExitClick);
    QMenu* edit = editMenu_ = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    item(edit, "MenuCopyNeuronFieldImage", QStringLiteral("Copy neuron receptive field image to clipboard"),
         &TMireltoMainForm::MenuCopyNeuronFieldImageClick);
    item(edit, "MenuCopyStimulusImage", QStringLiteral("Copy stimulus image to clipboard"),
         &TMireltoMainForm::MenuCopyStimulusImageClick);
    item(edit, "MenuCopyPSTHImage", QStringLiteral("Copy PSTH image to clipboard"), &TMireltoMainForm::MenuCopyPSTHImageClick);
    item(edit, "MenuCopyPSTHData", QStringLiteral("Copy PSTH data to clipboard"), &TMireltoMainForm::MenuCopyPSTHDataClick);
    QMenu* help = helpMenu_ = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    item(help, "MenuAbout", QStringLiteral("About"), &TMireltoMainForm::MenuAboutClick);
}

void TMireltoMainForm::buildEditors()
{
    QWidget* pages[] = {ReceptiveFieldTabSheet, StimulusTabSheet, CircularStimulusOfVariableRadiusExperimentTabSheet, PSTHTabSheet};
    for (int i = 0; i < kEditorCount; ++i) {
        const EditorDef& d = kEditors[i];
        Editor& e = editors_[i];
        QWidget* p = pages[d.page];
        e.label = label(p, d.labelName, QString::fromUtf8(d.caption), d.labelGeometry.x(), d.labelGeometry.y(),
                        d.labelGeometry.width(), d.labelGeometry.height());
        e.edit = place(new QLineEdit(p), d.edit, d.editGeometry.x(), d.editGeometry.y(), d.editGeometry.width(),
                       d.editGeometry.height());
        e.track = place(new TrackBar(p), d.track, d.trackGeometry.x(), d.trackGeometry.y(), d.trackGeometry.width(),
                        d.trackGeometry.height());
        e.label->setBuddy(e.edit);
        e.edit->setAccessibleName(QString::fromUtf8(d.caption));
        e.track->setAccessibleName(QString::fromUtf8(d.caption));
        // The layout's range; creation sets the working ranges below.
        e.track->setRangeSilently(0, d.max);
        e.track->setValue(0);
        e.edit->installEventFilter(this);
        connect(e.track, &QSlider::valueChanged, this, [this, i](int) { guarded([&] { trackBarChange(i); }); });
        if (d.runs != Computation::None)
            connect(e.track, &TrackBar::mouseReleased, this, [this, i] { guarded([&] { trackBarMouseUp(i); }); });
    }
    editors_[kRadiusOfReceptiveField].edit->setEnabled(false);
    editors_[kRadiusOfReceptiveField].track->setEnabled(false);
}

// ---- Start-up ------------------------------------------------------------------------------

void TMireltoMainForm::FormCreate()
{
    handlersAttached_ = false;
    startupDone_ = false;
    m_.P.GraphicsEngine = 1;
    m_.PSTHDisplayEnabled = true;
    m_.ExperimentStopRequested = false;
    m_.ExperimentIndex = 0;
    m_.ReceptiveFieldOutdated = m_.StimulusOutdated = m_.PSTHOutdated = true;
    moveStimulusMode_ = resizeStimulusMode_ = movingStimulus_ = resizingStimulus_ = false;
    pointerDistance_ = 0;
    lastOpen_ = {QString(), 1};
    lastSave_ = {QString(), 1};

    SpeedEdit_Label->setText(QStringLiteral("Parameter #1"));
    PeriodEdit_Label->setText(QStringLiteral("Parameter #2"));
    // Labels only grow: one already wide enough for its new text keeps its width.
    for (QLabel* l : {SpeedEdit_Label, PeriodEdit_Label})
        l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    editors_[kSpeed].edit->setAccessibleName(SpeedEdit_Label->text());
    editors_[kSpeed].track->setAccessibleName(SpeedEdit_Label->text());
    editors_[kPeriod].edit->setAccessibleName(PeriodEdit_Label->text());
    editors_[kPeriod].track->setAccessibleName(PeriodEdit_Label->text());
    m_.ActivePageNumber = 1;

    PSTHStringGrid->setColumnWidth(0, 64);
    PSTHStringGrid->setColumnWidth(1, 300);
    CircularStimulusOfVariableRadiusExperimentStringGrid->setColumnWidth(0, 100);
    CircularStimulusOfVariableRadiusExperimentStringGrid->setColumnWidth(1, 300);

    // Only these rows take their range from the table at this point. The field radius gets its
    // range when the field is computed, and PSTH begin and end get theirs from the timing of a
    // histogram run.
    for (int i : {kRadiusOfStimulus, kStimulusXOffset, kStimulusYOffset, kExponentialDecay, kTimeScale, kSpontaneousActivity, kRotation}) {
        const EditorDef& d = kEditors[i];
        editors_[i].track->setMinimumSilently(d.min);
        editors_[i].track->setMaximumSilently(d.max);
    }
    for (int i = 0; i < kEditorCount; ++i)
        editors_[i].track->setTickInterval(kEditors[i].tick);

    OutputImage->resize(NeuronModel::PictureWidth, NeuronModel::PictureHeight);
    OutputImage->showCopyOf(m_.ReceptiveFieldImage);

    // This fills the model only; the controls follow in Timer1Timer(), once the window has been
    // shown.
    ReadSettings();
    fillAboutText();
}

void TMireltoMainForm::fillAboutText()
{
    QStringList lines;
    lines << QStringLiteral("Mirelto v. ") + QStringLiteral(MIRELTO_VERSION) << QString()
          << QStringLiteral("A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical "
                            "engineering and artificial intelligence.")
          << QString() << QStringLiteral("Mirelto simulates the following features of real biological neuron:")
          << QStringLiteral("1) antagonistic Receptive Fields (RF)")
          << QStringLiteral("2) Peristimulus Time Histogram (PSTH output signal).") << QString() << QString() << QString()
          << QStringLiteral("Full description is available at the address:") << QStringLiteral(MIRELTO_WEB_ADDRESS)
          << QString() << QStringLiteral("Last updated: 2021-06-27") << QString() << QStringLiteral("INI file location:")
          << settingsFilePath_;
    AboutMemo->setPlainText(lines.join(QChar('\n')));
}

void TMireltoMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events can come more than once, and Timer1Timer() does its work only until startupDone_
    // is set.
    Timer1->start(); // FormShow
}

void TMireltoMainForm::Timer1Timer()
{
    if (startupDone_)
        return;
    Timer1->stop();
    ApplyParametersToControls();
    startupDone_ = true;
    setWindowTitle(kCaption);
    emit startupFinished();
}

void TMireltoMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMireltoMainForm::FormResize()
{
    AboutMemo->setGeometry(0, 0, NeuronPageControl->width() - 20, NeuronPageControl->height() - 20);
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

int TMireltoMainForm::pageNumberOfCurrentTab() const
{
    QWidget* w = NeuronPageControl->currentWidget();
    if (w == ReceptiveFieldTabSheet)
        return 1;
    if (w == StimulusTabSheet)
        return 2;
    if (w == PSTHTabSheet)
        return 3;
    if (w == CircularStimulusOfVariableRadiusExperimentTabSheet)
        return 4;
    return 0;
}

void TMireltoMainForm::NeuronPageControlChange()
{
    const BusyCursor busy;
    // ActivePageNumber is set before anything is computed, because each step shows its picture
    // only when its own page is the active one. The experiment's page just shows its last picture;
    // opening it starts no run.
    switch (pageNumberOfCurrentTab()) {
    case 1:
        m_.ActivePageNumber = 1;
        if (m_.ReceptiveFieldOutdated)
            CreateNeuronButtonClick();
        else
            showPicture(m_.ReceptiveFieldImage);
        break;
    case 2:
        m_.PSTHDisplayEnabled = true;
        m_.ActivePageNumber = 2;
        if (m_.StimulusOutdated)
            CreateStimulusButtonClick();
        else
            showPicture(m_.StimulusImage);
        break;
    case 3:
        m_.ActivePageNumber = 3;
        if (m_.PSTHOutdated)
            CalculatePeriStimulusTimeHistogramButtonClick();
        else
            showPicture(m_.PSTHImage);
        break;
    case 4:
        m_.ActivePageNumber = 4;
        showPicture(m_.ExperimentImage);
        break;
    default:
        break; // About: the picture and the page number stay
    }
}

void TMireltoMainForm::MenuAboutClick() { NeuronPageControl->setCurrentWidget(AboutTabSheet); }

void TMireltoMainForm::menuExitClick() { close(); }

void TMireltoMainForm::closeEvent(QCloseEvent* event)
{
    if (experimentRunning_) {
        // Let the step in progress finish; the run closes the window when it has ended.
        m_.ExperimentStopRequested = true;
        closePending_ = true;
        event->ignore();
        return;
    }
    if (!settingsWritten_) {
        settingsWritten_ = true;
        WriteSettings();
    }
    closing_ = true;
    event->accept();
}

void TMireltoMainForm::ReadSettings()
{
    settingsFolder_ = settingsFolder();
    settingsFilePath_ = settingsFolder_.isEmpty() ? QString() : settingsFolder_ + QStringLiteral("neuron.ini");
    StoredState s;
    s.params = m_.P;
    s.activePage = m_.ActivePageNumber;
    readSettings(settingsFilePath_, s);
    m_.P = s.params;
    m_.ActivePageNumber = s.activePage;
}

bool TMireltoMainForm::WriteSettings()
{
    StoredState s;
    s.params = m_.P;
    s.activePage = m_.ActivePageNumber;
    QString error;
    if (!writeSettings(settingsFilePath_, s, &error)) {
        dialogs_->showError(this, QStringLiteral("The settings could not be saved.\n%1").arg(error));
        return false;
    }
    return true;
}

// ---- Parameters into the controls -------------------------------------------------------

void TMireltoMainForm::setRotationControlsVisible(bool visible)
{
    editors_[kRotation].label->setVisible(visible);
    editors_[kRotation].edit->setVisible(visible);
    editors_[kRotation].track->setVisible(visible);
}

void TMireltoMainForm::selectStimulusType()
{
    if (m_.P.StimulusType < 1 || m_.P.StimulusType > 2)
        m_.P.StimulusType = 1;
    if (m_.P.StimulusType == 1) {
        setRotationControlsVisible(false);
        CircularStimulusRadioButton->setChecked(true);
    } else {
        setRotationControlsVisible(true);
        GratingStimulusRadioButton->setChecked(true);
    }
}

void TMireltoMainForm::ApplyParametersToControls()
{
    handlersAttached_ = true;
    ModelParameters& p = m_.P;
    // Each correction touches only values that no control below has shown yet.
    correctAppliedParameters(p);
    for (int i : {kRadiusOfReceptiveField, kDistanceToSoma, kSpeed, kPeriod, kExponentialDecay})
        editors_[i].edit->setText(nf::formatReal(editorValue(i)));
    for (int i : {kRadiusOfReceptiveField, kDistanceToSoma, kSpeed, kPeriod})
        editors_[i].track->setPosition(floorToInt32(editorValue(i)));
    m_.StimulusRotationRadians = rotationRadians(p.StimulusRotationAngle);
    editors_[kRotation].edit->setText(nf::formatReal(p.StimulusRotationAngle));
    for (int i : {kRadiusOfStimulus, kStimulusXOffset, kStimulusYOffset, kSpontaneousActivity, kTimeScale})
        editors_[i].edit->setText(nf::formatReal(editorValue(i)));
    selectStimulusType();
    InvertedStimulusCheckBox->setChecked(p.InvertedStimulus != 0);
    editors_[kRadiusOfStimulus].track->setPosition(floorToInt32(p.RadiusOfStimulus));
    editors_[kStimulusXOffset].track->setPosition(floorToInt32(p.StimulusXOffset));
    editors_[kStimulusYOffset].track->setPosition(floorToInt32(p.StimulusYOffset));
    editors_[kRotation].track->setPosition(floorToInt32(p.StimulusRotationAngle));
    editors_[kExponentialDecay].track->setPosition(floorToInt32(p.ExponentialDecay * 1000));
    editors_[kTimeScale].track->setPosition(floorToInt32(p.TimeScale * 1000));
    editors_[kSpontaneousActivity].track->setPosition(floorToInt32(p.SpontaneousActivity));

    m_.PSTHInProgress = false;
    CalculatePeriStimulusTimeHistogramButtonClick();

    for (int i : {kPSTHBegin, kPSTHEnd})
        editors_[i].track->setRangeSilently(0, p.TurnOffSignalPSTHResponse);
    editors_[kPSTHBegin].track->setPosition(p.PSTHBegin);
    editors_[kPSTHEnd].track->setPosition(p.PSTHEnd);
    editors_[kPSTHBegin].edit->setText(nf::formatInt(p.PSTHBegin));
    editors_[kPSTHEnd].edit->setText(nf::formatInt(p.PSTHEnd));

    switch (m_.ActivePageNumber) {
    case 1:
        NeuronPageControl->setCurrentWidget(ReceptiveFieldTabSheet);
        showPicture(m_.ReceptiveFieldImage);
        break;
    case 2:
        NeuronPageControl->setCurrentWidget(StimulusTabSheet);
        showPicture(m_.StimulusImage);
        break;
    case 3:
        NeuronPageControl->setCurrentWidget(PSTHTabSheet);
        showPicture(m_.PSTHImage);
        break;
    case 4:
        NeuronPageControl->setCurrentWidget(CircularStimulusOfVariableRadiusExperimentTabSheet);
        showPicture(m_.ExperimentImage);
        break;
    default:
        break;
    }
}

void TMireltoMainForm::ResetNeuronButtonClick()
{
    ModelParameters& p = m_.P;
    p.RadiusOfReceptiveField = ModelDefaults.RadiusOfReceptiveField;
    p.ExponentialDecay = ModelDefaults.ExponentialDecay;
    p.DistanceToSoma = ModelDefaults.DistanceToSoma;
    p.Speed = ModelDefaults.Speed;
    p.Period = ModelDefaults.Period;
    const int order[] = {kRadiusOfReceptiveField, kExponentialDecay, kDistanceToSoma, kSpeed, kPeriod};
    for (int i : order)
        editors_[i].edit->setText(nf::formatReal(editorValue(i)));
    for (int i : order)
        editors_[i].track->setPosition(floorToInt32(editorValue(i) * kEditors[i].scale));
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TMireltoMainForm::ResetStimulusButtonClick()
{
    ModelParameters& p = m_.P;
    p.RadiusOfStimulus = ModelDefaults.RadiusOfStimulus;
    p.StimulusXOffset = ModelDefaults.StimulusXOffset;
    p.StimulusYOffset = ModelDefaults.StimulusYOffset;
    p.StimulusType = ModelDefaults.StimulusType;
    p.StimulusRotationAngle = ModelDefaults.StimulusRotationAngle;
    p.InvertedStimulus = ModelDefaults.InvertedStimulus;
    selectStimulusType();
    InvertedStimulusCheckBox->setChecked(p.InvertedStimulus != 0);
    for (int i : {kRadiusOfStimulus, kStimulusXOffset, kStimulusYOffset})
        editors_[i].edit->setText(nf::formatReal(editorValue(i)));
    for (int i : {kRadiusOfStimulus, kStimulusXOffset, kStimulusYOffset})
        editors_[i].track->setPosition(floorToInt32(editorValue(i)));
    p.StimulusRotationAngle = ModelDefaults.StimulusRotationAngle;
    editors_[kRotation].edit->setText(nf::formatReal(p.StimulusRotationAngle));
    editors_[kRotation].track->setPosition(floorToInt32(p.StimulusRotationAngle));
    m_.StimulusRotationRadians = rotationRadians(p.StimulusRotationAngle);
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TMireltoMainForm::ResetPSTHButtonClick()
{
    m_.P.SpontaneousActivity = ModelDefaults.SpontaneousActivity;
    m_.P.TimeScale = ModelDefaults.TimeScale;
    editors_[kSpontaneousActivity].edit->setText(nf::formatReal(m_.P.SpontaneousActivity));
    editors_[kTimeScale].edit->setText(nf::formatReal(m_.P.TimeScale));
    editors_[kSpontaneousActivity].track->setPosition(floorToInt32(m_.P.SpontaneousActivity));
    editors_[kTimeScale].track->setPosition(floorToInt32(m_.P.TimeScale * 1000));
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TMireltoMainForm::ResetCircularExperimentButtonClick()
{
    m_.P.PSTHBegin = ModelDefaults.PSTHBegin;
    m_.P.PSTHEnd = ModelDefaults.PSTHEnd;
    editors_[kPSTHBegin].edit->setText(nf::formatInt(m_.P.PSTHBegin));
    editors_[kPSTHEnd].edit->setText(nf::formatInt(m_.P.PSTHEnd));
    for (int i : {kPSTHBegin, kPSTHEnd})
        editors_[i].track->setMaximumSilently(m_.P.TurnOffSignalPSTHResponse);
    editors_[kPSTHBegin].track->setPosition(m_.P.PSTHBegin);
    editors_[kPSTHEnd].track->setPosition(m_.P.PSTHEnd);
}

// ---- The computation chain ----------------------------------------------------------------

void TMireltoMainForm::showPicture(const QImage& image)
{
    OutputImage->showCopyOf(image);
}

void TMireltoMainForm::clearPSTHResults()
{
    // Series and table are cleared together, so the table never lists points of a series that is
    // gone.
    clearPSTH(m_);
    PSTHStringGrid->grid()->clearDataRows();
}

void TMireltoMainForm::CreateNeuronButtonClick()
{
    CreateNeuronButton->setEnabled(false);
    m_.PSTHPrepared = false;
    ModelParameters& p = m_.P;
    // In this order; a text that does not convert stops here with the earlier ones taken over.
    p.RadiusOfReceptiveField = nf::toReal(editors_[kRadiusOfReceptiveField].edit->text());
    p.DistanceToSoma = nf::toReal(editors_[kDistanceToSoma].edit->text());
    p.Speed = nf::toReal(editors_[kSpeed].edit->text());
    p.Period = nf::toReal(editors_[kPeriod].edit->text());

    computeReceptiveField(m_);
    const double radius = p.RadiusOfReceptiveField;
    TrackBar* track = editors_[kRadiusOfReceptiveField].track;
    track->setRangeSilently(0, floorToInt32(radius));
    track->setTickInterval(10);
    track->setPosition(track->maximum());
    p.RadiusOfReceptiveField = radius;
    editors_[kRadiusOfReceptiveField].edit->setText(nf::formatReal(radius));

    if (m_.ActivePageNumber == 1)
        showPicture(m_.ReceptiveFieldImage);
    if (!m_.PSTHInProgress)
        clearPSTHResults();
    m_.ReceptiveFieldOutdated = false;
    m_.StimulusOutdated = true;
    m_.PSTHOutdated = true;
    CreateNeuronButton->setEnabled(true);
}

void TMireltoMainForm::CreateStimulusButtonClick()
{
    CreateStimulusButton->setEnabled(false);
    // The field comes first and marks the stimulus as outdated again, which is why
    // StimulusOutdated may be cleared only at the end.
    CreateNeuronButtonClick();
    computeStimulus(m_);
    if (m_.ActivePageNumber == 2)
        showPicture(m_.StimulusImage);
    if (!m_.PSTHInProgress)
        clearPSTHResults();
    m_.StimulusOutdated = false;
    m_.PSTHOutdated = true;
    CreateStimulusButton->setEnabled(true);
}

void TMireltoMainForm::CalculatePeriStimulusTimeHistogramButtonClick()
{
    // A step of the experiment leaves its PSTH for the experiment to measure; any other
    // run draws and tabulates, even while an experiment is in progress.
    const bool experimentStep = experimentStepRunning_;
    {
        // An error anywhere in the chain must not leave the flag set, or later field and
        // stimulus runs would stop clearing the PSTH.
        FlagScope inProgress(m_.PSTHInProgress, true);
        CreateStimulusButtonClick();
        if (!coverageTest(m_))
            dialogs_->showMessage(this, kCoverageMessage);
        if (!m_.PSTHPrepared)
            preparePSTH(m_);
        const PSTHTiming timing = psthTiming(m_);
        for (int i : {kPSTHBegin, kPSTHEnd})
            editors_[i].track->setRangeSilently(0, timing.TurnOffSignalPSTHResponse);
        computePSTHSeries(m_, timing);

        if (!experimentStep) {
            drawPSTHChart(m_, timing, nf::decimalSeparator());
            if (m_.ActivePageNumber == 3)
                showPicture(m_.PSTHImage);
            QStringList numbers, values;
            numbers.reserve(NeuronModel::PSTHPointCount - 1);
            values.reserve(NeuronModel::PSTHPointCount - 1);
            const QChar sep = nf::decimalSeparator();
            for (int i = 1; i < NeuronModel::PSTHPointCount; ++i) {
                numbers << nf::formatInt(i);
                values << nf::formatReal(m_.PSTHSeries[static_cast<size_t>(i)], sep);
            }
            PSTHStringGrid->grid()->setRows(1, numbers, values);
        }
    }
    m_.PSTHInProgress = false;
    m_.PSTHOutdated = false;
}

void TMireltoMainForm::CircularStimulusRadioButtonClick()
{
    // Type 1 is the circle and 2 the grating, the only one with rotation controls. The type must
    // be in the model before the chain runs, since the chain does not read the radio buttons.
    m_.P.StimulusType = 1;
    setRotationControlsVisible(false);
    CreateStimulusButtonClick();
}

void TMireltoMainForm::GratingStimulusRadioButtonClick()
{
    m_.P.StimulusType = 2;
    setRotationControlsVisible(true);
    CreateStimulusButtonClick();
}

void TMireltoMainForm::InvertedStimulusCheckBoxClick()
{
    m_.P.InvertedStimulus = InvertedStimulusCheckBox->isChecked() ? 1 : 0;
    CreateStimulusButtonClick();
}

// ---- Editors ---------------------------------------------------------------------------------

double TMireltoMainForm::editorValue(int i) const
{
    const EditorDef& d = kEditors[i];
    return d.real ? m_.P.*d.real : static_cast<double>(m_.P.*d.integer);
}

void TMireltoMainForm::setEditorValue(int i, double v)
{
    const EditorDef& d = kEditors[i];
    if (d.real)
        m_.P.*d.real = v;
    else
        m_.P.*d.integer = static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
    if (d.rotation)
        m_.StimulusRotationRadians = rotationRadians(m_.P.StimulusRotationAngle);
}

QString TMireltoMainForm::editorText(int i, double v) const
{
    return kEditors[i].integer ? nf::formatInt(static_cast<std::int64_t>(v)) : nf::formatReal(v);
}

QString TMireltoMainForm::rangeMessage(int i) const
{
    const TrackBar* t = editors_[i].track;
    const int scale = kEditors[i].scale;
    const QString lo = scale == 1 ? nf::formatInt(t->minimum()) : nf::formatReal(t->minimum() / double(scale));
    const QString hi = scale == 1 ? nf::formatInt(t->maximum()) : nf::formatReal(t->maximum() / double(scale));
    return QStringLiteral("Please enter value from ") + lo + QStringLiteral(" to ") + hi;
}

bool TMireltoMainForm::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < kEditorCount; ++i) {
        if (watched != editors_[i].edit)
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            guarded([&] { editorEnter(i); });
            break;
        case QEvent::FocusOut: {
            // Leaving the window (another window, a menu, our own message box) is not
            // leaving the box: the check runs when the focus moves to another control.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                guarded([&] { editorExit(i); });
            break;
        }
        case QEvent::KeyPress: {
            bool discard = false;
            guarded([&] { discard = editorKeyDown(i, static_cast<QKeyEvent*>(event)); });
            if (discard)
                return true;
            break;
        }
        default:
            break;
        }
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMireltoMainForm::editorEnter(int i)
{
    editors_[i].rememberedReal = editorValue(i);
    if (kEditors[i].integer)
        editors_[i].rememberedInt = m_.P.*kEditors[i].integer;
}

void TMireltoMainForm::editorExit(int i)
{
    Editor& e = editors_[i];
    const EditorDef& d = kEditors[i];
    if (e.inExit || closing_)
        return;
    const FlagScope reentry(e.inExit, true);
    const QString text = e.edit->text();
    double n = 0;
    bool isNumber = false;
    if (d.integer) {
        const auto v = nf::parseInt(text);
        isNumber = v.has_value();
        n = v.value_or(0);
    } else {
        const auto v = nf::parseReal(text);
        isNumber = v.has_value();
        n = v.value_or(0);
    }
    const double lo = e.track->minimum(), hi = e.track->maximum();
    // A text that is not a number is refused like an out-of-range one: accepting it would
    // leave a text in the box that makes every later computation fail.
    const bool accepted = isNumber && !text.trimmed().isEmpty() && lo <= n * d.scale && n * d.scale <= hi;
    if (accepted) {
        setEditorValue(i, n);
        return;
    }
    dialogs_->showMessage(this, rangeMessage(i));
    if (d.integer)
        m_.P.*d.integer = e.rememberedInt;
    else
        setEditorValue(i, e.rememberedReal);
    if (d.rotation)
        m_.StimulusRotationRadians = rotationRadians(m_.P.StimulusRotationAngle);
    e.edit->setText(editorText(i, editorValue(i)));
    // The box's own focus-out handling runs after this and would drop the selection, so
    // the focus comes back once the event has been handled.
    QPointer<QLineEdit> box = e.edit;
    QMetaObject::invokeMethod(
        this,
        [box] {
            if (!box)
                return;
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        },
        Qt::QueuedConnection);
}

bool TMireltoMainForm::editorKeyDown(int i, QKeyEvent* event)
{
    const EditorDef& d = kEditors[i];
    const KeyAction action = filterEditorKey(*event, editors_[i].edit->text(), d.integer != nullptr, nf::decimalSeparator());
    if (action == KeyAction::Discard)
        return true;
    if (action == KeyAction::Apply)
        editorReturn(i);
    return false;
}

void TMireltoMainForm::editorReturn(int i)
{
    Editor& e = editors_[i];
    const EditorDef& d = kEditors[i];
    if (d.form == ReturnForm::None)
        return;
    const QString text = e.edit->text();
    double n = 0;
    if (d.integer) {
        const auto v = nf::parseInt(text);
        if (!v) {
            dialogs_->showError(this, QStringLiteral("\"%1\" is not a whole number. Nothing was changed.").arg(text.left(40)));
            return;
        }
        n = *v;
    } else {
        const auto v = nf::parseReal(text);
        if (!v) {
            dialogs_->showError(this, QStringLiteral("\"%1\" is not a number. Nothing was changed.").arg(text.left(40)));
            return;
        }
        n = *v;
    }
    const double lo = e.track->minimum() / double(d.scale);
    const double hi = e.track->maximum() / double(d.scale);
    const int before = e.track->position();
    switch (d.form) {
    case ReturnForm::TrackBarFirst:
        e.track->setPosition(floorToInt32(n));
        setEditorValue(i, e.track->position() != before ? nf::toReal(e.edit->text()) : std::clamp(n, lo, hi));
        break;
    case ReturnForm::ValueFirst:
        setEditorValue(i, n);
        e.track->setPosition(floorToInt32(n * d.scale));
        if (e.track->position() == before)
            setEditorValue(i, std::clamp(n, lo, hi));
        break;
    case ReturnForm::Integer:
        setEditorValue(i, n);
        e.track->setPosition(static_cast<int>(n));
        if (e.track->position() == before)
            setEditorValue(i, std::clamp(n, lo, hi));
        break;
    case ReturnForm::None:
        break;
    }
    runEditorComputation(i);
}

void TMireltoMainForm::runEditorComputation(int i)
{
    switch (kEditors[i].runs) {
    case Computation::Field:
        CreateNeuronButtonClick();
        break;
    case Computation::Stimulus:
        CreateStimulusButtonClick();
        break;
    case Computation::PSTH:
        CalculatePeriStimulusTimeHistogramButtonClick();
        break;
    case Computation::None:
        break;
    }
}

void TMireltoMainForm::trackBarChange(int i)
{
    Editor& e = editors_[i];
    const EditorDef& d = kEditors[i];
    const int pos = e.track->position();
    if (d.integer) {
        m_.P.*d.integer = pos;
        e.edit->setText(nf::formatInt(pos));
    } else if (d.integerText) {
        e.edit->setText(nf::formatInt(pos));
        setEditorValue(i, nf::toReal(e.edit->text()));
    } else {
        setEditorValue(i, pos / double(d.scale));
        e.edit->setText(nf::formatReal(editorValue(i)));
    }
    if (d.extra == ChangeExtra::StimulusPreview)
        drawStimulusPreview();
    else if (d.extra == ChangeExtra::RangeMarkers)
        drawRangeMarkers();
}

void TMireltoMainForm::trackBarMouseUp(int i) { runEditorComputation(i); }

// Coordinates far outside the picture only need to stay outside it; keep them small
// enough for the painter's integer geometry.
static double clampCoordinate(double v) { return std::clamp(v, -100000.0, 100000.0); }

void TMireltoMainForm::drawStimulusPreview()
{
    const double w2 = NeuronModel::PictureWidth / 2, h2 = NeuronModel::PictureHeight / 2;
    const double r = m_.P.RadiusOfStimulus, x = m_.P.StimulusXOffset, y = m_.P.StimulusYOffset;
    const double x1 = clampCoordinate(floorToInt32(w2 + x - r)), y1 = clampCoordinate(floorToInt32(h2 - y + r));
    const double x2 = clampCoordinate(floorToInt32(w2 + x + r)), y2 = clampCoordinate(floorToInt32(h2 - y - r));
    drawDiscPreview(QPointF(x1, y1), QPointF(x2, y2));
}

void TMireltoMainForm::drawDiscPreview(QPointF corner, QPointF oppositeCorner)
{
    const QRectF disc = QRectF(corner, oppositeCorner).normalized();
    // The outline reaches half its width beyond the box; the rest is margin for rounding.
    const double reach = outputPen_.widthF() / 2 + 2;
    const QRect bounds = disc.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    OutputImage->showOverlay(m_.ReceptiveFieldImage, bounds, [&](QPainter& painter) {
        // The outline is whatever pen the output picture's surface holds.
        painter.setPen(outputPen_);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(disc);
    });
}

void TMireltoMainForm::drawRangeMarkers()
{
    OutputImage->showCopyOf(m_.PSTHImage);
    outputPen_ = QPen(QColor(0, 0, 0), 2);
    QPainter painter(&OutputImage->picture());
    painter.setPen(outputPen_);
    for (std::int32_t v : {m_.P.PSTHBegin, m_.P.PSTHEnd}) {
        const double x = clampCoordinate(double(NeuronModel::ChartMargin) + v);
        painter.drawLine(QPointF(x, 0), QPointF(x, NeuronModel::PictureHeight));
    }
}

// ---- Experiment ------------------------------------------------------------------------------

void TMireltoMainForm::CircularStimulusOfVariableRadiusExperimentButtonClick()
{
    if (experimentRunning_)
        return;
    TrackBar* begin = editors_[kPSTHBegin].track;
    TrackBar* end = editors_[kPSTHEnd].track;
    // The ends change places on the track bars, whose change handlers then take them over
    // as if they had been moved.
    const auto exchange = [&](AveragingWindow ordered) {
        {
            const QSignalBlocker blockBegin(begin), blockEnd(end);
            begin->setPosition(ordered.begin);
            end->setPosition(ordered.end);
        }
        trackBarChange(kPSTHBegin);
        trackBarChange(kPSTHEnd);
    };
    try {
        ExperimentEngine::orderAveragingWindow(m_, {begin->position(), end->position()}, exchange);
    } catch (const ModelError& e) {
        dialogs_->showMessage(this, QString::fromUtf8(e.what()));
        return;
    }

    experimentRunning_ = true;
    for (QWidget* w : {static_cast<QWidget*>(ResetCircularExperimentButton),
                       static_cast<QWidget*>(CircularStimulusOfVariableRadiusExperimentButton),
                       static_cast<QWidget*>(begin), static_cast<QWidget*>(end),
                       static_cast<QWidget*>(editors_[kPSTHBegin].edit), static_cast<QWidget*>(editors_[kPSTHEnd].edit)})
        w->setEnabled(false);
    StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    TrackBar* radius = editors_[kRadiusOfStimulus].track;
    ExperimentHost host;
    host.started = [&] {
        CircularStimulusOfVariableRadiusExperimentStringGrid->grid()->clearDataRows();
        ExperimentProgressBar->setValue(0);
        radius->setPosition(radius->minimum());
    };
    // Through the track bar, so that the text box, the radius and the disc follow it.
    host.setValue = [radius](double r) { radius->setPosition(floorToInt32(r)); };
    host.compute = [this] {
        const FlagScope step(experimentStepRunning_, true);
        CalculatePeriStimulusTimeHistogramButtonClick();
    };
    // Pending events between steps keep the Stop button, the progress bar and the other
    // controls live.
    host.afterStep = [this](std::int32_t, const ExperimentPoint&, int percentDone) {
        setProgressForNextPaint(ExperimentProgressBar, percentDone);
        QCoreApplication::processEvents();
        return true;
    };
    try {
        // A run that the Stop button ended still draws and lists what it measured.
        lastExperiment_ = ExperimentEngine(variableRadiusExperiment()).run(m_, host);
    } catch (...) {
        finishExperiment(false);
        throw;
    }
    finishExperiment(true);
    emit experimentEnded();
}

void TMireltoMainForm::finishExperiment(bool completed)
{
    // The engine has lowered the stop request and enabled the PSTH display again.
    if (completed) {
        ExperimentProgressBar->setValue(100);
        const int n = floorToInt32(m_.P.RadiusOfReceptiveField);
        QStringList radii, values;
        const QChar sep = nf::decimalSeparator();
        for (int i = 1; i <= n - 1 && i < NeuronModel::ExperimentPointCount; ++i) {
            radii << nf::formatInt(i);
            values << nf::formatReal(m_.ExperimentSeries[static_cast<size_t>(i)], sep);
        }
        CircularStimulusOfVariableRadiusExperimentStringGrid->grid()->setRows(1, radii, values);
        drawExperimentChart(m_, sep);
        showPicture(m_.ExperimentImage);
    }
    for (QWidget* w : {static_cast<QWidget*>(ResetCircularExperimentButton),
                       static_cast<QWidget*>(CircularStimulusOfVariableRadiusExperimentButton),
                       static_cast<QWidget*>(editors_[kPSTHBegin].track), static_cast<QWidget*>(editors_[kPSTHEnd].track),
                       static_cast<QWidget*>(editors_[kPSTHBegin].edit), static_cast<QWidget*>(editors_[kPSTHEnd].edit)})
        w->setEnabled(true);
    StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(false);
    QApplication::restoreOverrideCursor();
    experimentRunning_ = false;
    if (closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TMireltoMainForm::StopCircularStimulusOfVariableRadiusExperimentButtonClick() { m_.ExperimentStopRequested = true; }

// ---- Pointer placement -------------------------------------------------------------------------

void TMireltoMainForm::OutputImageMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (NeuronPageControl->currentWidget() != StimulusTabSheet)
        return;
    const std::int64_t cx = NeuronModel::PictureWidth / 2 + std::int64_t(floorToInt32(m_.P.StimulusXOffset));
    const std::int64_t cy = NeuronModel::PictureHeight / 2 - std::int64_t(floorToInt32(m_.P.StimulusYOffset));
    const std::int64_t dx = cx - x, dy = cy - y;
    pointerDistance_ = std::sqrt(static_cast<double>(static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy)));
    const double r = m_.P.RadiusOfStimulus;
    if (pointerDistance_ <= r - 10) {
        OutputImage->setCursor(Qt::SizeAllCursor);
        if (!resizingStimulus_) {
            moveStimulusMode_ = true;
            resizeStimulusMode_ = false;
        }
    } else if (pointerDistance_ > r) {
        OutputImage->setCursor(Qt::ArrowCursor);
    } else {
        if (!movingStimulus_) {
            moveStimulusMode_ = false;
            resizeStimulusMode_ = true;
        }
        const double a = dx != 0 ? std::atan(double(dy) / double(dx)) + Pi / 2 : Pi;
        Qt::CursorShape shape = Qt::SizeVerCursor;
        if (a < Pi / 6)
            shape = Qt::SizeVerCursor;
        else if (a < Pi / 3)
            shape = Qt::SizeBDiagCursor;
        else if (a < 2 * Pi / 3)
            shape = Qt::SizeHorCursor;
        else if (a < 5 * Pi / 6)
            shape = Qt::SizeFDiagCursor;
        OutputImage->setCursor(shape);
    }
    if (!buttons.testFlag(Qt::LeftButton))
        return;
    if (moveStimulusMode_) {
        const double rr = floorToInt32(r);
        drawDiscPreview(QPointF(clampCoordinate(x - rr), clampCoordinate(y - rr)),
                        QPointF(clampCoordinate(x + rr), clampCoordinate(y + rr)));
        movingStimulus_ = true;
    } else if (resizeStimulusMode_) {
        const double d = pointerDistance_;
        const double w2 = NeuronModel::PictureWidth / 2, h2 = NeuronModel::PictureHeight / 2;
        const double x1 = clampCoordinate(w2 + floorToInt32(m_.P.StimulusXOffset - d));
        const double y1 = clampCoordinate(h2 - floorToInt32(m_.P.StimulusYOffset - d));
        const double x2 = clampCoordinate(w2 + floorToInt32(m_.P.StimulusXOffset + d));
        const double y2 = clampCoordinate(h2 - floorToInt32(m_.P.StimulusYOffset + d));
        drawDiscPreview(QPointF(x1, y1), QPointF(x2, y2));
        resizingStimulus_ = true;
    }
}

void TMireltoMainForm::OutputImageMouseUp(Qt::MouseButton, Qt::MouseButtons, int x, int y)
{
    if (NeuronPageControl->currentWidget() != StimulusTabSheet)
        return;
    OutputImage->setCursor(Qt::ArrowCursor);
    const bool wasMove = moveStimulusMode_, wasResize = resizeStimulusMode_;
    moveStimulusMode_ = resizeStimulusMode_ = movingStimulus_ = resizingStimulus_ = false;
    if (wasMove) {
        m_.P.StimulusXOffset = double(x) - NeuronModel::PictureWidth / 2;
        m_.P.StimulusYOffset = double(NeuronModel::PictureHeight / 2) - y;
        editors_[kStimulusXOffset].track->setPosition(floorToInt32(m_.P.StimulusXOffset));
        editors_[kStimulusYOffset].track->setPosition(floorToInt32(m_.P.StimulusYOffset));
    } else if (wasResize) {
        editors_[kRadiusOfStimulus].track->setPosition(floorToInt32(pointerDistance_));
    }
    CreateStimulusButtonClick();
}

// ---- Files and clipboard -------------------------------------------------------------------------

void TMireltoMainForm::menuSaveNeuronParametersClick()
{
    const auto choice = dialogs_->saveFile(this, kTxtFilter, lastSave_);
    if (!choice)
        return;
    lastSave_ = *choice;
    // Every value is converted before anything is written, so a text that does not
    // convert leaves the file as it was.
    ParameterFileValues v;
    v.radiusOfReceptiveField = nf::toReal(editors_[kRadiusOfReceptiveField].edit->text());
    v.exponentialDecay = nf::toReal(editors_[kExponentialDecay].edit->text());
    v.distanceToSoma = nf::toReal(editors_[kDistanceToSoma].edit->text());
    v.speed = nf::toReal(editors_[kSpeed].edit->text());
    v.period = nf::toReal(editors_[kPeriod].edit->text());
    v.circular = CircularStimulusRadioButton->isChecked();
    v.grating = GratingStimulusRadioButton->isChecked();
    v.radiusOfStimulus = nf::toReal(editors_[kRadiusOfStimulus].edit->text());
    v.xOffset = nf::toReal(editors_[kStimulusXOffset].edit->text());
    v.yOffset = nf::toReal(editors_[kStimulusYOffset].edit->text());
    v.rotation = nf::toReal(editors_[kRotation].edit->text());
    v.inverted = InvertedStimulusCheckBox->isChecked() ? 1 : 0;
    v.spontaneousActivity = nf::toReal(editors_[kSpontaneousActivity].edit->text());
    v.timeScale = nf::toReal(editors_[kTimeScale].edit->text());
    QString error;
    if (!writeParameterFile(replaceExtension(choice->fileName, QStringLiteral(".txt")), v, &error))
        dialogs_->showError(this, error);
}

void TMireltoMainForm::menuLoadNeuronParametersClick()
{
    const auto choice = dialogs_->openFile(this, kTxtFilter, lastOpen_);
    if (!choice)
        return;
    lastOpen_ = *choice;
    loadNeuronParameters(choice->fileName);
}

bool TMireltoMainForm::loadNeuronParameters(const QString& path)
{
    StoredState s;
    s.params = m_.P;
    s.activePage = m_.ActivePageNumber;
    QString error;
    if (!readParameterFile(path, s, &error)) {
        dialogs_->showError(this, error);
        return false;
    }
    const std::int32_t engine = m_.P.GraphicsEngine;
    m_.P = s.params;
    m_.P.GraphicsEngine = engine;
    m_.ActivePageNumber = s.activePage;
    setWindowTitle(kLoadingCaption);
    struct CaptionBack {
        QWidget* w;
        ~CaptionBack() { w->setWindowTitle(kCaption); }
    } back{this};
    ApplyParametersToControls();
    return true;
}

void TMireltoMainForm::savePicture(const QImage& image)
{
    const auto choice = dialogs_->saveFile(this, kPictureFilter, lastSave_);
    if (!choice)
        return;
    lastSave_ = *choice;
    QString error;
    QString written;
    {
        const BusyCursor busy;
        written = mirelto::savePicture(image, choice->fileName, pictureFormatForFilterIndex(choice->filterIndex), &error);
    }
    if (written.isEmpty())
        dialogs_->showError(this, error);
}

// copy() gives the clipboard pixels of its own, which later drawing into the model's picture
// cannot change.
void TMireltoMainForm::copyPicture(const QImage& image) { QGuiApplication::clipboard()->setImage(image.copy()); }

void TMireltoMainForm::MenuSaveNeuronReceptiveFieldImageClick() { savePicture(m_.ReceptiveFieldImage); }
void TMireltoMainForm::MenuSaveStimulusImageClick() { savePicture(m_.StimulusImage); }
void TMireltoMainForm::MenuSavePSTHimageClick() { savePicture(m_.PSTHImage); }
void TMireltoMainForm::MenuCopyNeuronFieldImageClick() { copyPicture(m_.ReceptiveFieldImage); }
void TMireltoMainForm::MenuCopyStimulusImageClick() { copyPicture(m_.StimulusImage); }
void TMireltoMainForm::MenuCopyPSTHImageClick() { copyPicture(m_.PSTHImage); }

void TMireltoMainForm::MenuSavePSTHdataClick()
{
    const auto choice = dialogs_->saveFile(this, kTxtFilter, lastSave_);
    if (!choice)
        return;
    lastSave_ = *choice;
    QString error, written;
    {
        const BusyCursor busy;
        // Writes the series as it stands and computes nothing, so after a new field or stimulus it
        // is the cleared one until the histogram is run again.
        written = savePSTHData(m_.PSTHSeries, choice->fileName, nf::decimalSeparator(), &error);
    }
    if (written.isEmpty())
        dialogs_->showError(this, error);
}

void TMireltoMainForm::MenuCopyPSTHDataClick()
{
    // Uses the same decimal separator as the table and the saved file, so the numbers read alike
    // in all three.
    QGuiApplication::clipboard()->setText(psthClipboardText(m_.PSTHSeries, nf::decimalSeparator()));
}

// ---- Parameter sets for undo and redo ---------------------------------------------------------

ParameterSnapshot TMireltoMainForm::parameterSnapshot() const
{
    ParameterSnapshot s;
    s.params = m_.P;
    for (int i = 0; i < kEditorCount; ++i) {
        const TrackBar* t = editors_[i].track;
        s.texts.push_back(editors_[i].edit->text());
        s.bars.push_back({t->minimum(), t->maximum(), t->position()});
    }
    s.fieldComputed = !m_.ReceptiveFieldOutdated;
    s.stimulusComputed = !m_.StimulusOutdated;
    s.psthComputed = !m_.PSTHOutdated;
    return s;
}

void TMireltoMainForm::restoreParameterSnapshot(const ParameterSnapshot& s)
{
    const std::int32_t begin = m_.P.PSTHBegin, end = m_.P.PSTHEnd;
    const int editors = std::min<int>({kEditorCount, int(s.texts.size()), int(s.bars.size())});
    guarded([&] {
        const std::int32_t engine = m_.P.GraphicsEngine;
        m_.P = s.params;
        m_.P.GraphicsEngine = engine;
        m_.StimulusRotationRadians = rotationRadians(m_.P.StimulusRotationAngle);
        for (int i = 0; i < editors; ++i) {
            editors_[i].edit->setText(s.texts[i]);
            editorEnter(i); // a value refused later goes back to this one
        }
        // Silently: a track bar's handler would round the value it shows. The
        // computations below then set the ranges they derive, as they always do.
        for (int i = 0; i < editors; ++i) {
            TrackBar* t = editors_[i].track;
            const QSignalBlocker block(t);
            t->setRangeSilently(s.bars[i].minimum, s.bars[i].maximum);
            t->setPosition(s.bars[i].position);
        }
        {
            const QSignalBlocker circular(CircularStimulusRadioButton), grating(GratingStimulusRadioButton),
                inverted(InvertedStimulusCheckBox);
            selectStimulusType();
            InvertedStimulusCheckBox->setChecked(m_.P.InvertedStimulus != 0);
        }
        // As far as the snapshot had computed: a field change had left the PSTH cleared.
        m_.PSTHInProgress = false;
        if (s.psthComputed)
            CalculatePeriStimulusTimeHistogramButtonClick();
        else if (s.stimulusComputed)
            CreateStimulusButtonClick();
        else
            CreateNeuronButtonClick();
        if (pageNumberOfCurrentTab() == 4 && (m_.P.PSTHBegin != begin || m_.P.PSTHEnd != end))
            drawRangeMarkers();
        else
            NeuronPageControlChange();
    });
}

QStringList TMireltoMainForm::parameterChanges(const ModelParameters& from, const ModelParameters& to) const
{
    QStringList changes;
    for (int i = 0; i < kEditorCount; ++i) {
        const EditorDef& d = kEditors[i];
        if (d.form == ReturnForm::None)
            continue; // computed, never set
        const double a = d.real ? from.*d.real : from.*d.integer;
        const double b = d.real ? to.*d.real : to.*d.integer;
        if (a != b)
            changes << editors_[i].label->text() + QStringLiteral(" ") + editorText(i, a) + QStringLiteral(" \u2192 ") +
                           editorText(i, b);
    }
    return changes;
}

} // namespace mirelto
