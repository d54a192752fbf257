#pragma once
// The size-tuning summary of a measured curve A(r): where the response peaks, where it
// ends, its lowest point and how much a large stimulus suppresses the peak.
#include <cstdint>
#include <optional>
#include <vector>

namespace mirelto {

struct SizeTuningSummary {
    double optimalRadius = 0; // smallest radius where A is largest
    double peak = 0;          // A there
    double finalRadius = 0;   // largest measured radius
    double final = 0;         // A there
    double troughRadius = 0;  // smallest radius where A is smallest
    double trough = 0;        // A there
    // (peak - final) / (peak - spontaneous); none when the peak does not exceed the
    // spontaneous activity.
    std::optional<double> suppressionIndex;
};

// averages[i] is A at radius firstRadius + i. None for an empty curve.
std::optional<SizeTuningSummary> summarizeSizeTuning(const std::vector<double>& averages, std::int32_t firstRadius,
                                                     double spontaneousActivity);
// The same for a curve measured at any radii: averages[i] is A at radius[i], radii
// ascending and as many as averages.
std::optional<SizeTuningSummary> summarizeSizeTuningAt(const std::vector<double>& radius,
                                                       const std::vector<double>& averages,
                                                       double spontaneousActivity);

} // namespace mirelto
