/*
 * Measures the response to a flashed spot across a square grid without running the whole chain for
 * each spot. mapAxis checks the settings and builds the offsets used for both axes. runFieldMap
 * runs the chain once, resolves the window from that result, then sums only the pixels each spot
 * lights. The window, delay order, response map and timing all come from that one run, so it has
 * to precede them. The held response passes from point to point and is written back to the model
 * at the end.
 */
#include "core/experiment/field_map.h"

#include "core/experiment/experiment_engine.h"
#include "core/chain/neuron_model_p.h"
#include "core/params/model_error.h"
#include "core/chain/neuron_chain.h"
#include "core/spikes/spike_measure.h"
#include "core/experiment/tuning_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace mirelto {

namespace {

} // namespace

double mapHalfSide(const ModelParameters& p)
{
    return experimentExtent(p);
}

std::vector<int> mapAxis(double halfSide, const MapSettings& s)
{
    // A NaN would pass both range comparisons, hence the separate finiteness test.
    if (!std::isfinite(s.spotRadius) || s.spotRadius < MapLimits::MinSpotRadius
        || s.spotRadius > MapLimits::MaxSpotRadius)
        throw ModelError(ErrorCode::MapSpotRadiusRange, {MapLimits::MinSpotRadius, MapLimits::MaxSpotRadius});
    if (s.spacing < MapLimits::MinSpacing || s.spacing > MapLimits::MaxSpacing)
        throw ModelError(ErrorCode::MapSpacingRange, {std::int64_t{MapLimits::MinSpacing}, std::int64_t{MapLimits::MaxSpacing}});
    if (!std::isfinite(halfSide))
        throw ModelError(ErrorCode::MapFieldRadiusNotFinite);
    // A negative half-side counts as 0, which leaves the single offset 0, so the axis is never
    // empty.
    const double r = std::max(0.0, halfSide);
    // With a half-side of 47 and a spacing of 10, k is 4 and the offsets run from -40 to 40. It
    // stays a double until it has been compared with maxK, so a huge quotient is not cast to int.
    const double k = std::floor(r / s.spacing);
    const int maxK = (MapLimits::MaxSide - 1) / 2;
    if (k > maxK) {
        // The smallest whole spacing s with r / s below maxK + 1. For r = 250 and maxK = 100, 250
        // / 101 is 2.47, so 3 is named, and 250 / 3 gives k = 83, which fits.
        const int smallest = static_cast<int>(std::floor(r / (maxK + 1))) + 1;
        throw ModelError(ErrorCode::MapSpacingTooFine,
                         {std::int64_t{s.spacing}, std::int64_t{MapLimits::MaxSide}, r, std::int64_t{smallest},
                          std::int64_t{MapLimits::MaxSpacing}});
    }
    std::vector<int> axis;
    for (int i = -static_cast<int>(k); i <= static_cast<int>(k); ++i)
        axis.push_back(i * s.spacing);
    return axis;
}

FieldMap runFieldMap(NeuronModel& m, const ModelParameters& p, const MapSettings& settings,
                     const std::optional<RecordingSettings>& spikes, const MapProgress& progress,
                     const LabMeasurement& measurement)
{
    if (spikes && (spikes->trials < SpikeLimits::MinTrials || spikes->trials > SpikeLimits::MaxTrials))
        throw ModelError(ErrorCode::TrialsRange, {std::int64_t{SpikeLimits::MinTrials}, std::int64_t{SpikeLimits::MaxTrials}});
    // Refuse bad settings before any computation.
    mapAxis(0, settings);
    ownCache(m);
    m.P = p;
    LabMeasurement asked = measurement;
    // The spikes' time unit replaces the measurement's own before the check, so the window is
    // resolved in the same unit the spikes use.
    if (spikes)
        asked.timeUnitMs = spikes->spikes.timeUnitMs;
    checkMeasurement(asked);
    NeuronChain(m).response();
    if (asked.window.choice == WindowChoice::Psth)
        ExperimentEngine::orderAveragingWindow(m, windowOnTrackBars(m.P));
    const ResolvedWindow resolved = resolveWindow(asked, m);
    const std::vector<int> axis = mapAxis(mapHalfSide(m.P), settings);

    FieldMap map;
    map.params = m.P;
    map.settings = settings;
    map.spikes = spikes;
    map.measurement = asked;
    map.window = resolved;
    map.columns = map.rows = static_cast<int>(axis.size());
    const std::size_t count = axis.size() * axis.size();
    map.xs.reserve(count);
    map.ys.reserve(count);
    map.fieldResponse.reserve(count);
    // Rows go from the largest y down: with offsets -10, 0, 10 the first points are (-10, 10), (0,
    // 10), (10, 10).
    for (auto y = axis.rbegin(); y != axis.rend(); ++y) {
        for (const int x : axis) {
            map.xs.push_back(x);
            map.ys.push_back(*y);
            // Picture rows count downward while y counts upward, hence the minus. ResponseMap is
            // stored column by column, so the index is px times the height plus py.
            const int px = grid::HalfW + x, py = grid::HalfH - *y;
            const bool inside = px >= 0 && px < grid::W && py >= 0 && py < grid::H;
            map.fieldResponse.push_back(inside ? m.ResponseMap[static_cast<std::size_t>(px) * grid::H + py] : 0.0);
        }
    }

    // What the chain would hold for every spot: the same field, hence the same order,
    // first field point and timing; only the lit pixels change.
    const PSTHTiming timing = psthTiming(m);
    const std::int32_t first = m.FirstFieldPoint;
    // The inverse of DelayOrder: if DelayOrder[7] is pixel 1200, positionOf[1200] is 7. It finds a
    // lit pixel's place in the delay order without a search.
    std::vector<std::int32_t> positionOf(grid::Pixels);
    for (std::int32_t k = 0; k < grid::Pixels; ++k)
        positionOf[static_cast<std::size_t>(m.DelayOrder[static_cast<std::size_t>(k)])] = k;
    const double timeScale = m.P.TimeScale;
    const double spontaneous = m.P.SpontaneousActivity;
    const AveragingWindow window{resolved.begin, resolved.end};
    double held = m.HeldResponse;

    std::vector<std::int32_t> pixels, positions;
    std::vector<double> delay, weight, series(NeuronModel::PSTHPointCount);
    std::vector<std::optional<double>> errors;
    map.response.reserve(count);
    bool stopped = false;
    for (std::size_t i = 0; i < count && !stopped; ++i) {
        spotPixels(map.xs[i], map.ys[i], settings.spotRadius, pixels);
        positions.clear();
        for (const std::int32_t px : pixels) {
            const std::int32_t k = positionOf[static_cast<std::size_t>(px)];
            // Pixels ordered before the first field point add nothing to the sum and are dropped,
            // so a spot may end up with no positions at all.
            if (k >= first)
                positions.push_back(k);
        }
        // Floating-point sums depend on the order of the terms, so the positions must be back in
        // delay order before delays and weights are gathered.
        std::sort(positions.begin(), positions.end());
        delay.resize(positions.size());
        weight.resize(positions.size());
        bool ascending = true;
        double previous = -std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < positions.size(); ++j) {
            const auto k = static_cast<std::size_t>(positions[j]);
            delay[j] = m.OrderedDelay[k];
            // A lit pixel weighs its response times the stimulus's 1.0, as the chain's
            // ordered response holds it.
            weight[j] = m.ResponseMap[static_cast<std::size_t>(m.DelayOrder[k])] * 1.0;
            // Stays true only while no delay is smaller than the one before it; starting from
            // minus infinity lets the first pass. The flag tells the summation whether it may rely
            // on sorted delays.
            ascending &= delay[j] >= previous;
            previous = delay[j];
        }
        seriesOfLitPixels(delay.data(), weight.data(), positions.size(), ascending, timing, timeScale, spontaneous,
                          held, series.data());
        Measurement measured;
        if (spikes)
            measured = spikeRate(series, timeScale, window, *spikes, static_cast<std::int64_t>(i));
        else
            measured.value = windowValue(series.data(), resolved, asked.measure);
        const double r = measured.value - spontaneous;
        map.response.push_back(r);
        errors.push_back(measured.standardError);
        const int percent = static_cast<int>((i + 1) * 100 / count);
        // The point is already stored when the callback is asked, so a refusal keeps it. Without a
        // callback the map runs to the end.
        if (progress && !progress(i, r, percent))
            stopped = true;
    }
    m.HeldResponse = held;
    // Judged by the number of points, not by the stop flag: a stop requested at the very last
    // point still counts as completed.
    map.completed = map.response.size() == count;
    if (spikes) {
        for (const auto& e : errors)
            map.standardErrors.push_back(e.value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    // After a stop the field values are cut to the measured prefix, so both series have equal
    // length for the correlation.
    const std::vector<double> field(map.fieldResponse.begin(),
                                    map.fieldResponse.begin() + static_cast<std::ptrdiff_t>(map.response.size()));
    // A mystery cell's map is compared with nothing: how well it matches the hidden field
    // would tell students what they are meant to find out.
    if (!map.params.FieldHidden)
        map.correlation = mapCorrelation(map.response, field);
    return map;
}

} // namespace mirelto
