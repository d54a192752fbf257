/*
 * Turns a value of a tuning curve into a stimulus, chooses its sampling and measures its response.
 * The checks try a sweep at its two ends only. pointSampling serves both checkTuningDuration and
 * computeTimePoint, so a duration is judged with the step the computation uses. computeTimePoint
 * either returns harmonics or writes the rate into the model's PSTH series, and spikeHarmonics
 * does the harmonic analysis on spikes drawn from a trace.
 */
#include "core/time/time_tuning.h"

#include "core/chain/neuron_chain.h"
#include "core/params/model_error.h"
#include "core/params/shortest_real.h"
#include "core/spikes/spike_measure.h"
#include "core/spikes/spike_train.h"

#include <algorithm>
#include <cmath>

namespace mirelto {

// The numbers come from the constants pointSampling uses, but the wording has to be kept in step
// with it by hand.
std::string harmonicSamplingNote()
{
    return "F0, F1 and F2 over the whole cycles of the steady state after the field's maximal delay; a stimulus "
           "without a duration of its own lasts that delay, then at least "
           + std::to_string(MinSteadyCycles) + " whole cycles and " + shortestRealText(MinSteadyMs)
           + " ms, sampled every " + shortestRealText(HarmonicStepMs) + " ms (every 1/" + std::to_string(PointsPerCycle)
           + " cycle where that is finer)";
}

// A stimulus in the settings wins over the kind's own.
std::optional<TimeStimulus> tuningStimulus(const TuningVariable& v, const TuningSettings& s,
                                           const ModelParameters& atStart)
{
    if (s.stimulus)
        return s.stimulus;
    return v.ownTimeStimulus(atStart);
}

// Works on a copy, so base is unchanged for the next point. applyInTime returns false for a form
// the kind cannot vary, as the annulus kind does for a grating.
TimeStimulus pointStimulus(const TuningVariable& v, const TimeStimulus& base, double value, const TuningSettings& s)
{
    TimeStimulus out = base;
    if (!v.applyInTime(out, value, s))
        throw ModelError(ErrorCode::TuningStimulusNotVaried, {std::string(v.varyLabel()), std::string(formName(base.form))});
    return out;
}

// One value can stand for the whole run because checkTuningStimulus refuses a sweep whose ends
// disagree.
bool measuredByHarmonics(const TuningVariable& v, const TimeStimulus& base, double anyValue, const TuningSettings& s)
{
    return temporalFrequency(pointStimulus(v, base, anyValue, s)) > 0;
}

void checkTuningStimulus(const TuningVariable& v, const TimeStimulus& base, double from, double to,
                         const TuningSettings& s)
{
    for (const double value : {from, to}) {
        const TimeStimulus point = pointStimulus(v, base, value, s);
        checkTimeStimulus(point, s.pixelsPerDegree);
        const bool repeats = temporalFrequency(point) > 0;
        if (v.timeMeasure() == TuningVariable::TimeMeasure::Harmonics && !repeats)
            throw ModelError(ErrorCode::TuningNeedsRepeatingStimulus, {std::string(v.varyLabel())});
        if (v.timeMeasure() == TuningVariable::TimeMeasure::Rate && repeats)
            throw ModelError(ErrorCode::TuningNeedsStillStimulus, {std::string(v.varyLabel())});
    }
    // Catches a kind that passes both tests above: with 0 Hz at one end and 10 Hz at the other,
    // the curve would mix rates with harmonics.
    if (measuredByHarmonics(v, base, from, s) != measuredByHarmonics(v, base, to, s))
        throw ModelError(ErrorCode::TuningNeedsRepeatingStimulus, {std::string(v.varyLabel())});
}

void checkTuningDuration(const TuningVariable& v, const TimeStimulus& base, double from, double to,
                         const TuningSettings& s, double transientMs)
{
    for (const double value : {from, to}) {
        TimeStimulus point = pointStimulus(v, base, value, s);
        const double hz = temporalFrequency(point);
        // Without a duration of its own the point gets a long enough one from pointSampling;
        // without a frequency there is no cycle to fit.
        if (!(hz > 0) || std::isnan(point.durationMs))
            continue;
        const double period = 1000 / hz;
        // The harmonic branch reads nothing from the model parameters, so default ones will do.
        const ResponseSampling r = pointSampling(point, true, transientMs, ModelParameters{}, s);
        // The first sample after the transient, then a whole cycle before the stimulus ends.
        const double first = std::ceil((point.onsetMs + transientMs) / r.stepMs) * r.stepMs;
        // At 4 Hz with onset 0, a transient of 60.5 ms and a step of 1 ms, first is 61 and the
        // cycle ends at 311, so a duration of 300 is refused. The small tolerance keeps rounding
        // from refusing an exact fit.
        if (first + period > point.onsetMs + point.durationMs + 1e-9 * period)
            throw ModelError(ErrorCode::TimeNoWholeCycle, {static_cast<std::int64_t>(std::ceil(first + period))});
    }
}

// With harmonic set, the temporal frequency of s must be above 0, since the period divides by it.
ResponseSampling pointSampling(TimeStimulus& s, bool harmonic, double transientMs, const ModelParameters& p,
                               const TuningSettings& settings)
{
    ResponseSampling r;
    r.pixelsPerDegree = settings.pixelsPerDegree;
    r.timeUnitMs = settings.timeUnitMs;
    if (!harmonic) {
        // The PSTH's points at its time scale: the run's measure reads them as a PSTH.
        r.stepMs = p.TimeScale * settings.timeUnitMs;
        r.durationMs = NeuronModel::PSTHPointCount * r.stepMs;
        return r;
    }
    const double period = 1000 / temporalFrequency(s);
    // The fixed 1 ms step holds up to 125 Hz; at 200 Hz the period is 5 ms and the step 0.625 ms.
    r.stepMs = std::min(HarmonicStepMs, period / PointsPerCycle);
    if (std::isnan(s.durationMs)) {
        // At 2 Hz two cycles fill 1000 ms, so the minimum of 4 applies; at 10 Hz it takes 10. With
        // a transient of 50 ms the latter lasts 50 + 1000 + 1 = 1051 ms.
        const double cycles = std::max<double>(MinSteadyCycles, std::ceil(MinSteadyMs / period));
        // One step more, so that the first sample after the transient still leaves the
        // whole cycles before the stimulus ends.
        s.durationMs = transientMs + cycles * period + r.stepMs;
    }
    r.durationMs = s.onsetMs + s.durationMs;
    return r;
}

std::optional<Harmonics> computeTimePoint(NeuronModel& m, const TimeStimulus& point, bool harmonic,
                                          const TuningSettings& settings, ResponseTrace* kept)
{
    // A copy, because pointSampling may fill in the duration that computeResponse then needs.
    TimeStimulus s = point;
    const ResponseSampling r = pointSampling(s, harmonic, m.MaximalDelay * settings.timeUnitMs, m.P, settings);
    ResponseTrace trace = computeResponse(m, s, r);
    if (harmonic) {
        // Must come before the trace is moved into kept.
        Harmonics h = harmonics(trace);
        if (kept)
            *kept = std::move(trace);
        return h;
    }
    // Where the PSTH keeps its points: up to the computed count, the others zero.
    const auto computed = static_cast<std::size_t>(std::clamp(psthTiming(m).ComputedPointCount, 0, NeuronModel::PSTHPointCount));
    // Clears what an earlier point left, so entries past the computed count or the trace's end
    // read as zero.
    std::fill(m.PSTHSeries.begin(), m.PSTHSeries.end(), 0.0);
    for (std::size_t j = 0; j < computed && j < trace.rate.size(); ++j)
        m.PSTHSeries[j] = trace.rate[j];
    return std::nullopt;
}

Harmonics spikeHarmonics(const ResponseTrace& trace, const RecordingSettings& settings, std::int64_t step,
                         std::optional<double>& f1StandardError)
{
    const double unit = settings.spikes.timeUnitMs;
    const std::vector<std::vector<double>> trials =
        drawTrials(trace.rate, trace.stepMs / unit, settings.spikes, pointSeed(settings.seed, step), settings.trials);
    // Spikes of each trial per bin of one step.
    const std::size_t bins = trace.rate.size();
    std::vector<std::vector<double>> counts(trials.size(), std::vector<double>(bins, 0.0));
    for (std::size_t k = 0; k < trials.size(); ++k)
        for (const double t : trials[k]) {
            // At a step of 1 ms a spike at 12.7 falls in bin 12. A negative time is raised to 0
            // before the unsigned cast, and one past the last bin is not counted.
            const auto j = static_cast<std::size_t>(std::max(0.0, std::floor(t / trace.stepMs)));
            if (j < bins)
                counts[k][j] += 1;
        }
    std::vector<double> total(bins, 0.0);
    for (const auto& c : counts)
        for (std::size_t j = 0; j < bins; ++j)
            total[j] += c[j];
    // Turns spikes per bin into spikes/s: 3 spikes over 10 trials in a 1 ms bin give 0.3 * 1000 =
    // 300.
    const double perSecond = 1000 / trace.stepMs;
    // The harmonics of the mean rate over all trials, or all but one.
    auto meanOf = [&](std::size_t leftOut) {
        // The copy keeps the trace's step and other settings. A trial is left out by subtracting
        // its counts from the total; an index equal to the number of trials leaves none out.
        ResponseTrace mean = trace;
        const auto n = static_cast<double>(trials.size() - (leftOut < trials.size() ? 1 : 0));
        for (std::size_t j = 0; j < bins; ++j)
            mean.rate[j] = (total[j] - (leftOut < trials.size() ? counts[leftOut][j] : 0.0)) / n * perSecond;
        return harmonics(mean);
    };
    const Harmonics all = meanOf(trials.size());
    // Cleared first, so that a single trial does not return an earlier call's value.
    f1StandardError.reset();
    if (trials.size() >= 2) {
        std::vector<double> f1(trials.size());
        double average = 0;
        for (std::size_t k = 0; k < trials.size(); ++k)
            average += f1[k] = meanOf(k).F1;
        average /= static_cast<double>(f1.size());
        double spread = 0;
        for (const double v : f1)
            spread += (v - average) * (v - average);
        const auto n = static_cast<double>(f1.size());
        // For example, F1 values of 10 and 14 average 12 and give a spread of 8, so the error is
        // sqrt(1/2 * 8) = 2.
        f1StandardError = std::sqrt((n - 1) / n * spread);
    }
    return all;
}

} // namespace mirelto
