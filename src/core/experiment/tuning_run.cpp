#include "core/experiment/tuning_run.h"

#include "core/chain/neuron_model_p.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/spikes/spike_measure.h"
#include "core/time/time_tuning.h"

#include <limits>

#include "core/params/numeric.h"

#include <algorithm>
#include <span>

namespace mirelto {

namespace {

// Gratings of the sweeps that change only the grating over an unchanging field: a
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
        // Bars a pixel wide or more keep every q of the picture finite, as the chain finds.
        if (!(width >= 1) || !std::isfinite(width) || !std::isfinite(rotationRadians(m.P.StimulusRotationAngle))
            || !std::isfinite(m.P.StimulusXOffset) || !std::isfinite(m.P.StimulusYOffset))
            return false;
        // Only a grating that stays as it is while the signal is on sums this way.
        const auto stimulus = stimulusOf(m.P);
        const auto* grating = dynamic_cast<const GratingStimulus*>(stimulus.get());
        if (!grating)
            return false;
        std::size_t lit = 0;
        bool ascending = true;
        double previous = -std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < pixel_.size(); ++j) {
            if (grating->litAt(pixel_[j] / grid::H, pixel_[j] % grid::H) != 1)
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

std::vector<TuningSummaryField> tuningSummary(const TuningVariable& v, const std::vector<double>& x,
                                              const std::vector<double>& response, double spontaneousActivity)
{
    const auto keys = v.summaryKeys();
    std::vector<std::optional<double>> values;
    if (x.size() == response.size())
        values = v.summarize(x, response, spontaneousActivity);
    values.resize(keys.size());
    std::vector<TuningSummaryField> out;
    out.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        out.push_back({keys[i].key, keys[i].title, values[i]});
    return out;
}

std::vector<const char*> tuningSummaryKeys(const TuningVariable& v)
{
    std::vector<const char*> out;
    for (const TuningSummaryKey& k : v.summaryKeys())
        out.push_back(k.key);
    return out;
}

TuningRun runTuning(NeuronModel& m, const ModelParameters& p, const TuningSweep& sweep,
                    const TuningSettings& given, const std::optional<RecordingSettings>& spikes,
                    const TuningProgress& progress)
{
    // With spikes the recording's time unit counts the delays, as it counts the spikes.
    TuningSettings settings = given;
    if (spikes)
        settings.timeUnitMs = spikes->spikes.timeUnitMs;
    auto kind = makeTuningKind(sweep, settings, p);
    const TuningVariable& variable = kind->variable();
    const std::optional<TimeStimulus> stimulus = tuningStimulus(variable, settings, p);
    const bool harmonic = stimulus && measuredByHarmonics(variable, *stimulus, sweep.from, settings);
    ownCache(m);
    m.P = p;
    NeuronChain(m).response();
    ExperimentEngine::orderAveragingWindow(m, windowOnTrackBars(m.P));
    if (harmonic) // refused before the first point rather than at it
        checkTuningDuration(variable, *stimulus, sweep.from, sweep.to, settings, m.MaximalDelay * settings.timeUnitMs);
    ExperimentMeasure measure = spikes ? spikeMeasure(*spikes) : ExperimentMeasure(windowAverageMeasure);
    TuningRun run;
    ExperimentHost host;
    // Only the grating changes from point to point in these sweeps, never the field.
    std::optional<GratingSweep> gratings;
    double pointValue = 0;
    std::optional<Harmonics> pointHarmonics;
    ResponseTrace pointTrace;
    if (stimulus) {
        // The field stays as the parameters made it; each point is the stimulus in time.
        host.setValue = [&](double v) { pointValue = v; };
        host.compute = [&] {
            pointHarmonics = computeTimePoint(m, pointStimulus(variable, *stimulus, pointValue, settings), harmonic,
                                              settings, spikes ? &pointTrace : nullptr);
        };
        if (harmonic)
            measure = [&](const NeuronModel&, std::int32_t step) {
                std::optional<double> error;
                const Harmonics h = spikes ? spikeHarmonics(pointTrace, *spikes, step, error) : *pointHarmonics;
                run.f0.push_back(h.F0);
                run.f2.push_back(h.F2);
                return Measurement{h.F1, error};
            };
    } else if (variable.gratingOnly()) {
        gratings.emplace(m);
        host.compute = [&] {
            if (!gratings->compute(m))
                NeuronChain(m).response();
        };
    }
    const ExperimentEngine engine(kind, std::move(measure));
    if (progress)
        host.afterStep = [&](std::int32_t step, const ExperimentPoint& point, int percent) {
            return progress(step, point, percent);
        };
    run.sweep = sweep;
    run.settings = settings;
    run.settings.stimulus = stimulus;
    run.spikes = spikes;
    run.harmonic = harmonic;
    run.result = engine.run(m, host);
    run.summary = tuningSummary(variable, run.result.xs, run.result.averages,
                                harmonic ? 0.0 : run.result.params.SpontaneousActivity);
    return run;
}

} // namespace mirelto
