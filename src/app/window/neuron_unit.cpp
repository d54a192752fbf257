/*
 * Drives the main window: start-up and closing, page changes, the computation from receptive field
 * through stimulus to PSTH, and the saving, loading and copying of results. Each later computation
 * first runs the earlier ones, so a PSTH run starts again from the editor texts. The outdated
 * flags in state_ decide whether a page change recomputes or shows the stored picture, and
 * ActivePageNumber decides which run may show its picture. Settings are read during construction
 * but reach the controls only at the first timer tick after the window is shown.
 */
#include "app/window/neuron_unit_p.h"

#include "app/shared/psth_currency.h"
#include "render/picture_file.h"
#include "io/settings.h"
#include "core/experiment/experiment_engine.h"
#include "core/params/model_error.h"
#include "io/text/number_form.h"
#include "core/params/numeric.h"
#include "core/params/parameter_keys.h"
#include "core/params/parameter_ranges.h"
#include "core/chain/simulation.h"
#include "ui/busy_cursor.h"
#include "ui/picture_view.h"
#include "ui/progress_steps.h"
#include "ui/string_grid.h"
#include "ui/track_bar.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace nf = numberform;
using namespace editors;

namespace {

// Functions, not constants: the catalogues are installed after static initialisation.
QString coverageMessage()
{
    // The context is spelled out because a free function has no tr() of the class; it has to match
    // the class name for the catalogue entry to be found.
    return QCoreApplication::translate("mirelto::TMireltoMainForm",
                                       "Error: stimulus does not cover the receptive field of neuron.\r\n"
                                       "Please create new stimulus which covers the receptive field of neuron.");
}
QString txtFilter()
{
    return QCoreApplication::translate("FileFilter", "TXT file (*.txt)") + QStringLiteral("|*.txt|");
}
// Three entries share the pattern *.png, so only the filter index tells the sizes apart. The order
// here must stay in step with pictureChoiceForFilterIndex().
QString pictureFilter()
{
    return QCoreApplication::translate("FileFilter", "PNG image (*.png)") + QStringLiteral("|*.png|") +
           QCoreApplication::translate("FileFilter", "JPG image (*.jpg)") + QStringLiteral("|*.jpg|") +
           QCoreApplication::translate("FileFilter", "BMP image (*.bmp)") + QStringLiteral("|*.bmp|") +
           QCoreApplication::translate("FileFilter", "PNG image, twice the size (*.png)") + QStringLiteral("|*.png|") +
           QCoreApplication::translate("FileFilter", "PNG image, four times the size (*.png)") + QStringLiteral("|*.png|");
}

} // namespace

// ---- Creation ------------------------------------------------------------------------------

TMireltoMainForm::TMireltoMainForm(QWidget* parent)
    : QMainWindow(parent), dialogs_(std::make_unique<QtDialogService>()), editors_(new Editor[kEditorCount])
{
    setObjectName(QStringLiteral("MireltoMainForm"));
    services_ = new Services(*this);
    buildWindow();
    // Copies the label, edit and track of each editor, so it has to come after buildWindow().
    services_->describeEditors();
    connect(this, &TMireltoMainForm::startupFinished, services_, &WindowServices::startupFinished);
    // The window's signal carries no result, so it is added here. With services_ as the context
    // object, the connection ends when the destructor deletes it.
    connect(this, &TMireltoMainForm::experimentEnded, services_, [this] {
        if (lastExperiment_)
            emit services_->experimentEnded(*lastExperiment_);
    });
    FormCreate();
}

TMireltoMainForm::~TMireltoMainForm()
{
    // The features go first, while the window they were attached to is still whole.
    delete services_;
    services_ = nullptr;
}

// The former service is destroyed here, so a reference taken from dialogs() earlier must not be
// used afterwards. A null pointer must not be passed, since the handlers dereference dialogs_
// without a test.
void TMireltoMainForm::setDialogService(std::unique_ptr<DialogService> dialogs) { dialogs_ = std::move(dialogs); }

// ---- Start-up ------------------------------------------------------------------------------

void TMireltoMainForm::FormCreate()
{
    handlersAttached_ = false;
    startupDone_ = false;
    m_.P.GraphicsEngine = 1;
    state_.PSTHDisplayEnabled = true;
    m_.ExperimentIndex = 0;
    state_.ReceptiveFieldOutdated = state_.StimulusOutdated = state_.PSTHOutdated = true;
    moveStimulusMode_ = resizeStimulusMode_ = movingStimulus_ = resizingStimulus_ = false;
    pointerDistance_ = 0;
    lastOpen_ = {QString(), 1};
    lastSave_ = {QString(), 1};

    SpeedEdit_Label->setText(tr("Parameter #1"));
    PeriodEdit_Label->setText(tr("Parameter #2"));
    // Labels only grow: with a hint of 75, a width of 60 becomes 75 and a width of 90 stays.
    for (QLabel* l : {SpeedEdit_Label, PeriodEdit_Label})
        l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    editors_[kSpeed].edit->setAccessibleName(SpeedEdit_Label->text());
    editors_[kSpeed].track->setAccessibleName(SpeedEdit_Label->text());
    editors_[kPeriod].edit->setAccessibleName(PeriodEdit_Label->text());
    editors_[kPeriod].track->setAccessibleName(PeriodEdit_Label->text());
    state_.ActivePageNumber = 1;

    PSTHStringGrid->setColumnWidth(0, 64);
    PSTHStringGrid->setColumnWidth(1, 300);
    CircularStimulusOfVariableRadiusExperimentStringGrid->setColumnWidth(0, 100);
    CircularStimulusOfVariableRadiusExperimentStringGrid->setColumnWidth(1, 300);

    // The tracks for the receptive field radius and for PSTH begin and end are not in this list;
    // their ranges follow from the computations and are set there.
    for (int i : {kRadiusOfStimulus, kStimulusXOffset, kStimulusYOffset, kExponentialDecay, kTimeScale, kSpontaneousActivity, kRotation}) {
        const EditorDef& d = kEditors[i];
        editors_[i].track->setMinimumSilently(d.min);
        editors_[i].track->setMaximumSilently(d.max);
    }
    for (int i = 0; i < kEditorCount; ++i)
        editors_[i].track->setTickInterval(kEditors[i].tick);

    OutputImage->resize(NeuronModel::PictureWidth, NeuronModel::PictureHeight);
    OutputImage->showCopyOf(pictures_.ReceptiveFieldImage);

    // Comes after the defaults above, because ReadSettings() starts from the parameters and page
    // number in force at this point.
    ReadSettings();
    fillAboutText();
}

void TMireltoMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    Timer1->start(); // FormShow
}

void TMireltoMainForm::Timer1Timer()
{
    if (startupDone_)
        return;
    Timer1->stop();
    ApplyParametersToControls();
    if (!settingsRefusal_.isEmpty())
        dialogs_->showError(this, settingsRefusal_);
    // Set before the signal, so that receivers of startupFinished() already find startupDone()
    // true and the stored parameters applied.
    startupDone_ = true;
    setWindowTitle(caption());
    emit startupFinished();
}

void TMireltoMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

int TMireltoMainForm::pageNumberOfCurrentTab() const
{
    // Pages are told apart by widget, not by tab index, so reordering the tabs does not change the
    // numbers.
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
    switch (pageNumberOfCurrentTab()) {
    case 1:
        // The number is set before the computation, because CreateNeuronButtonClick() shows its
        // picture only when page 1 is active.
        state_.ActivePageNumber = 1;
        if (state_.ReceptiveFieldOutdated)
            CreateNeuronButtonClick();
        else
            showPicture(pictures_.ReceptiveFieldImage);
        break;
    case 2:
        state_.PSTHDisplayEnabled = true;
        state_.ActivePageNumber = 2;
        if (state_.StimulusOutdated)
            CreateStimulusButtonClick();
        else
            showPicture(pictures_.StimulusImage);
        break;
    case 3:
        state_.ActivePageNumber = 3;
        // The run passes through the field and the stimulus as well, but with page number 3
        // neither of them shows its picture on the way.
        if (state_.PSTHOutdated)
            CalculatePeriStimulusTimeHistogramButtonClick();
        else
            showPicture(pictures_.PSTHImage);
        break;
    case 4:
        state_.ActivePageNumber = 4;
        // Changing to this page starts no experiment; it shows the picture as it stands.
        showPicture(pictures_.ExperimentImage);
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
        experimentStopRequested_ = true;
        closePending_ = true;
        event->ignore();
        return;
    }
    if (!settingsWritten_) {
        // The first guard that refuses ends the attempt. settingsWritten_ is still false then, so
        // the next attempt asks the guards again from the start.
        for (const auto& mayClose : closeGuards_)
            if (!mayClose()) {
                event->ignore();
                return;
            }
        // Set before writing, which may open an error box: a further close event then skips the
        // guards, the writing and the closing() signal. A failed save is reported but does not
        // keep the window open.
        settingsWritten_ = true;
        WriteSettings();
        emit services_->closing();
    }
    closing_ = true;
    event->accept();
}

void TMireltoMainForm::ReadSettings()
{
    settingsFolder_ = settingsFolder();
    settingsFilePath_ = settingsFolder_.isEmpty() ? QString() : settingsFolder_ + QStringLiteral("neuron.ini");
    // Filled with the present values first, so whatever readSettings() leaves untouched is
    // unchanged when s is copied back below.
    StoredState s;
    s.params = m_.P;
    s.activePage = state_.ActivePageNumber;
    // A refused file is said once the window shows (the dialogs are not yet set) and is
    // left as it is at closing.
    settingsRefusal_.clear();
    // A failure without a reason gets a general text, because an empty settingsRefusal_ means that
    // the file was read; Timer1Timer() and WriteSettings() both rely on that.
    if (!readSettings(settingsFilePath_, s, &settingsRefusal_) && settingsRefusal_.isEmpty())
        settingsRefusal_ = tr("The settings could not be read.");
    m_.P = s.params;
    storedParams_ = s.params;
    state_.ActivePageNumber = s.activePage;
}

bool TMireltoMainForm::WriteSettings()
{
    // Returns true although nothing is written: leaving a refused file alone does not count as a
    // failed save.
    if (!settingsRefusal_.isEmpty())
        return true;
    StoredState s;
    s.params = m_.P;
    // Only the copy in s gets the start-up field values; the model keeps the hidden ones.
    if (m_.P.FieldHidden)
        copyFieldValues(s.params, storedParams_); // the mystery cell itself is kept elsewhere
    s.activePage = state_.ActivePageNumber;
    QString error;
    if (!writeSettings(settingsFilePath_, s, &error)) {
        dialogs_->showError(this, tr("The settings could not be saved.\n%1").arg(error));
        return false;
    }
    return true;
}
// ---- The computation chain ----------------------------------------------------------------

void TMireltoMainForm::clearPSTHResults()
{
    // Model values, picture and table are cleared together, so that none of them keeps showing a
    // PSTH the others no longer have.
    clearPSTH(m_);
    clearPSTHPicture(pictures_);
    PSTHStringGrid->grid()->clearDataRows();
}

void TMireltoMainForm::CreateNeuronButtonClick()
{
    CreateNeuronButton->setEnabled(false);
    computedInAction_ = true;
    m_.PSTHPrepared = false;
    ModelParameters& p = m_.P;
    // In this order; a text that does not convert stops here with the earlier ones taken over.
    p.RadiusOfReceptiveField = nf::toReal(editors_[kRadiusOfReceptiveField].edit->text());
    p.DistanceToSoma = nf::toReal(editors_[kDistanceToSoma].edit->text());
    p.Speed = nf::toReal(editors_[kSpeed].edit->text());
    p.Period = nf::toReal(editors_[kPeriod].edit->text());

    chain_.field();
    drawReceptiveField(m_, pictures_);
    // The track holds whole numbers only, so the exact radius is kept aside and put back after the
    // track has moved. A radius of 12.7 gives a track from 0 to 12 standing at 12, while the
    // parameter and the text stay 12.7.
    const double radius = p.RadiusOfReceptiveField;
    TrackBar* track = editors_[kRadiusOfReceptiveField].track;
    track->setRangeSilently(0, floorToInt32(radius));
    track->setTickInterval(10);
    track->setPosition(track->maximum());
    p.RadiusOfReceptiveField = radius;
    editors_[kRadiusOfReceptiveField].edit->setText(nf::formatReal(radius));

    if (state_.ActivePageNumber == 1)
        showPicture(pictures_.ReceptiveFieldImage);
    // Within a PSTH run the old results are left alone, since that run replaces them itself.
    if (!state_.PSTHInProgress)
        clearPSTHResults();
    // A new field makes everything computed from it stale. A caller further along the chain clears
    // its own flag after this handler returns.
    state_.ReceptiveFieldOutdated = false;
    state_.StimulusOutdated = true;
    state_.PSTHOutdated = true;
    CreateNeuronButton->setEnabled(true);
}

void TMireltoMainForm::CreateStimulusButtonClick()
{
    CreateStimulusButton->setEnabled(false);
    CreateNeuronButtonClick();
    chain_.stimulus();
    drawStimulus(m_, pictures_);
    if (state_.ActivePageNumber == 2)
        showPicture(pictures_.StimulusImage);
    if (!state_.PSTHInProgress)
        clearPSTHResults();
    // Has to follow CreateNeuronButtonClick(), which has just set this flag to true.
    state_.StimulusOutdated = false;
    state_.PSTHOutdated = true;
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
        const QScopedValueRollback inProgress(state_.PSTHInProgress, true);
        CreateStimulusButtonClick();
        // The message does not end the run; the response is still computed afterwards.
        if (!chain_.covered())
            dialogs_->showMessage(this, coverageMessage());
        // The timing is needed before the response, as it gives the upper end for the PSTH begin
        // and end tracks.
        const PSTHTiming timing = chain_.timing();
        for (int i : {kPSTHBegin, kPSTHEnd})
            editors_[i].track->setRangeSilently(0, timing.TurnOffSignalPSTHResponse);
        chain_.response();
        state_.PSTHOfExperimentStep = experimentStep;

        if (!experimentStep) {
            drawPSTHChart(m_, timing, nf::decimalSeparator(), pictures_);
            if (state_.ActivePageNumber == 3)
                showPicture(pictures_.PSTHImage);
            QStringList numbers, values;
            // Point 0 is left out of the table, hence one row fewer than there are points: with 5
            // points, points 1 to 4 would fill rows 1 to 4.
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
    state_.PSTHInProgress = false;
    // Reached only when the whole chain ran without an error; otherwise the flag stays as the
    // field and stimulus runs left it.
    state_.PSTHOutdated = false;
}

void TMireltoMainForm::CircularStimulusRadioButtonClick()
{
    // The type must be in the model before the chain runs, because the stimulus run does not read
    // the radio buttons. The PSTH is only marked outdated, not recomputed.
    m_.P.StimulusType = stimulus_type::Circular;
    setRotationControlsVisible(false);
    CreateStimulusButtonClick();
}

void TMireltoMainForm::GratingStimulusRadioButtonClick()
{
    m_.P.StimulusType = stimulus_type::Grating;
    setRotationControlsVisible(true);
    CreateStimulusButtonClick();
}

void TMireltoMainForm::InvertedStimulusCheckBoxClick()
{
    m_.P.InvertedStimulus = InvertedStimulusCheckBox->isChecked() ? 1 : 0;
    CreateStimulusButtonClick();
}
// ---- Files and clipboard -------------------------------------------------------------------------

void TMireltoMainForm::menuSaveNeuronParametersClick()
{
    const auto choice = askSaveFile(*dialogs_, this, txtFilter(), lastSave_, QStringLiteral("neuron.txt"));
    if (!choice)
        return;
    // Shared by the parameter, picture and PSTH data saves, so each begins from the last choice of
    // any of them. It is remembered even if replacing the file is then declined.
    lastSave_ = *choice;
    // The extension is settled before the question about replacing, so the question concerns the
    // file that will be written: choosing cell.dat asks about cell.txt.
    const QString path = replaceExtension(choice->fileName, QStringLiteral(".txt"));
    if (!mayReplace(*dialogs_, this, path))
        return;
    // When a handler is set and its answer tests true, the ordinary parameter file is not written.
    if (saveHandler_ && saveHandler_(path))
        return;
    // Every value is converted before anything is written, so a text that does not
    // convert leaves the file as it was.
    ParameterFileValues v;
    // The values come from the editor texts and not from the model, so an entry that has not been
    // computed yet is saved as it is displayed.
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
    if (!writeParameterFile(path, v, &error))
        dialogs_->showError(this, error);
}

void TMireltoMainForm::menuLoadNeuronParametersClick()
{
    const auto choice = dialogs_->openFile(this, txtFilter(), lastOpen_);
    if (!choice)
        return;
    lastOpen_ = *choice;
    loadNeuronParameters(choice->fileName);
}

bool TMireltoMainForm::loadNeuronParameters(const QString& path)
{
    const auto updateHiding = qScopeGuard([this] { updateFieldHiding(); }); // also from the command line
    // A handler's answer, true or false, is final; only an empty one goes on to the ordinary
    // reading.
    if (loadHandler_)
        if (const std::optional<bool> loaded = loadHandler_(path))
            return *loaded;
    // The file is read into a copy, so a failure halfway leaves the model and the page as they
    // were.
    StoredState s;
    s.params = m_.P;
    s.activePage = state_.ActivePageNumber;
    QString error;
    if (!readParameterFile(path, s, &error)) {
        dialogs_->showError(this, error);
        return false;
    }
    applyLoadedParameters(s.params, s.activePage);
    return true;
}

void TMireltoMainForm::applyLoadedParameters(const ModelParameters& params, std::int32_t activePage)
{
    // The graphics engine belongs to the running window, not to the parameter set: with 1 in
    // force, a set carrying 0 still leaves 1.
    const std::int32_t engine = m_.P.GraphicsEngine;
    m_.P = params;
    m_.P.GraphicsEngine = engine;
    state_.ActivePageNumber = activePage;
    setWindowTitle(loadingCaption());
    // A scope guard, so that the normal title also returns when applying the parameters ends in an
    // error.
    const auto back = qScopeGuard([this] { setWindowTitle(caption()); });
    ApplyParametersToControls();
}

void TMireltoMainForm::savePicture(const QImage& image, const QString& suggestedName)
{
    const auto choice = askSaveFile(*dialogs_, this, pictureFilter(), lastSave_, suggestedName);
    if (!choice)
        return;
    lastSave_ = *choice;
    const PictureChoice how = pictureChoiceForFilterIndex(choice->filterIndex);
    if (!mayReplace(*dialogs_, this, replaceExtension(choice->fileName, pictureExtension(how.format))))
        return;
    QString error;
    QString written;
    {
        // The busy cursor ends with this block, before an error box can open.
        const BusyCursor busy;
        // The qualification is needed: inside the class, the member savePicture() hides the free
        // function of that name. An empty result means failure, with the reason in error.
        written = mirelto::savePicture(enlargeByBlocks(image, how.scale), choice->fileName, how.format, &error);
    }
    if (written.isEmpty())
        dialogs_->showError(this, error);
}

// copy() gives the clipboard pixels of its own, independent of the picture that later runs redraw.
void TMireltoMainForm::copyPicture(const QImage& image) { QGuiApplication::clipboard()->setImage(image.copy()); }

void TMireltoMainForm::MenuSaveNeuronReceptiveFieldImageClick()
{
    // Field and stimulus pass through shownPicture(), so that a hidden field does not leave the
    // window in a file or on the clipboard. The PSTH picture is checked for being current instead.
    savePicture(shownPicture(pictures_.ReceptiveFieldImage), QStringLiteral("field.png"));
}
void TMireltoMainForm::MenuSaveStimulusImageClick() { savePicture(shownPicture(pictures_.StimulusImage), QStringLiteral("stimulus.png")); }
void TMireltoMainForm::MenuSavePSTHimageClick()
{
    if (psthCurrent(QStringLiteral("saved")))
        savePicture(pictures_.PSTHImage, QStringLiteral("psth.png"));
}
void TMireltoMainForm::MenuCopyNeuronFieldImageClick() { copyPicture(shownPicture(pictures_.ReceptiveFieldImage)); }
void TMireltoMainForm::MenuCopyStimulusImageClick() { copyPicture(shownPicture(pictures_.StimulusImage)); }
void TMireltoMainForm::MenuCopyPSTHImageClick()
{
    if (psthCurrent(QStringLiteral("copied")))
        copyPicture(pictures_.PSTHImage);
}

bool TMireltoMainForm::psthCurrent(const QString& action)
{
    // An empty reason means the PSTH may be handed on. Otherwise the user has been told here, and
    // callers just return.
    const QString why = psthNotCurrent(state_, experimentRunning_, m_.Timing.ComputedPointCount, action);
    if (!why.isEmpty())
        dialogs_->showMessage(this, why);
    return why.isEmpty();
}

void TMireltoMainForm::MenuSavePSTHdataClick()
{
    // Asked before the file dialog, so nobody picks a name for data that cannot be saved.
    if (!psthCurrent(QStringLiteral("saved")))
        return;
    const auto choice = askSaveFile(*dialogs_, this, txtFilter(), lastSave_, QStringLiteral("psth.txt"));
    if (!choice)
        return;
    lastSave_ = *choice;
    if (!mayReplace(*dialogs_, this, replaceExtension(choice->fileName, QStringLiteral(".txt"))))
        return;
    QString error, written;
    {
        const BusyCursor busy;
        written = savePSTHData(m_.PSTHSeries, choice->fileName, nf::decimalSeparator(), &error);
    }
    if (written.isEmpty())
        dialogs_->showError(this, error);
}

void TMireltoMainForm::MenuCopyPSTHDataClick()
{
    if (!psthCurrent(QStringLiteral("copied")))
        return;
    // Uses the same decimal separator as the table and the saved file, so the numbers read alike
    // in all three.
    QGuiApplication::clipboard()->setText(psthClipboardText(m_.PSTHSeries, nf::decimalSeparator()));
}

} // namespace mirelto
