#pragma once
// What a stimulus puts on the receptive field. A stimulus is a contrast at every point
// of the picture at every time since its onset; the response of the neuron is the
// spontaneous activity plus, over the field's points p, the weight w(p) times the
// contrast that reaches the soma from p, c(p, t - d(p)).
//
// Today's forms are flashes: a fixed set of points lit with contrast 1 from the onset
// until the signal goes off, and nothing after. A flash's PSTH has a fast exact path; a
// form whose contrast changes while the signal is on is summed point by point.
#include "core/chain/spot_run.h"
#include "core/params/parameters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace mirelto {

namespace stimulus_detail {

// Whether a grating lights pixel row y of the column whose cdx = cos(theta) x (cx - x):
// 1 or 0, or -1 when the bars are too narrow to compute.
inline int gratingLit(double cdx, double sinTheta, std::int64_t cy, int y, double width, bool inverted)
{
    const double u = cdx - sinTheta * static_cast<double>(cy - y);
    const double q = u / width;
    if (!std::isfinite(q))
        return -1;
    // Ties go to the even band; parity is read off the double so that a band number
    // beyond any integer type is still classified.
    const double band = std::nearbyint(q);
    const bool dark = std::fmod(std::fabs(band), 2.0) == 1.0;
    return (inverted ? dark : !dark) ? 1 : 0;
}

} // namespace stimulus_detail

class Stimulus {
public:
    virtual ~Stimulus() = default;

    // Whether every point keeps the contrast of litMap from the onset until the signal
    // goes off and has none after it: then the lit map alone decides the response.
    virtual bool constantWhileOn() const = 0;

    // The contrast at the onset, per pixel in the pictures' layout (pixel (x, y) is
    // element x * 500 + y); what the stimulus picture shows lit. `scratch` is a byte per
    // pixel the form may use so that an error (ModelError) leaves `map` as it was.
    virtual void litMap(std::vector<double>& map, std::vector<unsigned char>& scratch) const = 0;

    // The contrast at `pixel`, `time` after the onset, of a signal that goes off at
    // `offAt`. Zero before the onset.
    virtual double contrast(std::int32_t pixel, double time, double offAt) const = 0;
};

// The stimulus that the parameters describe: StimulusType 2 is the grating, any other
// value the circular spot; each lit as the stimulus page shows it, inverted and rotated
// as the parameters say. Throws ModelError for a size, offset or rotation that is not a
// finite number and for a grating whose bars have no width.
std::shared_ptr<const Stimulus> stimulusOf(const ModelParameters& p);

// A stimulus lit with contrast 1 on a fixed set of points while the signal is on.
class FlashStimulus : public Stimulus {
public:
    bool constantWhileOn() const final { return true; }
    double contrast(std::int32_t pixel, double time, double offAt) const final
    {
        return time >= 0 && time <= offAt && lit(pixel) ? 1.0 : 0.0;
    }
    virtual bool lit(std::int32_t pixel) const = 0;
};

// The circular spot: the points within `radius` of its centre, or all others when
// inverted. The centre is the picture's centre moved by the whole parts of the offsets.
class SpotStimulus final : public FlashStimulus {
public:
    SpotStimulus(double xOffset, double yOffset, double radius, bool inverted);
    void litMap(std::vector<double>& map, std::vector<unsigned char>& scratch) const override;
    bool lit(std::int32_t pixel) const override;

    std::int64_t centreX() const { return cx_; }
    std::int64_t centreY() const { return cy_; }
    double radius() const { return radius_; }
    bool inverted() const { return inverted_; }

private:
    std::int64_t cx_, cy_;
    double radius_;
    bool inverted_;
};

// The grating: bars of width 2 x size, turned by `theta` radians about the centre, the
// band through the centre lit (dark when inverted).
class GratingStimulus final : public FlashStimulus {
public:
    GratingStimulus(double xOffset, double yOffset, double width, double theta, bool inverted);
    // Throws ModelError when bars this narrow cannot be told apart at some pixel.
    void litMap(std::vector<double>& map, std::vector<unsigned char>& scratch) const override;
    bool lit(std::int32_t pixel) const override;
    // 1 or 0 for the pixel at column x, row y; -1 when its bar cannot be computed.
    int litAt(int x, int y) const
    {
        return stimulus_detail::gratingLit(cosTheta_ * static_cast<double>(cx_ - x), sinTheta_, cy_, y, width_,
                                           inverted_);
    }

private:
    std::int64_t cx_, cy_;
    double width_, cosTheta_, sinTheta_;
    bool inverted_;
};
} // namespace mirelto
