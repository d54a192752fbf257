#pragma once
// What the laboratory measures at each point of a tuning curve or a map, and over which
// part of the response: its own window, in milliseconds of model time, apart from the
// experiment page's averaging window (PSTHBegin, PSTHEnd), which that page keeps.
//
// The steady window (the default) begins when the signal of the field's farthest point has
// reached the soma, the field's maximal delay, and ends at the switch-off: over it every
// lit field point adds its weight, so a point equals the spontaneous activity plus the
// weights of the lit points. The early window of the PSTH page reaches only the field
// points whose signal arrives that early, the inner field.
#include "core/chain/neuron_model.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirelto {

enum class WindowChoice {
    Steady,   // the field's maximal delay to the switch-off
    SignalOn, // the onset to the switch-off
    Psth,     // the PSTH page's window, points PSTHBegin to PSTHEnd
    Custom,   // from fromMs to toMs
};

enum class RateMeasure {
    Rate,       // the average of the signed linear response
    FiringRate, // the average of max(rate, 0), what the spike generator fires at
};

struct MeasurementWindow {
    WindowChoice choice = WindowChoice::Steady;
    double fromMs = 0, toMs = 0; // Custom only: from < to, both finite, from >= 0
};

// Everything a laboratory run needs to know about what it measures: the window, the
// measure without spikes, and how long a model time unit lasts (the recording's, which a
// run with spikes takes from its spike settings).
struct LabMeasurement {
    MeasurementWindow window;
    RateMeasure measure = RateMeasure::Rate;
    double timeUnitMs = 1;
};

// A window laid on a computed PSTH: the points [begin, end) whose time, point number x
// TimeScale x time unit, lies in [fromMs, toMs). For the PSTH page's window fromMs and
// toMs are the times of its points.
struct ResolvedWindow {
    WindowChoice choice = WindowChoice::Steady;
    std::int32_t begin = 0, end = 0;
    double fromMs = 0, toMs = 0;
};

// "steady", "on", "psth", "custom": the names files, the batch runner and Python use.
const char* windowChoiceName(WindowChoice c);
std::optional<WindowChoice> windowChoiceNamed(std::string_view name);
// "rate", "firing-rate".
const char* rateMeasureName(RateMeasure r);
std::optional<RateMeasure> rateMeasureNamed(std::string_view name);

// Checks a window before any computation: a custom window needs finite ends with
// 0 <= from < to, and the time unit must lie in the recording's range. Throws ModelError.
void checkMeasurement(const LabMeasurement& measurement);

// Lays the window on the PSTH m computed last (its timing, maximal delay and parameters).
// The PSTH page's window is taken as that page orders it (its ends exchanged when
// reversed). Throws ModelError for a window without a point: an empty or out-of-range
// PSTH page window, a custom window past the computed points or between two of them.
ResolvedWindow resolveWindow(const LabMeasurement& measurement, const NeuronModel& m);

// The measure over the window's points of a series of NeuronModel::PSTHPointCount
// points. Throws ModelError for an average that overflows.
double windowValue(const double* series, const ResolvedWindow& window, RateMeasure measure);

} // namespace mirelto
