/*
 * Keeps three views of each parameter in step: the value in the model, the text in its box and the
 * position of its track bar. One table row per value says which model field it belongs to, how
 * positions scale to values, and what Return, a bar movement or a released mouse button sets off.
 * User input arrives through the event filter or the bars' handlers and is written to the model,
 * and then the row's computation runs. Loading, resetting and undo go the other way, from the
 * model to the controls. Since moving a bar can write its rounded position back into the model and
 * the box, the order of texts, ranges, positions and computations matters throughout.
 */
#include "app/window/neuron_unit_p.h"

#include "io/text/parameter_text.h"
#include "io/text/number_form.h"
#include "core/params/numeric.h"
#include "core/params/parameter_ranges.h"
#include "ui/key_filter.h"
#include "ui/track_bar.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

namespace mirelto {

namespace nf = numberform;
using namespace editors;

// ---- The editors' table ----------------------------------------------------------------

namespace {
using MP = ModelParameters;
namespace R = ranges;
} // namespace

// Rows are reached by the constants in the editors namespace, so a row that is added or moved
// needs its constant, and kEditorCount, changed with it. Exactly one of the two member pointers in
// a row is set; a non-null integer pointer makes parsing, restoring and bar changes take the
// integer path. A bar position is the value times the row's scale. The captions are only marked
// for translation here, so whoever displays them has to translate them.
const TMireltoMainForm::EditorDef TMireltoMainForm::kEditors[kEditorCount] = {
    {"RadiusOfReceptiveFieldEdit", "RadiusOfReceptiveFieldTrackBar", "RadiusOfReceptiveFieldEdit_Label",
     QT_TRANSLATE_NOOP("ParameterEditor", "Radius of receptive field"), 0, {3, 16, 121, 27}, {3, 0, 158, 17}, {3, 40, 489, 46},
     &MP::RadiusOfReceptiveField, nullptr, R::RadiusOfReceptiveField.scale, ReturnForm::None, Computation::None, ChangeExtra::None, R::RadiusOfReceptiveField.min, R::RadiusOfReceptiveField.max, 10, false},
    {"ExponentialDecayEdit", "ExponentialDecayTrackBar", "ExponentialDecayEdit_Label",
     QT_TRANSLATE_NOOP("ParameterEditor", "Dendritic attenuation (exponential decay constant)"), 0, {3, 112, 121, 27}, {3, 96, 332, 17}, {3, 136, 489, 46},
     &MP::ExponentialDecay, nullptr, R::ExponentialDecay.scale, ReturnForm::ValueFirst, Computation::Field, ChangeExtra::None, R::ExponentialDecay.min, R::ExponentialDecay.max, 50, false},
    {"DistanceToSomaEdit", "DistanceToSomaTrackBar", "DistanceToSomaEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Distance to soma"), 0,
     {3, 200, 121, 27}, {3, 184, 114, 17}, {3, 224, 488, 46},
     &MP::DistanceToSoma, nullptr, R::DistanceToSoma.scale, ReturnForm::TrackBarFirst, Computation::Field, ChangeExtra::None, R::DistanceToSoma.min, R::DistanceToSoma.max, 1, false},
    {"SpeedEdit", "SpeedTrackBar", "SpeedEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Speed"), 0, {3, 296, 121, 27}, {3, 280, 40, 17}, {3, 320, 488, 46},
     &MP::Speed, nullptr, R::Speed.scale, ReturnForm::TrackBarFirst, Computation::Field, ChangeExtra::None, R::Speed.min, R::Speed.max, 1, false},
    {"PeriodEdit", "PeriodTrackBar", "PeriodEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Period"), 0, {3, 392, 121, 27}, {3, 376, 41, 17}, {3, 416, 492, 46},
     &MP::Period, nullptr, R::Period.scale, ReturnForm::TrackBarFirst, Computation::Field, ChangeExtra::None, R::Period.min, R::Period.max, 1, false},
    {"RadiusOfStimulusEdit", "RadiusOfStimulusTrackBar", "RadiusOfStimulusEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Size of stimulus"), 1,
     {3, 128, 93, 27}, {3, 112, 104, 17}, {3, 152, 484, 46},
     &MP::RadiusOfStimulus, nullptr, R::RadiusOfStimulus.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::StimulusPreview,
     R::RadiusOfStimulus.min, R::RadiusOfStimulus.max, 10, true},
    {"StimulusXOffsetEdit", "StimulusXOffsetTrackBar", "StimulusXOffsetEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Stimulus X offset"), 1,
     {3, 216, 86, 27}, {3, 200, 111, 17}, {3, 240, 486, 46},
     &MP::StimulusXOffset, nullptr, R::StimulusXOffset.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::StimulusPreview,
     R::StimulusXOffset.min, R::StimulusXOffset.max, 10, false},
    {"StimulusYOffsetEdit", "StimulusYOffsetTrackBar", "StimulusYOffsetEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Stimulus Y offset"), 1,
     {3, 304, 74, 27}, {3, 288, 110, 17}, {3, 328, 484, 46},
     &MP::StimulusYOffset, nullptr, R::StimulusYOffset.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::StimulusPreview,
     R::StimulusYOffset.min, R::StimulusYOffset.max, 10, false},
    {"RotationOfStimulusEdit", "RotationOfStimulusTrackBar", "RotationOfStimulusEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Rotation of stimulus (degrees)"), 1,
     {3, 399, 94, 27}, {3, 376, 197, 17}, {3, 424, 484, 46},
     &MP::StimulusRotationAngle, nullptr, R::StimulusRotationAngle.scale, ReturnForm::TrackBarFirst, Computation::Stimulus, ChangeExtra::None, R::StimulusRotationAngle.min, R::StimulusRotationAngle.max, 10, false},
    {"PSTHbeginLabeledEdit", "PSTHbeginTrackBar", "PSTHbeginLabeledEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "begin from (PSTH output starting point)"), 2,
     {8, 280, 80, 27}, {-1, 264, 256, 17}, {3, 304, 505, 46},
     nullptr, &MP::PSTHBegin, R::PSTHBegin.scale, ReturnForm::Integer, Computation::None, ChangeExtra::RangeMarkers, R::PSTHBegin.min, R::PSTHBegin.max, 1, true},
    {"PSTHendLabeledEdit", "PSTHendTrackBar", "PSTHendLabeledEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "end at (PSTH output ending point)"), 2,
     {11, 381, 80, 27}, {11, 360, 220, 17}, {3, 416, 501, 46},
     nullptr, &MP::PSTHEnd, R::PSTHEnd.scale, ReturnForm::Integer, Computation::None, ChangeExtra::RangeMarkers, R::PSTHEnd.min, R::PSTHEnd.max, 1, true},
    {"SpontaneousActivityEdit", "SpontaneousActivityTrackBar", "SpontaneousActivityEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Spontaneous activity"), 3,
     {3, 328, 80, 27}, {8, 304, 137, 17}, {3, 362, 484, 46},
     &MP::SpontaneousActivity, nullptr, R::SpontaneousActivity.scale, ReturnForm::ValueFirst, Computation::PSTH, ChangeExtra::None, R::SpontaneousActivity.min, R::SpontaneousActivity.max, 1, false},
    {"TimeScaleEdit", "TimeScaleTrackBar", "TimeScaleEdit_Label", QT_TRANSLATE_NOOP("ParameterEditor", "Time scale"), 3, {3, 449, 101, 27}, {8, 424, 71, 17},
     {3, 488, 484, 46},
     &MP::TimeScale, nullptr, R::TimeScale.scale, ReturnForm::ValueFirst, Computation::PSTH, ChangeExtra::None, R::TimeScale.min, R::TimeScale.max, 50, false},
};

// ---- Parameters into the controls -------------------------------------------------------

void TMireltoMainForm::setRotationControlsVisible(bool visible)
{
    editors_[kRotation].label->setVisible(visible);
    editors_[kRotation].edit->setVisible(visible);
    editors_[kRotation].track->setVisible(visible);
}

// Takes the choice from the model and shows the rotation controls for a grating only. Checking a
// button can set off that button's own handlers; restoreParameterSnapshot therefore blocks their
// signals around this call, while the other callers let them run.
void TMireltoMainForm::selectStimulusType()
{
    // Every parameter set has passed correctAppliedParameters: the type is 1 or 2.
    if (!isGrating(m_.P)) {
        setRotationControlsVisible(false);
        CircularStimulusRadioButton->setChecked(true);
    } else {
        setRotationControlsVisible(true);
        GratingStimulusRadioButton->setChecked(true);
    }
}

// Shows the whole parameter set after it was replaced. The correction must come first, and the
// PSTH must be computed before its two range editors are filled, because their upper limit is a
// result of that computation.
void TMireltoMainForm::ApplyParametersToControls()
{
    handlersAttached_ = true;
    ModelParameters& p = m_.P;
    // Each correction touches only values that no control below has shown yet.
    correctAppliedParameters(p);
    for (int i : {kRadiusOfReceptiveField, kDistanceToSoma, kSpeed, kPeriod, kExponentialDecay})
        editors_[i].edit->setText(nf::formatReal(editorValue(i)));
    // These four positions are the floored values without a factor. ExponentialDecay is left out
    // here because its bar counts thousandths; it follows below with its factor of 1000.
    for (int i : {kRadiusOfReceptiveField, kDistanceToSoma, kSpeed, kPeriod})
        editors_[i].track->setPosition(floorToInt32(editorValue(i)));
    editors_[kRotation].edit->setText(nf::formatReal(p.StimulusRotationAngle));
    for (int i : {kRadiusOfStimulus, kStimulusXOffset, kStimulusYOffset, kSpontaneousActivity, kTimeScale})
        editors_[i].edit->setText(nf::formatReal(editorValue(i)));
    selectStimulusType();
    InvertedStimulusCheckBox->setChecked(p.InvertedStimulus != 0);
    editors_[kRadiusOfStimulus].track->setPosition(floorToInt32(p.RadiusOfStimulus));
    editors_[kStimulusXOffset].track->setPosition(floorToInt32(p.StimulusXOffset));
    editors_[kStimulusYOffset].track->setPosition(floorToInt32(p.StimulusYOffset));
    editors_[kRotation].track->setPosition(floorToInt32(p.StimulusRotationAngle));
    // The factor must agree with the row's scale, by which trackBarChange divides again: with
    // 1000, a value of 0.25 becomes position 250 and comes back as 0.25.
    editors_[kExponentialDecay].track->setPosition(floorToInt32(p.ExponentialDecay * 1000));
    editors_[kTimeScale].track->setPosition(floorToInt32(p.TimeScale * 1000));
    editors_[kSpontaneousActivity].track->setPosition(floorToInt32(p.SpontaneousActivity));

    state_.PSTHInProgress = false;
    CalculatePeriStimulusTimeHistogramButtonClick();

    // The computation above has just written the turn-off point that serves as the upper limit.
    // The range goes in before the positions, since a position beyond the old maximum would be cut
    // to it.
    for (int i : {kPSTHBegin, kPSTHEnd})
        editors_[i].track->setRangeSilently(0, p.TurnOffSignalPSTHResponse);
    editors_[kPSTHBegin].track->setPosition(p.PSTHBegin);
    editors_[kPSTHEnd].track->setPosition(p.PSTHEnd);
    // The texts are read from the model after both bars are set, so they include whatever the
    // bars' handlers have written there.
    editors_[kPSTHBegin].edit->setText(nf::formatInt(p.PSTHBegin));
    editors_[kPSTHEnd].edit->setText(nf::formatInt(p.PSTHEnd));

    // These page numbers are not those of the editors' table: here 3 is the PSTH and 4 the
    // experiment, while the table's page field counts from 0 and has the experiment before the
    // PSTH. Any other number leaves the current tab and picture as they are.
    switch (state_.ActivePageNumber) {
    case 1:
        NeuronPageControl->setCurrentWidget(ReceptiveFieldTabSheet);
        showPicture(pictures_.ReceptiveFieldImage);
        break;
    case 2:
        NeuronPageControl->setCurrentWidget(StimulusTabSheet);
        showPicture(pictures_.StimulusImage);
        break;
    case 3:
        NeuronPageControl->setCurrentWidget(PSTHTabSheet);
        showPicture(pictures_.PSTHImage);
        break;
    case 4:
        NeuronPageControl->setCurrentWidget(CircularStimulusOfVariableRadiusExperimentTabSheet);
        showPicture(pictures_.ExperimentImage);
        break;
    default:
        break;
    }
}

// Puts the defaults into the model first, then into the texts, then into the bars. A bar that
// moves rewrites its own text through trackBarChange, so that text has to be in place before it.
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
    // All five rows go through one loop here because the table's scale is applied, which
    // ExponentialDecay needs.
    for (int i : order)
        editors_[i].track->setPosition(floorToInt32(editorValue(i) * kEditors[i].scale));
    // One computation for the whole group: moving the bars above only changes values and texts.
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TMireltoMainForm::menuNewNeuronClick()
{
    // The defaults of every group in one action; a mystery cell goes unrevealed.
    m_.P.FieldHidden = false;
    ResetNeuronButtonClick();
    ResetStimulusButtonClick();
    ResetPSTHButtonClick();
    // Comes last because it limits its bars to the turn-off point, which the computations of the
    // resets before it write.
    ResetCircularExperimentButtonClick();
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
    // Each of these bars that moves also redraws the stimulus preview, through its row's
    // ChangeExtra. The model already holds all the defaults by then, so no preview mixes old and
    // new values.
    for (int i : {kRadiusOfStimulus, kStimulusXOffset, kStimulusYOffset})
        editors_[i].track->setPosition(floorToInt32(editorValue(i)));
    // Set once more after the button, check box and bar handlers have had their turn, so the
    // rotation editor starts from the default whatever they did.
    p.StimulusRotationAngle = ModelDefaults.StimulusRotationAngle;
    editors_[kRotation].edit->setText(nf::formatReal(p.StimulusRotationAngle));
    editors_[kRotation].track->setPosition(floorToInt32(p.StimulusRotationAngle));
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TMireltoMainForm::ResetPSTHButtonClick()
{
    m_.P.SpontaneousActivity = ModelDefaults.SpontaneousActivity;
    m_.P.TimeScale = ModelDefaults.TimeScale;
    editors_[kSpontaneousActivity].edit->setText(nf::formatReal(m_.P.SpontaneousActivity));
    editors_[kTimeScale].edit->setText(nf::formatReal(m_.P.TimeScale));
    editors_[kSpontaneousActivity].track->setPosition(floorToInt32(m_.P.SpontaneousActivity));
    // The time scale's bar counts thousandths, the spontaneous activity's bar whole units; hence
    // the factor on this line only.
    editors_[kTimeScale].track->setPosition(floorToInt32(m_.P.TimeScale * 1000));
    CalculatePeriStimulusTimeHistogramButtonClick();
}

// Starts no computation: the two values only mark the averaging window, and their rows name
// Computation::None. Moving their bars redraws the range markers.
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

// ---- Editors ---------------------------------------------------------------------------------

// The value rules are the exported descriptors' own, so undo reads what the editors write.
double TMireltoMainForm::editorValue(int i) const { return services_->editors()[i].value(m_.P); }

// Changes the model only; the box and the bar are the caller's business. Like the other two
// descriptor helpers it indexes a list that describeEditors fills, so it must not be called
// earlier.
void TMireltoMainForm::setEditorValue(int i, double v)
{
    services_->editors()[i].setValue(m_.P, v);
}

QString TMireltoMainForm::editorText(int i, double v) const { return services_->editors()[i].text(v); }

QString TMireltoMainForm::rangeMessage(int i) const
{
    // The limits come from the bar as it stands, not from the table, whose minimum and maximum are
    // only those set at creation; the PSTH editors' limits move with the turn-off point.
    const TrackBar* t = editors_[i].track;
    return mirelto::rangeMessage({t->minimum(), t->maximum(), kEditors[i].scale}, nf::decimalSeparator());
}

// Picks out the events of the editors' text boxes. Apart from a discarded key, every event still
// goes on to the base class, so the box handles focus and typing as usual.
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
            // The handler runs inside guarded, which swallows exceptions after showing them, so
            // the answer comes out through this variable. If the handler throws, it stays false
            // and the key reaches the box. Returning true is what keeps a discarded key from being
            // typed.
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

// Remembers the value that editorExit falls back on. It is taken from the model and not from the
// box, so unfinished text is never remembered.
void TMireltoMainForm::editorEnter(int i)
{
    editors_[i].rememberedReal = editorValue(i);
    if (kEditors[i].integer)
        editors_[i].rememberedInt = m_.P.*kEditors[i].integer;
}

// Checks the box when the focus leaves it. A valid number goes into the model; anything else is
// answered with the allowed range, the remembered value returns, and the user is put back into the
// box.
void TMireltoMainForm::editorExit(int i)
{
    Editor& e = editors_[i];
    const EditorDef& d = kEditors[i];
    // The message box below moves the focus itself and runs its own event loop, which could bring
    // the same box here again and show a second message. While the window closes, nothing is
    // checked.
    if (e.inExit || closing_)
        return;
    const QScopedValueRollback reentry(e.inExit, true);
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
    // These limits are bar positions, so the number is scaled before it is compared. With a scale
    // of 1000 and a bar from 0 to 500, 0.25 becomes 250 and passes, while 0.6 becomes 600 and is
    // refused.
    const double lo = e.track->minimum(), hi = e.track->maximum();
    // A text that is not a number is refused like an out-of-range one: accepting it would
    // leave a text in the box that makes every later computation fail.
    const bool accepted = isNumber && !text.trimmed().isEmpty() && lo <= n * d.scale && n * d.scale <= hi;
    if (accepted) {
        // Only the model takes the number, with its fraction intact. The bar does not move and
        // nothing is computed until Return is pressed or the bar is used.
        setEditorValue(i, n);
        return;
    }
    dialogs_->showMessage(this, rangeMessage(i));
    if (d.integer)
        m_.P.*d.integer = e.rememberedInt;
    else
        setEditorValue(i, e.rememberedReal);
    // Written from the model after the restore, so the box shows the value that is really in
    // force.
    e.edit->setText(editorText(i, editorValue(i)));
    // The box's own focus-out handling runs after this and would drop the selection, so
    // the focus comes back once the event has been handled.
    QPointer<QLineEdit> box = e.edit;
    // Queued, so it runs after the current event. The guarded pointer covers a box destroyed in
    // the meantime, and with the window as context the call is dropped if the window itself goes.
    // The returning focus passes through editorEnter, which remembers the restored value.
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
    const Editor& e = editors_[i];
    const bool selection = e.edit->hasSelectedText();
    // The part of the text that a typed character would replace; without a selection both ends are
    // the cursor position. The filter can thus judge the key against the text it would produce.
    const int from = selection ? e.edit->selectionStart() : e.edit->cursorPosition();
    const int to = selection ? e.edit->selectionEnd() : from;
    const KeyAction action = filterEditorKey(*event, e.edit->text(), d.integer != nullptr, nf::decimalSeparator(),
                                             e.track->minimum() < 0, from, to);
    if (action == KeyAction::Discard)
        return true;
    // The key still goes on to the box after the value has been applied, since false is returned
    // here too.
    if (action == KeyAction::Apply)
        editorReturn(i);
    return false;
}

// Return applies the number at once: it moves the bar and runs the row's computation. Unlike
// editorExit it does not refuse a number outside the range but limits it. Text that does not parse
// changes nothing.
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
            dialogs_->showError(this, tr("\"%1\" is not a whole number. Nothing was changed.").arg(text.left(40)));
            return;
        }
        n = *v;
    } else {
        const auto v = nf::parseReal(text);
        if (!v) {
            dialogs_->showError(this, tr("\"%1\" is not a number. Nothing was changed.").arg(text.left(40)));
            return;
        }
        n = *v;
    }
    // Here the limits are turned into values, the reverse of editorExit. The conversion to double
    // avoids an integer division, which would turn 250 / 1000 into 0.
    const double lo = e.track->minimum() / double(d.scale);
    const double hi = e.track->maximum() / double(d.scale);
    // Whether the bar moves decides who has the last word. If it does, trackBarChange has already
    // written the rounded position to model and box; if not, the typed number still has to be
    // stored, limited to the range.
    const int before = e.track->position();
    switch (d.form) {
    case ReturnForm::TrackBarFirst:
        // With the bar at 5, typing 7.6 moves it to 7; its handler writes "7" into the box, and 7
        // is read back as the value. With the bar already at 7 nothing moves, and 7.6 is kept. No
        // scale is applied, so this form suits bars that count whole units.
        e.track->setPosition(floorToInt32(n));
        setEditorValue(i, e.track->position() != before ? nf::toReal(e.edit->text()) : std::clamp(n, lo, hi));
        break;
    case ReturnForm::ValueFirst:
        // The value is stored first and then replaced by the bar's if the bar moves: with a scale
        // of 1000, 0.2505 moves it to 250 and leaves 0.25. If the bar was at 250 already, 0.2505
        // stays.
        setEditorValue(i, n);
        e.track->setPosition(floorToInt32(n * d.scale));
        if (e.track->position() == before)
            setEditorValue(i, std::clamp(n, lo, hi));
        break;
    case ReturnForm::Integer:
        // With a maximum of 100 and the bar at 40, typing 250 stores 250, the bar stops at 100,
        // and its handler stores 100. With the bar already at 100 no handler runs, and the clamp
        // below yields the same 100.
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

// Shared by Return and the release of a track bar. Rows with Computation::None, the receptive
// field's radius and the two PSTH ends, start nothing.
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

// Carries a bar's position into the model and the box. The experiment also calls it directly,
// after moving two bars with their signals blocked, so it must rely only on the bar's current
// position.
void TMireltoMainForm::trackBarChange(int i)
{
    Editor& e = editors_[i];
    const EditorDef& d = kEditors[i];
    const int pos = e.track->position();
    if (d.integer) {
        m_.P.*d.integer = pos;
        e.edit->setText(nf::formatInt(pos));
    } else if (d.integerText) {
        // The position is written as it is, and the value is then read back from the text, so box
        // and model hold the same number. No scale takes part, so such a row needs a scale of 1.
        e.edit->setText(nf::formatInt(pos));
        setEditorValue(i, nf::toReal(e.edit->text()));
    } else {
        // The inverse of setting a position: 250 with a scale of 1000 gives 0.25. The text is then
        // formatted from the stored value.
        setEditorValue(i, pos / double(d.scale));
        e.edit->setText(nf::formatReal(editorValue(i)));
    }
    if (d.extra == ChangeExtra::StimulusPreview)
        drawStimulusPreview();
    else if (d.extra == ChangeExtra::RangeMarkers)
        drawRangeMarkers();
}

// The costly part waits for the release; while the bar is dragged, trackBarChange only updates the
// value and the light drawings.
void TMireltoMainForm::trackBarMouseUp(int i) { runEditorComputation(i); }

// ---- Parameter sets for undo and redo ---------------------------------------------------------

void TMireltoMainForm::restoreParameterSnapshot(const ParameterSnapshot& s)
{
    // Kept from before the restore, to tell at the end whether undo or redo has moved the
    // averaging window.
    const std::int32_t begin = m_.P.PSTHBegin, end = m_.P.PSTHEnd;
    // A snapshot with fewer texts or bars than there are editors restores only the rows for which
    // it has both, so no index runs past its lists.
    const int editors = std::min<int>({kEditorCount, int(s.texts.size()), int(s.bars.size())});
    guarded([&] {
        // The drawing mode is a setting and not part of what undo reverts, so the current one
        // survives the assignment of the whole set.
        const std::int32_t engine = m_.P.GraphicsEngine;
        m_.P = s.params;
        m_.P.GraphicsEngine = engine;
        for (int i = 0; i < editors; ++i) {
            editors_[i].edit->setText(s.texts[i]);
            editorEnter(i); // a value refused later goes back to this one
        }
        // Silently: a track bar's handler would round the value it shows. The
        // computations below then set the ranges they derive, as they always do.
        for (int i = 0; i < editors; ++i) {
            TrackBar* t = editors_[i].track;
            const QSignalBlocker block(t);
            // The range goes before the position: with the bar still at 0 to 100, a snapshot
            // position of 250 in a range of 0 to 300 would stop at 100.
            t->setRangeSilently(s.bars[i].minimum, s.bars[i].maximum);
            t->setPosition(s.bars[i].position);
        }
        {
            // Checking one radio button unchecks the other, and both can signal it, so both are
            // blocked along with the check box. Their handlers would otherwise act in the middle
            // of the restore.
            const QSignalBlocker circular(CircularStimulusRadioButton), grating(GratingStimulusRadioButton),
                inverted(InvertedStimulusCheckBox);
            selectStimulusType();
            InvertedStimulusCheckBox->setChecked(m_.P.InvertedStimulus != 0);
        }
        // As far as the snapshot had computed: a field change had left the PSTH cleared.
        state_.PSTHInProgress = false;
        // The furthest result the snapshot had decides which single computation runs; with neither
        // PSTH nor stimulus computed, only the field is built.
        if (s.psthComputed)
            CalculatePeriStimulusTimeHistogramButtonClick();
        else if (s.stimulusComputed)
            CreateStimulusButtonClick();
        else
            CreateNeuronButtonClick();
        // Page 4 is the experiment's. If the window's ends changed there, the markers are redrawn
        // to show it; in every other case the current page is brought up to date as if it had just
        // been selected.
        if (pageNumberOfCurrentTab() == 4 && (m_.P.PSTHBegin != begin || m_.P.PSTHEnd != end))
            drawRangeMarkers();
        else
            NeuronPageControlChange();
    });
}

} // namespace mirelto
