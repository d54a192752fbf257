#pragma once
// Difference-of-Gaussians fits of a measured curve or map: a centre of gain kc and radius
// rc, a surround of gain ks and radius rs, on R = response - spontaneous activity taken
// with the centre's sign (so that a good fit of either polarity has positive gains):
//   size            R(r) = kc (1 - exp(-(r/rc)^2)) - ks (1 - exp(-(r/rs)^2))   (pixels)
//   spatial freq.   the same field's response to the program's grating of f cycles per
//                   degree (rc in degrees): its bars are lit and dark, not a sinusoid, so
//                   each odd harmonic n f of the square wave meets the sinusoid's
//                   kc exp(-(pi rc n f)^2) - ks exp(-(pi rs n f)^2); on the pattern's own
//                   response, or with the mean light's (kc - ks) / 2 added to it
//   position        R(x) = kc exp(-((x-x0)/rc)^2) - ks exp(-((x-x0)/rs)^2)      (pixels)
//   map             the position's profile in two dimensions, centred on (x0, y0)
//
// The least squares are Eigen's Levenberg-Marquardt (its port of MINPACK's lmder), run
// from several starts taken from the curve itself; the lowest cost wins, the first of
// equals, so the same curve gives the same fit everywhere. The bounds 0 < rc < rs and
// kc, ks >= 0 hold by construction: the solver moves a, b, c, d with
//   rc = exp(a), rs = rc + exp(b), kc = c^2, ks = d^2
// (x0, y0 as they are). A curve measured with spikes is weighted by 1 / SE^2; a point with
// an SE of 0 (all its trials gave the same count) takes the curve's smallest SE above 0.
//
// The uncertainty is the usual one of nonlinear least squares, taken in the parameters
// themselves at the optimum: cov = s^2 (J^T W J)^-1 with s^2 the (weighted) residual sum
// of squares over n - p degrees of freedom, and 95 % intervals value +- t(0.975, n - p) SE
// with Student's t. R^2 is 1 - SSR / SST, both weighted when the fit is. A fit is
// identifiable when every gain's and radius's interval is narrower than its value; the
// centre's position is not judged so, nor the correlation between the parameters (the
// gains of good fits correlate at 0.999).
#include "core/fit/fit_data.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mirelto {

// One reported value: its key ("kc", "rc_px", "rc_deg", "x0_px", ...), the value, its
// standard error and its 95 % interval.
struct FitValue {
    std::string key;
    double value = 0, standardError = 0, low = 0, high = 0;
};

struct DogFit {
    FitModel model = FitModel::Size;
    // The fitted parameters in the model's own units (radii and positions in pixels, the
    // spatial frequency's radii in degrees), in the order kc, rc, ks, rs[, x0[, y0]].
    std::vector<std::string> names;
    std::vector<double> values, standardErrors;
    // Every gain, radius and position in both units (gains as they are), in the order
    // kc, rc_px, rc_deg, ks, rs_px, rs_deg[, x0_px, x0_deg[, y0_px, y0_deg]].
    std::vector<FitValue> reported;
    std::vector<double> correlation; // p x p, row by row, in the order of names
    double r2 = 0;
    double residualSumOfSquares = 0; // weighted when the fit is
    std::size_t pointCount = 0;
    std::size_t degreesOfFreedom = 0;
    double tQuantile = 0;            // t(0.975, degreesOfFreedom)
    bool weighted = false;
    bool identifiable = false;
    std::size_t silentLeftOut = 0;   // points at which no trial fired, not fitted
    double pixelsPerDegree = 100;
    FitData shape; // the data's model, grating and units, without the points

    // The fitted curve at x (and y for the map), in the data's units.
    double at(double x, double y = 0) const;
    const FitValue* find(const std::string& key) const;
};

// Fits the model to the data. Throws ModelError: FitTooFewPoints (no more points than
// parameters; FitTooFewFiringPoints when silent points were left out), FitDataNotFinite, FitStandardErrorInvalid (an SE that is NaN, infinite or
// negative, with its x, or every SE 0), FitFlatCurve, FitPixelsPerDegree and FitNotConverged (no start
// reached a minimum within the solver's evaluations).
DogFit fitDog(const FitData& data);

// Student's t quantile: the t with P(T <= t) = p on dof degrees of freedom (0.5 <= p < 1).
double studentTQuantile(double p, std::size_t dof);

} // namespace mirelto
