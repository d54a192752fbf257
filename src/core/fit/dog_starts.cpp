#include "core/fit/dog_starts.h"

#include "core/fit/dog_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirelto {

namespace {

constexpr double Pi = std::numbers::pi;

std::array<double, 2> gaussians(const FitData& d, std::size_t i, double rc, double rs, double x0, double y0)
{
    const double y = d.y.empty() ? 0 : d.y[i];
    return {dogBasis(d, d.x[i], y, rc, x0, y0).value, dogBasis(d, d.x[i], y, rs, x0, y0).value};
}

// The gains that fit best for the radii held, kept positive (a gain that would be negative
// is set small and the other refitted alone), so that the solver can move both.
void gains(const FitData& d, const std::vector<double>& w, DogStart& s)
{
    double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        const auto g = gaussians(d, i, s.q[1], s.q[3], s.q[4], s.q[5]);
        const double w2 = w[i] * w[i];
        a11 += w2 * g[0] * g[0];
        a12 -= w2 * g[0] * g[1];
        a22 += w2 * g[1] * g[1];
        b1 += w2 * g[0] * d.response[i];
        b2 -= w2 * g[1] * d.response[i];
    }
    const double det = a11 * a22 - a12 * a12;
    double kc = det != 0 ? (b1 * a22 - b2 * a12) / det : 0;
    double ks = det != 0 ? (a11 * b2 - a12 * b1) / det : 0;
    if (!(kc > 0) || !(ks > 0) || !std::isfinite(kc) || !std::isfinite(ks)) {
        kc = a11 > 0 ? b1 / a11 : 0;
        ks = 0;
    }
    double scale = 0;
    for (double r : d.response)
        scale = std::max(scale, std::abs(r));
    const double floor = 1e-3 * scale;
    s.q[0] = std::max(kc, floor);
    s.q[2] = std::max(ks, floor);
}

// The point of the largest response; for an inverted size or grating the response that
// an upright stimulus would give falls where the inverted one is least.
std::size_t peak(const FitData& d)
{
    const bool flipped = d.inverted && (d.model == FitModel::Size || d.model == FitModel::SpatialFrequency);
    const auto& r = d.response;
    return std::size_t((flipped ? std::min_element(r.begin(), r.end()) : std::max_element(r.begin(), r.end())) -
                       r.begin());
}

// A length the curve shows for its centre: for the size curve the radius of its peak, for
// the spatial frequency 1 / (pi f) at the frequency where it has fallen to half its peak,
// for a profile or a map the radius of the region above half its peak.
double characteristicLength(const FitData& d)
{
    const std::size_t n = d.x.size(), top = peak(d);
    const double sign = d.response[top] < 0 ? -1 : 1;
    const double half = sign * d.response[top] / 2;
    double xmin = *std::min_element(d.x.begin(), d.x.end()), xmax = *std::max_element(d.x.begin(), d.x.end());
    double length = 0;
    switch (d.model) {
    case FitModel::Size: length = d.x[top]; break;
    case FitModel::SpatialFrequency: {
        double f = xmax;
        for (std::size_t i = top; i < n; ++i)
            if (sign * d.response[i] < half) {
                f = d.x[i];
                break;
            }
        length = f > 0 ? 1 / (std::numbers::pi * f) : 0;
        break;
    }
    case FitModel::Position: {
        std::size_t lo = top, hi = top;
        while (lo > 0 && d.response[lo - 1] >= half)
            --lo;
        while (hi + 1 < n && d.response[hi + 1] >= half)
            ++hi;
        // half the width at half the peak, as a Gaussian's radius exp(-(x/r)^2)
        length = 0.5 * (d.x[hi] - d.x[lo] + (xmax - xmin) / double(n - 1)) / std::sqrt(std::log(2.0));
        break;
    }
    case FitModel::Map: {
        std::size_t above = 0;
        for (double r : d.response)
            above += r >= half ? 1 : 0;
        const double ymin = *std::min_element(d.y.begin(), d.y.end()), ymax = *std::max_element(d.y.begin(), d.y.end());
        const double area = (xmax - xmin) * (ymax - ymin) / double(n);
        length = std::sqrt(double(above) * area / std::numbers::pi) / std::sqrt(std::log(2.0));
        break;
    }
    }
    if (!(length > 0) || !std::isfinite(length)) {
        const double span = d.model == FitModel::SpatialFrequency ? (xmax > 0 ? 1 / (std::numbers::pi * xmax) * 4 : 1)
                                                                  : std::max(xmax - xmin, 1.0) / 4;
        length = span;
    }
    return length;
}

} // namespace

std::vector<DogStart> dogStarts(const FitData& data, const std::vector<double>& weights)
{
    const double length = characteristicLength(data);
    const std::size_t top = peak(data);
    const double x0 = data.model == FitModel::Position || data.model == FitModel::Map ? data.x[top] : 0;
    const double y0 = data.model == FitModel::Map ? data.y[top] : 0;
    std::vector<DogStart> starts;
    auto add = [&](double rc, double ratio) {
        DogStart s{{0, rc, 0, rc * ratio, x0, y0}};
        gains(data, weights, s);
        starts.push_back(s);
    };
    for (double c : {0.5, 0.8, 1.2})
        for (double ratio : {1.4, 2.0, 3.0})
            add(length * c, ratio);
    // Beside the curve's own length, two that only its extent gives, for a curve whose
    // peak misleads.
    const auto [lo, hi] = std::minmax_element(data.x.begin(), data.x.end());
    const double extent = data.model == FitModel::SpatialFrequency
                              ? 1 / (Pi * std::sqrt(std::max(*lo, *hi / 100) * *hi))
                              : (*hi - *lo) / (data.model == FitModel::Size ? 3 : 6);
    if (extent > 0 && std::isfinite(extent))
        for (double c : {0.5, 1.0})
            add(extent * c, 2.0);
    return starts;
}

} // namespace mirelto
