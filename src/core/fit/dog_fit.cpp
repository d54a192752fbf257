#include "core/fit/dog_fit.h"

#include "core/fit/dog_model.h"
#include "core/fit/dog_starts.h"
#include "core/params/model_error.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/SpecialFunctions>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirelto {

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// The model's value at point i for parameters (kc, rc, ks, rs, x0, y0) and, when jacobianRow
// is given, its derivatives in them.
double modelAt(const FitData& d, std::size_t i, const double* q, double* jacobianRow)
{
    const double y = d.y.empty() ? 0 : d.y[i];
    const DogBasis c = dogBasis(d, d.x[i], y, q[1], q[4], q[5]);
    const DogBasis s = dogBasis(d, d.x[i], y, q[3], q[4], q[5]);
    if (jacobianRow) {
        jacobianRow[0] = c.value;
        jacobianRow[1] = q[0] * c.dr;
        jacobianRow[2] = -s.value;
        jacobianRow[3] = -q[2] * s.dr;
        jacobianRow[4] = q[0] * c.dx0 - q[2] * s.dx0;
        jacobianRow[5] = q[0] * c.dy0 - q[2] * s.dy0;
    }
    return q[0] * c.value - q[2] * s.value;
}

// The solver's variables (a, b, c, d[, x0[, y0]]) as the model's parameters.
void natural(const VectorXd& v, double* q)
{
    q[1] = std::exp(v[0]);
    q[3] = q[1] + std::exp(v[1]);
    q[0] = v[2] * v[2];
    q[2] = v[3] * v[3];
    q[4] = v.size() > 4 ? v[4] : 0;
    q[5] = v.size() > 5 ? v[5] : 0;
}

struct Residuals {
    using Scalar = double;
    const FitData& data;
    const std::vector<double>& weights; // 1 / SE, or 1

    int values() const { return int(data.x.size()); }

    int operator()(const VectorXd& v, VectorXd& f) const
    {
        double q[6];
        natural(v, q);
        for (std::size_t i = 0; i < data.x.size(); ++i)
            f[Eigen::Index(i)] = (modelAt(data, i, q, nullptr) - data.response[i]) * weights[i];
        return f.allFinite() ? 0 : -1;
    }

    int df(const VectorXd& v, MatrixXd& jac) const
    {
        double q[6], row[6];
        natural(v, q);
        const double ea = std::exp(v[0]), eb = std::exp(v[1]);
        for (std::size_t i = 0; i < data.x.size(); ++i) {
            modelAt(data, i, q, row);
            const double w = weights[i];
            const auto r = Eigen::Index(i);
            // rc and rs both move with a; rs alone with b.
            jac(r, 0) = (row[1] + row[3]) * ea * w;
            jac(r, 1) = row[3] * eb * w;
            jac(r, 2) = row[0] * 2 * v[2] * w;
            jac(r, 3) = row[2] * 2 * v[3] * w;
            for (Eigen::Index k = 4; k < v.size(); ++k)
                jac(r, k) = row[k] * w;
        }
        return jac.allFinite() ? 0 : -1;
    }
};

void check(const FitData& d)
{
    const std::size_t p = fitParameterCount(d.model), n = d.x.size();
    if (d.response.size() != n || (d.model == FitModel::Map) != (d.y.size() == n) ||
        (!d.standardErrors.empty() && d.standardErrors.size() != n))
        throw ModelError(ErrorCode::ArraysDamaged);
    if (n <= p && d.silentLeftOut > 0)
        throw ModelError(ErrorCode::FitTooFewFiringPoints,
                         {std::int64_t(p), std::int64_t(d.silentLeftOut), std::int64_t(n)});
    if (n <= p)
        throw ModelError(ErrorCode::FitTooFewPoints, {std::int64_t(p), std::int64_t(n)});
    if (!std::isfinite(d.pixelsPerDegree) || d.pixelsPerDegree <= 0)
        throw ModelError(ErrorCode::FitPixelsPerDegree, {d.pixelsPerDegree});
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(d.x[i]) || !std::isfinite(d.response[i]) || (!d.y.empty() && !std::isfinite(d.y[i])))
            throw ModelError(ErrorCode::FitDataNotFinite);
    for (std::size_t i = 0; i < d.standardErrors.size(); ++i)
        if (!std::isfinite(d.standardErrors[i]) || d.standardErrors[i] < 0)
            throw ModelError(ErrorCode::FitStandardErrorInvalid, {d.x[i]});
    if (!d.standardErrors.empty() &&
        std::all_of(d.standardErrors.begin(), d.standardErrors.end(), [](double se) { return se == 0; }))
        throw ModelError(ErrorCode::FitStandardErrorInvalid, {d.x.front()});
    const auto [lo, hi] = std::minmax_element(d.response.begin(), d.response.end());
    if (!(*hi - *lo > 1e-12 * std::max(std::abs(*lo), std::abs(*hi))))
        throw ModelError(ErrorCode::FitFlatCurve);
    if (d.model == FitModel::SpatialFrequency &&
        std::any_of(d.x.begin(), d.x.end(), [](double f) { return f < 0; }))
        throw ModelError(ErrorCode::FitDataNotFinite);
}

// The uncertainty, R^2 and the reported values of the fit at the parameters q.
void describe(const FitData& d, const std::vector<double>& weights, const double* q, DogFit& fit)
{
    const std::size_t n = d.x.size(), p = fitParameterCount(d.model);
    MatrixXd j(static_cast<Eigen::Index>(n), static_cast<Eigen::Index>(p));
    double ssr = 0, sw = 0, swy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double row[6];
        const double w = weights[i], r = (modelAt(d, i, q, row) - d.response[i]) * w;
        ssr += r * r;
        for (std::size_t k = 0; k < p; ++k)
            j(Eigen::Index(i), Eigen::Index(k)) = row[k] * w;
        sw += w * w;
        swy += w * w * d.response[i];
    }
    const double mean = swy / sw;
    double sst = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = (d.response[i] - mean) * weights[i];
        sst += e * e;
    }
    fit.residualSumOfSquares = ssr;
    fit.r2 = 1 - ssr / sst;
    fit.pointCount = n;
    fit.degreesOfFreedom = n - p;
    fit.tQuantile = studentTQuantile(0.975, n - p);

    // Through the singular values of J: a direction the data do not constrain shows as
    // infinite standard errors rather than as numbers of rounding.
    const Eigen::JacobiSVD<MatrixXd> svd(j, Eigen::ComputeThinV);
    const VectorXd& sv = svd.singularValues();
    const bool singular = !(sv[Eigen::Index(p) - 1] > sv[0] * 1e-13);
    const double s2 = ssr / double(n - p);
    MatrixXd cov = MatrixXd::Constant(Eigen::Index(p), Eigen::Index(p), std::numeric_limits<double>::quiet_NaN());
    if (!singular)
        cov = svd.matrixV() * sv.cwiseInverse().cwiseAbs2().asDiagonal() * svd.matrixV().transpose() * s2;

    fit.values.assign(q, q + p);
    fit.standardErrors.resize(p);
    fit.correlation.assign(p * p, std::numeric_limits<double>::quiet_NaN());
    for (std::size_t k = 0; k < p; ++k) {
        const double v = cov(Eigen::Index(k), Eigen::Index(k));
        fit.standardErrors[k] = singular ? std::numeric_limits<double>::infinity() : std::sqrt(std::max(v, 0.0));
    }
    if (!singular)
        for (std::size_t a = 0; a < p; ++a)
            for (std::size_t b = 0; b < p; ++b)
                fit.correlation[a * p + b] = cov(Eigen::Index(a), Eigen::Index(b)) /
                                             (fit.standardErrors[a] * fit.standardErrors[b]);

    fit.identifiable = true;
    for (std::size_t k = 0; k < 4; ++k)
        if (!(2 * fit.tQuantile * fit.standardErrors[k] < q[k]))
            fit.identifiable = false;

    // Both units of every radius and position; the spatial frequency's radii are degrees.
    const double toDeg = d.model == FitModel::SpatialFrequency ? 1 : 1 / d.pixelsPerDegree;
    const double toPx = d.model == FitModel::SpatialFrequency ? d.pixelsPerDegree : 1;
    auto add = [&](const std::string& key, std::size_t k, double scale) {
        const double v = fit.values[k] * scale, se = fit.standardErrors[k] * scale;
        const double half = fit.tQuantile * se;
        fit.reported.push_back({key, v, se, v - half, v + half});
    };
    add("kc", 0, 1);
    add("rc_px", 1, toPx);
    add("rc_deg", 1, toDeg);
    add("ks", 2, 1);
    add("rs_px", 3, toPx);
    add("rs_deg", 3, toDeg);
    if (p > 4) {
        add("x0_px", 4, 1);
        add("x0_deg", 4, toDeg);
    }
    if (p > 5) {
        add("y0_px", 5, 1);
        add("y0_deg", 5, toDeg);
    }
}

} // namespace

double studentTQuantile(double p, std::size_t dof)
{
    // P(T <= t) = 1 - I_{v/(v+t^2)}(v/2, 1/2) / 2 for t >= 0, which falls as t grows:
    // bisection on it to the last bit is slow only by a few dozen steps and always the same.
    const double v = double(dof), tail = 2 * (1 - p);
    auto upper = [&](double t) {
        Eigen::ArrayXd a(1), b(1), x(1);
        a << v / 2;
        b << 0.5;
        x << v / (v + t * t);
        return Eigen::betainc(a, b, x)[0]; // the two-sided tail beyond t
    };
    double lo = 0, hi = 1;
    while (upper(hi) > tail && hi < 1e300)
        hi *= 2;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (upper(mid) > tail ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

double DogFit::at(double x, double y) const
{
    FitData d = shape;
    d.x = {x};
    if (model == FitModel::Map)
        d.y = {y};
    double q[6] = {0, 1, 0, 2, 0, 0};
    std::copy(values.begin(), values.end(), q);
    return modelAt(d, 0, q, nullptr);
}

const FitValue* DogFit::find(const std::string& key) const
{
    for (const FitValue& v : reported)
        if (v.key == key)
            return &v;
    return nullptr;
}

DogFit fitDog(const FitData& given)
{
    check(given);
    // The fit runs on R / max |R| (and SE likewise), so that a curve of any scale meets
    // the same numbers in the solver; the gains are scaled back at the end.
    double scale = 0;
    for (double r : given.response)
        scale = std::max(scale, std::abs(r));
    FitData data = given;
    for (double& r : data.response)
        r /= scale;
    // A point whose trials all gave the same count (none, where the rate is below 0) has
    // an SE of 0, not a certainty: it weighs as the curve's most precise other point.
    double smallest = std::numeric_limits<double>::infinity();
    for (double se : data.standardErrors)
        if (se > 0)
            smallest = std::min(smallest, se);
    for (double& se : data.standardErrors)
        se = (se > 0 ? se : smallest) / scale;
    std::vector<double> weights(data.x.size(), 1.0);
    for (std::size_t i = 0; i < data.standardErrors.size(); ++i) {
        weights[i] = 1 / data.standardErrors[i];
        if (!std::isfinite(weights[i]))
            throw ModelError(ErrorCode::FitStandardErrorInvalid, {data.x[i]});
    }

    const std::size_t p = fitParameterCount(data.model);
    bool found = false;
    double best = 0;
    VectorXd bestV;
    for (const DogStart& s : dogStarts(data, weights)) {
        VectorXd v(static_cast<Eigen::Index>(p));
        v[0] = std::log(s.q[1]);
        v[1] = std::log(s.q[3] - s.q[1]);
        v[2] = std::sqrt(s.q[0]);
        v[3] = std::sqrt(s.q[2]);
        for (std::size_t k = 4; k < p; ++k)
            v[Eigen::Index(k)] = s.q[k];
        Residuals f{data, weights};
        Eigen::LevenbergMarquardt<Residuals> lm(f);
        // MINPACK's own tolerances (the square root of the machine epsilon): tighter ones
        // change a good fit's parameters in the seventh digit and leave a degenerate
        // curve's gains walking off along their valley until the evaluations run out.
        lm.parameters.maxfev = 2000;
        const auto status = lm.minimize(v);
        using namespace Eigen::LevenbergMarquardtSpace;
        const bool converged = status == RelativeReductionTooSmall || status == RelativeErrorTooSmall ||
                               status == RelativeErrorAndReductionTooSmall || status == CosinusTooSmall ||
                               status == FtolTooSmall || status == XtolTooSmall || status == GtolTooSmall;
        if (!converged || !v.allFinite())
            continue;
        VectorXd r(static_cast<Eigen::Index>(data.x.size()));
        if (f(v, r) != 0)
            continue;
        const double cost = r.squaredNorm();
        if (!found || cost < best) {
            found = true;
            best = cost;
            bestV = v;
        }
    }
    if (!found)
        throw ModelError(ErrorCode::FitNotConverged);

    DogFit fit;
    fit.model = data.model;
    fit.weighted = !data.standardErrors.empty();
    fit.pixelsPerDegree = data.pixelsPerDegree;
    fit.shape.model = data.model;
    fit.shape.pixelsPerDegree = data.pixelsPerDegree;
    fit.shape.inverted = data.inverted;
    fit.shape.withMeanLight = data.withMeanLight;
    fit.silentLeftOut = data.silentLeftOut;
    static const char* const Names[] = {"kc", "rc", "ks", "rs", "x0", "y0"};
    fit.names.assign(Names, Names + p);
    double q[6];
    natural(bestV, q);
    describe(data, weights, q, fit);
    for (std::size_t k : {0, 2}) {
        fit.values[k] *= scale;
        fit.standardErrors[k] *= scale;
    }
    for (FitValue& v : fit.reported)
        if (v.key == "kc" || v.key == "ks") {
            v.value *= scale;
            v.standardError *= scale;
            v.low *= scale;
            v.high *= scale;
        }
    if (!fit.weighted)
        fit.residualSumOfSquares *= scale * scale;
    return fit;
}

} // namespace mirelto
