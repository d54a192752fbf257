#include "core/time/stimulus_frame.h"

#include "core/chain/neuron_model.h"
#include "core/chain/spot_run.h"
#include "core/params/numeric.h"
#include "core/params/parameters.h"

#include <algorithm>
#include <cmath>

namespace mirelto {
namespace {

double signOf(double v) { return v >= 0 ? 1.0 : -1.0; }

} // namespace

StimulusFrame::StimulusFrame(const TimeStimulus& s, double pixelsPerDegree, double durationMs, double fieldRadius)
    : s_(s), ppd_(pixelsPerDegree), durationMs_(durationMs)
{
    // The picture's centre and the offsets' rounding, as the response takes them.
    cx_ = NeuronModel::PictureWidth / 2 + static_cast<std::int64_t>(floorToInt32(s.x));
    cy_ = NeuronModel::PictureHeight / 2 - static_cast<std::int64_t>(floorToInt32(s.y));
    const double theta = rotationRadians(s.orientationDeg);
    cosT_ = std::cos(theta);
    sinT_ = std::sin(theta);
    if (s.form == TimeForm::Bar && s.speed != 0) {
        const double crossing = fieldRadius + s.width / 2;
        barStart_ = s.speed > 0 ? crossing : -crossing;
        barPixelsPerMs_ = s.speed * pixelsPerDegree / 1000;
    }
}

bool StimulusFrame::moves() const
{
    return (s_.form == TimeForm::Grating && s_.motion == GratingMotion::Drift && s_.tf > 0)
        || (s_.form == TimeForm::Bar && s_.speed != 0);
}

double StimulusFrame::temporalFactor(double tauMs) const
{
    if (!on(tauMs))
        return 0.0;
    const double hz = temporalFrequency(s_);
    const bool separable = s_.form != TimeForm::Bar && !(s_.form == TimeForm::Grating && s_.motion == GratingMotion::Drift);
    if (!(hz > 0) || !separable)
        return 1.0;
    const double c = std::cos(2 * Pi * hz * tauMs / 1000);
    return s_.wave == TimeWave::Sine ? c : signOf(c);
}

double StimulusFrame::contrast(int x, int y, double tauMs) const
{
    if (!on(tauMs))
        return 0.0;
    const std::int64_t dx = cx_ - x, dy = cy_ - y;
    if (s_.form != TimeForm::Grating)
        return s_.contrast * shape(dx, dy, barStart_ - barPixelsPerMs_ * tauMs) * temporalFactor(tauMs);
    if (s_.aperture > 0 && !insideSpot(dx, dy, s_.aperture))
        return 0.0;
    const double u = cosT_ * static_cast<double>(dx) - sinT_ * static_cast<double>(dy);
    double a = 2 * Pi * (s_.sf * u / ppd_) + rotationRadians(s_.phaseDeg);
    if (s_.motion == GratingMotion::Drift)
        a -= 2 * Pi * s_.tf * tauMs / 1000;
    double c = std::cos(a);
    // A square wave in counter-phase is the sign of the whole product.
    if (s_.motion == GratingMotion::Counterphase)
        c *= std::cos(2 * Pi * s_.tf * tauMs / 1000);
    return s_.contrast * (s_.wave == TimeWave::Sine ? c : signOf(c));
}

double StimulusFrame::shape(std::int64_t dx, std::int64_t dy, double barCentre) const
{
    switch (s_.form) {
    case TimeForm::Spot: return insideSpot(dx, dy, s_.radius) ? 1.0 : 0.0;
    case TimeForm::Annulus: return insideSpot(dx, dy, s_.radius) && !insideSpot(dx, dy, s_.inner) ? 1.0 : 0.0;
    case TimeForm::Bar: return barShape(dx, dy, barCentre);
    case TimeForm::Grating: break;
    }
    return 0.0;
}

void StimulusFrame::row(int y, double tauMs, double* out) const
{
    constexpr int W = NeuronModel::PictureWidth;
    if (!on(tauMs)) {
        std::fill(out, out + W, 0.0);
        return;
    }
    if (s_.form != TimeForm::Grating) {
        // contrast() for each column, with what is the same along the row taken once.
        const double factor = temporalFactor(tauMs), centre = barStart_ - barPixelsPerMs_ * tauMs;
        const std::int64_t dy = cy_ - y;
        // One loop per form, the form's test inlined into it.
        const auto each = [&](auto shapeAt) {
            for (int x = 0; x < W; ++x)
                out[x] = s_.contrast * shapeAt(cx_ - x) * factor;
        };
        switch (s_.form) {
        case TimeForm::Bar: each([&](std::int64_t dx) { return barShape(dx, dy, centre); }); break;
        default: each([&](std::int64_t dx) { return shape(dx, dy, centre); }); break;
        }
        return;
    }
    // The argument at column 0 and its step: one column right is dx one less, so u falls
    // by cos(theta).
    const std::int64_t dy = cy_ - y;
    const double u0 = cosT_ * static_cast<double>(cx_) - sinT_ * static_cast<double>(dy);
    double a = 2 * Pi * (s_.sf * u0 / ppd_) + rotationRadians(s_.phaseDeg);
    double inTime = 1.0;
    if (s_.motion == GratingMotion::Drift)
        a -= 2 * Pi * s_.tf * tauMs / 1000;
    else if (s_.motion == GratingMotion::Counterphase)
        inTime = std::cos(2 * Pi * s_.tf * tauMs / 1000);
    const double step = -2 * Pi * s_.sf * cosT_ / ppd_;
    const double cs = std::cos(step), sn = std::sin(step);
    // Restarted from the exact value every few columns, so that rounding cannot grow. The
    // stretches between restarts are independent: they are carried along side by side, each
    // by the same operations in the same order as alone, which the processor overlaps.
    constexpr int Restart = 32, Stretches = (W + Restart - 1) / Restart;
    double re[Stretches], im[Stretches];
    double cosines[Stretches * Restart];
    for (int k = 0; k < Stretches; ++k) {
        const double exact = a + step * (k * Restart);
        re[k] = std::cos(exact);
        im[k] = std::sin(exact);
        cosines[k * Restart] = re[k];
    }
    for (int j = 1; j < Restart; ++j)
        for (int k = 0; k < Stretches; ++k) {
            const double r = re[k] * cs - im[k] * sn;
            im[k] = re[k] * sn + im[k] * cs;
            re[k] = r;
            cosines[k * Restart + j] = r;
        }
    const bool sine = s_.wave == TimeWave::Sine;
    for (int x = 0; x < W; ++x) {
        const double c = cosines[x] * inTime;
        out[x] = s_.contrast * (sine ? c : signOf(c));
    }
    if (s_.aperture > 0)
        for (int x = 0; x < W; ++x)
            if (!insideSpot(cx_ - x, dy, s_.aperture))
                out[x] = 0.0;
}

} // namespace mirelto
