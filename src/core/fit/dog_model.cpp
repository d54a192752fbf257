#include "core/fit/dog_model.h"

#include <cmath>
#include <numbers>

namespace mirelto {

namespace {

// The response of a Gaussian weight of total 1 and radius r to the program's grating of
// f cycles per degree: bars lit and dark, a lit bar centred, so a square wave of +-1/2
// around the mean light of 1/2. Two sums give it, each quick where the other is slow:
// where the Gaussian spans few bars (r f small), its line weight
// exp(-(x/r)^2) / (sqrt(pi) r) integrated bar by bar (erf); where it spans many, the odd
// harmonics n f of the square wave, each of amplitude 4 / (n pi) times 1/2 with
// alternating signs, meeting the Gaussian's transform exp(-(pi r n f)^2) until that
// factor is below 1e-21. Either way a few dozen terms.
DogBasis squareWave(double f, double r, double sign, double meanLight)
{
    constexpr double Pi = std::numbers::pi;
    double value = 0, dr = 0;
    if (!std::isfinite(r) || !std::isfinite(f)) {
        // A Gaussian wider than any bar (or a solver's step gone astray) sees the mean light alone.
    } else if (f == 0) {
        value = 0.5; // one lit bar covers everything: the alternating series of 1/n sums to pi/4
    } else if (r * f < 0.25) {
        const double width = 1 / (2 * f);
        const long bands = long(std::ceil(9 * r / width)) + 1;
        const double rootPi = std::sqrt(Pi);
        for (long b = -bands; b <= bands; ++b) {
            const double lo = (double(b) - 0.5) * width, hi = (double(b) + 0.5) * width;
            const double s = (b % 2 == 0 ? 0.5 : -0.5);
            const double ulo = lo / r, uhi = hi / r;
            value += s * 0.5 * (std::erf(uhi) - std::erf(ulo));
            dr += s * (ulo * std::exp(-ulo * ulo) - uhi * std::exp(-uhi * uhi)) / (rootPi * r);
        }
    } else {
        for (long n = 1;; n += 2) {
            const double u = Pi * r * double(n) * f;
            if (!(u <= 7))
                break;
            const double e = std::exp(-u * u), c = ((n / 2) % 2 == 0 ? 2.0 : -2.0) / (Pi * double(n));
            value += c * e;
            dr += c * e * (-2 * u * u / r);
        }
    }
    return {0.5 * meanLight + sign * value, sign * dr, 0, 0};
}

} // namespace

DogBasis dogBasis(const FitData& shape, double x, double y, double r, double x0, double y0)
{
    switch (shape.model) {
    case FitModel::Size: {
        // Inverted, the spot is dark and all around it lit: what the lit disc leaves.
        const double u = x / r, e = std::exp(-u * u), d = -e * 2 * u * u / r;
        return shape.inverted ? DogBasis{e, -d, 0, 0} : DogBasis{1 - e, d, 0, 0};
    }
    case FitModel::SpatialFrequency:
        return squareWave(x, r, shape.inverted ? -1 : 1, shape.withMeanLight ? 1 : 0);
    case FitModel::Position: {
        const double dx = x - x0, u = dx / r, e = std::exp(-u * u);
        return {e, e * 2 * u * u / r, e * 2 * dx / (r * r), 0};
    }
    case FitModel::Map: {
        const double dx = x - x0, dy = y - y0, u2 = (dx * dx + dy * dy) / (r * r), e = std::exp(-u2);
        return {e, e * 2 * u2 / r, e * 2 * dx / (r * r), e * 2 * dy / (r * r)};
    }
    }
    return {0, 0, 0, 0};
}

} // namespace mirelto
