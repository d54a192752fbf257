// The response to a stimulus in time, organised by what the stimulus allows; each way
// gives the literal sum over the field's points up to rounding (the flash: exactly).
//
// The field's points come in ascending delay, so the points whose signal is under way at
// time t (0 <= t - onset - d < duration) are a window of consecutive positions that only
// moves forward with t: points enter as their delay is reached and leave a duration later.
// - Constant contrast while on (flashes): the window's weights as one running sum, the
//   additions and subtractions of the PSTH in its order.
// - A sine in time (flicker, counter-phase, drift): c(p, tau) = Re(z(p) e^{i s w tau}), so
//   the window's sum is Re(e^{i s w (t - onset)} Z) with Z the running sum of
//   w(p) z(p) e^{-i s w d(p)}: one complex addition per point and one product per sample.
// - A square wave in time (flicker, counter-phase): the points of equal delay as one
//   weight, the wave evaluated per delay.
// - A drifting square grating and a moving bar are summed per point over the samples that
//   the point is under way in (for the bar: only while the bar covers it).
#include "core/time/response_trace.h"

#include "core/chain/neuron_chain.h"
#include "core/chain/spot_run.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "core/params/parameters.h"

#include <algorithm>
#include <array>
#include <complex>

namespace mirelto {
namespace {

// r e^(i theta) for a weight r of either sign: std::polar leaves a negative r undefined (the
// browser's library returns NaN for it), and an OFF point's weight is negative.
std::complex<double> signedPolar(double r, double theta) { return {r * std::cos(theta), r * std::sin(theta)}; }

constexpr int H = NeuronModel::PictureHeight;

// A field point under the stimulus: its delay (ms), weight and place relative to the
// stimulus's centre.
struct FieldPoint {
    double delay;
    double weight;
    std::int64_t dx, dy;
};

struct Geometry {
    std::int64_t cx, cy;
    double cosT, sinT;
};

Geometry geometryOf(const TimeStimulus& s)
{
    const double theta = rotationRadians(s.orientationDeg);
    return {NeuronModel::PictureWidth / 2 + static_cast<std::int64_t>(floorToInt32(s.x)),
            H / 2 - static_cast<std::int64_t>(floorToInt32(s.y)), std::cos(theta), std::sin(theta)};
}

double across(const Geometry& g, std::int64_t dx, std::int64_t dy)
{
    return g.cosT * static_cast<double>(dx) - g.sinT * static_cast<double>(dy);
}
double along(const Geometry& g, std::int64_t dx, std::int64_t dy)
{
    return g.sinT * static_cast<double>(dx) + g.cosT * static_cast<double>(dy);
}

double squareOf(double v) { return v >= 0 ? 1.0 : -1.0; }

// The grating's spatial argument 2 pi f u / P + phase.
double gratingArgument(const TimeStimulus& s, const Geometry& g, double ppd, std::int64_t dx, std::int64_t dy)
{
    return 2 * Pi * (s.sf * across(g, dx, dy) / ppd) + rotationRadians(s.phaseDeg);
}

bool insideAperture(const TimeStimulus& s, std::int64_t dx, std::int64_t dy)
{
    return s.aperture <= 0 || insideSpot(dx, dy, s.aperture);
}

// The contrast profile of a separable stimulus (contrast = C profile(p) g(tau)).
double profile(const TimeStimulus& s, const Geometry& g, double ppd, std::int64_t dx, std::int64_t dy)
{
    switch (s.form) {
    case TimeForm::Spot: return insideSpot(dx, dy, s.radius) ? 1.0 : 0.0;
    case TimeForm::Annulus: return insideSpot(dx, dy, s.radius) && !insideSpot(dx, dy, s.inner) ? 1.0 : 0.0;
    case TimeForm::Grating: {
        if (!insideAperture(s, dx, dy))
            return 0.0;
        const double c = std::cos(gratingArgument(s, g, ppd, dx, dy));
        return s.wave == TimeWave::Sine ? c : squareOf(c);
    }
    case TimeForm::Bar:
        return std::fabs(across(g, dx, dy)) <= s.width / 2 && std::fabs(along(g, dx, dy)) <= s.length / 2 ? 1.0
                                                                                                        : 0.0;
    }
    return 0.0;
}

struct Sampler {
    std::int64_t count;
    double step, onset, duration;
    double time(std::int64_t j) const { return static_cast<double>(j) * step; }
};

// The points under way at t, [off, on) of the delay order: their signal has arrived
// (delay <= t) and the stimulus that sent it had not yet ended (delay > t - duration).
void underWay(const std::vector<FieldPoint>& p, double t, double duration, std::size_t& on, std::size_t& off)
{
    const std::size_t n = p.size();
    while (on < n && p[on].delay <= t)
        ++on;
    while (off < n && p[off].delay <= t - duration)
        ++off;
}

// Constant contrast while on: one running sum, arrivals then departures, as the PSTH.
void flashSeries(const std::vector<FieldPoint>& pts, const Sampler& sm, std::vector<double>& out)
{
    const std::size_t n = pts.size();
    std::size_t on = 0, off = 0;
    double acc = 0.0;
    for (std::int64_t j = 0; j < sm.count; ++j) {
        const double t = sm.time(j) - sm.onset;
        if (t < 0) {
            out[j] = 0.0;
            continue;
        }
        while (on < n && pts[on].delay <= t)
            acc += pts[on++].weight;
        if (t > sm.duration) {
            const double since = t - sm.duration;
            while (off < n && pts[off].delay <= since)
                acc -= pts[off++].weight;
        }
        out[j] = acc;
    }
}

// A sine in time: weights z = w profile e^{-i sign w d} summed over the window.
void sineSeries(const std::vector<FieldPoint>& pts, const std::vector<std::complex<double>>& z, double omega,
                double sign, const Sampler& sm, std::vector<double>& out)
{
    const std::size_t n = pts.size();
    std::size_t on = 0, off = 0;
    std::complex<double> acc = 0.0;
    for (std::int64_t j = 0; j < sm.count; ++j) {
        const double t = sm.time(j) - sm.onset;
        if (t < 0) {
            out[j] = 0.0;
            continue;
        }
        while (on < n && pts[on].delay <= t)
            acc += z[on++];
        while (off < n && pts[off].delay <= t - sm.duration)
            acc -= z[off++];
        if (on == off) // nothing under way: no rounding left over from what has passed
            acc = 0.0;
        const double a = sign * omega * t;
        out[j] = std::cos(a) * acc.real() - std::sin(a) * acc.imag();
    }
}

// A square wave in time, weights merged by equal delay.
void squareSeries(const std::vector<FieldPoint>& pts, double hz, const Sampler& sm, std::vector<double>& out)
{
    std::vector<FieldPoint> groups;
    for (const FieldPoint& p : pts) {
        if (!groups.empty() && groups.back().delay == p.delay)
            groups.back().weight += p.weight;
        else
            groups.push_back(p);
    }
    const std::size_t n = groups.size();
    std::size_t on = 0, off = 0;
    for (std::int64_t j = 0; j < sm.count; ++j) {
        const double t = sm.time(j) - sm.onset;
        double sum = 0.0;
        if (t >= 0) {
            underWay(groups, t, sm.duration, on, off);
            for (std::size_t k = off; k < on; ++k)
                sum += groups[k].weight * squareOf(std::cos(2 * Pi * hz * (t - groups[k].delay) / 1000));
        }
        out[j] = sum;
    }
}

// The samples j whose time since the onset lies in [from, to] (rounded outward by one).
std::pair<std::int64_t, std::int64_t> samplesBetween(double from, double to, const Sampler& sm)
{
    const double lo = std::floor((sm.onset + from) / sm.step) - 1;
    const double hi = std::ceil((sm.onset + to) / sm.step) + 1;
    const double last = static_cast<double>(sm.count - 1);
    return {static_cast<std::int64_t>(std::clamp(lo, 0.0, last + 1)),
            static_cast<std::int64_t>(std::clamp(hi, -1.0, last))};
}

// A drifting square grating: +1 where cos(psi(p) - w t) >= 0, with psi(p) = 2 pi sf u / P
// + phase + w d(p) fixed per point. Once every point is under way, the points lit at t
// are those whose psi lies on the half circle about w t: with the points sorted by psi,
// two searches and a prefix sum give the lit weight. Points within a hair of the half
// circle's ends, where the two ways of rounding may disagree, and the samples of the
// transients take the literal sign point by point.
void driftingSquareSeries(const TimeStimulus& s, const Geometry& g, double ppd, const std::vector<FieldPoint>& all,
                          const Sampler& sm, std::vector<double>& out)
{
    std::vector<FieldPoint> pts;
    std::vector<double> cycles;
    for (const FieldPoint& p : all)
        if (insideAperture(s, p.dx, p.dy)) {
            pts.push_back(p);
            cycles.push_back(s.sf * across(g, p.dx, p.dy) / ppd);
        }
    const double phase = rotationRadians(s.phaseDeg);
    auto literal = [&](std::size_t k, double t) {
        const double tau = t - pts[k].delay;
        return pts[k].weight * squareOf(std::cos(2 * Pi * (cycles[k] - s.tf * tau / 1000) + phase));
    };
    const std::size_t n = pts.size();
    constexpr double TwoPi = 2 * Pi;
    const double omega = TwoPi * s.tf / 1000;
    // Sorted angles in [0, 2 pi), repeated once 2 pi higher so that every half circle is
    // one range; pre[i] is the weight of the first i.
    std::vector<std::pair<double, std::size_t>> byAngle(n);
    for (std::size_t k = 0; k < n; ++k) {
        double a = std::fmod(TwoPi * cycles[k] + phase + omega * pts[k].delay, TwoPi);
        if (a < 0)
            a += TwoPi;
        byAngle[k] = {a, k};
    }
    std::sort(byAngle.begin(), byAngle.end());
    std::vector<double> angle(2 * n);
    std::vector<double> pre(2 * n + 1, 0.0);
    for (std::size_t i = 0; i < 2 * n; ++i) {
        angle[i] = byAngle[i % n].first + (i < n ? 0.0 : TwoPi);
        pre[i + 1] = pre[i] + pts[byAngle[i % n].second].weight;
    }
    const double total = pre[n];
    auto rank = [&](double a) {
        return static_cast<std::size_t>(std::lower_bound(angle.begin(), angle.end(), a) - angle.begin());
    };
    constexpr double Hair = 1e-7; // radians; far above the rounding of either way
    // The points with angle in [from, from + 2 Hair), from in [0, 2 pi): their literal
    // value, and their weight, which the half-circle sums must leave out.
    auto edge = [&](double from, double t, double& literalSum, double& weight) {
        if (from < 0)
            from += TwoPi;
        if (from >= TwoPi)
            from -= TwoPi;
        for (std::size_t i = rank(from), end = rank(from + 2 * Hair); i < end; ++i) {
            const std::size_t k = byAngle[i % n].second;
            literalSum += literal(k, t);
            weight += pts[k].weight;
        }
    };

    std::size_t on = 0, off = 0;
    for (std::int64_t j = 0; j < sm.count; ++j) {
        const double t = sm.time(j) - sm.onset;
        double sum = 0.0;
        if (t >= 0) {
            underWay(pts, t, sm.duration, on, off);
            if (on == n && off == 0 && n > 0) {
                const double beta = std::fmod(omega * t, TwoPi);
                double from = beta - Pi / 2 + Hair; // the lit half circle, without its ends
                if (from < 0)
                    from += TwoPi;
                const double inside = pre[rank(from + Pi - 2 * Hair)] - pre[rank(from)];
                double edges = 0.0, edgeWeight = 0.0;
                edge(beta - Pi / 2 - Hair, t, edges, edgeWeight);
                edge(beta + Pi / 2 - Hair, t, edges, edgeWeight);
                sum = 2 * inside - total + edgeWeight + edges;
            } else {
                for (std::size_t k = off; k < on; ++k)
                    sum += literal(k, t);
            }
        }
        out[j] = sum;
    }
}

// The bar's centre across its length, tau after the onset, moving at `pixelsPerMs`.
struct BarPath {
    double start, pixelsPerMs;
    double at(double tau) const { return start - pixelsPerMs * tau; }
};

void movingBarSeries(const TimeStimulus& s, const Geometry& g, const BarPath& path,
                     const std::vector<FieldPoint>& pts, const Sampler& sm, std::vector<double>& out)
{
    std::fill(out.begin(), out.end(), 0.0);
    const double half = s.width / 2;
    for (const FieldPoint& p : pts) {
        if (!(std::fabs(along(g, p.dx, p.dy)) <= s.length / 2))
            continue;
        const double u = across(g, p.dx, p.dy);
        // The bar covers the point while its centre is within half a width of u.
        double enter = (path.start - (u + half)) / path.pixelsPerMs;
        double leave = (path.start - (u - half)) / path.pixelsPerMs;
        if (enter > leave)
            std::swap(enter, leave);
        enter = std::max(enter, 0.0);
        leave = std::min(leave, sm.duration);
        if (enter > leave)
            continue;
        const auto [first, last] = samplesBetween(p.delay + enter, p.delay + leave, sm);
        for (std::int64_t j = first; j <= last; ++j) {
            const double tau = sm.time(j) - sm.onset - p.delay;
            if (tau >= 0 && tau < sm.duration && std::fabs(u - path.at(tau)) <= half)
                out[j] += p.weight;
        }
    }
}

} // namespace

ResponseTrace computeResponse(NeuronModel& m, const TimeStimulus& s, ResponseSampling r)
{
    checkTimeStimulus(s, r.pixelsPerDegree);
    if (!std::isfinite(r.timeUnitMs) || !(r.timeUnitMs > 0))
        checkSampling(s, r); // names the time unit

    // The field and its points in delay order, the order the PSTH adds them in; the
    // stimulus of the parameters plays no part.
    NeuronChain chain(m);
    chain.field();
    if (!m.PSTHPrepared)
        preparePSTH(m);
    const PSTHTiming timing = chain.timing();
    const double unit = r.timeUnitMs;
    if (std::isnan(r.stepMs))
        r.stepMs = m.P.TimeScale * unit;

    const Geometry g = geometryOf(s);
    const double ppd = r.pixelsPerDegree;
    const bool movingBar = s.form == TimeForm::Bar && s.speed != 0;
    const double fieldRadius = m.P.RadiusOfReceptiveField;
    BarPath path{0, 0};
    if (movingBar) {
        const double crossing = fieldRadius + s.width / 2;
        path = {s.speed > 0 ? crossing : -crossing, s.speed * ppd / 1000};
    }
    TimeStimulus shown = s;
    if (std::isnan(shown.durationMs))
        shown.durationMs = movingBar ? 2 * (fieldRadius + s.width / 2) / std::fabs(path.pixelsPerMs)
                                     : timing.SignalOnDuration * unit;
    if (std::isnan(r.durationMs)) // until the last point's signal has come back
        r.durationMs = std::min(MaxTraceMs, shown.onsetMs + shown.durationMs + m.MaximalDelay * unit + r.stepMs);
    checkSampling(shown, r);

    Sampler sm{0, r.stepMs, shown.onsetMs, shown.durationMs};
    sm.count = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(r.durationMs / r.stepMs)));
    while (sm.count > 1 && sm.time(sm.count - 1) >= r.durationMs)
        --sm.count;

    const double hz = temporalFrequency(shown);
    const bool sineInTime = hz > 0 && (shown.form == TimeForm::Grating ? shown.wave == TimeWave::Sine
                                                                       : shown.wave == TimeWave::Sine);
    const bool drifting = shown.form == TimeForm::Grating && shown.motion == GratingMotion::Drift && hz > 0;
    // What each field point contributes: its own weight times the profile, except where the
    // profile changes in time (drift, moving bar), which the series take per point.
    std::vector<FieldPoint> pts;
    pts.reserve(static_cast<std::size_t>(NeuronModel::PixelCount - m.FirstFieldPoint));
    for (std::int32_t k = m.FirstFieldPoint; k < NeuronModel::PixelCount; ++k) {
        const std::int32_t pixel = m.DelayOrder[static_cast<std::size_t>(k)];
        const std::int64_t dx = g.cx - pixel / H, dy = g.cy - pixel % H;
        const double w = m.ResponseMap[static_cast<std::size_t>(pixel)];
        double weight = w;
        if (!drifting && !movingBar) {
            const double c = profile(shown, g, ppd, dx, dy);
            if (c == 0)
                continue;
            weight = w * c;
        }
        pts.push_back({m.OrderedDelay[static_cast<std::size_t>(k)] * unit, weight, dx, dy});
    }

    std::vector<double> sum(static_cast<std::size_t>(sm.count));
    const double omega = 2 * Pi * hz / 1000;
    if (movingBar) {
        movingBarSeries(shown, g, path, pts, sm, sum);
    } else if (drifting && shown.wave == TimeWave::Square) {
        driftingSquareSeries(shown, g, ppd, pts, sm, sum);
    } else if (drifting) {
        // c = Re(e^{i(theta(p) + w d)} e^{-i w (t - onset)}), theta the spatial argument.
        std::vector<std::complex<double>> z(pts.size());
        for (std::size_t k = 0; k < pts.size(); ++k) {
            FieldPoint& p = pts[k];
            const double a = insideAperture(shown, p.dx, p.dy) ? 1.0 : 0.0;
            z[k] = signedPolar(p.weight * a, gratingArgument(shown, g, ppd, p.dx, p.dy) + omega * p.delay);
        }
        sineSeries(pts, z, omega, -1.0, sm, sum);
    } else if (sineInTime) {
        std::vector<std::complex<double>> z(pts.size());
        for (std::size_t k = 0; k < pts.size(); ++k)
            z[k] = signedPolar(pts[k].weight, -omega * pts[k].delay);
        sineSeries(pts, z, omega, 1.0, sm, sum);
    } else if (hz > 0) {
        squareSeries(pts, hz, sm, sum);
    } else {
        flashSeries(pts, sm, sum);
    }

    ResponseTrace trace;
    trace.timeMs.resize(sum.size());
    trace.rate.resize(sum.size());
    const double spontaneous = m.P.SpontaneousActivity;
    const double contrast = shown.contrast;
    for (std::size_t j = 0; j < sum.size(); ++j) {
        trace.timeMs[j] = sm.time(static_cast<std::int64_t>(j));
        trace.rate[j] = spontaneous + contrast * sum[j];
        if (!std::isfinite(trace.rate[j]))
            throw ModelError(ErrorCode::TimeResponseOverflow);
    }
    trace.stepMs = sm.step;
    trace.onsetMs = sm.onset;
    trace.stimulusEndMs = sm.onset + sm.duration;
    trace.transientEndMs = sm.onset + m.MaximalDelay * unit;
    trace.frequencyHz = hz;
    return trace;
}

Harmonics harmonics(const ResponseTrace& t)
{
    if (!(t.frequencyHz > 0))
        throw ModelError(ErrorCode::TimeNotPeriodic);
    const double period = 1000 / t.frequencyHz;
    const std::size_t n = t.rate.size();
    std::size_t first = 0;
    while (first < n && t.timeMs[first] < t.transientEndMs)
        ++first;
    const double end = std::min(t.stimulusEndMs, n ? t.timeMs[n - 1] + t.stepMs : 0.0);
    const double span = first < n ? end - t.timeMs[first] : 0.0;
    const int cycles = span > 0 ? static_cast<int>(std::floor(span / period + 1e-9)) : 0;
    if (cycles < 1)
        throw ModelError(ErrorCode::TimeNoWholeCycle,
                         {static_cast<std::int64_t>(std::ceil(t.transientEndMs + period))});
    const std::size_t count = std::min<std::size_t>(
        n - first, static_cast<std::size_t>(std::llround(static_cast<double>(cycles) * period / t.stepMs)));

    // Least squares of rate = a + b1 cos + c1 sin + b2 cos 2 + c2 sin 2 over the samples:
    // on whole cycles at equal steps this is the Fourier series; a basis that the steps
    // cannot see (sin 2 at 4 samples a cycle) is left out.
    constexpr int K = 5;
    std::array<std::array<double, K + 1>, K> a{};
    const double omega = 2 * Pi * t.frequencyHz / 1000;
    for (std::size_t j = first; j < first + count; ++j) {
        const double x = omega * (t.timeMs[j] - t.onsetMs);
        const double basis[K] = {1.0, std::cos(x), std::sin(x), std::cos(2 * x), std::sin(2 * x)};
        for (int r = 0; r < K; ++r) {
            for (int c = 0; c < K; ++c)
                a[r][c] += basis[r] * basis[c];
            a[r][K] += basis[r] * t.rate[j];
        }
    }
    std::array<double, K> coef{};
    std::array<bool, K> used{};
    std::array<int, K> pivotOf{-1, -1, -1, -1, -1};
    const double tiny = 1e-9 * static_cast<double>(count);
    for (int col = 0; col < K; ++col) {
        int pivot = -1;
        for (int r = 0; r < K; ++r)
            if (!used[r] && (pivot < 0 || std::fabs(a[r][col]) > std::fabs(a[pivot][col])))
                pivot = r;
        if (pivot < 0 || std::fabs(a[pivot][col]) <= tiny)
            continue;
        used[pivot] = true;
        for (int r = 0; r < K; ++r) {
            if (r == pivot)
                continue;
            const double f = a[r][col] / a[pivot][col];
            for (int c = 0; c <= K; ++c)
                a[r][c] -= f * a[pivot][c];
        }
        pivotOf[col] = pivot;
    }
    for (int col = 0; col < K; ++col)
        if (pivotOf[col] >= 0)
            coef[col] = a[pivotOf[col]][K] / a[pivotOf[col]][col];
    Harmonics h;
    h.cycles = cycles;
    h.F0 = coef[0];
    h.F1 = std::hypot(coef[1], coef[2]);
    h.F1PhaseDeg = std::atan2(-coef[2], coef[1]) * 180 / Pi;
    h.F2 = std::hypot(coef[3], coef[4]);
    h.F2PhaseDeg = std::atan2(-coef[4], coef[3]) * 180 / Pi;
    h.F1OverF0 = h.F1 / h.F0;
    return h;
}

} // namespace mirelto
