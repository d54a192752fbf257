#pragma once
// A stimulus in time as the student sees it at one moment: its contrast as luminance over
// a gray background (black is -1, the background's gray 0, white 1), on the picture's
// pixels, with the field's edge as a thin line when the field may be shown.
#include "core/time/stimulus_frame.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace mirelto {

class TimeStimulusPicture {
public:
    // The background's gray and the luminance step of a contrast of 1 above it.
    static constexpr int Background = 128, Swing = 127;

    static int luminance(double contrast)
    {
        const double c = std::isfinite(contrast) ? std::clamp(contrast, -1.0, 1.0) : 0.0;
        // Rounded to the nearest gray (halves up); the sum is positive, so truncation floors it.
        return static_cast<int>(Background + 0.5 + Swing * c);
    }

    // fieldRadius none: a hidden field, whose edge is not drawn.
    explicit TimeStimulusPicture(std::optional<double> fieldRadius) : fieldRadius_(fieldRadius) {}

    // The frame tau ms after the onset (negative: before it), 500 x 500 pixels.
    QImage draw(const StimulusFrame& frame, double tauMs);

private:
    std::optional<double> fieldRadius_;
    // A stimulus whose pattern stands still is drawn once and scaled by its wave in time.
    std::vector<double> pattern_;
    TimeStimulus patternStimulus_;
    double patternPpd_ = 0;
};

} // namespace mirelto
