/*
 * Reduces a measured curve to its peak, trough, last point and suppression index.
 * summarizeSizeTuningAt hands its averages to summarizeSizeTuning with a first radius of 0, so the
 * optimal and trough radii come back as vector positions, which it replaces by the caller's radii.
 */
#include "core/experiment/size_tuning.h"

#include <cmath>

namespace mirelto {

std::optional<SizeTuningSummary> summarizeSizeTuning(const std::vector<double>& averages, std::int32_t firstRadius,
                                                     double spontaneousActivity)
{
    if (averages.empty())
        return std::nullopt;
    std::size_t best = 0, lowest = 0;
    for (std::size_t i = 1; i < averages.size(); ++i) {
        // Strict comparisons keep the smallest radius among equal values.
        if (averages[i] > averages[best])
            best = i;
        if (averages[i] < averages[lowest])
            lowest = i;
    }
    SizeTuningSummary s;
    const double first = firstRadius;
    s.optimalRadius = first + static_cast<double>(best);
    s.peak = averages[best];
    s.finalRadius = first + static_cast<double>(averages.size() - 1);
    s.final = averages.back();
    s.troughRadius = first + static_cast<double>(lowest);
    s.trough = averages[lowest];
    // The condition keeps the divisor above zero. With a peak of 50, a final value of 20 and a
    // spontaneous activity of 10 the index is 30 / 40 = 0.75; a final value below the spontaneous
    // activity gives more than 1.
    if (s.peak > spontaneousActivity) {
        const double index = (s.peak - s.final) / (s.peak - spontaneousActivity);
        // Finite values can still overflow here (a peak near the largest double).
        if (std::isfinite(index))
            s.suppressionIndex = index;
    }
    return s;
}

std::optional<SizeTuningSummary> summarizeSizeTuningAt(const std::vector<double>& radius,
                                                       const std::vector<double>& averages,
                                                       double spontaneousActivity)
{
    if (radius.size() != averages.size())
        return std::nullopt;
    auto s = summarizeSizeTuning(averages, 0, spontaneousActivity);
    // Two empty vectors pass the size check and end here, before radius.back(), which is undefined
    // on an empty vector.
    if (!s)
        return s;
    // The indices the summary found, read back from its radii counted from 0.
    s->optimalRadius = radius[static_cast<std::size_t>(s->optimalRadius)];
    s->finalRadius = radius.back();
    s->troughRadius = radius[static_cast<std::size_t>(s->troughRadius)];
    return s;
}

} // namespace mirelto
