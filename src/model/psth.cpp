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
#include "neuron_model.h"

#include "model_cache.h"
#include "model_error.h"
#include "numeric.h"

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

// Orders the pixels of the cached field by delay (ascending, equal delays by index).
void orderField(NeuronModel::Cache& c)
{
    const auto& g = grid::geometry();
    const std::int64_t r2 = c.fieldR2;
    const std::int32_t insideCount = g.nStart[static_cast<std::size_t>(r2) + 1];

    // Usual case: every field pixel has a positive delay that grows strictly with n.
    // Then the pixels outside (delay 0) come first in index order, followed by the field
    // in (n, index) order, which the geometry already holds.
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

    if (strictlyGrowing) {
        int pos = 0;
        for (int idx = 0; idx < Pixels; ++idx)
            if (g.pixelN[idx] > r2) {
                c.order[pos] = idx;
                c.orderedDelay[pos] = 0.0;
                ++pos;
            }
        for (int i = 0; i < insideCount; ++i, ++pos) {
            const std::int32_t idx = g.byN[i];
            c.order[pos] = idx;
            c.orderedDelay[pos] = c.delayN[g.pixelN[idx]];
        }
    } else {
        // Equal delays for different n (a large distance to soma) or delays of 0 or below
        // (a negative speed): rank the distinct delays, pixels outside counting as 0.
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
            c.order[pos] = idx;
            c.orderedDelay[pos] = c.fieldDelay[idx];
        }
    }
    c.firstFieldPoint = firstPositive(c.orderedDelay);
    c.orderGeneration = c.fieldGeneration;
    c.orderValid = true;
}

// Any delay map: a comparison sort of (delay, index), which orders equal delays by index.
void orderAnyMap(NeuronModel& m, NeuronModel::Cache& c)
{
    for (int i = 0; i < Pixels; ++i)
        if (!std::isfinite(m.DelayMap[i]))
            throw ModelError("The delay map holds a value that is not a finite number; "
                             "compute the receptive field again.");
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
    throw ModelError("The PSTH overflows: the summed response or the spontaneous activity is too large "
                     "to be represented.");
}

} // namespace

bool coverageTest(NeuronModel& m)
{
    requireArrays(m);
    constexpr double largest = std::numeric_limits<double>::max();
    double shortest = largest;
    const double* stimulus = m.StimulusMap.data();
    const double* delay = m.DelayMap.data();
    for (int i = 0; i < Pixels; ++i)
        if (stimulus[i] > 0 && delay[i] > 0 && delay[i] < shortest)
            shortest = delay[i];
    if (shortest == largest) {
        m.ShortestCoveredDelay = 0;
        return false;
    }
    m.ShortestCoveredDelay = shortest;
    return true;
}

void preparePSTH(NeuronModel& m)
{
    requireArrays(m);
    auto& c = modelCache(m);
    const bool mapIsField = c.fieldValid
        && std::memcmp(m.DelayMap.data(), c.fieldDelay.data(), sizeof(double) * Pixels) == 0;
    if (mapIsField) {
        if (!c.orderValid || c.orderGeneration != c.fieldGeneration)
            orderField(c);
        copyIfChanged(c.order, m.DelayOrder);
        copyIfChanged(c.orderedDelay, m.OrderedDelay);
        m.FirstFieldPoint = c.firstFieldPoint;
    } else {
        orderAnyMap(m, c);
    }

    const double* response = m.ResponseMap.data();
    const double* stimulus = m.StimulusMap.data();
    const std::int32_t* order = m.DelayOrder.data();
    double* orderedResponse = m.OrderedResponse.data();
    double* orderedStimulus = m.OrderedStimulus.data();
    for (int i = 0; i < Pixels; ++i) {
        const std::int32_t p = order[i];
        const double s = stimulus[p];
        orderedResponse[i] = response[p] * s;
        orderedStimulus[i] = s;
    }
    m.PSTHPrepared = true;
}

PSTHTiming psthTiming(const NeuronModel& m)
{
    const double timeScale = m.P.TimeScale;
    if (!std::isfinite(timeScale) || !(timeScale > 0))
        throw ModelError("The time scale must be a positive number.");
    if (!std::isfinite(m.MaximalDelay))
        throw ModelError("The maximal delay is not a finite number; compute the receptive field again.");
    PSTHTiming t;
    t.SignalOnDuration = 6.0 * m.MaximalDelay;
    t.SignalTotalDuration = 2.0 * t.SignalOnDuration;
    const double onPoints = t.SignalOnDuration / timeScale;
    const double totalPoints = t.SignalTotalDuration / timeScale;
    if (!std::isfinite(t.SignalTotalDuration) || !std::isfinite(onPoints) || !std::isfinite(totalPoints))
        throw ModelError("The PSTH's time span is too long for its time scale.");
    t.TurnOffSignalPSTHResponse = floorToInt32(onPoints);
    t.ComputedPointCount = floorToInt32(totalPoints);
    if (t.ComputedPointCount >= NeuronModel::PSTHPointCount)
        t.ComputedPointCount = NeuronModel::PSTHPointCount;
    return t;
}

void computePSTHSeries(NeuronModel& m, const PSTHTiming& t)
{
    requireArrays(m);
    auto& c = modelCache(m);
    const double timeScale = m.P.TimeScale;
    if (!std::isfinite(timeScale) || !(timeScale > 0))
        throw ModelError("The time scale must be a positive number.");
    const double spontaneous = m.P.SpontaneousActivity;
    if (!std::isfinite(spontaneous))
        throw ModelError("The spontaneous activity is not a finite number.");
    if (t.ComputedPointCount > NeuronModel::PSTHPointCount)
        throw ModelError("A PSTH has at most " + std::to_string(NeuronModel::PSTHPointCount) + " points.");
    const std::int32_t first = m.FirstFieldPoint;
    if (first < 0 || first > Pixels)
        throw ModelError("The first field point lies outside the picture; order the field again.");

    // The lit positions from FirstFieldPoint on, in order; only they take part.
    std::size_t lit = 0;
    bool ascending = true;
    double previous = -std::numeric_limits<double>::infinity();
    for (int k = first; k < Pixels; ++k) {
        if (!(m.OrderedStimulus[k] > 0))
            continue;
        const double d = m.OrderedDelay[k];
        if (!(d >= previous))
            ascending = false; // not from preparePSTH (or NaN): use the point-by-point loops
        previous = d;
        c.litDelay[lit] = d;
        c.litWeight[lit] = m.OrderedResponse[k];
        ++lit;
    }
    const double* delay = c.litDelay.data();
    const double* weight = c.litWeight.data();

    double* series = c.seriesScratch.data();
    std::fill(series, series + NeuronModel::PSTHPointCount, 0.0);
    double held = m.HeldResponse;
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
    for (int j = 0; j < NeuronModel::PSTHPointCount; ++j) {
        series[j] = series[j] + spontaneous;
        if (!std::isfinite(series[j]))
            seriesOverflow();
    }
    if (!std::isfinite(held))
        seriesOverflow();

    std::copy(series, series + NeuronModel::PSTHPointCount, m.PSTHSeries.begin());
    m.HeldResponse = held;
    m.Timing = t;
    m.P.TurnOffSignalPSTHResponse = t.TurnOffSignalPSTHResponse;
}

double psthWindowAverage(const NeuronModel& m)
{
    const std::int32_t begin = m.P.PSTHBegin;
    const std::int32_t end = m.P.PSTHEnd;
    const std::int32_t count = NeuronModel::PSTHPointCount;
    if (m.PSTHSeries.size() != static_cast<std::size_t>(count))
        throw ModelError("The PSTH does not have its fixed length; the model was damaged.");
    if (begin < 0 || begin > count || end < 0 || end > count)
        throw ModelError("The averaging window " + std::to_string(begin) + " to " + std::to_string(end)
                         + " reaches outside the PSTH points 0 to " + std::to_string(count) + ".");
    if (end == begin)
        throw ModelError("The averaging window is empty: it begins and ends at point " + std::to_string(begin)
                         + ".");
    if (end < begin)
        throw ModelError("The averaging window ends (" + std::to_string(end) + ") before it begins ("
                         + std::to_string(begin) + ").");
    double sum = 0;
    for (std::int32_t j = begin; j < end; ++j)
        sum += m.PSTHSeries[j];
    const double average = sum / static_cast<double>(end - begin);
    if (!std::isfinite(average))
        throw ModelError("The average of the PSTH window overflows.");
    return average;
}

} // namespace mirelto
