/*
 * Turns the page's request into a checked measurement, and finished runs and maps into text.
 * labChoiceOf is the way in: it resolves the names, checks the ranges and hands back either a
 * complete choice or one sentence of refusal. The text comes in two forms: "# key=value" lines for
 * files, and summaries for people, rounded and with the user's decimal separator. Both forms ask
 * endsShown before they write a window's ends, so a hidden field's delay stays out of either.
 */
#include "web_lab.h"

#include "web_messages.h"

#include "core/experiment/tuning_summary.h"
#include "core/params/model_error.h"
#include "core/params/number_form.h"
#include "core/params/shortest_real.h"
#include "core/spikes/spike_train.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace mirelto::web {

namespace {

const char* const Eol = "\r\n";

std::string comment(const std::string& key, const std::string& value) { return "# " + key + "=" + value + Eol; }
std::string real(double v) { return shortestRealText(v); }

// A mystery cell's steady and signal-ON windows keep their ends to themselves: they are
// its maximal delay and six times it.
bool endsShown(WindowChoice choice, bool fieldHidden)
{
    return !(fieldHidden && (choice == WindowChoice::Steady || choice == WindowChoice::SignalOn));
}

} // namespace

std::string peopleNumber(double value, double scale, char separator)
{
    // NaN and the infinities leave here, before the cancelling test, so formatReal is given finite
    // values only. An infinite scale is skipped below because it would turn every finite value
    // into 0. Example: with a scale of 50 the limit is 5e-8, so 3e-9 is shown as 0.
    if (std::isnan(value))
        return "\u2014";
    if (std::isinf(value))
        return value > 0 ? "\u221e" : "-\u221e";
    // What is left where terms of the scale's size cancelled is the 0 it stands for.
    if (std::isfinite(scale) && std::fabs(value) < 1e-9 * std::fabs(scale))
        value = 0;
    return numbers::formatReal(value, separator, 4);
}

bool parseSeed(const std::string& text, std::uint64_t* seed)
{
    // Nineteen digits reach at most 9999999999999999999, which fits in 64 bits, so the sum below
    // cannot overflow. Leading zeros count towards the length.
    if (text.empty() || text.size() > 19)
        return false;
    std::uint64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + std::uint64_t(c - '0');
    }
    // `seed` is written only after this test, so a refused text leaves the caller's value as it
    // was.
    if (v > SpikeLimits::MaxSeed)
        return false;
    *seed = v;
    return true;
}

std::optional<LabChoice> labChoiceOf(const LabRequest& request, std::string* refusal)
{
    LabChoice c;
    const auto window = windowChoiceNamed(request.window);
    if (!window) {
        *refusal = "There is no window named \"" + request.window + "\".";
        return std::nullopt;
    }
    c.measurement.window.choice = *window;
    // The request's ends count for a custom window alone; with another choice they are not carried
    // over.
    if (*window == WindowChoice::Custom) {
        c.measurement.window.fromMs = request.fromMs;
        c.measurement.window.toMs = request.toMs;
    }
    // Set with spikes too, and copied again into the spike settings below, so that both hold the
    // same time unit.
    c.measurement.timeUnitMs = request.timeUnitMs;
    // With spikes the measure's name is not looked up, so an unknown one is no reason to refuse.
    if (!request.withSpikes) {
        const auto measure = rateMeasureNamed(request.measure);
        if (!measure) {
            *refusal = "There is no measure named \"" + request.measure + "\".";
            return std::nullopt;
        }
        c.measurement.measure = *measure;
    }
    // The seed and trials tests throw as the core's checks do, so one handler turns them all into
    // sentences through errorText.
    try {
        if (request.withSpikes) {
            RecordingSettings s;
            if (!parseSeed(request.seed, &s.seed))
                throw ModelError(ErrorCode::SeedRange);
            // The limits go in as int64_t because Arguments::whole looks for exactly that type and
            // gives an empty text for another.
            if (request.trials < SpikeLimits::MinTrials || request.trials > SpikeLimits::MaxTrials)
                throw ModelError(ErrorCode::TrialsRange,
                                 {std::int64_t{SpikeLimits::MinTrials}, std::int64_t{SpikeLimits::MaxTrials}});
            s.trials = request.trials;
            s.spikes = {request.timeUnitMs, request.refractoryMs};
            checkSpikeSettings(s.spikes);
            // A filled `spikes` is what tells the later steps that the recording is made with
            // spikes; it is set only once its settings have passed.
            c.spikes = s;
        }
        // Runs with or without spikes, since the window has to be checked either way.
        checkMeasurement(c.measurement);
    } catch (const std::exception& e) {
        *refusal = errorText(e);
        return std::nullopt;
    }
    return c;
}

std::string recordingLines(const std::optional<RecordingSettings>& spikes)
{
    if (!spikes)
        return {};
    // The time unit is written here with spikes and by windowLines without them, so a file that
    // uses both functions carries it once.
    return comment("trials", std::to_string(spikes->trials)) + comment("seed", std::to_string(spikes->seed)) +
           comment("time_unit_ms", real(spikes->spikes.timeUnitMs)) +
           comment("refractory_ms", real(spikes->spikes.refractoryMs));
}

std::string windowLines(const LabMeasurement& measurement, const ResolvedWindow& window,
                        const std::optional<RecordingSettings>& spikes, const ModelParameters& params)
{
    // The window's name and ends come from the resolved window; `measurement` gives only the
    // measure and its time unit.
    std::string out = comment("window", windowChoiceName(window.choice));
    if (endsShown(window.choice, params.FieldHidden))
        out += comment("window_begin_ms", real(window.fromMs)) + comment("window_end_ms", real(window.toMs));
    if (!spikes)
        out += comment("measure", rateMeasureName(measurement.measure)) +
               comment("time_unit_ms", real(measurement.timeUnitMs));
    return out;
}

std::string windowDescription(const ResolvedWindow& w, bool fieldHidden, char separator)
{
    std::string name;
    switch (w.choice) {
    case WindowChoice::Steady: name = "steady response"; break;
    case WindowChoice::SignalOn: name = "whole signal-ON period"; break;
    case WindowChoice::Psth: name = "the PSTH page's window"; break;
    case WindowChoice::Custom: name = "custom"; break;
    }
    if (!endsShown(w.choice, fieldHidden))
        return name;
    return name + ", " + numbers::formatReal(w.fromMs, separator, 4) + " to " + numbers::formatReal(w.toMs, separator, 4) +
           " ms";
}

std::string tuningSummaryText(const TuningRun& run, char separator)
{
    const int sign = run.centreSign;
    std::string out = std::string("Centre: ") + (sign > 0 ? "ON" : sign < 0 ? "OFF" : "no sign") + " (a centred spot of " +
                      numbers::formatReal(CentreSpotRadius, separator) + " pixels)";
    out += "\nWindow: " + windowDescription(run.window, run.result.params.FieldHidden, separator);
    // The scale of what cancels: the curve's largest x or response, and 1 for its indices.
    double scale = 1;
    // The scale starts at 1, so it never falls below that, and non-finite values are passed over
    // because an infinite scale would switch the cancelling test off. Example: a largest response
    // of 80 shows figures below 8e-8 as 0.
    for (const auto* values : {&run.result.xs, &run.result.averages})
        for (const double v : *values)
            if (std::isfinite(v))
                scale = std::max(scale, std::fabs(v));
    if (run.fieldResponse)
        out += "\nWhole field lit R (spikes/s): " + peopleNumber(*run.fieldResponse, scale, separator) +
               "; the figures are those of the pattern, R - R_field / 2";
    // A figure without a value keeps its line and gives the reason in place of the number.
    for (const TuningSummaryField& f : run.summary)
        out += std::string("\n") + f.title + ": " +
               (f.value ? peopleNumber(*f.value, scale, separator)
                        : std::string("- (") + undefinedSummaryReasonText(f.key) + ")");
    return out;
}

std::string mapSummaryText(const FieldMap& map, char separator)
{
    // Counts the points really measured, which for a stopped map is fewer than pointCount().
    const std::size_t measured = map.response.size();
    if (!map.completed)
        return "Stopped after " + std::to_string(measured) + " of " + std::to_string(map.pointCount()) + " points.";
    return "Completed: " + std::to_string(measured) + " points. Window: " +
           windowDescription(map.window, map.params.FieldHidden, separator) + ".";
}

std::string mapCorrelationText(const FieldMap& map, char separator)
{
    if (map.response.empty())
        return {};
    // Tested before the correlation is looked at: a figure of how well the map fits would tell the
    // student something about the hidden field.
    if (map.params.FieldHidden)
        return "Correlation with the true field: hidden.";
    // A correlation's scale is 1.
    return "Correlation with the field's response at the same points: " +
           (map.correlation ? peopleNumber(*map.correlation, 1, separator) : std::string("-"));
}

} // namespace mirelto::web
