#pragma once
// What a stimulus in time looks like at one moment: the contrast on each pixel of the
// picture, tau milliseconds after its onset, for drawing it as it plays. The positions,
// the waves and the bar's path are those the response is computed with, so the picture
// shows the stimulus the neuron sees.
#include "core/time/time_stimulus.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace mirelto {

class StimulusFrame {
public:
    // durationMs: the stimulus's duration as the response took it (a trace's stimulusEndMs
    // minus its onsetMs); fieldRadius: where a moving bar starts, just outside the field.
    StimulusFrame(const TimeStimulus& s, double pixelsPerDegree, double durationMs, double fieldRadius);

    // Whether the stimulus is on tau ms after its onset (0 <= tau < duration).
    bool on(double tauMs) const { return tauMs >= 0 && tauMs < durationMs_; }
    // The contrast in -1..1 at picture column x, row y (0 off the stimulus or when it is off).
    double contrast(int x, int y, double tauMs) const;
    // The contrasts of picture row y, columns 0 .. PictureWidth - 1, into out: contrast()
    // for each, a grating's cosine carried along the row by rotation (to rounding, far
    // below one step of a picture's gray), so that a frame costs no trigonometry per pixel.
    void row(int y, double tauMs, double* out) const;
    // The contrast in time that multiplies the picture's pattern: the flicker's or the
    // counter-phase's wave; 1 for the other forms while on.
    double temporalFactor(double tauMs) const;
    // For a drifting grating or a moving bar, the pattern changes along u as well.
    bool moves() const;

    const TimeStimulus& stimulus() const { return s_; }
    double durationMs() const { return durationMs_; }
    double pixelsPerDegree() const { return ppd_; }

private:
    // 1 on the points a spot, an annulus or a bar (centred barCentre along u) covers, else 0.
    double shape(std::int64_t dx, std::int64_t dy, double barCentre) const;
    double barShape(std::int64_t dx, std::int64_t dy, double barCentre) const
    {
        const double u = cosT_ * static_cast<double>(dx) - sinT_ * static_cast<double>(dy);
        const double along = sinT_ * static_cast<double>(dx) + cosT_ * static_cast<double>(dy);
        return std::fabs(u - barCentre) <= s_.width / 2 && std::fabs(along) <= s_.length / 2 ? 1.0 : 0.0;
    }

    TimeStimulus s_;
    double ppd_, durationMs_;
    std::int64_t cx_, cy_;
    double cosT_, sinT_;
    double barStart_ = 0, barPixelsPerMs_ = 0;
};

} // namespace mirelto
