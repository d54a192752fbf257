/*
 * Reads a stimulus in time from text, writes it back as text, and checks its values and its
 * sampling. parseTimeStimulus starts from the defaults of the form named first and overwrites
 * fields key by key; it refuses malformed numbers but does not check ranges. Ranges are the work
 * of checkTimeStimulus, which checkSampling runs before its own tests. timeStimulusText parses the
 * bare form name to learn the same defaults and writes only what differs, so changing a default
 * changes what existing text means. Each refusal is a ModelError thrown at the first value that
 * fails.
 */
#include "core/time/time_stimulus.h"

#include "core/params/model_error.h"
#include "core/params/translate_noop.h"
#include "core/params/number_form.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace mirelto {
namespace {

// Refuses NaN as well as the infinities, so a field that may be Unset (a NaN) has to be tested by
// the caller first.
void requireNumber(const char* name, double v)
{
    if (!std::isfinite(v))
        throw ModelError(ErrorCode::TimeValueNotFinite, {std::string(name)});
}

// Both limits are allowed values. A NaN compares false with everything and would slip through the
// two comparisons, which is why requireNumber runs first.
void requireRange(const char* name, double v, double low, double high)
{
    requireNumber(name, v);
    if (v < low || v > high)
        throw ModelError(ErrorCode::TimeValueOutsideRange, {std::string(name), v, low, high});
}

constexpr double Huge = 1e9; // pixels, Hz, degrees: far beyond any picture

// A finite number written as from_chars reads one: no sign '+', no blanks, nothing left
// over, neither too large nor too small for a double.
bool readNumber(std::string_view text, double& number)
{
#if defined(__cpp_lib_to_chars)
    // from_chars stops at the first character it cannot use and still reports success, so end is
    // compared with the end of the text: "12px" reads as 12 and is refused for the rest. It also
    // reads "inf" and "nan", which isfinite refuses.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(number);
#else
    // Without floating-point from_chars (the browser build's library) the plain number
    // form reads it; it also takes what from_chars refuses, so that is refused first.
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.back() == ' '
        || text.back() == '\t' || text.find_first_of("\n\r\v\f") != std::string_view::npos)
        return false;
    const std::optional<double> v = numbers::parseReal(text, '.');
    if (!v)
        return false;
    // The number form reads an underflow as zero, which from_chars refuses.
    const std::size_t mantissaEnd = text.find_first_of("eE");
    // A non-zero digit before the exponent shows that the number written was not zero: "1e-400" is
    // refused, while "0e5" and "0.00" pass. Without an exponent the whole text is searched.
    if (*v == 0 && text.substr(0, mantissaEnd).find_first_of("123456789") != std::string_view::npos)
        return false;
    number = *v;
    return true;
#endif
}

} // namespace

// timeStimulusText hands these words back to parseTimeStimulus, so a form added or renamed here
// needs the same word there, or writing it throws.
const char* formName(TimeForm f)
{
    switch (f) {
    case TimeForm::Spot: return "spot";
    case TimeForm::Annulus: return "annulus";
    case TimeForm::Grating: return "grating";
    case TimeForm::Bar: return "bar";
    }
    return "spot";
}

double temporalFrequency(const TimeStimulus& s)
{
    switch (s.form) {
    case TimeForm::Spot:
    case TimeForm::Annulus: return s.flickerHz;
    // A static grating may still carry a tf, which is ignored here, so it counts as not repeating.
    case TimeForm::Grating: return s.motion == GratingMotion::Static ? 0.0 : s.tf;
    case TimeForm::Bar: return 0.0;
    }
    return 0.0;
}

// Apart from the common values, just the fields of the current form are looked at; a leftover
// value in another form's field passes.
void checkTimeStimulus(const TimeStimulus& s, double pixelsPerDegree)
{
    // Checked first because the grating's limit is derived from it: at 100 pixels per degree, sf
    // may go up to 50 cycles per degree.
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "pixels per degree"), pixelsPerDegree, 1e-6, Huge);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "contrast"), s.contrast, -1, 1);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "x offset"), s.x, -Huge, Huge);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "y offset"), s.y, -Huge, Huge);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "onset (ms)"), s.onsetMs, 0, MaxTraceMs);
    if (!std::isnan(s.durationMs))
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "duration (ms)"), s.durationMs, 0, MaxTraceMs);
    switch (s.form) {
    case TimeForm::Spot:
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "radius"), s.radius, 0, Huge);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "flicker frequency (Hz)"), s.flickerHz, 0, Huge);
        break;
    case TimeForm::Annulus:
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "outer radius"), s.radius, 0, Huge);
        // The outer radius has passed its own check by now and can serve as the limit. Equal radii
        // are allowed, and AnnulusKind produces them when its swept value goes past the outer
        // edge.
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "inner radius"), s.inner, 0, s.radius);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "flicker frequency (Hz)"), s.flickerHz, 0, Huge);
        break;
    case TimeForm::Grating:
        // Half a cycle under one pixel cannot be drawn.
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "spatial frequency (cycles/degree)"), s.sf, 0, pixelsPerDegree / 2);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "temporal frequency (Hz)"), s.tf, 0, Huge);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "phase (degrees)"), s.phaseDeg, -Huge, Huge);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "orientation (degrees)"), s.orientationDeg, -Huge, Huge);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "aperture"), s.aperture, 0, Huge);
        break;
    case TimeForm::Bar:
        // Width and length must be above zero, while a radius or an aperture may be 0.
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "width"), s.width, 1e-9, Huge);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "length"), s.length, 1e-9, Huge);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "orientation (degrees)"), s.orientationDeg, -Huge, Huge);
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "speed (degrees/s)"), s.speed, -Huge, Huge);
        break;
    }
}

void checkSampling(const TimeStimulus& s, const ResponseSampling& r)
{
    // Besides refusing bad values, this makes sure that the frequency used as a divisor below is
    // finite and not negative.
    checkTimeStimulus(s, r.pixelsPerDegree);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "time unit (ms)"), r.timeUnitMs, 1e-9, Huge);
    if (!std::isnan(r.durationMs))
        requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "response duration (ms)"), r.durationMs, 0, MaxTraceMs);
    // Neither the number of points nor the samples per cycle can be worked out without a step, so
    // both tests wait until it is filled in.
    if (std::isnan(r.stepMs))
        return;
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "time step (ms)"), r.stepMs, 1e-6, MaxTraceMs);
    // A 60000 ms trace at a step of 0.02 ms would hold 3000000 points and is refused; at 0.05 ms
    // it holds 1200000 and passes.
    if (!std::isnan(r.durationMs) && r.durationMs / r.stepMs > static_cast<double>(MaxTracePoints))
        throw ModelError(ErrorCode::TimeTooManyPoints, {r.durationMs, r.stepMs, std::int64_t{MaxTracePoints}});
    const double f = temporalFrequency(s);
    // At 10 Hz a cycle lasts 100 ms, so the largest step is 25 ms. A frequency of 0 sets no limit
    // and must not reach the division.
    if (f > 0) {
        // Fewer than 4 samples a cycle cannot show the cycle's shape or its harmonics.
        const double largest = 1000.0 / (4.0 * f);
        if (r.stepMs > largest)
            throw ModelError(ErrorCode::TimeStepUndersamples, {r.stepMs, f, largest});
    }
}

// Keys apply from left to right, so a key given twice keeps its last value. "spot:radius=-5"
// parses here and is refused only by checkTimeStimulus.
TimeStimulus parseTimeStimulus(const std::string& text)
{
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    // Splits "spot:radius=20:x=5" into "spot", "radius=20" and "x=5". At least one part is stored,
    // so parts.front() exists even for an empty text, which then fails as an unknown form. The
    // parts are views into text, not copies.
    for (;;) {
        const auto colon = rest.find(':');
        parts.push_back(rest.substr(0, colon));
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon + 1);
    }
    TimeStimulus s;
    const std::string_view form = parts.front();
    if (form == "spot")
        s.form = TimeForm::Spot;
    else if (form == "annulus") {
        // Set before the keys are read, so that inner and outer can override them. They replace
        // the struct's own 0 and 36.
        s.form = TimeForm::Annulus;
        s.inner = 36;
        s.radius = 106;
    } else if (form == "grating") {
        s.form = TimeForm::Grating;
        s.wave = TimeWave::Sine;
    } else if (form == "bar")
        s.form = TimeForm::Bar;
    else
        throw ModelError(ErrorCode::TimeFormUnknown, {std::string(form)});

    const bool round = s.form == TimeForm::Spot || s.form == TimeForm::Annulus;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        // The first '=' splits the part; a second one stays in the value. An empty key is refused,
        // and so is the empty part that a doubled or trailing colon leaves.
        const auto eq = part.find('=');
        if (eq == std::string_view::npos || eq == 0)
            throw ModelError(ErrorCode::TimePartNotKeyValue, {std::string(part)});
        const std::string key(part.substr(0, eq));
        const std::string_view value = part.substr(eq + 1);
        // The keys that take words are handled before the value is read as a number.
        if (key == "wave") {
            if (value == "square")
                s.wave = TimeWave::Square;
            else if (value == "sine")
                s.wave = TimeWave::Sine;
            else
                throw ModelError(ErrorCode::TimeChoiceUnknown, {key, std::string(value), std::string("square, sine")});
            continue;
        }
        if (key == "motion" && s.form == TimeForm::Grating) {
            if (value == "static")
                s.motion = GratingMotion::Static;
            else if (value == "drift")
                s.motion = GratingMotion::Drift;
            else if (value == "counterphase")
                s.motion = GratingMotion::Counterphase;
            else
                throw ModelError(ErrorCode::TimeChoiceUnknown,
                                 {key, std::string(value), std::string("static, drift, counterphase")});
            continue;
        }
        double number = 0;
        // The value is read before the key is looked up: "spot:foo=abc" is reported as not a
        // number, "spot:foo=1" as an unknown key.
        if (!readNumber(value, number))
            throw ModelError(ErrorCode::TimeTextNotANumber, {key, std::string(value)});
        // Finds the field the key names, or null. The keys ahead of the round test belong to all
        // forms; that test ends the chain for gratings and bars, whose own keys are looked up
        // below. A spot's "radius" and an annulus's "outer" both set s.radius, so
        // "annulus:radius=50" is an unknown key.
        double* target = key == "contrast"      ? &s.contrast
                       : key == "x"             ? &s.x
                       : key == "y"             ? &s.y
                       : key == "onset_ms"      ? &s.onsetMs
                       : key == "duration_ms"   ? &s.durationMs
                       : !round                 ? nullptr
                       : key == "flicker_hz"    ? &s.flickerHz
                       : key == (s.form == TimeForm::Spot ? "radius" : "outer") ? &s.radius
                       : key == "inner" && s.form == TimeForm::Annulus ? &s.inner
                                                : nullptr;
        if (!target && s.form == TimeForm::Grating)
            target = key == "sf"            ? &s.sf
                   : key == "tf"            ? &s.tf
                   : key == "phase"         ? &s.phaseDeg
                   : key == "orientation"   ? &s.orientationDeg
                   : key == "aperture"      ? &s.aperture
                                            : nullptr;
        if (!target && s.form == TimeForm::Bar)
            target = key == "width"         ? &s.width
                   : key == "length"        ? &s.length
                   : key == "orientation"   ? &s.orientationDeg
                   : key == "speed"         ? &s.speed
                                            : nullptr;
        if (!target)
            throw ModelError(ErrorCode::TimeKeyUnknown, {std::string(form), key});
        *target = number;
    }
    return s;
}

// An annulus with inner radius 40 and everything else at its start becomes "annulus:inner=40".
std::string timeStimulusText(const TimeStimulus& s)
{
    // Taken from the parser and not from a plain TimeStimulus, because the annulus radii and the
    // grating's sine wave differ from the struct's defaults.
    const TimeStimulus start = parseTimeStimulus(formName(s.form));
    std::string text = formName(s.form);
    auto add = [&](const char* key, double v, double from) {
        // A NaN is unequal even to itself, so two Unset values need the second test to count as
        // the same.
        if (!(v == from) && !(std::isnan(v) && std::isnan(from)))
            text += std::string(":") + key + "=" + numbers::shortestReal(v);
    };
    const bool round = s.form == TimeForm::Spot || s.form == TimeForm::Annulus;
    add("contrast", s.contrast, start.contrast);
    add("x", s.x, start.x);
    add("y", s.y, start.y);
    add("onset_ms", s.onsetMs, start.onsetMs);
    if (!std::isnan(s.durationMs))
        add("duration_ms", s.durationMs, start.durationMs);
    if (s.wave != start.wave && s.form != TimeForm::Bar)
        text += s.wave == TimeWave::Sine ? ":wave=sine" : ":wave=square";
    if (round) {
        if (s.form == TimeForm::Annulus)
            add("inner", s.inner, start.inner);
        add(s.form == TimeForm::Spot ? "radius" : "outer", s.radius, start.radius);
        add("flicker_hz", s.flickerHz, start.flickerHz);
    } else if (s.form == TimeForm::Grating) {
        add("sf", s.sf, start.sf);
        add("tf", s.tf, start.tf);
        add("phase", s.phaseDeg, start.phaseDeg);
        add("orientation", s.orientationDeg, start.orientationDeg);
        // A grating starts as static, so a motion that differs is one of the other two.
        if (s.motion != start.motion)
            text += s.motion == GratingMotion::Drift ? ":motion=drift" : ":motion=counterphase";
        add("aperture", s.aperture, start.aperture);
    } else {
        add("width", s.width, start.width);
        add("length", s.length, start.length);
        add("orientation", s.orientationDeg, start.orientationDeg);
        add("speed", s.speed, start.speed);
    }
    return text;
}

} // namespace mirelto
