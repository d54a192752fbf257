/*
 * Turns a chosen measurement window into a range of PSTH point indices, begin included and end
 * excluded, and averages a series over it. resolveWindow reads the timing, delays and parameters
 * held in the model, so the chain must have been computed for the wanted parameters first. It
 * repeats checkMeasurement itself, so callers need that check only to fail early. windowValue then
 * takes the resolved range with any series of the same time step.
 */
#include "core/experiment/measurement_window.h"

#include "core/chain/neuron_model_p.h"
#include "core/experiment/experiment_engine.h"
#include "core/params/model_error.h"
#include "core/params/translate_noop.h"
#include "core/spikes/spike_train.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mirelto {

namespace {

struct Named {
    WindowChoice choice;
    const char* name;
};
// One table serves both directions, so a name written by windowChoiceName is read back by
// windowChoiceNamed as the same choice.
constexpr Named WindowNames[] = {{WindowChoice::Steady, "steady"},
                                 {WindowChoice::SignalOn, "on"},
                                 {WindowChoice::Psth, "psth"},
                                 {WindowChoice::Custom, "custom"}};

// The last point the series computed is ComputedPointCount - 1; none lies past it.
std::int32_t computedPoints(const NeuronModel& m)
{
    // The clamp keeps the indices derived from it inside the PSTH buffer, even for a negative
    // count.
    return std::clamp<std::int32_t>(m.Timing.ComputedPointCount, 0, NeuronModel::PSTHPointCount);
}

} // namespace

const char* windowChoiceName(WindowChoice c)
{
    for (const Named& n : WindowNames)
        if (n.choice == c)
            return n.name;
    // A value missing from the table is named as the steady window, whereas an unknown name gives
    // no choice in the reverse lookup.
    return "steady";
}

std::optional<WindowChoice> windowChoiceNamed(std::string_view name)
{
    for (const Named& n : WindowNames)
        if (name == n.name)
            return n.choice;
    return std::nullopt;
}

const char* rateMeasureName(RateMeasure r) { return r == RateMeasure::FiringRate ? "firing-rate" : "rate"; }

std::optional<RateMeasure> rateMeasureNamed(std::string_view name)
{
    if (name == "rate")
        return RateMeasure::Rate;
    if (name == "firing-rate")
        return RateMeasure::FiringRate;
    return std::nullopt;
}

void checkMeasurement(const LabMeasurement& measurement)
{
    // Applies to every choice of window. The negated form refuses NaN too.
    if (!(measurement.timeUnitMs >= SpikeLimits::MinTimeUnitMs && measurement.timeUnitMs <= SpikeLimits::MaxTimeUnitMs))
        throw ModelError(ErrorCode::TimeUnitRange);
    const MeasurementWindow& w = measurement.window;
    if (w.choice != WindowChoice::Custom)
        return;
    // Only a custom window uses these bounds. The end may lie past the series; resolveWindow
    // simply stops at the last computed point.
    if (!std::isfinite(w.fromMs) || !std::isfinite(w.toMs) || !(w.fromMs >= 0) || !(w.fromMs < w.toMs))
        throw ModelError(ErrorCode::MeasurementWindowRange, {w.fromMs, w.toMs});
}

ResolvedWindow resolveWindow(const LabMeasurement& measurement, const NeuronModel& m)
{
    checkMeasurement(measurement);
    const double timeScale = m.P.TimeScale;
    const double unit = measurement.timeUnitMs;
    const std::int32_t points = computedPoints(m);
    ResolvedWindow r;
    r.choice = measurement.window.choice;
    // The first point at or after `time` (model units) by the series' own test of time,
    // j x TimeScale; `points` when none.
    const auto firstAtOrAfter = [&](double time) {
        // With a TimeScale of 0.5 and a time of 3.2, point 6 lies at 3.0 and point 7 at 3.5, so 7
        // is returned. Dividing the time by the scale instead could round to a different point
        // than the series' own products do.
        std::int32_t j = 0;
        while (j < points && static_cast<double>(j) * timeScale < time)
            ++j;
        return j;
    };
    // The first point past the signal-ON period: every point the series computes with the
    // signal on (time <= SignalOnDuration) belongs to the period.
    const auto afterSwitchOff = [&] {
        // The comparison includes equality: with a TimeScale of 2 and a duration of 10, points 0
        // to 5 are in the period and 6 is returned.
        std::int32_t j = 0;
        while (j < points && static_cast<double>(j) * timeScale <= m.Timing.SignalOnDuration)
            ++j;
        return j;
    };
    switch (r.choice) {
    case WindowChoice::Steady: {
        // The farthest field point's signal: the field's maximal delay, or the largest delay
        // a pixel of it has should rounding put one beyond it.
        double last = m.MaximalDelay;
        // OrderedDelay.back() is consulted only if the first field point is a valid position, that
        // is, when the field has at least one pixel.
        if (m.FirstFieldPoint >= 0 && m.FirstFieldPoint < NeuronModel::PixelCount && !m.OrderedDelay.empty())
            last = std::max(last, m.OrderedDelay.back());
        r.begin = firstAtOrAfter(last);
        r.end = afterSwitchOff();
        r.fromMs = last * unit;
        r.toMs = m.Timing.SignalOnDuration * unit;
        break;
    }
    case WindowChoice::SignalOn:
        r.begin = 0;
        r.end = afterSwitchOff();
        r.fromMs = 0;
        r.toMs = m.Timing.SignalOnDuration * unit;
        break;
    case WindowChoice::Psth: {
        AveragingWindow w{m.P.PSTHBegin, m.P.PSTHEnd};
        const AveragingWindow shown = windowOnTrackBars(m.P);
        // Reversed track bars give the shown pair swapped; otherwise the parameters' own begin and
        // end stay as they are.
        if (shown.end < shown.begin)
            w = {shown.end, shown.begin};
        checkAveragingWindow(w.begin, w.end);
        r.begin = w.begin;
        r.end = w.end;
        r.fromMs = static_cast<double>(w.begin) * timeScale * unit;
        r.toMs = static_cast<double>(w.end) * timeScale * unit;
        // Returns past the common emptiness test below, as checkAveragingWindow has already judged
        // this range.
        return r;
    }
    case WindowChoice::Custom: {
        const MeasurementWindow& w = measurement.window;
        // Times are compared in milliseconds, and the second loop goes on from where the first
        // stopped. With a TimeScale of 1, a unit of 2 and a window from 5 to 9, the points at 6
        // and 8 count: begin 3, end 5. As the end is excluded, adjoining windows share no point.
        std::int32_t j = 0;
        while (j < points && static_cast<double>(j) * timeScale * unit < w.fromMs)
            ++j;
        r.begin = j;
        while (j < points && static_cast<double>(j) * timeScale * unit < w.toMs)
            ++j;
        r.end = j;
        r.fromMs = w.fromMs;
        r.toMs = w.toMs;
        break;
    }
    }
    // Also guarantees a nonzero number of points to divide by when the average is taken.
    if (!(r.begin < r.end)) {
        // The cell's own windows are named without their times, which would tell a mystery
        // cell's longest delay.
        if (r.choice == WindowChoice::Steady)
            throw ModelError(ErrorCode::CellWindowNoPoint, {std::string(MIRELTO_TRANSLATE_NOOP("ModelValue", "steady response"))});
        if (r.choice == WindowChoice::SignalOn)
            throw ModelError(ErrorCode::CellWindowNoPoint, {std::string(MIRELTO_TRANSLATE_NOOP("ModelValue", "signal-ON period"))});
        throw ModelError(ErrorCode::MeasurementWindowNoPoint,
                         {r.fromMs, r.toMs, static_cast<double>(points) * timeScale * unit});
    }
    return r;
}

double windowValue(const double* series, const ResolvedWindow& window, RateMeasure measure)
{
    if (measure == RateMeasure::Rate)
        return seriesWindowAverage(series, window.begin, window.end);
    checkAveragingWindow(window.begin, window.end);
    double sum = 0;
    // Negative values count as zero point by point, before averaging: -4 and 6 give 3, where a
    // plain mean gives 1. A NaN survives std::max as its first argument, so it reaches the
    // finiteness test below and throws.
    for (std::int32_t j = window.begin; j < window.end; ++j)
        sum += std::max(series[j], 0.0);
    const double average = sum / static_cast<double>(window.end - window.begin);
    if (!std::isfinite(average))
        throw ModelError(ErrorCode::WindowAverageOverflow);
    return average;
}

} // namespace mirelto
