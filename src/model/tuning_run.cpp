/*
 * Runs one tuning experiment on a neuron model and reduces the resulting curve to a fixed list of
 * named numbers. runTuning prepares the model, lets the engine run the sweep and hands the
 * measured curve to tuningSummary, which gets the numbers from valuesOf and pairs them by position
 * with the table that keysOf picks. The tables and valuesOf must therefore list their entries in
 * the same order. A curve that yields no summary still gives the full list of fields, with empty
 * values.
 */
#include "tuning_run.h"

#include "model_cache.h"
#include "simulation.h"
#include "size_tuning.h"
#include "spike_measure.h"
#include "tuning_summary.h"

#include <span>

namespace mirelto {

namespace {

struct KeyTitle {
    const char* key;
    const char* title;
};

// The order matches the values valuesOf returns for Size; moving an entry in only one of the two
// places puts numbers under the wrong title without a compile error. Titles pass through
// QString::fromLatin1, so they must stay Latin-1.
const KeyTitle SizeKeys[] = {{"optimal_radius", "Optimal radius (pixels)"},
                             {"peak_average_spike_frequency", "Peak (spikes/s)"},
                             {"final_average_spike_frequency", "Final (spikes/s)"},
                             {"trough_radius", "Trough radius (pixels)"},
                             {"trough_average_spike_frequency", "Trough (spikes/s)"},
                             {"suppression_index", "Suppression index"}};
const KeyTitle FrequencyKeys[] = {{"preferred_spatial_frequency_cpd", "Preferred frequency (cycles per degree)"},
                                  {"peak_response", "Peak R (spikes/s)"},
                                  {"l50_cpd", "L50 (cycles per degree)"},
                                  {"h50_cpd", "H50 (cycles per degree)"},
                                  {"bandwidth_octaves", "Bandwidth (octaves)"},
                                  {"low_frequency_attenuation", "Low-frequency attenuation"}};
const KeyTitle PositionKeys[] = {{"peak_position_px", "Peak position (pixels)"},
                                 {"centre_width_px", "Centre width (pixels)"},
                                 {"surround_minimum_response", "Surround minimum R (spikes/s)"},
                                 {"surround_minimum_position_px", "Surround minimum position (pixels)"}};
const KeyTitle OrientationKeys[] = {{"preferred_orientation_deg", "Preferred orientation (degrees)"},
                                    {"orientation_selectivity_index", "Orientation selectivity index"}};

std::span<const KeyTitle> keysOf(TuningVariable v)
{
    switch (v) {
    case TuningVariable::Size: return SizeKeys;
    case TuningVariable::SpatialFrequency: return FrequencyKeys;
    case TuningVariable::Position: return PositionKeys;
    case TuningVariable::Orientation: return OrientationKeys;
    }
    // Reached only by a value outside the four cases; valuesOf then returns nothing, so the
    // summary is the six size fields, all empty.
    return SizeKeys;
}

using Values = std::vector<std::optional<double>>;

Values valuesOf(TuningVariable v, const std::vector<double>& x, const std::vector<double>& y, double spontaneous)
{
    switch (v) {
    case TuningVariable::Size:
        if (const auto s = summarizeSizeTuningAt(x, y, spontaneous))
            return {s->optimalRadius, s->peak, s->final, s->troughRadius, s->trough, s->suppressionIndex};
        break;
    case TuningVariable::SpatialFrequency:
        if (const auto s = summarizeSpatialFrequency(x, y, spontaneous))
            return {s->preferredFrequency, s->peakResponse, s->l50, s->h50, s->bandwidthOctaves,
                    s->lowFrequencyAttenuation};
        break;
    case TuningVariable::Position:
        if (const auto s = summarizePosition(x, y, spontaneous))
            return {s->peakPosition, s->centreWidth, s->surroundMinimumResponse, s->surroundMinimumPosition};
        break;
    case TuningVariable::Orientation:
        if (const auto s = summarizeOrientation(x, y, spontaneous))
            return {s->preferredOrientation, s->selectivityIndex};
        break;
    }
    return {};
}

} // namespace

std::vector<TuningSummaryField> tuningSummary(TuningVariable v, const std::vector<double>& x,
                                              const std::vector<double>& response, double spontaneousActivity)
{
    const auto keys = keysOf(v);
    Values values = x.size() == response.size() ? valuesOf(v, x, response, spontaneousActivity) : Values{};
    // Pads a missing result with empty optionals, so the field count depends on the variable
    // alone: Orientation gives two fields even when x and response differ in length.
    values.resize(keys.size());
    std::vector<TuningSummaryField> out;
    out.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        out.push_back({keys[i].key, QString::fromLatin1(keys[i].title), values[i]});
    return out;
}

std::vector<const char*> tuningSummaryKeys(TuningVariable v)
{
    std::vector<const char*> out;
    for (const KeyTitle& k : keysOf(v))
        out.push_back(k.key);
    return out;
}

TuningRun runTuning(NeuronModel& m, const ModelParameters& p, const TuningSweep& sweep,
                    const TuningSettings& settings, const std::optional<RecordingSettings>& spikes,
                    const TuningProgress& progress)
{
    auto kind = makeTuningKind(sweep, settings, p);
    ownCache(m);
    // The parameters go in before the chain is computed, because computePSTHChain is given only
    // the model.
    m.P = p;
    // A stop request left over from an earlier run must not carry into this one.
    m.ExperimentStopRequested = false;
    computePSTHChain(m);
    ExperimentEngine::orderAveragingWindow(m, windowOnTrackBars(m.P));
    const ExperimentEngine engine(kind, spikes ? spikeMeasure(*spikes) : ExperimentMeasure(windowAverageMeasure));
    ExperimentHost host;
    // The lambda holds progress by reference, which works because host does not outlive this call.
    // With an empty progress, afterStep stays unset.
    if (progress)
        host.afterStep = [&](std::int32_t step, const ExperimentPoint& point, int percent) {
            return progress(step, point, percent);
        };
    TuningRun run;
    run.sweep = sweep;
    run.settings = settings;
    run.spikes = spikes;
    run.result = engine.run(m, host);
    // The spontaneous rate comes from the parameters the result carries, not from p, so the
    // summary rests on the same data as its curve.
    run.summary = tuningSummary(sweep.variable, run.result.xs, run.result.averages, run.result.params.SpontaneousActivity);
    return run;
}

} // namespace mirelto
