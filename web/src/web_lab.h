#pragma once
// What the page's tuning curves and map measure, as the desktop's laboratory windows and
// the batch runner's --window, --measure and --with-spikes take it: the window over which
// each point is averaged, the measure without spikes (Rate, Firing rate), or spikes with
// their trials and seed; the time unit and refractory period are the recording's. Also the
// lines its files carry and the summaries the desktop's windows show.
#include "core/experiment/field_map.h"
#include "core/experiment/measurement_window.h"
#include "core/experiment/tuning_run.h"
#include "core/spikes/recording.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mirelto::web {

// As the page's controls hand it over.
struct LabRequest {
    std::string window = "steady"; // steady, on, psth, custom
    double fromMs = 0, toMs = 10;  // a custom window's ends
    std::string measure = "rate";  // rate, firing-rate: without spikes
    bool withSpikes = false;
    int trials = 20;
    std::string seed = "1";        // decimal text: a page's numbers cannot hold every seed
    double timeUnitMs = 1, refractoryMs = 0;
};

struct LabChoice {
    LabMeasurement measurement;
    std::optional<RecordingSettings> spikes;
};

// Decimal digits only, within the seeds the recording takes.
bool parseSeed(const std::string& text, std::uint64_t* seed);

// The request as the core takes it; the refusal (and nothing else) when a value is out of
// its range, a custom window is not one, or a name is unknown.
std::optional<LabChoice> labChoiceOf(const LabRequest& request, std::string* refusal);

// The comment lines the batch runner writes: the spikes' trials, seed, time unit and
// refractory period (with spikes only), and the window with, without spikes, the measure.
std::string recordingLines(const std::optional<RecordingSettings>& spikes);
std::string windowLines(const LabMeasurement& measurement, const ResolvedWindow& window,
                        const std::optional<RecordingSettings>& spikes, const ModelParameters& params);

// "steady response, 12.5 to 60 ms" as the desktop's windows describe the window, numbers
// in the user's decimal separator; a hidden field's steady and signal-ON ends left out.
std::string windowDescription(const ResolvedWindow& w, bool fieldHidden, char separator);
// A figure as the laboratory's windows show it to people: four significant digits with the
// user's separator, a value below 1e-9 of `scale` (what cancelled) as 0, NaN as a dash
// and the infinities as their signs (UTF-8).
std::string peopleNumber(double value, double scale, char separator);
// The tuning window's summary below its plot, one line each.
std::string tuningSummaryText(const TuningRun& run, char separator);
// The map window's status after a complete map; the stopped map's otherwise.
std::string mapSummaryText(const FieldMap& map, char separator);
// The map window's line on how the map agrees with the field: empty before a point was
// measured, the hidden field's own sentence for a mystery cell.
std::string mapCorrelationText(const FieldMap& map, char separator);

} // namespace mirelto::web
