#pragma once
// The numbers that describe a tuning curve of each kind and a measured map of the field.
// Responses are R = response - spontaneous activity at each point. A value that the curve
// does not define (no half-peak crossing inside the sweep, a peak that is not above the
// spontaneous rate, no spread at all) is none rather than a made-up number.
#include <optional>
#include <vector>

namespace mirelto {

struct SpatialFrequencySummary {
    double preferredFrequency = 0;  // cycles per degree, the point of largest R
    double peakResponse = 0;        // R there
    // Where R first falls to half the peak below and above the preferred frequency,
    // interpolated linearly in log frequency between the two neighbouring points.
    std::optional<double> l50, h50;
    std::optional<double> bandwidthOctaves;        // log2(h50 / l50)
    std::optional<double> lowFrequencyAttenuation; // 1 - R(lowest f) / peak R
};

struct PositionSummary {
    double peakPosition = 0;                // pixels, the point of largest R
    // The distance between the zero crossings of R on either side of the peak,
    // interpolated linearly.
    std::optional<double> centreWidth;
    double surroundMinimumResponse = 0;     // the smallest R
    double surroundMinimumPosition = 0;     // where it is
};

struct OrientationSummary {
    double preferredOrientation = 0;        // degrees, the point of largest R
    // |sum R(t) e^(2it)| / sum |R(t)|, t in radians: 0 for a round field, 1 for a cell that
    // answers at one orientation only.
    std::optional<double> selectivityIndex;
};

// x ascending and the same length as response; none for an empty curve. Frequencies must
// be positive (they are spaced in log frequency).
std::optional<SpatialFrequencySummary> summarizeSpatialFrequency(const std::vector<double>& frequency,
                                                                 const std::vector<double>& response,
                                                                 double spontaneousActivity);
std::optional<PositionSummary> summarizePosition(const std::vector<double>& position,
                                                 const std::vector<double>& response, double spontaneousActivity);
std::optional<OrientationSummary> summarizeOrientation(const std::vector<double>& degrees,
                                                       const std::vector<double>& response, double spontaneousActivity);

// Pearson's correlation of two maps taken at the same points; none when they differ in
// length, have fewer than two points, or either does not vary.
std::optional<double> mapCorrelation(const std::vector<double>& a, const std::vector<double>& b);

// Why the summary value of CSV key `key` is left empty, in English words (a summary shows
// "-" and then them); the desktop's windows and the browser's page say the same.
const char* undefinedSummaryReasonText(const char* key);

} // namespace mirelto
