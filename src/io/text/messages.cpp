/*
 * Turns exceptions into sentences in the user's language. errorText takes what was caught: a
 * ModelError goes through errorMessage to Sentences::of, whose switch picks a sentence by error
 * code, while another exception gives its own text. Arguments reads the values the error carries,
 * by position and expected type, and two range helpers format runs of neighbouring values. An
 * error's code, the order and types of its arguments and the placeholders of its sentence
 * therefore have to agree. Two further functions translate the texts of tuning kinds and list the
 * registered names.
 */
#include "io/text/messages.h"

#include "io/text/number_form.h"
#include "core/tuning/tuning_registry.h"

#include <QCoreApplication>

namespace mirelto {

namespace {

// The context every sentence of this program is translated in: tr() below is
// QCoreApplication::translate("Mirelto", ...), and lupdate finds its texts under it.
class Sentences {
    Q_DECLARE_TR_FUNCTIONS(Mirelto)

public:
    // A member, so that the unqualified tr() in its body is this class's and looks its texts up in
    // this class's context; the free helpers have to write Sentences::tr for the same effect.
    static QString of(const ModelError& error);
};

// The arguments as the sentences write them; a missing or mistyped one reads as empty
// rather than failing, so that no report of a failure can fail itself.
class Arguments {
public:
    explicit Arguments(const ModelError& e) : args_(e.arguments()) {}
    QString text(std::size_t i) const
    {
        // The type has to match exactly: a number in this place is not converted to text but reads
        // as empty, and the sentence then shows a gap, as in "" is not a valid number.
        if (const auto* s = at<std::string>(i))
            return QString::fromStdString(*s);
        return {};
    }
    // A text the core gives in its English source form (a kind's label, a unit).
    QString translated(std::size_t i) const
    {
        // The lookup key is the English text itself, so it has to match the marked source text
        // letter for letter; without a translation the English comes back.
        if (const auto* s = at<std::string>(i))
            return translatedText(s->c_str());
        return {};
    }
    // The name of a value the core checks (a stimulus's contrast, a window), marked in the
    // core under the context ModelValue.
    QString valueName(std::size_t i) const
    {
        if (const auto* s = at<std::string>(i))
            return QCoreApplication::translate("ModelValue", s->c_str());
        return {};
    }
    QString whole(std::size_t i) const
    {
        // A double in this place reads as empty rather than being rounded, so the thrower has to
        // store whole values as std::int64_t.
        if (const auto* v = at<std::int64_t>(i))
            return QString::number(*v);
        return {};
    }
    // Six significant digits and a full stop, as every range in a message is written.
    QString real(std::size_t i) const
    {
        if (const auto* v = at<double>(i))
            return numberform::formatReal(*v, QChar('.'), 6);
        return {};
    }
    std::int64_t wholeValue(std::size_t i) const
    {
        // Gives 0 where whole() gives an empty text, because parameterRange calculates with the
        // result; it has to treat a scale of 0 as no scale for that reason.
        const auto* v = at<std::int64_t>(i);
        return v ? *v : 0;
    }

private:
    // The index is checked before the element is touched, and get_if gives null for another type,
    // so one null check in each reader covers both an absent and a mistyped argument.
    template <class T> const T* at(std::size_t i) const { return i < args_.size() ? std::get_if<T>(&args_[i]) : nullptr; }
    // A reference, not a copy: an Arguments must not outlive the error it was built from.
    const std::vector<ErrorArgument>& args_;
};

// Reads three neighbouring arguments starting at from: the lower end, the upper end and the unit.
// With from = 1 and arguments 1 to 3 holding 0.5, 20 and a unit, it gives "from 0.5 to 20" and the
// translated unit, ready to be set into a longer sentence.
QString sweepRange(const Arguments& a, std::size_t from)
{
    return Sentences::tr("from %1 to %2 %3").arg(a.real(from), a.real(from + 1), a.translated(from + 2));
}

// A parameter's accepted values, written as its editor's message writes them.
QString parameterRange(const Arguments& a, std::size_t from)
{
    // The bounds are whole numbers counted in steps of 1/scale, with the scale stored behind them.
    // Bounds 5 and 250 with a scale of 100 stand for 0.05 and 2.5.
    const std::int64_t scale = a.wholeValue(from + 2);
    const auto bound = [&](std::int64_t v) {
        // A scale of 1 keeps the bound an integer, with no detour through double. A scale of 0,
        // which is also what an absent argument reads as, is handled the same way and so keeps the
        // division from having a zero divisor.
        return scale == 1 || scale == 0 ? QString::number(v) : numberform::formatReal(double(v) / double(scale), QChar('.'));
    };
    return Sentences::tr("%1 to %2").arg(bound(a.wholeValue(from)), bound(a.wholeValue(from + 1)));
}

} // namespace

QString translatedText(const char* source)
{
    // A null source gives an empty string; a text without a translation comes back in English.
    return source ? QCoreApplication::translate("TuningKind", source) : QString();
}

QString tuningVariableNameList()
{
    const auto& kinds = tuningVariables();
    QString out;
    // Stops one short of the end, since the last name is joined differently. Writing i + 1 <
    // size() rather than i < size() - 1 matters for an empty list, where the unsigned subtraction
    // would wrap to a huge bound.
    for (std::size_t i = 0; i + 1 < kinds.size(); ++i) {
        if (i > 0)
            out += QStringLiteral(", ");
        out += QString::fromUtf8(kinds[i]->batchName());
    }
    // Has to come before back(), which is undefined on an empty vector.
    if (kinds.empty())
        return out;
    // With one kind the loop has added nothing, so this name is returned alone; with three, out
    // already holds the first two, joined by a comma, and the third follows the "or".
    const QString last = QString::fromUtf8(kinds.back()->batchName());
    // The last of the names, in the user's language: "size, position or orientation".
    return out.isEmpty() ? last : Sentences::tr("%1 or %2").arg(out, last);
}

QString errorMessage(const ModelError& error) { return Sentences::of(error); }

QString errorText(const std::exception& error)
{
    // The cast looks at the object's real type, so a ModelError caught as a plain std::exception
    // still gets its translated sentence. This needs the exception to be caught by reference; a
    // copy made as std::exception would have lost its code and arguments.
    if (const auto* model = dynamic_cast<const ModelError*>(&error))
        return errorMessage(*model);
    // Other exceptions carry no code to look up, so their own text is shown untranslated, read as
    // UTF-8.
    return QString::fromUtf8(error.what());
}

// Each case reads its arguments by fixed position, so reordering them where an error is thrown
// changes the sentence without any compile error. The English texts double as translation keys:
// editing one detaches it from its existing translations until those are updated too.
QString Sentences::of(const ModelError& error)
{
    const Arguments a(error);
    switch (error.code()) {
    case ErrorCode::CoordinateNotFinite:
        return tr("A value is not a finite number and cannot be used as a position or a pixel.");
    case ErrorCode::TextNotANumber: return tr("\"%1\" is not a valid number.").arg(a.text(0));
    case ErrorCode::TextNotAnInteger: return tr("\"%1\" is not a valid integer.").arg(a.text(0));
    case ErrorCode::ValueNotValid: return tr("'%1' is not a valid number").arg(a.text(0));
    case ErrorCode::ArraysDamaged: return tr("The model's arrays do not have their fixed lengths; the model was damaged.");
    case ErrorCode::FieldInputDistanceNotFinite:
        return tr("The receptive field cannot be computed: the distance to soma is not a finite number.");
    case ErrorCode::FieldInputSpeedNotFinite:
        return tr("The receptive field cannot be computed: Parameter #1 (speed) is not a finite number.");
    case ErrorCode::FieldInputPeriodNotFinite:
        return tr("The receptive field cannot be computed: Parameter #2 (period) is not a finite number.");
    case ErrorCode::FieldInputDecayNotFinite:
        return tr("The receptive field cannot be computed: the dendritic attenuation is not a finite number.");
    case ErrorCode::FieldOverflow:
        // The adjacent literals join into one source text, so the sentence is translated as a
        // whole; the space that ends each piece is needed to keep the words apart.
        return tr("The receptive field cannot be computed: a value overflows. "
                  "Choose a smaller distance to soma or dendritic attenuation, "
                  "or a larger Parameter #1 (speed) or Parameter #2 (period).");
    case ErrorCode::SpeedOrPeriodZero: return tr("Parameter #1 (speed) and Parameter #2 (period) must not be 0.");
    case ErrorCode::SpeedPeriodProductTooSmall:
        return tr("The product of Parameter #1 (speed) and Parameter #2 (period) is too close to 0.");
    case ErrorCode::GratingBarsTooNarrow:
        return tr("The grating's bars are too narrow to be drawn; choose a larger stimulus size.");
    case ErrorCode::SpotNotFinite: return tr("The spot's size and offsets must be finite numbers.");
    case ErrorCode::StimulusMissing: return tr("There is no stimulus to lay over the field.");
    case ErrorCode::StimulusSizeNotFinite: return tr("The stimulus size is not a finite number.");
    case ErrorCode::StimulusOffsetsNotFinite: return tr("The stimulus offsets must be finite numbers.");
    case ErrorCode::FieldPictureMissing:
        return tr("The receptive field picture is missing; compute the receptive field first.");
    case ErrorCode::GratingNeedsSize: return tr("The grating needs a stimulus size above 0.");
    case ErrorCode::GratingSizeTooLarge: return tr("The stimulus size is too large for a grating.");
    case ErrorCode::RotationNotFinite: return tr("The rotation of the stimulus is not a finite number.");
    case ErrorCode::DelayMapNotFinite:
        return tr("The delay map holds a value that is not a finite number; compute the receptive field again.");
    case ErrorCode::PsthOverflow:
        return tr("The PSTH overflows: the summed response or the spontaneous activity is too large "
                  "to be represented.");
    case ErrorCode::TimeScaleNotPositive: return tr("The time scale must be a positive number.");
    case ErrorCode::MaximalDelayNotFinite:
        return tr("The maximal delay is not a finite number; compute the receptive field again.");
    case ErrorCode::PsthSpanTooLong: return tr("The PSTH's time span is too long for its time scale.");
    case ErrorCode::SpontaneousNotFinite: return tr("The spontaneous activity is not a finite number.");
    case ErrorCode::PsthTooManyPoints: return tr("A PSTH has at most %1 points.").arg(a.whole(0));
    case ErrorCode::FirstFieldPointOutside:
        return tr("The first field point lies outside the picture; order the field again.");
    case ErrorCode::DelayOrderOutside:
        return tr("The delay order names a point outside the picture; order the field again.");
    case ErrorCode::WindowOutsidePsth:
        // The first two arguments are the window's ends, the third the last point of the PSTH.
        return tr("The averaging window %1 to %2 reaches outside the PSTH points 0 to %3.")
            .arg(a.whole(0), a.whole(1), a.whole(2));
    // One argument is enough, because both ends are the same point.
    case ErrorCode::WindowEmpty: return tr("The averaging window is empty: it begins and ends at point %1.").arg(a.whole(0));
    // The end comes first in the arguments and the beginning second: 40 and 60 read as "ends (40)
    // before it begins (60)".
    case ErrorCode::WindowReversed:
        return tr("The averaging window ends (%1) before it begins (%2).").arg(a.whole(0), a.whole(1));
    case ErrorCode::PsthLengthDamaged: return tr("The PSTH does not have its fixed length; the model was damaged.");
    case ErrorCode::WindowAverageOverflow: return tr("The average of the PSTH window overflows.");
    case ErrorCode::MeasurementWindowRange:
        return tr("The measurement window from %1 to %2 ms must begin at 0 ms or later and end after it begins.")
            .arg(a.real(0), a.real(1));
    case ErrorCode::CellWindowNoPoint:
        // The window's name is looked up under ModelValue, not among this program's sentences, so
        // a new name has to be marked for translation there.
        return tr("The %1 holds no point of this cell's PSTH at this time scale; choose another time scale or "
                  "window.")
            .arg(a.valueName(0));
    case ErrorCode::MeasurementWindowNoPoint:
        return tr("The measurement window from %1 to %2 ms holds no point of the PSTH, which runs from 0 to %3 ms.")
            .arg(a.real(0), a.real(1), a.real(2));
    case ErrorCode::PsthNotFinite: return tr("The PSTH holds a value that is not a finite number.");
    case ErrorCode::ExperimentSeriesNotFinite:
        return tr("The experiment's series holds a value that is not a finite number.");
    case ErrorCode::FieldRadiusNotFiniteForChart: return tr("The radius of the receptive field is not a finite number.");
    case ErrorCode::ExperimentNeedsKind: return tr("An experiment needs a kind.");
    case ErrorCode::MapSpotRadiusRange:
        return tr("The spot radius must lie from %1 to %2 pixels.").arg(a.real(0), a.real(1));
    case ErrorCode::MapSpacingRange: return tr("The spacing must lie from %1 to %2 pixels.").arg(a.whole(0), a.whole(1));
    case ErrorCode::MapFieldRadiusNotFinite:
        return tr("The field's radius is not a finite number; compute the receptive field again.");
    case ErrorCode::MapSpacingTooFine:
        // The third argument is a double among whole numbers, hence real(2); whole(2) would find
        // the wrong type and leave the half-side blank.
        return tr("A spacing of %1 pixels puts more than %2 points on a side of the mapped square (half-side "
                  "%3 pixels); choose a spacing from %4 to %5 pixels.")
            .arg(a.whole(0), a.whole(1), a.real(2), a.whole(3), a.whole(4));
    case ErrorCode::TrialsRange: return tr("The number of trials must lie from %1 to %2.").arg(a.whole(0), a.whole(1));
    case ErrorCode::TrialsRangeOrExact:
        // The lower limit 0 has a meaning of its own and stands in the sentence, so the error
        // carries only the upper limit, as argument 0.
        return tr("The number of trials must lie from 0 (the exact rate) to %1.").arg(a.whole(0));
    case ErrorCode::SpikeTimeScaleNotPositive: return tr("The time scale must be a positive number to record spikes.");
    // The limits are part of the text here, not arguments. If the range that is checked changes,
    // this sentence and its translations have to change with it; the same holds for the other
    // sentences with written-out limits, such as those on the refractory period, the slow-down and
    // the volume.
    case ErrorCode::TimeUnitRange: return tr("The time unit must lie from 0.1 to 1000 ms.");
    case ErrorCode::RefractoryRange: return tr("The refractory period must lie from 0 to 5 ms.");
    // The upper limit is the largest signed 64-bit integer, 2 to the power 63 minus 1.
    case ErrorCode::SeedRange: return tr("The seed must be a whole number from 0 to 9223372036854775807.");
    case ErrorCode::TooManySpikes:
        return tr("The response is too strong to record: more than a million spikes per trial are expected.");
    case ErrorCode::BinWidthRange:
        return tr("The bin width must lie from %1 to %2 points.").arg(a.whole(0), a.whole(1));
    case ErrorCode::SpikeWindowPastPsth: return tr("The averaging window reaches past the PSTH.");
    case ErrorCode::SpikeWindowNoTime: return tr("The averaging window has no length in time.");
    case ErrorCode::SoundTrialNotPositive: return tr("A trial must last a positive time to be heard.");
    case ErrorCode::SlowDownRange: return tr("The slow-down must lie from 1 to 20.");
    case ErrorCode::VolumeRange: return tr("The volume must lie from 0 to 1.");
    case ErrorCode::SoundTooLong:
        return tr("The sound would last more than an hour; record fewer trials or a shorter time unit.");
    case ErrorCode::PixelsPerDegreeRange:
        return tr("Pixels per degree must lie from %1 to %2.").arg(a.real(0), a.real(1));
    case ErrorCode::AngleRange: return tr("The angle must lie from %1 to %2 degrees.").arg(a.real(0), a.real(1));
    case ErrorCode::TuningPointsRange:
        return tr("The number of points must lie from %1 to %2.").arg(a.whole(0), a.whole(1));
    case ErrorCode::TuningKindMissing: return tr("The tuning kind is missing.");
    case ErrorCode::SweepNotFinite:
        // The sweep's range fills %2 as one finished phrase beginning with "from", which completes
        // "must be finite numbers". It is built from arguments 1 to 3.
        return tr("%1: From and To must be finite numbers %2.").arg(a.translated(0), sweepRange(a, 1));
    case ErrorCode::SpatialFrequencyTooHigh:
        // The last two arguments are passed in swapped order: %3, used twice, is the highest
        // frequency and comes from argument 3, while %4 is the lowest and comes from argument 2.
        // With 0.1 as argument 2 and 10 as argument 3 the advice reads "from 0.1 to 10 cycles per
        // degree".
        return tr("Spatial frequency %1 is too high: at %2 pixels per degree the picture shows at most %3 "
                  "cycles per degree (bars of half a pixel). Choose frequencies from %4 to %3 cycles per degree.")
            .arg(a.real(0), a.real(1), a.real(3), a.real(2));
    case ErrorCode::SweepBarsTooNarrow:
        return tr("%1: a grating needs bars of at least half a pixel; choose radii %2.")
            .arg(a.translated(0), sweepRange(a, 1));
    case ErrorCode::SweepOutsideRange:
        // Argument 1 is the refused value, so the range begins one place later than in the
        // sentences above and takes arguments 2 to 4.
        return tr("%1 %2 lies outside the range %3.").arg(a.translated(0), a.real(1), sweepRange(a, 2));
    case ErrorCode::SweepFromNotBelowTo:
        return tr("%1: From (%2) must be smaller than To (%3).").arg(a.translated(0), a.real(1), a.real(2));
    case ErrorCode::SweepLogNeedsPositive:
        return tr("%1: a logarithmic sweep needs From and To above 0.").arg(a.translated(0));
    case ErrorCode::RegisteredKindMissing: return tr("A tuning kind to register is missing.");
    case ErrorCode::KindNamesNotPlain:
        return tr("A tuning kind's name and column are lower-case letters and digits, joined by - and _.");
    case ErrorCode::KindTextMissing:
        // The kind's name is an identifier, so it is shown through text() as it stands; a label
        // would go through translated().
        return tr("The tuning kind \"%1\" lacks a caption, an axis title, a vary label, a unit or a help text.")
            .arg(a.text(0));
    case ErrorCode::KindSummaryKeyNotPlain:
        return tr("The summary key of the tuning kind \"%1\" is not lower-case letters and digits joined by _, "
                  "or has no title.")
            .arg(a.text(0));
    case ErrorCode::KindNameTaken: return tr("A tuning kind named \"%1\" is registered already.").arg(a.text(0));
    case ErrorCode::KindUnknown: return tr("No tuning kind is named \"%1\".").arg(a.text(0));
    case ErrorCode::KeptNoPoints: return tr("The result has no measured points.");
    case ErrorCode::KeptTooManyPoints: return tr("The result has more than %1 points.").arg(a.whole(0));
    case ErrorCode::KeptValueNotPlottable:
        // The plotting limit is written into the sentence, so it has to be kept equal to the limit
        // the check uses.
        return tr("The result holds a value that is not a number or too large to plot (beyond 1e12).");
    case ErrorCode::KeptNotAscending: return tr("The result's points are not in ascending order.");
    case ErrorCode::KeptRadiiNotConsecutive: return tr("The result's radii are not consecutive whole numbers.");
    case ErrorCode::KeptXNotPositive: return tr("The result's %1 are not all above 0.").arg(a.translated(0));
    case ErrorCode::KeptStandardErrorsMismatch: return tr("The result's standard errors do not match its points.");
    case ErrorCode::KeptStandardErrorNotPlottable:
        return tr("The result holds a standard error that is negative or too large to plot.");
    case ErrorCode::KeptRadiiBeyondExperiment:
        return tr("The result's radii go beyond %1, the largest radius of an experiment.").arg(a.whole(0));
    case ErrorCode::KeptRunNotPlottable:
        return tr("The result's spontaneous activity or signal period is not a number or too large to plot.");
    // Arguments 1 to 3 are the lower bound, the upper bound and their scale. With 0, 100 and 1 the
    // sentence ends in "range 0 to 100".
    case ErrorCode::ParameterOutsideRange: return tr("%1 is outside its range %2").arg(a.text(0), parameterRange(a, 1));
    case ErrorCode::ParameterOutsidePsth:
        return tr("%1=%2 is outside the PSTH; please enter a value from 0 to %3").arg(a.text(0), a.whole(1), a.whole(2));
    case ErrorCode::ParameterNotWhole: return tr("%1 must be a whole number").arg(a.text(0));
    // Both texts go into one arg() call, which fills the placeholders in a single pass. With two
    // chained calls, a path that itself contains "%2" would have the reason inserted into it.
    case ErrorCode::ParameterFileRefused: return tr("Cannot read \"%1\": %2").arg(a.text(0), a.text(1));
    case ErrorCode::TimeValueNotFinite: return tr("The stimulus's %1 is not a finite number.").arg(a.valueName(0));
    case ErrorCode::TimeValueOutsideRange:
        // The refused value and both limits have to be doubles, even where they are whole numbers,
        // because real() does not accept integers.
        return tr("The stimulus's %1 %2 lies outside its range %3 to %4.")
            .arg(a.valueName(0), a.real(1), a.real(2), a.real(3));
    case ErrorCode::TimeTooManyPoints:
        return tr("A response of %1 ms at steps of %2 ms would hold more than %3 points.")
            .arg(a.real(0), a.real(1), a.whole(2));
    case ErrorCode::TimeStepUndersamples:
        // The third argument is the largest step accepted. As an example of the rule, a cycle at
        // 50 Hz lasts 20 ms, so a step above 5 ms takes fewer than 4 samples of it.
        return tr("The time step %1 ms gives fewer than 4 samples a cycle of %2 Hz; its range is 0.000001 to %3 ms.")
            .arg(a.real(0), a.real(1), a.real(2));
    case ErrorCode::TimeNoWholeCycle:
        return tr("The response holds no whole cycle of its steady state; keep the stimulus on and the response running until at least %1 ms.")
            .arg(a.whole(0));
    case ErrorCode::TimeNotPeriodic: return tr("The stimulus does not repeat in time, so its response has no harmonics.");
    case ErrorCode::TimeResponseOverflow:
        return tr("The response overflows: the spontaneous activity or the field's weights are too large to be "
                  "represented.");
    case ErrorCode::TimeFormUnknown:
        return tr("Unknown stimulus form \"%1\"; use spot, annulus, grating or bar.").arg(a.text(0));
    case ErrorCode::TimePartNotKeyValue: return tr("The stimulus part \"%1\" is not key=value.").arg(a.text(0));
    case ErrorCode::TimeChoiceUnknown:
        // The value's name, the refused word and the list of choices are inserted as the core
        // gives them, through text(), so they stay as they are in every language.
        return tr("The stimulus's %1 \"%2\" is not one of %3.").arg(a.text(0), a.text(1), a.text(2));
    case ErrorCode::TimeKeyUnknown: return tr("The %1 has no value \"%2\".").arg(a.text(0), a.text(1));
    case ErrorCode::TimeTextNotANumber:
        return tr("The stimulus's %1 \"%2\" is not a finite number.").arg(a.text(0), a.text(1));
    case ErrorCode::TuningStimulusNotVaried:
        // The label of the curve is translated, while the form of the stimulus is shown as the
        // core gives it.
        return tr("The curve of \"%1\" cannot vary a stimulus of the form %2.")
            .arg(a.translated(0), a.text(1));
    case ErrorCode::TuningNeedsRepeatingStimulus:
        return tr("The curve of \"%1\" is measured by the harmonics of the response at every point: it needs a "
                  "stimulus that repeats in time (a drifting or counter-phase grating, or a flickering spot or annulus).")
            .arg(a.translated(0));
    case ErrorCode::TuningNeedsStillStimulus:
        return tr("The curve of \"%1\" is measured by the rate over the averaging window: it needs a stimulus that "
                  "does not repeat in time (a flash, or a static grating).")
            .arg(a.translated(0));
    case ErrorCode::FitTooFewPoints:
        // The first argument fills both %1 places: with 4 parameters, 4 points are still too few
        // and the sentence asks for more than 4.
        return tr("A fit of %1 parameters needs more than %1 points; this curve has %2.")
            .arg(a.whole(0), a.whole(1));
    case ErrorCode::FitTooFewFiringPoints:
        // The arguments are the number of parameters, the points without a spike and the points
        // left. With 4, 6 and 3 it says that 6 points gave no spike and 3 are left, where more
        // than 4 are needed.
        return tr("A fit of %1 parameters needs more than %1 points at which the cell fired; at %2 points no trial "
                  "gave a spike (which says only that the rate is at or below 0), and %3 are left.")
            .arg(a.whole(0), a.whole(1), a.whole(2));
    case ErrorCode::FitDataNotFinite: return tr("The curve holds a value that is not a finite number: it cannot be fitted.");
    case ErrorCode::FitStandardErrorInvalid:
        // The argument is the position of the offending point on the curve, not its standard
        // error.
        return tr("The standard error at %1 is not a number of 0 or more (or every standard error is 0): the fit "
                  "cannot weight the points.")
            .arg(a.real(0));
    case ErrorCode::FitFlatCurve: return tr("The curve is flat: there is no centre or surround to fit.");
    case ErrorCode::FitPixelsPerDegree:
        return tr("The fit needs a positive number of pixels per degree, not %1.").arg(a.real(0));
    case ErrorCode::FitNotConverged:
        return tr("The fit did not converge from any of its starts: no parameters can be given for this curve.");
    case ErrorCode::FitKindNotFitted:
        return tr("The %1 curve has no difference-of-Gaussians fit.").arg(a.text(0));
    case ErrorCode::FitStimulusInTime:
        // The second argument is the text describing the stimulus, inserted untranslated.
        return tr("The %1 curve was measured on a stimulus in time (%2): the difference-of-Gaussians fit models "
                  "the responses to the parameters' own stimulus, not these.")
            .arg(a.text(0), a.text(1));
    case ErrorCode::NoiseValueOutsideRange:
        return tr("The white noise's %1 %2 lies outside its range %3 to %4.")
            .arg(a.valueName(0), a.real(1), a.real(2), a.real(3));
    case ErrorCode::NoiseValueNotWhole:
        // The refused value is carried as text, since it is not a whole number that could be
        // stored as one; only the two limits are integers.
        return tr("The white noise's %1 \"%2\" is not a whole number from %3 to %4.")
            .arg(a.valueName(0), a.text(1), a.whole(2), a.whole(3));
    case ErrorCode::NoiseTooManyValues:
        // The limit counts block contrasts, the product of the first two arguments, not frames:
        // 1000 frames of 256 blocks are 256000 contrasts.
        return tr("%1 frames of %2 blocks would not fit in memory; ask for at most %3 block contrasts at once.")
            .arg(a.whole(0), a.whole(1), a.whole(2));
    case ErrorCode::NoiseNoFieldPoint:
        return tr("The receptive field holds no point, so white noise has nothing to map.");
    case ErrorCode::NoiseNoSpikes:
        return tr("No spike fell in the recording, so the spike-triggered average is undefined; record for longer "
                  "or choose a cell that fires.");
    case ErrorCode::NoiseStopped: return tr("The reverse correlation was stopped.");
    }
    // Reached by a code that has no case above; the exception's own text is shown rather than
    // nothing. Because the switch has no default label, a compiler that warns about unhandled
    // enumerators can point to a newly added code.
    return QString::fromLatin1(error.what());
}

} // namespace mirelto
