#pragma once
// Stimuli whose contrast changes over the field and in time: spots and annuli, flashed or
// flickering; gratings, static, drifting or counter-phase; bars, flashed or moving.
//
// A stimulus puts a contrast c(p, tau) in -1..1 on each pixel p at each time tau since
// its onset, over a background of contrast 0. Sizes and offsets are in pixels, as on the
// stimulus page (a positive y offset moves the stimulus up); a grating's spatial
// frequency is in cycles per degree and a bar's speed in degrees per second, at the rig's
// pixels per degree; times are in milliseconds.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace mirelto {

enum class TimeForm { Spot, Annulus, Grating, Bar };
enum class TimeWave { Square, Sine };
enum class GratingMotion { Static, Drift, Counterphase };

struct TimeStimulus {
    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    TimeForm form = TimeForm::Spot;
    double contrast = 1;       // -1 (darker than the background) .. 1 (brighter)
    double x = 0, y = 0;       // offsets of the centre, pixels
    double onsetMs = 0;
    double durationMs = Unset; // Unset: the field's signal-ON period (a moving bar: its crossing)
    TimeWave wave = TimeWave::Square;

    // spot (radius) and annulus (inner < r <= outer, so that a spot and the annulus around
    // it light every point of the larger spot once)
    double radius = 36;
    double inner = 0;
    double flickerHz = 0; // 0: flashed

    // grating: c = C cos(2 pi (sf u / P - tf tau / 1000) + phase) when drifting,
    // C cos(2 pi sf u / P + phase) cos(2 pi tf tau / 1000) in counter-phase, a square wave
    // the sign of the same (the sign of 0 is +1); u = cos(theta) dx - sin(theta) dy
    double sf = 1;
    double tf = 0;
    double phaseDeg = 0;
    double orientationDeg = 0; // also the bar's
    GratingMotion motion = GratingMotion::Static;
    double aperture = 0; // radius of a circular aperture; 0: none

    // bar: width across (along u), length along; speed > 0 moves it toward -u (to the right
    // at orientation 0), starting just outside the field
    double width = 20;
    double length = 200;
    double speed = 0;
};

// How the response is sampled. stepMs Unset: the PSTH's time scale in milliseconds;
// durationMs Unset: until the response is back at rest.
struct ResponseSampling {
    double durationMs = TimeStimulus::Unset;
    double stepMs = TimeStimulus::Unset;
    double pixelsPerDegree = 100;
    double timeUnitMs = 1; // milliseconds per model time unit (the delays' unit)
};

// The longest response trace, and the most points it may hold.
inline constexpr double MaxTraceMs = 60000;
inline constexpr std::int64_t MaxTracePoints = 2000000;

// The temporal frequency a stimulus repeats at (Hz); 0 for one that does not.
double temporalFrequency(const TimeStimulus& s);

// Refuses (ModelError, naming the value and its range) a value that is not a number or
// lies outside its range: a contrast outside -1..1, a spatial frequency above half the
// pixels per degree, negative sizes, a time step giving fewer than 4 samples a cycle of
// the temporal frequency, a trace longer than 60 s. checkSampling leaves an Unset
// duration of the sampling (or an Unset step) to be filled in and checked later.
void checkTimeStimulus(const TimeStimulus& s, double pixelsPerDegree);
void checkSampling(const TimeStimulus& s, const ResponseSampling& r);

// The form and its values as text, "form:key=value:...": the forms spot, annulus, grating
// and bar with the keys of their settings (radius, inner, outer, x, y, contrast, onset_ms,
// duration_ms, flicker_hz, wave, sf, tf, phase, orientation, motion, aperture, width,
// length, speed). Throws ModelError naming the part that cannot be taken.
TimeStimulus parseTimeStimulus(const std::string& text);
// The text parseTimeStimulus reads back to s: the form, then the keys of its form that
// differ from what the text's form starts from (an Unset duration is left out), numbers
// in their shortest form.
std::string timeStimulusText(const TimeStimulus& s);
// The form's name as the text gives it.
const char* formName(TimeForm f);

} // namespace mirelto
