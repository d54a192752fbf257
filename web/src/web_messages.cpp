#include "web_messages.h"

#include "core/params/number_form.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace mirelto::web {

namespace {

// One sentence and QString::arg's substitution: the arguments given together replace
// the lowest-numbered markers (%1 to %99) present, every occurrence of each, in one pass,
// so that an argument's own "%2" stays as it is.
class Text {
public:
    explicit Text(const char* text) : text_(text) {}
    operator std::string() const { return text_; }
    template <class... S>
    Text arg(const S&... arguments) const
    {
        return Text(substituted({std::string(arguments)...}));
    }

private:
    explicit Text(std::string text) : text_(std::move(text)) {}
    // The marker's number at i, or 0 (its digits' count in `length`).
    int markerAt(std::size_t i, std::size_t* length) const
    {
        if (text_[i] != '%' || i + 1 >= text_.size() || text_[i + 1] < '0' || text_[i + 1] > '9')
            return 0;
        int n = text_[i + 1] - '0';
        *length = 2;
        if (i + 2 < text_.size() && text_[i + 2] >= '0' && text_[i + 2] <= '9') {
            n = n * 10 + (text_[i + 2] - '0');
            *length = 3;
        }
        return n;
    }
    std::string substituted(const std::vector<std::string>& arguments) const
    {
        std::vector<int> present;
        std::size_t length = 0;
        for (std::size_t i = 0; i < text_.size(); ++i)
            if (const int n = markerAt(i, &length); n > 0)
                present.push_back(n);
        std::sort(present.begin(), present.end());
        present.erase(std::unique(present.begin(), present.end()), present.end());
        std::string out;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const int n = markerAt(i, &length);
            const auto at = std::find(present.begin(), present.end(), n);
            const auto k = static_cast<std::size_t>(at - present.begin());
            if (n > 0 && at != present.end() && k < arguments.size()) {
                out += arguments[k];
                i += length - 1;
            } else {
                out += text_[i];
            }
        }
        return out;
    }
    std::string text_;
};

// The arguments as the sentences write them; a missing or mistyped one reads as empty
// rather than failing, so that no report of a failure can fail itself.
class Arguments {
public:
    explicit Arguments(const ModelError& e) : args_(e.arguments()) {}
    std::string text(std::size_t i) const
    {
        const auto* s = at<std::string>(i);
        return s ? *s : std::string();
    }
    // The core's English source texts are the page's own.
    std::string translated(std::size_t i) const { return text(i); }
    std::string whole(std::size_t i) const
    {
        const auto* v = at<std::int64_t>(i);
        return v ? std::to_string(*v) : std::string();
    }
    // Six significant digits and a full stop, as every range in a message is written.
    std::string real(std::size_t i) const
    {
        const auto* v = at<double>(i);
        return v ? numbers::formatReal(*v, '.', 6) : std::string();
    }
    std::int64_t wholeValue(std::size_t i) const
    {
        const auto* v = at<std::int64_t>(i);
        return v ? *v : 0;
    }

private:
    template <class T> const T* at(std::size_t i) const { return i < args_.size() ? std::get_if<T>(&args_[i]) : nullptr; }
    const std::vector<ErrorArgument>& args_;
};

std::string sweepRange(const Arguments& a, std::size_t from)
{
    return Text("from %1 to %2 %3").arg(a.real(from), a.real(from + 1), a.translated(from + 2));
}

// A parameter's accepted values, written as its editor's message writes them.
std::string parameterRange(const Arguments& a, std::size_t from)
{
    const std::int64_t scale = a.wholeValue(from + 2);
    const auto bound = [&](std::int64_t v) {
        return scale == 1 || scale == 0 ? std::to_string(v) : numbers::formatReal(double(v) / double(scale), '.');
    };
    return Text("%1 to %2").arg(bound(a.wholeValue(from)), bound(a.wholeValue(from + 1)));
}

std::string sentenceOf(const ModelError& error)
{
    const Arguments a(error);
    switch (error.code()) {
    case ErrorCode::CoordinateNotFinite:
        return Text("A value is not a finite number and cannot be used as a position or a pixel.");
    case ErrorCode::TextNotANumber: return Text("\"%1\" is not a valid number.").arg(a.text(0));
    case ErrorCode::TextNotAnInteger: return Text("\"%1\" is not a valid integer.").arg(a.text(0));
    case ErrorCode::ValueNotValid: return Text("'%1' is not a valid number").arg(a.text(0));
    case ErrorCode::ArraysDamaged: return Text("The model's arrays do not have their fixed lengths; the model was damaged.");
    case ErrorCode::FieldInputDistanceNotFinite:
        return Text("The receptive field cannot be computed: the distance to soma is not a finite number.");
    case ErrorCode::FieldInputSpeedNotFinite:
        return Text("The receptive field cannot be computed: Parameter #1 (speed) is not a finite number.");
    case ErrorCode::FieldInputPeriodNotFinite:
        return Text("The receptive field cannot be computed: Parameter #2 (period) is not a finite number.");
    case ErrorCode::FieldInputDecayNotFinite:
        return Text("The receptive field cannot be computed: the dendritic attenuation is not a finite number.");
    case ErrorCode::FieldOverflow:
        return Text("The receptive field cannot be computed: a value overflows. "
                  "Choose a smaller distance to soma or dendritic attenuation, "
                  "or a larger Parameter #1 (speed) or Parameter #2 (period).");
    case ErrorCode::SpeedOrPeriodZero: return Text("Parameter #1 (speed) and Parameter #2 (period) must not be 0.");
    case ErrorCode::SpeedPeriodProductTooSmall:
        return Text("The product of Parameter #1 (speed) and Parameter #2 (period) is too close to 0.");
    case ErrorCode::GratingBarsTooNarrow:
        return Text("The grating's bars are too narrow to be drawn; choose a larger stimulus size.");
    case ErrorCode::SpotNotFinite: return Text("The spot's size and offsets must be finite numbers.");
    case ErrorCode::StimulusMissing: return Text("There is no stimulus to lay over the field.");
    case ErrorCode::StimulusSizeNotFinite: return Text("The stimulus size is not a finite number.");
    case ErrorCode::StimulusOffsetsNotFinite: return Text("The stimulus offsets must be finite numbers.");
    case ErrorCode::FieldPictureMissing:
        return Text("The receptive field picture is missing; compute the receptive field first.");
    case ErrorCode::GratingNeedsSize: return Text("The grating needs a stimulus size above 0.");
    case ErrorCode::GratingSizeTooLarge: return Text("The stimulus size is too large for a grating.");
    case ErrorCode::RotationNotFinite: return Text("The rotation of the stimulus is not a finite number.");
    case ErrorCode::DelayMapNotFinite:
        return Text("The delay map holds a value that is not a finite number; compute the receptive field again.");
    case ErrorCode::PsthOverflow:
        return Text("The PSTH overflows: the summed response or the spontaneous activity is too large "
                  "to be represented.");
    case ErrorCode::TimeScaleNotPositive: return Text("The time scale must be a positive number.");
    case ErrorCode::MaximalDelayNotFinite:
        return Text("The maximal delay is not a finite number; compute the receptive field again.");
    case ErrorCode::PsthSpanTooLong: return Text("The PSTH's time span is too long for its time scale.");
    case ErrorCode::SpontaneousNotFinite: return Text("The spontaneous activity is not a finite number.");
    case ErrorCode::PsthTooManyPoints: return Text("A PSTH has at most %1 points.").arg(a.whole(0));
    case ErrorCode::FirstFieldPointOutside:
        return Text("The first field point lies outside the picture; order the field again.");
    case ErrorCode::DelayOrderOutside:
        return Text("The delay order names a point outside the picture; order the field again.");
    case ErrorCode::WindowOutsidePsth:
        return Text("The averaging window %1 to %2 reaches outside the PSTH points 0 to %3.")
            .arg(a.whole(0), a.whole(1), a.whole(2));
    case ErrorCode::WindowEmpty: return Text("The averaging window is empty: it begins and ends at point %1.").arg(a.whole(0));
    case ErrorCode::WindowReversed:
        return Text("The averaging window ends (%1) before it begins (%2).").arg(a.whole(0), a.whole(1));
    case ErrorCode::PsthLengthDamaged: return Text("The PSTH does not have its fixed length; the model was damaged.");
    case ErrorCode::WindowAverageOverflow: return Text("The average of the PSTH window overflows.");
    case ErrorCode::PsthNotFinite: return Text("The PSTH holds a value that is not a finite number.");
    case ErrorCode::ExperimentSeriesNotFinite:
        return Text("The experiment's series holds a value that is not a finite number.");
    case ErrorCode::FieldRadiusNotFiniteForChart: return Text("The radius of the receptive field is not a finite number.");
    case ErrorCode::ExperimentNeedsKind: return Text("An experiment needs a kind.");
    case ErrorCode::MapSpotRadiusRange:
        return Text("The spot radius must lie from %1 to %2 pixels.").arg(a.real(0), a.real(1));
    case ErrorCode::MapSpacingRange: return Text("The spacing must lie from %1 to %2 pixels.").arg(a.whole(0), a.whole(1));
    case ErrorCode::MapFieldRadiusNotFinite:
        return Text("The field's radius is not a finite number; compute the receptive field again.");
    case ErrorCode::MapSpacingTooFine:
        return Text("A spacing of %1 pixels puts more than %2 points on a side of the mapped square (half-side "
                  "%3 pixels); choose a spacing from %4 to %5 pixels.")
            .arg(a.whole(0), a.whole(1), a.real(2), a.whole(3), a.whole(4));
    case ErrorCode::TrialsRange: return Text("The number of trials must lie from %1 to %2.").arg(a.whole(0), a.whole(1));
    case ErrorCode::TrialsRangeOrExact:
        return Text("The number of trials must lie from 0 (the exact rate) to %1.").arg(a.whole(0));
    case ErrorCode::SpikeTimeScaleNotPositive: return Text("The time scale must be a positive number to record spikes.");
    case ErrorCode::TimeUnitRange: return Text("The time unit must lie from 0.1 to 1000 ms.");
    case ErrorCode::RefractoryRange: return Text("The refractory period must lie from 0 to 5 ms.");
    case ErrorCode::SeedRange: return Text("The seed must be a whole number from 0 to 9223372036854775807.");
    case ErrorCode::TooManySpikes:
        return Text("The response is too strong to record: more than a million spikes per trial are expected.");
    case ErrorCode::BinWidthRange:
        return Text("The bin width must lie from %1 to %2 points.").arg(a.whole(0), a.whole(1));
    case ErrorCode::SpikeWindowPastPsth: return Text("The averaging window reaches past the PSTH.");
    case ErrorCode::SpikeWindowNoTime: return Text("The averaging window has no length in time.");
    case ErrorCode::SoundTrialNotPositive: return Text("A trial must last a positive time to be heard.");
    case ErrorCode::SlowDownRange: return Text("The slow-down must lie from 1 to 20.");
    case ErrorCode::VolumeRange: return Text("The volume must lie from 0 to 1.");
    case ErrorCode::SoundTooLong:
        return Text("The sound would last more than an hour; record fewer trials or a shorter time unit.");
    case ErrorCode::PixelsPerDegreeRange:
        return Text("Pixels per degree must lie from %1 to %2.").arg(a.real(0), a.real(1));
    case ErrorCode::AngleRange: return Text("The angle must lie from %1 to %2 degrees.").arg(a.real(0), a.real(1));
    case ErrorCode::TuningPointsRange:
        return Text("The number of points must lie from %1 to %2.").arg(a.whole(0), a.whole(1));
    case ErrorCode::TuningKindMissing: return Text("The tuning kind is missing.");
    case ErrorCode::SweepNotFinite:
        return Text("%1: From and To must be finite numbers %2.").arg(a.translated(0), sweepRange(a, 1));
    case ErrorCode::SpatialFrequencyTooHigh:
        return Text("Spatial frequency %1 is too high: at %2 pixels per degree the picture shows at most %3 "
                  "cycles per degree (bars of half a pixel). Choose frequencies from %4 to %3 cycles per degree.")
            .arg(a.real(0), a.real(1), a.real(3), a.real(2));
    case ErrorCode::SweepBarsTooNarrow:
        return Text("%1: a grating needs bars of at least half a pixel; choose radii %2.")
            .arg(a.translated(0), sweepRange(a, 1));
    case ErrorCode::SweepOutsideRange:
        return Text("%1 %2 lies outside the range %3.").arg(a.translated(0), a.real(1), sweepRange(a, 2));
    case ErrorCode::SweepFromNotBelowTo:
        return Text("%1: From (%2) must be smaller than To (%3).").arg(a.translated(0), a.real(1), a.real(2));
    case ErrorCode::SweepLogNeedsPositive:
        return Text("%1: a logarithmic sweep needs From and To above 0.").arg(a.translated(0));
    case ErrorCode::RegisteredKindMissing: return Text("A tuning kind to register is missing.");
    case ErrorCode::KindNamesNotPlain:
        return Text("A tuning kind's name and column are lower-case letters and digits, joined by - and _.");
    case ErrorCode::KindTextMissing:
        return Text("The tuning kind \"%1\" lacks a caption, an axis title, a vary label, a unit or a help text.")
            .arg(a.text(0));
    case ErrorCode::KindSummaryKeyNotPlain:
        return Text("The summary key of the tuning kind \"%1\" is not lower-case letters and digits joined by _, "
                  "or has no title.")
            .arg(a.text(0));
    case ErrorCode::KindNameTaken: return Text("A tuning kind named \"%1\" is registered already.").arg(a.text(0));
    case ErrorCode::KindUnknown: return Text("No tuning kind is named \"%1\".").arg(a.text(0));
    case ErrorCode::KeptNoPoints: return Text("The result has no measured points.");
    case ErrorCode::KeptTooManyPoints: return Text("The result has more than %1 points.").arg(a.whole(0));
    case ErrorCode::KeptValueNotPlottable:
        return Text("The result holds a value that is not a number or too large to plot (beyond 1e12).");
    case ErrorCode::KeptNotAscending: return Text("The result's points are not in ascending order.");
    case ErrorCode::KeptRadiiNotConsecutive: return Text("The result's radii are not consecutive whole numbers.");
    case ErrorCode::KeptXNotPositive: return Text("The result's %1 are not all above 0.").arg(a.translated(0));
    case ErrorCode::KeptStandardErrorsMismatch: return Text("The result's standard errors do not match its points.");
    case ErrorCode::KeptStandardErrorNotPlottable:
        return Text("The result holds a standard error that is negative or too large to plot.");
    case ErrorCode::KeptRadiiBeyondExperiment:
        return Text("The result's radii go beyond %1, the largest radius of an experiment.").arg(a.whole(0));
    case ErrorCode::KeptRunNotPlottable:
        return Text("The result's spontaneous activity or signal period is not a number or too large to plot.");
    case ErrorCode::ParameterOutsideRange: return Text("%1 is outside its range %2").arg(a.text(0), parameterRange(a, 1));
    case ErrorCode::ParameterOutsidePsth:
        return Text("%1=%2 is outside the PSTH; please enter a value from 0 to %3").arg(a.text(0), a.whole(1), a.whole(2));
    case ErrorCode::ParameterNotWhole: return Text("%1 must be a whole number").arg(a.text(0));
    case ErrorCode::ParameterFileRefused: return Text("Cannot read \"%1\": %2").arg(a.text(0), a.text(1));
    case ErrorCode::TimeValueNotFinite: return Text("The stimulus's %1 is not a finite number.").arg(a.text(0));
    case ErrorCode::TimeValueOutsideRange:
        return Text("The stimulus's %1 %2 lies outside its range %3 to %4.")
            .arg(a.text(0), a.real(1), a.real(2), a.real(3));
    case ErrorCode::TimeTooManyPoints:
        return Text("A response of %1 ms at steps of %2 ms would hold more than %3 points.")
            .arg(a.real(0), a.real(1), a.whole(2));
    case ErrorCode::TimeStepUndersamples:
        return Text("The time step %1 ms gives fewer than 4 samples a cycle of %2 Hz; its range is 0.000001 to %3 ms.")
            .arg(a.real(0), a.real(1), a.real(2));
    case ErrorCode::TimeNoWholeCycle:
        return Text("The response holds no whole cycle of its steady state; keep the stimulus on and the response running until at least %1 ms.")
            .arg(a.whole(0));
    case ErrorCode::TimeNotPeriodic: return Text("The stimulus does not repeat in time, so its response has no harmonics.");
    case ErrorCode::TimeResponseOverflow:
        return Text("The response overflows: the spontaneous activity or the field's weights are too large to be "
                  "represented.");
    case ErrorCode::TimeFormUnknown:
        return Text("Unknown stimulus form \"%1\"; use spot, annulus, grating or bar.").arg(a.text(0));
    case ErrorCode::TimePartNotKeyValue: return Text("The stimulus part \"%1\" is not key=value.").arg(a.text(0));
    case ErrorCode::TimeChoiceUnknown:
        return Text("The stimulus's %1 \"%2\" is not one of %3.").arg(a.text(0), a.text(1), a.text(2));
    case ErrorCode::TimeKeyUnknown: return Text("The %1 has no value \"%2\".").arg(a.text(0), a.text(1));
    case ErrorCode::TimeTextNotANumber:
        return Text("The stimulus's %1 \"%2\" is not a finite number.").arg(a.text(0), a.text(1));
    }
    return error.what();
}

} // namespace

std::string errorMessage(const ModelError& error) { return sentenceOf(error); }

std::string errorText(const std::exception& error)
{
    if (const auto* model = dynamic_cast<const ModelError*>(&error))
        return errorMessage(*model);
    return error.what();
}

} // namespace mirelto::web
