// The peri-stimulus time histogram: the field's pixels ordered by delay, and the
// response of the lit ones summed over time.
//
// Ordering: the delay of a field pixel depends only on its n = dx^2 + dy^2, so the
// pixels are ordered by a counting sort over the ranks of the distinct delays instead of
// a comparison sort. Equal delays keep the pixels in index order, which is the order a
// stable sort of the delays gives.
//
// Summing: with the positions in ascending delay, the lit positions with delay <= t are
// a prefix of the lit positions. A signal-ON point is therefore the running sum of the
// lit weights up to that prefix, and a signal-OFF point the held response minus the
// running subtraction up to t - SignalOnDuration. One pass over positions and points
// performs exactly the additions of the point-by-point loops, in the same order.
#include "core/chain/neuron_model.h"

#include "core/chain/neuron_model_p.h"
#include "core/chain/stimulus_form.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "core/chain/vector_code.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace mirelto {
namespace {

using grid::Pixels;

template <typename T>
void copyIfChanged(const std::vector<T>& source, std::vector<T>& target)
{
    if (std::memcmp(source.data(), target.data(), source.size() * sizeof(T)) != 0)
        std::copy(source.begin(), source.end(), target.begin());
}

std::int32_t firstPositive(const std::vector<double>& orderedDelay)
{
    for (int i = 0; i < Pixels; ++i)
        if (orderedDelay[i] > 0)
            return i;
    return 0;
}

// Decides how the cached field's pixels are ordered by delay (ascending, equal delays by
// index). Usually every field pixel has a positive delay that grows strictly with n: then
// the pixels outside (delay 0) come first in index order, followed by the field in (n,
// index) order, which the geometry already holds, and nothing needs to be stored.
void orderField(NeuronModel::Cache& c)
{
    const auto& g = grid::geometry();
    const std::int64_t r2 = c.fieldR2;

    bool strictlyGrowing = true;
    double previous = 0.0;
    for (const std::int32_t n : g.presentN) {
        if (n > r2)
            break;
        const double d = c.delayN[n];
        if (!(d > previous)) {
            strictlyGrowing = false;
            break;
        }
        previous = d;
    }
    c.simpleOrder = strictlyGrowing;
    c.orderGeneration = c.fieldGeneration;
    c.orderValid = true;
    if (strictlyGrowing)
        return;

    // Equal delays for different n (a large distance to soma) or delays of 0 or below (a
    // negative speed): a counting sort over the ranks of the distinct delays, the pixels
    // outside counting as delay 0.
    std::size_t keys = 0;
    for (const std::int32_t n : g.presentN) {
        if (n > r2)
            break;
        c.keyScratch[keys++] = {c.delayN[n], n};
    }
    c.keyScratch[keys++] = {0.0, -1};
    std::sort(c.keyScratch.begin(), c.keyScratch.begin() + static_cast<std::ptrdiff_t>(keys),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::int32_t rank = -1;
    std::int32_t outsideRank = 0;
    for (std::size_t i = 0; i < keys; ++i) {
        if (i == 0 || c.keyScratch[i].first != c.keyScratch[i - 1].first)
            ++rank;
        if (c.keyScratch[i].second < 0)
            outsideRank = rank;
        else
            c.rankN[c.keyScratch[i].second] = rank;
    }
    auto rankOf = [&](int idx) {
        const std::int32_t n = g.pixelN[idx];
        return n > r2 ? outsideRank : c.rankN[n];
    };
    std::fill(c.rankCount.begin(), c.rankCount.begin() + rank + 2, 0);
    for (int idx = 0; idx < Pixels; ++idx)
        ++c.rankCount[rankOf(idx) + 1];
    for (int r = 0; r <= rank; ++r)
        c.rankCount[r + 1] += c.rankCount[r];
    for (int idx = 0; idx < Pixels; ++idx) {
        const std::int32_t pos = c.rankCount[rankOf(idx)]++;
        const std::int32_t n = g.pixelN[idx];
        c.order[pos] = idx;
        c.orderedDelay[pos] = n > r2 ? 0.0 : c.delayN[n];
    }
    c.firstFieldPoint = firstPositive(c.orderedDelay);
}

// Writes the simple order of the cached field into the model: the pixels outside the
// field first, then the field.
void writeSimpleOrder(const NeuronModel::Cache& c, NeuronModel& m)
{
    const auto& g = grid::geometry();
    const std::int64_t r2 = c.fieldR2;
    std::int32_t* order = m.DelayOrder.data();
    double* orderedDelay = m.OrderedDelay.data();
    // Outside, column by column: the rows above and below the field's chord.
    std::int32_t pos = 0;
    for (int x = 0; x < grid::W; ++x) {
        const std::int32_t column = x * grid::H;
        for (int y = 0; y < c.fieldFirst[x]; ++y)
            order[pos++] = column + y;
        for (int y = std::max(c.fieldLast[x] + 1, c.fieldFirst[x]); y < grid::H; ++y)
            order[pos++] = column + y;
    }
    const std::int32_t outside = pos;
    std::fill(orderedDelay, orderedDelay + outside, 0.0);
    const std::int32_t inside = g.nStart[static_cast<std::size_t>(r2) + 1];
    std::copy(g.byN.begin(), g.byN.begin() + inside, order + outside);
    for (const std::int32_t n : g.presentN) {
        if (n > r2)
            break;
        std::fill(orderedDelay + outside + g.nStart[n], orderedDelay + outside + g.nStart[n + 1], c.delayN[n]);
    }
}

// Whether the model's DelayOrder and OrderedDelay already hold the simple order (after a
// run with the same field, they usually do): reading them is cheaper than writing them.
bool simpleOrderMatches(const NeuronModel::Cache& c, const NeuronModel& m)
{
    const auto& g = grid::geometry();
    const std::int64_t r2 = c.fieldR2;
    const std::int32_t* order = m.DelayOrder.data();
    const double* orderedDelay = m.OrderedDelay.data();
    std::int32_t pos = 0;
    std::int32_t differ = 0;
    for (int x = 0; x < grid::W; ++x) {
        const std::int32_t column = x * grid::H;
        for (int y = 0; y < c.fieldFirst[x]; ++y)
            differ |= order[pos++] ^ (column + y);
        for (int y = std::max(c.fieldLast[x] + 1, c.fieldFirst[x]); y < grid::H; ++y)
            differ |= order[pos++] ^ (column + y);
    }
    const std::int32_t outside = pos;
    const std::int32_t inside = g.nStart[static_cast<std::size_t>(r2) + 1];
    if (differ != 0 || outside + inside != Pixels
        || std::memcmp(order + outside, g.byN.data(), sizeof(std::int32_t) * static_cast<std::size_t>(inside)) != 0)
        return false;
    std::uint64_t bitsDiffer = 0;
    auto bitsOf = [](double v) {
        std::uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (std::int32_t i = 0; i < outside; ++i)
        bitsDiffer |= bitsOf(orderedDelay[i]);
    for (const std::int32_t n : g.presentN) {
        if (n > r2)
            break;
        const std::uint64_t d = bitsOf(c.delayN[n]);
        for (std::int32_t i = outside + g.nStart[n]; i < outside + g.nStart[n + 1]; ++i)
            bitsDiffer |= bitsOf(orderedDelay[i]) ^ d;
    }
    return bitsDiffer == 0;
}

// A stimulus map that holds only +0.0 and 1.0 (as the stimulus computation writes it) is
// read once in pixel order into one bit per pixel; the field's pixels, which the delay
// order visits all over the picture, are then looked up in that small copy instead of the
// large map. Returns false, leaving the caller to read the map itself, for any other value
// (-0.0 included: its product with a response differs in sign).
bool stimulusAsBits(const std::vector<double>& map, std::vector<std::uint64_t>& bits)
{
    const double* v = map.data();
    int bad = 0;
    int i = 0;
#if MIRELTO_SSE2
    const __m128d zero = _mm_setzero_pd();
    const __m128d one = _mm_set1_pd(1.0);
    for (std::size_t word = 0; i + 64 <= Pixels; ++word) {
        std::uint64_t w = 0;
        for (int k = 0; k < 64; k += 2, i += 2) {
            const __m128d x = _mm_loadu_pd(v + i);
            const int isOne = _mm_movemask_pd(_mm_cmpeq_pd(x, one));
            const int isZero = _mm_movemask_pd(_mm_cmpeq_pd(x, zero)) & ~_mm_movemask_pd(x);
            bad |= (isOne | isZero) ^ 3;
            w |= static_cast<std::uint64_t>(isOne) << k;
        }
        bits[word] = w;
    }
#else
    for (std::size_t word = 0; i + 64 <= Pixels; ++word) {
        std::uint64_t w = 0;
        for (int k = 0; k < 64; ++k, ++i) {
            std::uint64_t b;
            std::memcpy(&b, v + i, sizeof b);
            const bool isOne = b == 0x3ff0000000000000u;
            bad |= !(isOne || b == 0);
            w |= static_cast<std::uint64_t>(isOne) << k;
        }
        bits[word] = w;
    }
#endif
    std::uint64_t w = 0;
    for (int k = 0; i < Pixels; ++i, ++k) {
        std::uint64_t b;
        std::memcpy(&b, v + i, sizeof b);
        bad |= !(b == 0 || b == 0x3ff0000000000000u);
        w |= static_cast<std::uint64_t>(b != 0) << k;
    }
    bits[Pixels / 64] = w;
    return bad == 0;
}

// The ordered response and stimulus for the simple order when the response map is the
// field's: 0 outside and one value per n inside. The pixels outside come in runs of whole
// column pieces, so only the field's pixels are fetched one by one.
void gatherSimpleOrder(NeuronModel::Cache& c, NeuronModel& m, std::int32_t outside)
{
    const auto& g = grid::geometry();
    const double* stimulus = m.StimulusMap.data();
    double* orderedResponse = m.OrderedResponse.data();
    double* orderedStimulus = m.OrderedStimulus.data();
    const bool plain = stimulusAsBits(m.StimulusMap, c.litBits);
    std::int32_t pos = 0;
    auto run = [&](std::int32_t from, std::int32_t count) {
        std::copy(stimulus + from, stimulus + from + count, orderedStimulus + pos);
        if (plain) // 0 * 0 and 0 * 1 are both +0
            std::fill(orderedResponse + pos, orderedResponse + pos + count, 0.0);
        else
            for (std::int32_t k = 0; k < count; ++k)
                orderedResponse[pos + k] = 0.0 * stimulus[from + k];
        pos += count;
    };
    for (int x = 0; x < grid::W; ++x) {
        const std::int32_t column = x * grid::H;
        const int first = c.fieldFirst[x];
        const int afterLast = std::max(c.fieldLast[x] + 1, first);
        run(column, first);
        run(column + afterLast, grid::H - afterLast);
    }
    const std::int32_t* order = m.DelayOrder.data();
    const std::uint64_t* bits = c.litBits.data();
    for (const std::int32_t n : g.presentN) {
        if (n > c.fieldR2)
            break;
        const double r = c.responseN[n];
        const std::int32_t end = outside + g.nStart[n + 1];
        for (std::int32_t i = outside + g.nStart[n]; i < end; ++i) {
            const std::int32_t p = order[i];
            const double s = plain ? static_cast<double>((bits[p >> 6] >> (p & 63)) & 1u) : stimulus[p];
            orderedResponse[i] = r * s;
            orderedStimulus[i] = s;
        }
    }
}

// Any delay map: a comparison sort of (delay, index), which orders equal delays by index.
void orderAnyMap(NeuronModel& m, NeuronModel::Cache& c)
{
    for (int i = 0; i < Pixels; ++i)
        if (!std::isfinite(m.DelayMap[i]))
            throw ModelError(ErrorCode::DelayMapNotFinite);
    for (int i = 0; i < Pixels; ++i)
        c.pixelScratch[i] = {m.DelayMap[i], i};
    std::sort(c.pixelScratch.begin(), c.pixelScratch.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    for (int i = 0; i < Pixels; ++i) {
        m.DelayOrder[i] = c.pixelScratch[i].second;
        m.OrderedDelay[i] = m.DelayMap[c.pixelScratch[i].second];
    }
    m.FirstFieldPoint = firstPositive(m.OrderedDelay);
}

[[noreturn]] void seriesOverflow()
{
    throw ModelError(ErrorCode::PsthOverflow);
}

// Every point gets the spontaneous activity; a point or the held response that is no longer
// finite refuses the whole run, before the caller keeps anything of it.
void addSpontaneous(double* series, double spontaneous, double held)
{
    for (int j = 0; j < NeuronModel::PSTHPointCount; ++j) {
        series[j] = series[j] + spontaneous;
        if (!std::isfinite(series[j]))
            seriesOverflow();
    }
    if (!std::isfinite(held))
        seriesOverflow();
}

// A stimulus whose contrast changes while the signal is on: every point of the field
// from the first on adds its response times the contrast that left it its delay ago.
// Points come in the delay order, so each sum is taken in the same order every time.
void seriesOfChangingStimulus(const NeuronModel& m, const Stimulus& stimulus, const PSTHTiming& t,
                              double timeScale, double spontaneous, double& heldResponse, double* series)
{
    double held = heldResponse;
    std::fill(series, series + NeuronModel::PSTHPointCount, 0.0);
    const std::int32_t first = m.FirstFieldPoint;
    for (int j = 1; j < t.ComputedPointCount; ++j) {
        const double time = static_cast<double>(j) * timeScale;
        double sum = 0.0;
        for (std::int32_t k = first; k < Pixels; ++k) {
            const std::int32_t pixel = m.DelayOrder[static_cast<std::size_t>(k)];
            if (pixel < 0 || pixel >= Pixels)
                throw ModelError(ErrorCode::DelayOrderOutside);
            const double c = stimulus.contrast(pixel, time - m.OrderedDelay[static_cast<std::size_t>(k)],
                                               t.SignalOnDuration);
            if (c != 0)
                sum += m.ResponseMap[static_cast<std::size_t>(pixel)] * c;
        }
        series[j] = sum;
        if (time <= t.SignalOnDuration)
            held = sum;
    }
    addSpontaneous(series, spontaneous, held);
    heldResponse = held;
}

} // namespace

void seriesOfLitPixels(const double* delay, const double* weight, std::size_t lit, bool ascending,
                       const PSTHTiming& t, double timeScale, double spontaneous, double& heldResponse, double* series)
{
    double held = heldResponse;
    std::fill(series, series + NeuronModel::PSTHPointCount, 0.0);
    const double onDuration = t.SignalOnDuration;
    if (ascending) {
        std::size_t on = 0, off = 0;
        double onSum = 0.0;
        double offValue = 0.0;
        bool offStarted = false;
        for (int j = 1; j < t.ComputedPointCount; ++j) {
            const double time = static_cast<double>(j) * timeScale;
            if (time <= onDuration) {
                while (on < lit && delay[on] <= time)
                    onSum += weight[on++];
                series[j] = onSum;
                held = onSum;
            } else {
                if (!offStarted) {
                    offValue = held;
                    offStarted = true;
                }
                const double since = time - onDuration;
                while (off < lit && delay[off] <= since)
                    offValue -= weight[off++];
                series[j] = offValue;
            }
        }
    } else {
        for (int j = 1; j < t.ComputedPointCount; ++j) {
            const double time = static_cast<double>(j) * timeScale;
            if (time <= onDuration) {
                double sum = 0.0;
                for (std::size_t k = 0; k < lit; ++k)
                    if (delay[k] <= time)
                        sum += weight[k];
                series[j] = sum;
                held = sum;
            } else {
                double value = held;
                const double since = time - onDuration;
                for (std::size_t k = 0; k < lit; ++k)
                    if (delay[k] <= since)
                        value -= weight[k];
                series[j] = value;
            }
        }
    }
    addSpontaneous(series, spontaneous, held);

    heldResponse = held;
}

bool coverageTest(NeuronModel& m)
{
    clearUpperVectorState();
    requireArrays(m);
    constexpr double largest = std::numeric_limits<double>::max();
    const double* stimulus = m.StimulusMap.data();
    const double* delay = m.DelayMap.data();
#if MIRELTO_SSE2
    // Two lanes at a time in four independent minima: the smallest positive delay of a lit
    // pixel is the same whichever order the pixels are compared in. The candidates are
    // never NaN (a NaN delay fails d > 0), so minpd is the plain comparison.
    const __m128d zero = _mm_setzero_pd();
    const __m128d none = _mm_set1_pd(largest);
    __m128d best[4] = {none, none, none, none};
    static_assert(Pixels % 8 == 0);
    for (int i = 0; i < Pixels; i += 8)
        for (int lane = 0; lane < 4; ++lane) {
            const __m128d s = _mm_loadu_pd(stimulus + i + 2 * lane);
            const __m128d d = _mm_loadu_pd(delay + i + 2 * lane);
            const __m128d use = _mm_and_pd(_mm_cmpgt_pd(s, zero), _mm_cmpgt_pd(d, zero));
            const __m128d candidate = _mm_or_pd(_mm_and_pd(use, d), _mm_andnot_pd(use, none));
            best[lane] = _mm_min_pd(candidate, best[lane]);
        }
    double lanes[2];
    _mm_storeu_pd(lanes, _mm_min_pd(_mm_min_pd(best[0], best[1]), _mm_min_pd(best[2], best[3])));
    const double shortest = lanes[0] < lanes[1] ? lanes[0] : lanes[1];
#else
    // The smallest of a set of numbers that are never NaN, in any order of comparison.
    double shortest = largest;
    for (int i = 0; i < Pixels; ++i) {
        const double candidate = stimulus[i] > 0 && delay[i] > 0 ? delay[i] : largest;
        shortest = candidate < shortest ? candidate : shortest;
    }
#endif
    if (shortest == largest) {
        m.ShortestCoveredDelay = 0;
        return false;
    }
    m.ShortestCoveredDelay = shortest;
    return true;
}

void preparePSTH(NeuronModel& m)
{
    clearUpperVectorState();
    requireArrays(m);
    auto& c = modelCache(m);
    const bool delaysAreField = c.fieldValid && mapIsField(c, m.DelayMap, c.fieldDelay);
    bool simple = false;
    std::int32_t outside = 0;
    if (delaysAreField) {
        if (!c.orderValid || c.orderGeneration != c.fieldGeneration)
            orderField(c);
        simple = c.simpleOrder;
        if (simple) {
            outside = grid::Pixels - grid::geometry().nStart[static_cast<std::size_t>(c.fieldR2) + 1];
            if (!simpleOrderMatches(c, m))
                writeSimpleOrder(c, m);
            m.FirstFieldPoint = outside;
        } else {
            copyIfChanged(c.order, m.DelayOrder);
            copyIfChanged(c.orderedDelay, m.OrderedDelay);
            m.FirstFieldPoint = c.firstFieldPoint;
        }
    } else {
        orderAnyMap(m, c);
    }

    const double* response = m.ResponseMap.data();
    const double* stimulus = m.StimulusMap.data();
    const std::int32_t* order = m.DelayOrder.data();
    double* orderedResponse = m.OrderedResponse.data();
    double* orderedStimulus = m.OrderedStimulus.data();
    if (simple && mapIsField(c, m.ResponseMap, c.fieldResponse)) {
        gatherSimpleOrder(c, m, outside);
    } else {
        for (int i = 0; i < Pixels; ++i) {
            const std::int32_t p = order[i];
            const double s = stimulus[p];
            orderedResponse[i] = response[p] * s;
            orderedStimulus[i] = s;
        }
    }
    m.PSTHPrepared = true;
}

PSTHTiming psthTiming(const NeuronModel& m)
{
    const double timeScale = m.P.TimeScale;
    if (!std::isfinite(timeScale) || !(timeScale > 0))
        throw ModelError(ErrorCode::TimeScaleNotPositive);
    if (!std::isfinite(m.MaximalDelay))
        throw ModelError(ErrorCode::MaximalDelayNotFinite);
    PSTHTiming t;
    t.SignalOnDuration = 6.0 * m.MaximalDelay;
    t.SignalTotalDuration = 2.0 * t.SignalOnDuration;
    const double onPoints = t.SignalOnDuration / timeScale;
    const double totalPoints = t.SignalTotalDuration / timeScale;
    if (!std::isfinite(t.SignalTotalDuration) || !std::isfinite(onPoints) || !std::isfinite(totalPoints))
        throw ModelError(ErrorCode::PsthSpanTooLong);
    t.TurnOffSignalPSTHResponse = floorToInt32(onPoints);
    t.ComputedPointCount = floorToInt32(totalPoints);
    if (t.ComputedPointCount >= NeuronModel::PSTHPointCount)
        t.ComputedPointCount = NeuronModel::PSTHPointCount;
    return t;
}

void computePSTHSeries(NeuronModel& m, const PSTHTiming& t)
{
    clearUpperVectorState();
    requireArrays(m);
    auto& c = modelCache(m);
    const double timeScale = m.P.TimeScale;
    if (!std::isfinite(timeScale) || !(timeScale > 0))
        throw ModelError(ErrorCode::TimeScaleNotPositive);
    const double spontaneous = m.P.SpontaneousActivity;
    if (!std::isfinite(spontaneous))
        throw ModelError(ErrorCode::SpontaneousNotFinite);
    if (t.ComputedPointCount > NeuronModel::PSTHPointCount)
        throw ModelError(ErrorCode::PsthTooManyPoints, {std::int64_t{NeuronModel::PSTHPointCount}});
    const std::int32_t first = m.FirstFieldPoint;
    if (first < 0 || first > Pixels)
        throw ModelError(ErrorCode::FirstFieldPointOutside);

    if (m.CurrentStimulus && !m.CurrentStimulus->constantWhileOn()) {
        double* series = c.seriesScratch.data();
        double held = m.HeldResponse;
        seriesOfChangingStimulus(m, *m.CurrentStimulus, t, timeScale, spontaneous, held, series);
        std::copy(series, series + NeuronModel::PSTHPointCount, m.PSTHSeries.begin());
        m.HeldResponse = held;
        m.Timing = t;
        m.P.TurnOffSignalPSTHResponse = t.TurnOffSignalPSTHResponse;
        return;
    }

    // The lit positions from FirstFieldPoint on, in order; only they take part.
    // Written without branches: every position is stored, and the count only moves on
    // past the lit ones.
    std::size_t lit = 0;
    bool ascending = true; // false for arrays not from preparePSTH (or a NaN delay)
    double previous = -std::numeric_limits<double>::infinity();
    const double* orderedDelay = m.OrderedDelay.data();
    const double* orderedResponse = m.OrderedResponse.data();
    const double* orderedStimulus = m.OrderedStimulus.data();
    double* litDelay = c.litDelay.data();
    double* litWeight = c.litWeight.data();
    for (int k = first; k < Pixels; ++k) {
        const bool on = orderedStimulus[k] > 0;
        const double d = orderedDelay[k];
        ascending &= !on || d >= previous;
        previous = on ? d : previous;
        litDelay[lit] = d;
        litWeight[lit] = orderedResponse[k];
        lit += on;
    }
    double* series = c.seriesScratch.data();
    double held = m.HeldResponse;
    seriesOfLitPixels(c.litDelay.data(), c.litWeight.data(), lit, ascending, t, timeScale, spontaneous, held, series);

    std::copy(series, series + NeuronModel::PSTHPointCount, m.PSTHSeries.begin());
    m.HeldResponse = held;
    m.Timing = t;
    m.P.TurnOffSignalPSTHResponse = t.TurnOffSignalPSTHResponse;
}

void checkAveragingWindow(std::int32_t begin, std::int32_t end)
{
    const std::int32_t count = NeuronModel::PSTHPointCount;
    if (begin < 0 || begin > count || end < 0 || end > count)
        throw ModelError(ErrorCode::WindowOutsidePsth, {std::int64_t{begin}, std::int64_t{end}, std::int64_t{count}});
    if (end == begin)
        throw ModelError(ErrorCode::WindowEmpty, {std::int64_t{begin}});
    if (end < begin)
        throw ModelError(ErrorCode::WindowReversed, {std::int64_t{end}, std::int64_t{begin}});
}

double psthWindowAverage(const NeuronModel& m)
{
    const std::int32_t begin = m.P.PSTHBegin;
    const std::int32_t end = m.P.PSTHEnd;
    if (m.PSTHSeries.size() != static_cast<std::size_t>(NeuronModel::PSTHPointCount))
        throw ModelError(ErrorCode::PsthLengthDamaged);
    return seriesWindowAverage(m.PSTHSeries.data(), begin, end);
}

double seriesWindowAverage(const double* series, std::int32_t begin, std::int32_t end)
{
    checkAveragingWindow(begin, end);
    double sum = 0;
    for (std::int32_t j = begin; j < end; ++j)
        sum += series[j];
    const double average = sum / static_cast<double>(end - begin);
    if (!std::isfinite(average))
        throw ModelError(ErrorCode::WindowAverageOverflow);
    return average;
}

} // namespace mirelto
