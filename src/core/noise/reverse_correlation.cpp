/*
 * Simulates a neuron model's response to a noise stimulus, draws spikes from it in several trials
 * and recovers the model's kernel as their spike-triggered average (STA). noiseKernel turns the
 * field points into weights per block and frame lag; reverseCorrelation applies these to the noise
 * frames held in a FrameRing and hands the rates to one TrialDrawer per trial. The STA is summed
 * in the same pass and compared with the kernel by pearson. A second pass needs the finished STA
 * and bins its predictions against the rates.
 */
#include "core/noise/reverse_correlation.h"

#include "core/chain/neuron_chain.h"
#include "core/params/model_error.h"
#include "core/params/translate_noop.h"
#include "core/spikes/spike_train.h"
#include "core/spikes/trial_drawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirelto {
namespace {

constexpr int W = NeuronModel::PictureWidth;
constexpr int H = NeuronModel::PictureHeight;

void requireRange(const char* name, double v, double lo, double hi)
{
    if (!std::isfinite(v))
        throw ModelError(ErrorCode::TimeValueNotFinite, {std::string(name)});
    if (v < lo || v > hi)
        throw ModelError(ErrorCode::NoiseValueOutsideRange, {std::string(name), v, lo, hi});
}

// Divides instead of multiplying, so that the test itself cannot overflow: with a limit of 1000
// and 300 cells, 1000 / 300 = 3, so a count of 3 passes and 4 throws.
void checkValues(std::int64_t count, std::size_t cells)
{
    const auto c = static_cast<std::int64_t>(cells);
    if (c > 0 && count > NoiseLimits::MaxValues / c)
        throw ModelError(ErrorCode::NoiseTooManyValues, {count, c, NoiseLimits::MaxValues});
}

// A started frame counts as a whole one, 1005 ms of 10 ms frames giving 101; the 1e-9 keeps a
// quotient such as 100.0000000001 at 100.
std::int64_t frameCount(double durationMs, double frameMs)
{
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(durationMs / frameMs - 1e-9)));
}

// The last frames in a ring: frame n in slot n mod size, zero before the first frame.
class FrameRing {
public:
    FrameRing(const NoiseStimulus& s, const NoiseGrid& g, int size)
        : maker_(s, g), cells_(g.cells()), size_(size), values_(cells_ * static_cast<std::size_t>(size), 0.0)
    {
    }
    void make(std::int64_t n) { maker_.fill(n, slot(n)); }
    // Frame n (n may be negative: zeros, as long as fewer than size frames were made).
    const double* at(std::int64_t n) const { return values_.data() + index(n) * cells_; }

private:
    // The % of a negative n is negative or 0, hence the added size: with 5 slots, n = -1 gives
    // slot 4, still zero until frame 4 is made.
    std::size_t index(std::int64_t n) const { return static_cast<std::size_t>(((n % size_) + size_) % size_); }
    double* slot(std::int64_t n) { return values_.data() + index(n) * cells_; }

    NoiseFrameMaker maker_;
    std::size_t cells_;
    int size_;
    std::vector<double> values_;
};

// Maps one pass onto its share of the whole progress, and turns a false answer of the callback
// into the exception that ends the run. Without a callback nothing can stop it.
struct Stepper {
    const NoiseProgress& progress;
    double from, span;
    void at(std::int64_t done, std::int64_t total) const
    {
        if (progress && !progress(from + span * static_cast<double>(done) / static_cast<double>(total)))
            throw ModelError(ErrorCode::NoiseStopped);
    }
};

} // namespace

// Uses the common length only; fewer than two values or a constant series give NaN. A positive
// factor on either series leaves the result as it is, which lets the running STA be compared
// before it is divided by the spike count.
double pearson(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2)
        return std::numeric_limits<double>::quiet_NaN();
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= static_cast<double>(n);
    mb /= static_cast<double>(n);
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double da = a[i] - ma, db = b[i] - mb;
        sab += da * db;
        saa += da * da;
        sbb += db * db;
    }
    if (!(saa > 0) || !(sbb > 0))
        return std::numeric_limits<double>::quiet_NaN();
    return sab / std::sqrt(saa * sbb);
}

void checkReverseCorrelation(const NoiseStimulus& s, const ReverseCorrelationSettings& r)
{
    checkNoise(s);
    // At least one frame, at most an hour.
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "recording length (ms)"), r.durationMs, s.frameMs, ReverseCorrelationLimits::MaxDurationMs);
    if (r.lags < 0 || r.lags > ReverseCorrelationLimits::MaxLags)
        throw ModelError(ErrorCode::NoiseValueNotWhole, {std::string(MIRELTO_TRANSLATE_NOOP("ModelValue", "lag count")), std::to_string(r.lags),
                                                         std::int64_t{0}, std::int64_t{ReverseCorrelationLimits::MaxLags}});
    if (r.trials < SpikeLimits::MinTrials || r.trials > SpikeLimits::MaxTrials)
        throw ModelError(ErrorCode::TrialsRange, {std::int64_t{SpikeLimits::MinTrials}, std::int64_t{SpikeLimits::MaxTrials}});
    if (r.seed > SpikeLimits::MaxSeed)
        throw ModelError(ErrorCode::SeedRange);
    // Negated so that NaN, for which both comparisons are false, is refused too; likewise for the
    // refractory time.
    if (!(r.timeUnitMs >= SpikeLimits::MinTimeUnitMs && r.timeUnitMs <= SpikeLimits::MaxTimeUnitMs))
        throw ModelError(ErrorCode::TimeUnitRange);
    if (!(r.refractoryMs >= SpikeLimits::MinRefractoryMs && r.refractoryMs <= SpikeLimits::MaxRefractoryMs))
        throw ModelError(ErrorCode::RefractoryRange);
}

// Reads the model's delay order, delays and response map as they stand, so they must be filled
// before the call. The weights are grouped once per sampling phase within a frame, because a
// point's delay reaches back a different number of frames early and late in the frame.
NoiseKernel noiseKernel(const NeuronModel& m, const NoiseStimulus& s, double timeUnitMs)
{
    const int b = s.block;
    struct Point {
        std::uint32_t i, j; // block indices, shifted to be >= 0 below
        double delay, weight;
    };
    std::vector<Point> pts;
    int minI = std::numeric_limits<int>::max(), maxI = std::numeric_limits<int>::min();
    int minJ = minI, maxJ = maxI;
    std::vector<std::pair<int, int>> blocks;
    for (std::int32_t k = m.FirstFieldPoint; k < NeuronModel::PixelCount; ++k) {
        // Pixels are numbered column by column, each from the top: pixel / H is the column, pixel
        // % H the row. The second coordinate grows upwards, so grid rows count down from maxJ.
        const std::int32_t pixel = m.DelayOrder[static_cast<std::size_t>(k)];
        const int i = noiseBlockOf(pixel / H - W / 2, b);
        const int j = noiseBlockOf(H / 2 - pixel % H, b);
        minI = std::min(minI, i);
        maxI = std::max(maxI, i);
        minJ = std::min(minJ, j);
        maxJ = std::max(maxJ, j);
        blocks.emplace_back(i, j);
        pts.push_back({0, 0, m.OrderedDelay[static_cast<std::size_t>(k)] * timeUnitMs,
                       m.ResponseMap[static_cast<std::size_t>(pixel)]});
    }
    if (pts.empty())
        throw ModelError(ErrorCode::NoiseNoFieldPoint);

    NoiseKernel kn;
    kn.grid = {b, minI, maxI - minI + 1, maxJ, maxJ - minJ + 1};
    const std::size_t cells = kn.grid.cells();
    const double F = s.frameMs;
    // Rounded up, so that a step is at most 1 ms and whole steps fill the frame: 16.7 ms gets 17
    // steps of about 0.982 ms.
    kn.samplesPerFrame = static_cast<int>(std::ceil(F));
    const int M = kn.samplesPerFrame;
    kn.stepMs = F / M;
    double longest = 0;
    for (const Point& p : pts)
        longest = std::max(longest, std::ceil(p.delay / F));
    if (!(longest <= static_cast<double>(NoiseLimits::MaxValues)))
        throw ModelError(ErrorCode::NoiseTooManyValues, {std::int64_t{NoiseLimits::MaxValues}, static_cast<std::int64_t>(cells),
                                                         NoiseLimits::MaxValues});
    checkValues(static_cast<std::int64_t>(longest) + 1, cells);

    // Cell of each point ([row][column], rows from the top).
    std::vector<std::uint32_t> cellOf(pts.size());
    // With minI = -3, maxJ = 2 and 6 columns, block (-1, 1) lies in cell (2 - 1) * 6 + (-1 + 3) =
    // 8.
    for (std::size_t n = 0; n < pts.size(); ++n)
        cellOf[n] = static_cast<std::uint32_t>((maxJ - blocks[n].second) * kn.grid.columns + (blocks[n].first - minI));

    kn.blockSum.assign(cells, 0.0);
    for (std::size_t n = 0; n < pts.size(); ++n)
        kn.blockSum[cellOf[n]] += pts[n].weight;

    // Per phase: the points' (cell, lag) in delay order, merged by key in that order.
    kn.byPhase.resize(static_cast<std::size_t>(M));
    std::vector<std::pair<std::uint64_t, double>> keyed(pts.size());
    int longestLag = 0;
    for (int r = 0; r < M; ++r) {
        const double phase = static_cast<double>(r) * kn.stepMs;
        for (std::size_t n = 0; n < pts.size(); ++n) {
            // How many frames back the point looks at this phase. With F = 10 and a delay of 25,
            // phase 0 gives -floor(-2.5) = 3 and phase 6 gives -floor(-1.9) = 2. Phase 0 reaches
            // furthest, which is why longest could be checked beforehand as ceil(delay / F).
            const auto lag = static_cast<std::uint32_t>(-std::floor((phase - pts[n].delay) / F));
            longestLag = std::max(longestLag, static_cast<int>(lag));
            keyed[n] = {(static_cast<std::uint64_t>(cellOf[n]) << 32) | lag, pts[n].weight};
        }
        // Stable, because a floating-point sum depends on its order: equal keys (cell in the high
        // 32 bits, lag in the low) stay in delay order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& c) { return a.first < c.first; });
        auto& entries = kn.byPhase[static_cast<std::size_t>(r)];
        for (std::size_t n = 0; n < keyed.size();) {
            double sum = 0;
            const std::uint64_t key = keyed[n].first;
            for (; n < keyed.size() && keyed[n].first == key; ++n)
                sum += keyed[n].second;
            if (sum != 0)
                entries.push_back({static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key & 0xffffffffu), sum});
        }
    }
    kn.longestLag = longestLag;
    kn.kernel.assign(static_cast<std::size_t>(longestLag + 1) * cells, 0.0);
    for (const auto& entries : kn.byPhase)
        for (const auto& e : entries)
            kn.kernel[e.lag * cells + e.cell] += e.weight;
    // The mean over the phases: with F = 10 and a delay of 25, phases 0 to 4 see lag 3 and 5 to 9
    // lag 2, so each lag gets half the weight. Summed over its lags, a cell's kernel gives its
    // blockSum, but for rounding.
    for (double& v : kn.kernel)
        v /= M;
    return kn;
}

// May prepare m, hence not const. Every refusal leaves by exception without a partial result,
// though progress and grown may have been called by then.
ReverseCorrelation reverseCorrelation(NeuronModel& m, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                                      const NoiseProgress& progress, const NoiseGrowth& grown)
{
    checkReverseCorrelation(s, r);
    NeuronChain chain(m);
    chain.field();
    if (!m.PSTHPrepared)
        preparePSTH(m);
    const NoiseKernel kn = noiseKernel(m, s, r.timeUnitMs);
    const NoiseGrid& g = kn.grid;
    const std::size_t cells = g.cells();
    const int L = r.lags;
    const std::int64_t N = frameCount(r.durationMs, s.frameMs);
    const int M = kn.samplesPerFrame;
    checkValues(static_cast<std::int64_t>(L) + 1, cells);
    checkValues(static_cast<std::int64_t>(std::max(kn.longestLag, L)) + 1, cells);
    checkValues(N, static_cast<std::size_t>(M));

    ReverseCorrelation out;
    out.grid = g;
    out.frames = N;
    out.stepMs = kn.stepMs;
    out.blockSum = kn.blockSum;
    for (int c = 0; c < g.columns; ++c)
        out.x.push_back(g.xOf(c));
    for (int row = 0; row < g.rows; ++row)
        out.y.push_back(g.yOf(row));
    for (int l = 0; l <= L; ++l)
        out.lagsMs.push_back(l * s.frameMs);
    // Given the STA's L + 1 lags so that the two pair up index by index: with L = 15 and a longest
    // lag of 9, lags 10 to 15 stay 0.
    out.kernel.assign(static_cast<std::size_t>(L + 1) * cells, 0.0);
    std::copy_n(kn.kernel.begin(), static_cast<std::size_t>(std::min(L, kn.longestLag) + 1) * cells, out.kernel.begin());

    // One pass over the frames, so that the STA so far is there to correlate while the run
    // goes: frame q's rate, the spikes of its points, then the STA of frame q - 1. A spike
    // drawn in frame q may fall, by rounding, at the end of frame q - 1, so q - 1 is
    // complete only once q's spikes are drawn.
    std::vector<double> series(static_cast<std::size_t>(N * M));
    std::vector<std::int32_t> counts(static_cast<std::size_t>(N), 0);
    out.sta.assign(static_cast<std::size_t>(L + 1) * cells, 0.0);
    {
        const Stepper step{progress, 0.0, 0.85};
        // A rate needs longestLag + 1 frames. The STA of frame q - 1 is added when frame q is
        // already made and reaches back to q - 1 - L, hence L + 2.
        FrameRing ring(s, g, std::max(kn.longestLag + 1, L + 2));
        const double spontaneous = m.P.SpontaneousActivity;
        std::vector<const double*> byLag(static_cast<std::size_t>(kn.longestLag + 1));
        const double pointSeconds = kn.stepMs / 1000.0; // the spikes' time unit is the ms
        std::vector<TrialDrawer> drawers;
        for (int k = 1; k <= r.trials; ++k)
            drawers.emplace_back(r.seed, static_cast<std::uint64_t>(k), kn.stepMs, r.refractoryMs);
        out.spikes.resize(static_cast<std::size_t>(r.trials));
        // What a trial is expected to fire so far; past the limit no more spikes are drawn,
        // and the run is refused once the rate is known to be finite throughout.
        double fired = 0;
        bool tooMany = false;
        std::vector<double> summed(cells);
        std::int64_t seen = 0;
        int nextPoint = 1;
        const int points = ReverseCorrelationLimits::GrowthPoints;
        // Adds the frames up to q, weighted by q's spikes over all trials; lags reaching before
        // frame 0 would only add zeros. Call it once per frame, in order, while its L + 1 frames
        // are still in the ring.
        const auto addToSta = [&](std::int64_t q) {
            const std::int32_t c = counts[static_cast<std::size_t>(q)];
            seen += c;
            if (c != 0)
                for (int l = 0; l <= L && l <= q; ++l) {
                    const double* f = ring.at(q - l);
                    double* a = out.sta.data() + static_cast<std::size_t>(l) * cells;
                    for (std::size_t i = 0; i < cells; ++i)
                        a[i] += c * f[i];
                }
            // Growth point k falls after N * k / points frames, rounded up: for N = 10 and 4
            // points after 3, 5, 8 and 10. With fewer frames than points several fall on one
            // frame, hence the loop.
            while (nextPoint <= points && q + 1 >= (N * nextPoint + points - 1) / points) {
                ++nextPoint;
                std::fill(summed.begin(), summed.end(), 0.0);
                for (int l = 0; l <= L; ++l)
                    for (std::size_t i = 0; i < cells; ++i)
                        summed[i] += out.sta[static_cast<std::size_t>(l) * cells + i];
                // NaN, as before the first spike, leaves the growth point out.
                const double rho = seen > 0 ? pearson(summed, kn.blockSum) : std::numeric_limits<double>::quiet_NaN();
                if (std::isfinite(rho)) {
                    out.growth.push_back({static_cast<double>(q + 1) * s.frameMs / 60000.0, rho});
                    if (grown)
                        grown(out.growth.back());
                }
            }
        };
        for (std::int64_t q = 0; q < N; ++q) {
            if ((q & 1023) == 0)
                step.at(q, N);
            ring.make(q);
            for (std::size_t l = 0; l < byLag.size(); ++l)
                byLag[l] = ring.at(q - static_cast<std::int64_t>(l));
            double* frameRates = series.data() + static_cast<std::size_t>(q * M);
            for (int ph = 0; ph < M; ++ph) {
                double sum = 0;
                for (const auto& e : kn.byPhase[static_cast<std::size_t>(ph)])
                    sum += e.weight * byLag[e.lag][e.cell];
                const double rate = spontaneous + sum;
                if (!std::isfinite(rate))
                    throw ModelError(ErrorCode::TimeResponseOverflow);
                frameRates[ph] = rate;
                fired += firingRate(rate);
            }
            // The spikes expected of one trial so far, against the limit. Once set, the flag stays
            // and drawing ends, but the remaining rates are still computed, so that one that is
            // not finite is reported in preference to too many spikes.
            tooMany = tooMany || !(fired * pointSeconds <= SpikeLimits::MaxExpectedSpikesPerTrial);
            if (tooMany)
                continue;
            for (std::size_t k = 0; k < drawers.size(); ++k) {
                std::vector<double>& trial = out.spikes[k];
                const std::size_t before = trial.size();
                for (int ph = 0; ph < M; ++ph)
                    drawers[k].add(firingRate(frameRates[ph]) * pointSeconds, trial);
                // Only the spikes this frame appended, each counted in the frame its time falls
                // in, which need not be q. The clamp keeps a time rounded past the end inside
                // counts.
                for (std::size_t n = before; n < trial.size(); ++n) {
                    const double f = std::floor(trial[n] / s.frameMs);
                    ++counts[static_cast<std::size_t>(std::clamp(f, 0.0, static_cast<double>(N - 1)))];
                }
            }
            if (q > 0)
                addToSta(q - 1);
        }
        if (tooMany)
            throw ModelError(ErrorCode::TooManySpikes);
        for (const auto& trial : out.spikes)
            out.spikeCount += static_cast<std::int64_t>(trial.size());
        if (out.spikeCount == 0)
            throw ModelError(ErrorCode::NoiseNoSpikes);
        // No later frame completes the last one in the loop, so it is added here.
        addToSta(N - 1);
        for (double& v : out.sta)
            v /= static_cast<double>(out.spikeCount);
    }
    out.correlation = pearson(out.sta, out.kernel);
    std::vector<double> summed(cells, 0.0);
    for (int l = 0; l <= L; ++l)
        for (std::size_t i = 0; i < cells; ++i)
            summed[i] += out.sta[static_cast<std::size_t>(l) * cells + i];
    out.spatialCorrelation = pearson(summed, kn.blockSum);

    // The static nonlinearity: each frame's STA prediction, binned.
    {
        const Stepper step{progress, 0.85, 0.15};
        // The noise is made again rather than kept, which would take N * cells values. This relies
        // on the maker giving the same frame for the same number.
        FrameRing ring(s, g, L + 1);
        std::vector<double> prediction(static_cast<std::size_t>(N));
        for (std::int64_t q = 0; q < N; ++q) {
            if ((q & 1023) == 0)
                step.at(q, N);
            ring.make(q);
            double sum = 0;
            for (int l = 0; l <= L && l <= q; ++l) {
                const double* f = ring.at(q - l);
                const double* a = out.sta.data() + static_cast<std::size_t>(l) * cells;
                for (std::size_t i = 0; i < cells; ++i)
                    sum += a[i] * f[i];
            }
            prediction[static_cast<std::size_t>(q)] = sum;
        }
        const auto [lo, hi] = std::minmax_element(prediction.begin(), prediction.end());
        const int bins = ReverseCorrelationLimits::NonlinearityBins;
        const double width = (*hi - *lo) / bins;
        std::vector<NonlinearityBin> acc(static_cast<std::size_t>(bins));
        std::vector<std::int64_t> spikes(static_cast<std::size_t>(bins), 0);
        for (std::int64_t q = 0; q < N; ++q) {
            const double p = prediction[static_cast<std::size_t>(q)];
            // The largest prediction would fall just past the last bin: with 10 bins from 0 to 2,
            // p = 2 gives 10, held to 9. When all predictions are equal, bin 0 takes every frame.
            const int bin = width > 0 ? std::min(bins - 1, static_cast<int>((p - *lo) / width)) : 0;
            NonlinearityBin& a = acc[static_cast<std::size_t>(bin)];
            a.prediction += p;
            double rate = 0;
            for (int ph = 0; ph < M; ++ph)
                rate += std::max(0.0, series[static_cast<std::size_t>(q * M + ph)]);
            a.modelRate += rate / M;
            ++a.frames;
            spikes[static_cast<std::size_t>(bin)] += counts[static_cast<std::size_t>(q)];
        }
        for (int bin = 0; bin < bins; ++bin) {
            NonlinearityBin a = acc[static_cast<std::size_t>(bin)];
            if (a.frames == 0)
                continue;
            const auto f = static_cast<double>(a.frames);
            a.prediction /= f;
            a.modelRate /= f;
            // Spikes per second of one trial: 30 spikes in 20 frames of 10 ms over 5 trials are 30
            // / 1 s.
            a.spikeRate = static_cast<double>(spikes[static_cast<std::size_t>(bin)])
                          / (f * r.trials * s.frameMs / 1000.0);
            out.nonlinearity.push_back(a);
        }
    }
    out.rate = std::move(series);
    // The answer is ignored: a finished run can no longer be stopped.
    if (progress)
        progress(1.0);
    return out;
}

} // namespace mirelto
