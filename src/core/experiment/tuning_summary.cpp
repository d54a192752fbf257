/*
 * Reduces a measured tuning curve to a few descriptive numbers, and compares two maps by
 * correlation. The three curve summaries take the same path: refuse an empty or mismatched curve,
 * subtract the spontaneous activity to get R, find the peak, then derive widths or indices, which
 * stay none where R does not support them. Spatial frequency and position share one outward walk
 * from the peak and differ in the level they look for and the axis they interpolate on. A separate
 * table turns a CSV key into the words for a missing value.
 */
#include "core/experiment/tuning_summary.h"

#include "core/params/translate_noop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace mirelto {

namespace {

std::vector<double> relative(const std::vector<double>& response, double spontaneous)
{
    std::vector<double> r(response.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = response[i] - spontaneous;
    return r;
}

// The first index of the largest value (ties: the first).
std::size_t argMax(const std::vector<double>& r) { return static_cast<std::size_t>(std::max_element(r.begin(), r.end()) - r.begin()); }
std::size_t argMin(const std::vector<double>& r) { return static_cast<std::size_t>(std::min_element(r.begin(), r.end()) - r.begin()); }

// Where r crosses `level` walking from `from` by `dir` (+1 or -1): the first point at or
// below the level, interpolated against its neighbour on the peak's side with x mapped
// through `axis` (identity or log).
template <class Axis>
std::optional<double> crossing(const std::vector<double>& x, const std::vector<double>& r, std::size_t from, int dir,
                               double level, Axis axis, double (*back)(double))
{
    // Starting one step away from `from` keeps i - dir a valid index throughout. Signed arithmetic
    // lets the leftward walk reach -1 and stop.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(from) + dir; i >= 0 && i < static_cast<std::ptrdiff_t>(r.size());
         i += dir) {
        const auto k = static_cast<std::size_t>(i), inner = static_cast<std::size_t>(i - dir);
        if (r[k] <= level) {
            // An exact hit returns the sampled x itself, with no rounding from a trip through log
            // and back. The second test keeps the division below from having a zero divisor.
            if (r[k] == level || r[inner] == r[k])
                return x[k];
            // t is the fraction of the way from the outer point back towards the peak. With R = 2
            // at k, 10 at inner and a level of 5, t = 3/8. Both callers pass a level below the
            // peak, so inner is still above it and t lies between 0 and 1.
            const double t = (level - r[k]) / (r[inner] - r[k]);
            return back(axis(x[k]) + t * (axis(x[inner]) - axis(x[k])));
        }
    }
    return std::nullopt;
}

double identity(double v) { return v; }
double exp2of(double v) { return std::exp2(v); }

} // namespace

std::optional<SpatialFrequencySummary> summarizeSpatialFrequency(const std::vector<double>& frequency,
                                                                 const std::vector<double>& response,
                                                                 double spontaneousActivity)
{
    if (response.empty() || frequency.size() != response.size())
        return std::nullopt;
    const std::vector<double> r = relative(response, spontaneousActivity);
    const std::size_t p = argMax(r);
    SpatialFrequencySummary s;
    s.preferredFrequency = frequency[p];
    s.peakResponse = r[p];
    // Half of a peak at or below zero would not lie beneath it, so the walk would have no meaning.
    // The negated comparison also stops a NaN peak; the preferred frequency and peak are still
    // returned.
    if (!(s.peakResponse > 0))
        return s;
    const double half = s.peakResponse / 2;
    auto log2of = [](double v) { return std::log2(v); };
    s.l50 = crossing(frequency, r, p, -1, half, log2of, exp2of);
    s.h50 = crossing(frequency, r, p, +1, half, log2of, exp2of);
    // The bandwidth needs both sides: L50 = 1 and H50 = 4 give log2(4) = 2 octaves.
    if (s.l50 && s.h50 && *s.l50 > 0)
        s.bandwidthOctaves = std::log2(*s.h50 / *s.l50);
    // front() is the lowest frequency only because x ascends. R = 6 there against a peak of 8
    // gives 0.25; a response below the spontaneous activity gives more than 1.
    s.lowFrequencyAttenuation = 1 - r.front() / s.peakResponse;
    return s;
}

std::optional<PositionSummary> summarizePosition(const std::vector<double>& position,
                                                 const std::vector<double>& response, double spontaneousActivity)
{
    if (response.empty() || position.size() != response.size())
        return std::nullopt;
    const std::vector<double> r = relative(response, spontaneousActivity);
    const std::size_t p = argMax(r), q = argMin(r);
    PositionSummary s;
    s.peakPosition = position[p];
    // The minimum is taken over the whole curve, on either side of the peak, and is reported even
    // when the peak is not above zero.
    s.surroundMinimumResponse = r[q];
    s.surroundMinimumPosition = position[q];
    if (r[p] > 0) {
        const auto left = crossing(position, r, p, -1, 0.0, identity, identity);
        const auto right = crossing(position, r, p, +1, 0.0, identity, identity);
        if (left && right)
            s.centreWidth = *right - *left;
    }
    return s;
}

std::optional<OrientationSummary> summarizeOrientation(const std::vector<double>& degrees,
                                                       const std::vector<double>& response, double spontaneousActivity)
{
    if (response.empty() || degrees.size() != response.size())
        return std::nullopt;
    const std::vector<double> r = relative(response, spontaneousActivity);
    OrientationSummary s;
    s.preferredOrientation = degrees[argMax(r)];
    double re = 0, im = 0, total = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        // Orientation repeats every 180 degrees, so the angle is doubled to make one full turn: 0
        // and 180 add up, while 0 and 90 point opposite ways and cancel.
        const double twice = 2 * degrees[i] * std::numbers::pi / 180;
        re += r[i] * std::cos(twice);
        im += r[i] * std::sin(twice);
        // Summing magnitudes keeps the index at or below 1 even where some R are negative, as the
        // vector sum cannot be longer than this total.
        total += std::fabs(r[i]);
    }
    if (total > 0)
        s.selectivityIndex = std::hypot(re, im) / total;
    return s;
}

std::optional<double> mapCorrelation(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size() || a.size() < 2)
        return std::nullopt;
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= n;
    mb /= n;
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    // A map without spread would make the divisor below zero; the negated tests reject NaN sums
    // too.
    if (!(saa > 0) || !(sbb > 0))
        return std::nullopt;
    // Rounding can carry the quotient slightly past 1 in magnitude, hence the clamp.
    return std::clamp(sab / std::sqrt(saa * sbb), -1.0, 1.0);
}

const char* undefinedSummaryReasonText(const char* key)
{
    struct Reason {
        const char* key;
        const char* text; // English source texts: the windows translate them
    };
    static const Reason Reasons[] = {
        {"suppression_index", MIRELTO_TRANSLATE_NOOP("TuningKind", "the response of the centre's sign does not rise above the spontaneous activity")},
        {"l50_cpd", MIRELTO_TRANSLATE_NOOP("TuningKind", "the response does not fall to half its peak below the preferred frequency within the sweep")},
        {"h50_cpd", MIRELTO_TRANSLATE_NOOP("TuningKind", "the response does not fall to half its peak above the preferred frequency within the sweep")},
        {"bandwidth_octaves", MIRELTO_TRANSLATE_NOOP("TuningKind", "it needs both L50 and H50")},
        {"low_frequency_attenuation", MIRELTO_TRANSLATE_NOOP("TuningKind", "the peak of the centre's sign is not above the spontaneous activity")},
        {"centre_width_px", MIRELTO_TRANSLATE_NOOP("TuningKind", "the response of the centre's sign does not cross zero on both sides of its peak "
                            "within the sweep")},
        {"orientation_selectivity_index", MIRELTO_TRANSLATE_NOOP("TuningKind", "the response equals the spontaneous activity at every orientation")},
    };
    // A linear search by content, so `key` must be a valid C string. An unlisted key gets the
    // general sentence below, so the result is never null.
    for (const Reason& r : Reasons)
        if (std::strcmp(r.key, key) == 0)
            return r.text;
    return MIRELTO_TRANSLATE_NOOP("TuningKind", "the curve does not define it");
}

} // namespace mirelto
