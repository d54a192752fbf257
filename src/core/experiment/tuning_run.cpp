#include "core/experiment/tuning_run.h"

#include "core/chain/model_cache.h"
#include "core/chain/simulation.h"
#include "core/experiment/size_tuning.h"
#include "core/spikes/spike_measure.h"
#include "core/experiment/tuning_summary.h"

#include <limits>

#include "core/params/numeric.h"

#include <algorithm>
#include <span>

namespace mirelto {

namespace {

struct KeyTitle {
    const char* key;
    const char* title;
};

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

// Gratings of the spatial-frequency and orientation sweeps over an unchanging field: a
// PSTH point only sums the responses of the lit pixels from the first field point on, in
// the delay order. Those positions are gathered once; each grating then tests just them,
// with the stimulus computation's own test, and the chain's summation runs on the lit
// ones. The picture is left undrawn; the series, the held response and the timing are the
// chain's, bit for bit.
class GratingSweep {
public:
    explicit GratingSweep(const NeuronModel& m) : timing_(psthTiming(m))
    {
        for (std::int32_t k = m.FirstFieldPoint; k < NeuronModel::PixelCount; ++k) {
            const std::int32_t pixel = m.DelayOrder[static_cast<std::size_t>(k)];
            pixel_.push_back(pixel);
            delay_.push_back(m.OrderedDelay[static_cast<std::size_t>(k)]);
            response_.push_back(m.ResponseMap[static_cast<std::size_t>(pixel)]);
        }
        litDelay_.resize(pixel_.size());
        litWeight_.resize(pixel_.size());
        series_.resize(NeuronModel::PSTHPointCount);
    }

    // Computes the PSTH of m's grating into m as the chain would; false (nothing changed)
    // when the grating's bars are too narrow for the shortcut to be sure of its test, for
    // the chain to decide.
    bool compute(NeuronModel& m)
    {
        const double width = 2 * m.P.RadiusOfStimulus;
        const double theta = rotationRadians(m.P.StimulusRotationAngle);
        // Bars a pixel wide or more keep every q of the picture finite, as the chain finds.
        if (!(width >= 1) || !std::isfinite(width) || !std::isfinite(theta) || !std::isfinite(m.P.StimulusXOffset)
            || !std::isfinite(m.P.StimulusYOffset))
            return false;
        const double cosTheta = std::cos(theta);
        const double sinTheta = std::sin(theta);
        const std::int64_t cx = grid::HalfW + static_cast<std::int64_t>(floorToInt32(m.P.StimulusXOffset));
        const std::int64_t cy = grid::HalfH - static_cast<std::int64_t>(floorToInt32(m.P.StimulusYOffset));
        const bool inverted = m.P.InvertedStimulus != 0;
        std::size_t lit = 0;
        bool ascending = true;
        double previous = -std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < pixel_.size(); ++j) {
            const int x = pixel_[j] / grid::H, y = pixel_[j] % grid::H;
            const double cdx = cosTheta * static_cast<double>(cx - x);
            if (gratingLit(cdx, sinTheta, cy, y, width, inverted) != 1)
                continue;
            litDelay_[lit] = delay_[j];
            // The lit pixel's weight: its response times the stimulus's 1.0.
            litWeight_[lit] = response_[j] * 1.0;
            ascending &= delay_[j] >= previous;
            previous = delay_[j];
            ++lit;
        }
        double held = m.HeldResponse;
        seriesOfLitPixels(litDelay_.data(), litWeight_.data(), lit, ascending, timing_, m.P.TimeScale,
                          m.P.SpontaneousActivity, held, series_.data());
        std::copy(series_.begin(), series_.end(), m.PSTHSeries.begin());
        m.StimulusRotationRadians = theta;
        m.HeldResponse = held;
        m.Timing = timing_;
        m.P.TurnOffSignalPSTHResponse = timing_.TurnOffSignalPSTHResponse;
        return true;
    }

private:
    PSTHTiming timing_;
    std::vector<std::int32_t> pixel_;
    std::vector<double> delay_, response_;
    std::vector<double> litDelay_, litWeight_, series_;
};

} // namespace

std::vector<TuningSummaryField> tuningSummary(TuningVariable v, const std::vector<double>& x,
                                              const std::vector<double>& response, double spontaneousActivity)
{
    const auto keys = keysOf(v);
    Values values = x.size() == response.size() ? valuesOf(v, x, response, spontaneousActivity) : Values{};
    values.resize(keys.size());
    std::vector<TuningSummaryField> out;
    out.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        out.push_back({keys[i].key, keys[i].title, values[i]});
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
    m.P = p;
    m.ExperimentStopRequested = false;
    computePSTHChain(m);
    ExperimentEngine::orderAveragingWindow(m, windowOnTrackBars(m.P));
    const ExperimentEngine engine(kind, spikes ? spikeMeasure(*spikes) : ExperimentMeasure(windowAverageMeasure));
    ExperimentHost host;
    // Only the grating changes from point to point in these sweeps, never the field.
    std::optional<GratingSweep> gratings;
    if (sweep.variable == TuningVariable::SpatialFrequency || sweep.variable == TuningVariable::Orientation) {
        gratings.emplace(m);
        host.compute = [&] {
            if (!gratings->compute(m))
                computePSTHChain(m);
        };
    }
    if (progress)
        host.afterStep = [&](std::int32_t step, const ExperimentPoint& point, int percent) {
            return progress(step, point, percent);
        };
    TuningRun run;
    run.sweep = sweep;
    run.settings = settings;
    run.spikes = spikes;
    run.result = engine.run(m, host);
    run.summary = tuningSummary(sweep.variable, run.result.xs, run.result.averages, run.result.params.SpontaneousActivity);
    return run;
}

} // namespace mirelto
