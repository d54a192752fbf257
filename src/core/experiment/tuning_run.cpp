#include "core/experiment/tuning_run.h"

#include "core/chain/neuron_model_p.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/spikes/spike_measure.h"
#include "core/params/parameters.h"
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
                                              const std::vector<double>& response, double spontaneousActivity,
                                              int centreSign)
{
    const auto keys = v.summaryKeys();
    std::vector<std::optional<double>> values;
    if (x.size() == response.size())
        values = v.summarizeCentred(x, response, spontaneousActivity, centreSign);
    values.resize(keys.size());
    std::vector<TuningSummaryField> out;
    out.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        out.push_back({keys[i].key, keys[i].title, values[i]});
    return out;
}

std::vector<TuningSummaryField> tuningSummary(const TuningVariable& v, const std::vector<double>& x,
                                              const std::vector<double>& response, double spontaneousActivity)
{
    return tuningSummary(v, x, response, spontaneousActivity, +1);
}

std::vector<const char*> tuningSummaryKeys(const TuningVariable& v)
{
    std::vector<const char*> out;
    for (const TuningSummaryKey& k : v.summaryKeys())
        out.push_back(k.key);
    return out;
}

void TuningRun::summaryInput(std::vector<double>& x, std::vector<double>& response) const
{
    const TuningVariable& v = *sweep.variable;
    x.clear();
    // A file written before the kind's own columns existed measured at its x itself.
    const bool ownColumns = v.pointColumns().empty() || pointColumns.size() == result.xs.size();
    for (const double value : result.xs)
        x.push_back(ownColumns ? v.summaryX(value, settings) : value);
    response = result.averages;
    if (!harmonic && v.measuresPattern() && patternResponse.size() == response.size())
        for (std::size_t i = 0; i < response.size(); ++i)
            response[i] = result.params.SpontaneousActivity + patternResponse[i];
}

int TuningRun::responseSign() const
{
    // What the kind shows: its own settings over the parameters the run began with.
    ModelParameters shown = result.params;
    sweep.variable->begin(shown);
    const int sign = centreSign < 0 ? -1 : 1;
    // On a stimulus in time a dark stimulus is one of negative contrast.
    const bool inverted = settings.stimulus ? settings.stimulus->contrast < 0 : shown.InvertedStimulus != 0;
    return inverted ? -sign : sign;
}

void TuningRun::summarize()
{
    std::vector<double> x, response;
    summaryInput(x, response);
    if (harmonic)
        summary = tuningSummary(*sweep.variable, x, response, 0.0, +1);
    else
        summary = tuningSummary(*sweep.variable, x, response, result.params.SpontaneousActivity, responseSign());
}

TuningRun runTuning(NeuronModel& m, const ModelParameters& p, const TuningSweep& sweep,
                    const TuningSettings& given, const std::optional<RecordingSettings>& spikes,
                    const TuningProgress& progress, const LabMeasurement& measurement)
{
    // With spikes the recording's time unit counts the delays, as it counts the spikes.
    TuningSettings settings = given;
    if (spikes)
        settings.timeUnitMs = spikes->spikes.timeUnitMs;
    auto kind = makeTuningKind(sweep, settings, p);
    const TuningVariable& variable = kind->variable();
    const std::optional<TimeStimulus> stimulus = tuningStimulus(variable, settings, p);
    const bool harmonic = stimulus && measuredByHarmonics(variable, *stimulus, sweep.from, settings);
    LabMeasurement asked = measurement;
    if (spikes)
        asked.timeUnitMs = spikes->spikes.timeUnitMs;
    checkMeasurement(asked);
    ownCache(m);
    m.P = p;
    NeuronChain(m).response();
    if (asked.window.choice == WindowChoice::Psth)
        ExperimentEngine::orderAveragingWindow(m, windowOnTrackBars(m.P));
    if (harmonic) // refused before the first point rather than at it
        checkTuningDuration(variable, *stimulus, sweep.from, sweep.to, settings, m.MaximalDelay * settings.timeUnitMs);
    // The field, and with it the timing, stays the same from point to point; a point on a
    // stimulus in time is sampled at the PSTH's own time scale, over the same points.
    const ResolvedWindow window = resolveWindow(asked, m);
    const RateMeasure how = asked.measure;
    ExperimentMeasure measure;
    if (spikes) {
        const RecordingSettings recording = *spikes;
        measure = [recording, window](const NeuronModel& at, std::int32_t step) {
            return spikeRate(at.PSTHSeries, at.P.TimeScale, {window.begin, window.end}, recording, step);
        };
    } else {
        measure = [how, window](const NeuronModel& at, std::int32_t) {
            return Measurement{windowValue(at.PSTHSeries.data(), window, how), {}};
        };
    }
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
    const ExperimentEngine engine(kind, std::move(measure), AveragingWindow{window.begin, window.end});
    if (progress)
        host.afterStep = [&](std::int32_t step, const ExperimentPoint& point, int percent) {
            return progress(step, point, percent);
        };
    run.sweep = sweep;
    run.settings = settings;
    run.settings.stimulus = stimulus;
    run.spikes = spikes;
    run.harmonic = harmonic;
    run.measurement = asked;
    run.window = window;
    run.result = engine.run(m, host);

    const double spontaneous = run.result.params.SpontaneousActivity;
    // R of one more stimulus over the same window, on the run's parameters.
    const auto responseTo = [&](double radius, RateMeasure rate) {
        m.P = run.result.params;
        m.P.StimulusType = stimulus_type::Circular;
        m.P.InvertedStimulus = 0;
        m.P.StimulusXOffset = 0;
        m.P.StimulusYOffset = 0;
        m.P.RadiusOfStimulus = radius;
        NeuronChain(m).response();
        return windowValue(m.PSTHSeries.data(), window, rate) - spontaneous;
    };
    const double centre = responseTo(CentreSpotRadius, RateMeasure::Rate);
    run.centreResponse = centre;
    run.centreSign = centre > 0 ? 1 : centre < 0 ? -1 : 0;
    if (variable.measuresPattern() && !stimulus) {
        // A spot reaching past every corner of the picture lights the whole field.
        const double whole = responseTo(NeuronModel::PictureWidth + NeuronModel::PictureHeight,
                                        spikes ? RateMeasure::FiringRate : how);
        run.fieldResponse = whole;
        for (const double a : run.result.averages)
            run.patternResponse.push_back(a - spontaneous - whole / 2);
    }
    if (!variable.pointColumns().empty())
        for (const double x : run.result.xs)
            run.pointColumns.push_back(variable.pointColumnValues(x, settings));
    run.summarize();
    return run;
}

} // namespace mirelto
