/*
 * Builds the input rows for a stimulus in time and turns what they hold into a checked request.
 * One table of rows drives it: the constructor makes a widget for each row, a change of form shows
 * or hides rows by the forms listed in them, and reading and filling walk the same table. A box's
 * object name ties its row to a field of the stimulus, so renaming a box means changing the table
 * and the name lookups together. Filling sets the form first, then wave and motion, then the
 * boxes, because choosing a form resets the wave.
 */
#include "app/time_lab/time_stimulus_form.h"

#include "app/lab/lab_run_controls.h"
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "ui/accessible.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace nf = numberform;

namespace {

using F = TimeForm;

// The boxes' values in a stimulus, by the box's name.
double* valueOf(TimeStimulus& s, const QString& name)
{
    // The pointer leads into the caller's stimulus, so one lookup serves both for showing a value
    // and for storing one. It is good only as long as that stimulus lives.
    if (name == QLatin1String("ContrastEdit")) return &s.contrast;
    if (name == QLatin1String("XOffsetEdit")) return &s.x;
    if (name == QLatin1String("YOffsetEdit")) return &s.y;
    if (name == QLatin1String("OnsetEdit")) return &s.onsetMs;
    if (name == QLatin1String("DurationEdit")) return &s.durationMs;
    // Two boxes share this one field. They belong to different forms, and read() skips the rows of
    // other forms, so only one of them can write it in a reading.
    if (name == QLatin1String("RadiusEdit") || name == QLatin1String("OuterRadiusEdit")) return &s.radius;
    if (name == QLatin1String("InnerRadiusEdit")) return &s.inner;
    if (name == QLatin1String("FlickerEdit")) return &s.flickerHz;
    if (name == QLatin1String("SpatialFrequencyEdit")) return &s.sf;
    if (name == QLatin1String("TemporalFrequencyEdit")) return &s.tf;
    if (name == QLatin1String("PhaseEdit")) return &s.phaseDeg;
    if (name == QLatin1String("OrientationEdit")) return &s.orientationDeg;
    if (name == QLatin1String("ApertureEdit")) return &s.aperture;
    if (name == QLatin1String("WidthEdit")) return &s.width;
    if (name == QLatin1String("LengthEdit")) return &s.length;
    if (name == QLatin1String("SpeedEdit")) return &s.speed;
    // The response duration and the time step end here, since they belong to the sampling and not
    // to the stimulus. Callers must test for null.
    return nullptr;
}

// Boxes that may be left empty for the automatic value.
bool mayBeEmpty(const QString& name)
{
    // For these names read() stores TimeStimulus::Unset when the box is blank; a blank box of
    // another name goes to the number parser like any other text. The constructor uses the same
    // list to decide which boxes show the placeholder.
    return name == QLatin1String("DurationEdit") || name == QLatin1String("ResponseDurationEdit")
        || name == QLatin1String("StepEdit");
}

} // namespace

// Fills the row table, makes one widget per row in the table's order, then puts in a starting
// stimulus. The widgets must all exist before setStimulus() runs, because it uses the three combo
// boxes and every row's field.
TimeStimulusForm::TimeStimulusForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeStimulusForm"));
    const std::vector<F> round{F::Spot, F::Annulus}, grating{F::Grating}, bar{F::Bar};
    // The first string becomes the widget's object name, by which box() and valueOf() find it. The
    // list at the end names the forms that show the row, and an empty list stands for all of them.
    rows_ = {
        {"FormCombo", tr("Form"),
         tr("Form: a spot or an annulus, flashed or flickering; a grating, static, drifting or in "
                        "counter-phase; a bar, flashed or moving."), {}},
        {"ContrastEdit", tr("Contrast"),
         tr("Contrast: from -1 (black, darker than the gray background) to 1 (white). 0 is the "
                        "background itself."), {}},
        {"XOffsetEdit", tr("X offset (pixels)"),
         tr("X offset: how far the stimulus's centre lies right of the field's centre, in pixels."), {}},
        {"YOffsetEdit", tr("Y offset (pixels)"),
         tr("Y offset: how far the stimulus's centre lies above the field's centre, in pixels."), {}},
        {"OnsetEdit", tr("Onset (ms)"),
         tr("Onset: when the stimulus comes on, in ms from the start of the response (0 to 60000)."), {}},
        {"DurationEdit", tr("Duration (ms)"),
         tr("Duration: how long the stimulus stays on, in ms (0 to 60000). Empty: the field's "
                        "signal-ON period; for a moving bar, the time it takes to cross the field."), {}},
        {"RadiusEdit", tr("Radius (pixels)"), tr("Radius: the spot's radius, in pixels."),
         {F::Spot}},
        {"InnerRadiusEdit", tr("Inner radius (pixels)"),
         tr("Inner radius: the annulus lights the points farther than this from its centre, in "
                        "pixels (0 up to the outer radius)."), {F::Annulus}},
        {"OuterRadiusEdit", tr("Outer radius (pixels)"),
         tr("Outer radius: the annulus lights the points up to this far from its centre, in pixels."),
         {F::Annulus}},
        {"FlickerEdit", tr("Flicker (Hz)"),
         tr("Flicker: how many times a second the contrast turns from bright to dark and back. 0: "
                        "flashed once."), round},
        {"WaveCombo", tr("Wave"),
         tr("Wave: a sine wave changes smoothly; a square wave jumps between +contrast and "
                        "-contrast."), {F::Spot, F::Annulus, F::Grating}},
        {"SpatialFrequencyEdit", tr("Spatial frequency (cycles/degree)"),
         tr("Spatial frequency: the grating's cycles per degree, from 0 up to half the "
                        "pixels per degree (half a cycle on one pixel)."), grating},
        {"MotionCombo", tr("Motion"),
         tr("Motion: static (flashed), drifting across the field, or in counter-phase (standing "
                        "still while its contrast reverses)."), grating},
        {"TemporalFrequencyEdit", tr("Temporal frequency (Hz)"),
         tr("Temporal frequency: cycles a second of the drift or of the contrast reversal."), grating},
        {"PhaseEdit", tr("Spatial phase (degrees)"),
         tr("Spatial phase: shifts the grating's bars across the field; 0 puts a bright bar on the "
                        "stimulus's centre, 90 puts the centre between a bright and a dark bar."), grating},
        {"OrientationEdit", tr("Orientation (degrees)"),
         tr("Orientation: 0 gives vertical bars; positive turns them."), {F::Grating, F::Bar}},
        {"ApertureEdit", tr("Aperture radius (pixels)"),
         tr("Aperture radius: only the points this close to the stimulus's centre see the grating. "
                        "0: no aperture."), grating},
        {"WidthEdit", tr("Width (pixels)"), tr("Width: the bar's width across, in pixels."),
         bar},
        {"LengthEdit", tr("Length (pixels)"),
         tr("Length: the bar's length along, in pixels."), bar},
        {"SpeedEdit", tr("Speed (degrees/s)"),
         tr("Speed: how fast the bar moves across the field, in degrees a second; 0 flashes it in "
                        "place. A moving bar starts just outside the field."), bar},
        {"ResponseDurationEdit", tr("Response (ms)"),
         tr("Response: how long the response is computed, in ms (at most 60000). Empty: until it is "
                        "back at rest."), {}},
        {"StepEdit", tr("Time step (ms)"),
         tr("Time step: how often the response is sampled, in ms; at least 4 samples a cycle of the "
                        "temporal frequency. Empty: the PSTH's time scale."), {}},
    };

    layout_ = new QFormLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // Taken by reference, because the widget made here is stored back in the row for
    // formChanged(), setStimulus() and read().
    for (Row& r : rows_) {
        const QString name = QString::fromLatin1(r.name);
        if (name == QLatin1String("FormCombo")) {
            form_ = named(new QComboBox(this), r.name, r.caption);
            form_->addItem(tr("Spot"), static_cast<int>(F::Spot));
            form_->addItem(tr("Annulus"), static_cast<int>(F::Annulus));
            form_->addItem(tr("Grating"), static_cast<int>(F::Grating));
            form_->addItem(tr("Bar"), static_cast<int>(F::Bar));
            r.field = form_;
            // Connected after the items are added: the first item added to an empty combo box
            // changes its current index, and formChanged() would then run before wave_ exists.
            connect(form_, &QComboBox::currentIndexChanged, this, &TimeStimulusForm::formChanged);
        } else if (name == QLatin1String("WaveCombo")) {
            wave_ = named(new QComboBox(this), r.name, r.caption);
            wave_->addItem(tr("Sine"), static_cast<int>(TimeWave::Sine));
            wave_->addItem(tr("Square"), static_cast<int>(TimeWave::Square));
            r.field = wave_;
            connect(wave_, &QComboBox::currentIndexChanged, this, &TimeStimulusForm::edited);
        } else if (name == QLatin1String("MotionCombo")) {
            motion_ = named(new QComboBox(this), r.name, r.caption);
            motion_->addItem(tr("Static"), static_cast<int>(GratingMotion::Static));
            motion_->addItem(tr("Drifting"), static_cast<int>(GratingMotion::Drift));
            motion_->addItem(tr("Counter-phase"), static_cast<int>(GratingMotion::Counterphase));
            r.field = motion_;
            connect(motion_, &QComboBox::currentIndexChanged, this, &TimeStimulusForm::edited);
        } else {
            auto* e = named(new QLineEdit(this), r.name, r.caption);
            if (mayBeEmpty(name))
                e->setPlaceholderText(tr("automatic"));
            r.field = e;
            // textEdited comes only from the user's typing, not from setText(), so filling the
            // boxes from code does not emit edited() once for each box.
            connect(e, &QLineEdit::textEdited, this, &TimeStimulusForm::edited);
        }
        setTip(r.field, r.tip);
        layout_->addRow(r.caption, r.field);
    }
    // A drifting grating shows what the window is for at once.
    TimeStimulus start = parseTimeStimulus("grating");
    // At 4 Hz the 1000 ms on time holds 4 cycles, and the response is then sampled every 1 ms for
    // 1200 ms.
    start.motion = GratingMotion::Drift;
    start.tf = 4;
    start.durationMs = 1000;
    setStimulus(start);
    setSampling(QStringLiteral("1200"), QStringLiteral("1"));
}

QLineEdit* TimeStimulusForm::box(const char* objectName) const
{
    // Gives null when no line edit has this object name, which includes the names of the combo
    // boxes.
    return findChild<QLineEdit*>(QString::fromLatin1(objectName));
}

// The form is kept as the item's data, so the order and the translated texts of the items can
// change without touching this.
TimeForm TimeStimulusForm::form() const { return static_cast<TimeForm>(form_->currentData().toInt()); }

// Brings the rows and the wave into line with the form now chosen. It runs on the user's choice
// and is also called directly by setStimulus().
void TimeStimulusForm::formChanged()
{
    const TimeForm f = form();
    // Hiding a row leaves its text alone, so what was typed for one form is still there when the
    // user comes back to it.
    for (const Row& r : rows_)
        layout_->setRowVisible(r.field, r.forms.empty() || std::find(r.forms.begin(), r.forms.end(), f) != r.forms.end());
    // Each form starts from its own wave: a sine grating, a square flicker.
    const TimeWave wave = parseTimeStimulus(formName(f)).wave;
    // This discards the wave chosen before, so a caller that wants a certain wave has to set it
    // afterwards. If the index changes, the combo box emits edited() too, and one change of form
    // can then emit it twice.
    wave_->setCurrentIndex(wave_->findData(static_cast<int>(wave)));
    emit edited();
}

// Shows the stimulus in the widgets. The response duration and time step are left as they are;
// setSampling() fills those.
void TimeStimulusForm::setStimulus(const TimeStimulus& s)
{
    form_->setCurrentIndex(form_->findData(static_cast<int>(s.form)));
    // Setting the index signals only when it changes, so this call makes sure that the rows and
    // the wave are set when the form was already the chosen one.
    formChanged();
    // Has to follow formChanged(), which would otherwise put the form's own wave over the
    // stimulus's.
    wave_->setCurrentIndex(wave_->findData(static_cast<int>(s.wave)));
    motion_->setCurrentIndex(motion_->findData(static_cast<int>(s.motion)));
    TimeStimulus shown = s;
    // An annulus's outer radius and a spot's radius are the same value; each box shows its
    // form's start when the stimulus is of the other form.
    const TimeStimulus annulus = parseTimeStimulus("annulus"), spot = parseTimeStimulus("spot");
    // Hidden rows are filled as well, so switching the form later finds a value in each box that
    // belongs to the stimulus.
    for (const Row& r : rows_) {
        auto* e = qobject_cast<QLineEdit*>(r.field);
        if (!e)
            continue;
        const QString name = e->objectName();
        double* v = valueOf(shown, name);
        if (!v)
            continue;
        // With a spot of radius 30, RadiusEdit shows 30, while OuterRadiusEdit and InnerRadiusEdit
        // show the annulus's own starting radii. With a grating, all three show starting values.
        double value = *v;
        if (name == QLatin1String("RadiusEdit") && s.form != F::Spot)
            value = spot.radius;
        if (name == QLatin1String("OuterRadiusEdit") && s.form != F::Annulus)
            value = annulus.radius;
        if (name == QLatin1String("InnerRadiusEdit") && s.form != F::Annulus)
            value = annulus.inner;
        // A NaN stands for a value that is not set, and the box is left empty for it.
        e->setText(std::isnan(value) ? QString() : nf::formatReal(value));
    }
}

void TimeStimulusForm::setSampling(const QString& durationMs, const QString& stepMs)
{
    // Both boxes are looked up by name, so this works only once the constructor's loop has made
    // them. The texts are not checked here; read() does that.
    box("ResponseDurationEdit")->setText(durationMs);
    box("StepEdit")->setText(stepMs);
}

// Walks the visible rows in order and stops at the first box it cannot take, so *error names one
// box at a time. The request is built in a local value and leaves only when every check has
// passed. *error is written only on refusal, and the pointer must not be null.
std::optional<TimeStimulusForm::Request> TimeStimulusForm::read(double pixelsPerDegree, double timeUnitMs,
                                                                QString* error) const
{
    Request r;
    TimeStimulus& s = r.stimulus;
    // Starting from the chosen form's defaults gives the fields of hidden rows a value of that
    // form, not the text left in a hidden box.
    s = parseTimeStimulus(formName(form()));
    // Wave and motion are taken from their combo boxes for every form, even when their rows are
    // hidden.
    s.wave = static_cast<TimeWave>(wave_->currentData().toInt());
    s.motion = static_cast<GratingMotion>(motion_->currentData().toInt());
    const TimeForm f = form();
    for (const Row& row : rows_) {
        auto* e = qobject_cast<QLineEdit*>(row.field);
        // Rows of other forms are passed over, so an unreadable text in a hidden box cannot block
        // the run.
        if (!e || !(row.forms.empty() || std::find(row.forms.begin(), row.forms.end(), f) != row.forms.end()))
            continue;
        const QString name = e->objectName();
        const QString text = e->text().trimmed();
        double value = TimeStimulus::Unset;
        // Only a blank box that may be empty skips the parser and keeps Unset. Blanks around the
        // text are trimmed first, so a box holding only spaces counts as empty.
        if (!(text.isEmpty() && mayBeEmpty(name))) {
            const auto v = nf::parseReal(text);
            // Infinity and NaN are refused here even if the parser reads them, so a NaN can never
            // be typed in as a value.
            if (!v || !std::isfinite(*v)) {
                *error = tr("%1: \"%2\" is not a number.").arg(row.caption, text);
                return std::nullopt;
            }
            value = *v;
        }
        if (name == QLatin1String("ResponseDurationEdit"))
            r.sampling.durationMs = value;
        else if (name == QLatin1String("StepEdit"))
            r.sampling.stepMs = value;
        else if (double* target = valueOf(s, name))
            *target = value;
    }
    // Both values must be in place before the check below, which is given the whole sampling.
    r.sampling.pixelsPerDegree = pixelsPerDegree;
    r.sampling.timeUnitMs = timeUnitMs;
    try {
        // The box loop checks only that the texts are numbers; refusals about the values
        // themselves arrive here as a ModelError and become the message. Other exceptions pass
        // through to the caller.
        checkSampling(s, r.sampling);
    } catch (const ModelError& e) {
        *error = errorText(e);
        return std::nullopt;
    }
    return r;
}

} // namespace mirelto
