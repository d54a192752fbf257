/*
 * Steps a model through an experiment: the engine sets a value, computes, measures and records,
 * while the kind decides the values and where they end. The kind and the engine keep no state of a
 * run; that lives in the model, the result and the locals of run(). Host hooks replace single
 * actions of the loop, and the defaults act on the model directly.
 */
#include "core/experiment/experiment_engine.h"

#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "core/params/parameter_ranges.h"
#include "core/chain/neuron_chain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirelto {

double experimentExtent(const ModelParameters& p)
{
    return p.FieldHidden ? NeuronModel::PictureWidth / 2 : p.RadiusOfReceptiveField;
}

namespace {

class VariableRadiusKind final : public ExperimentKind {
public:
    void begin(NeuronModel& m) const override
    {
        m.P.StimulusXOffset = 0;
        m.P.StimulusYOffset = 0;
        std::fill(m.ExperimentSeries.begin(), m.ExperimentSeries.end(), 0.0);
    }
    // A grating at radius 0 would have bars of width 0, which stimulusOf refuses.
    std::int32_t firstStep(const ModelParameters& atStart) const override { return isGrating(atStart) ? 1 : 0; }
    bool stepRuns(const NeuronModel& m, std::int32_t radius) const override
    {
        // The bound is strict: a field radius of 20 allows radii up to 19, and 20.5 allows 20.
        return radius >= 0 && radius < NeuronModel::ExperimentPointCount && radius < experimentExtent(m.P);
    }
    // The radius follows its track bar, which goes no further.
    bool isLastStep(std::int32_t radius) const override { return radius >= ranges::RadiusOfStimulus.max; }
    double value(std::int32_t radius) const override { return radius; }
    void apply(ModelParameters& p, double radius) const override { p.RadiusOfStimulus = radius; }
    int percentDone(const NeuronModel& m, std::int32_t radius) const override
    {
        // Radius 5 of an extent of 20 gives 25. As the extent itself is not stepped on, the last
        // step can report less than 100, such as 95 for radius 19 of 20.
        return std::clamp(floorToInt32(radius * 100.0 / experimentExtent(m.P)), 0, 100);
    }
    void store(NeuronModel& m, std::int32_t radius, double average) const override
    {
        if (radius >= 0 && radius < NeuronModel::ExperimentPointCount)
            m.ExperimentSeries[static_cast<std::size_t>(radius)] = average;
    }
};

} // namespace

std::shared_ptr<const ExperimentKind> variableRadiusExperiment()
{
    // One instance can serve every run because the kind has no data members.
    static const std::shared_ptr<const ExperimentKind> kind = std::make_shared<const VariableRadiusKind>();
    return kind;
}

Measurement windowAverageMeasure(const NeuronModel& m, std::int32_t /*step*/) { return {psthWindowAverage(m), {}}; }

ExperimentPoint ExperimentResult::point(std::size_t i) const
{
    ExperimentPoint p;
    p.x = i < xs.size() ? xs[i] : static_cast<double>(firstRadius) + static_cast<double>(i);
    // at() throws std::out_of_range for an index past the averages, while the other two vectors
    // may be shorter or empty.
    p.value = averages.at(i);
    if (i < standardErrors.size() && !std::isnan(standardErrors[i]))
        p.standardError = standardErrors[i];
    return p;
}

AveragingWindow windowOnTrackBars(const ModelParameters& p)
{
    // A negative turn-off time is raised to 0, since std::clamp requires its lower bound not to
    // exceed the upper. With a turn-off of 300, ends 350 and 100 become 300 and 100.
    const std::int32_t top = std::max<std::int32_t>(0, p.TurnOffSignalPSTHResponse);
    return {std::clamp<std::int32_t>(p.PSTHBegin, 0, top), std::clamp<std::int32_t>(p.PSTHEnd, 0, top)};
}

// The window only selects what run() checks; it is not passed to the measure, which must average
// over the same one itself. An empty measure falls back to the window average.
ExperimentEngine::ExperimentEngine(std::shared_ptr<const ExperimentKind> kind, ExperimentMeasure measure,
                                   std::optional<AveragingWindow> window)
    : kind_(std::move(kind)), measure_(std::move(measure)), window_(window)
{
    if (!kind_)
        throw ModelError(ErrorCode::ExperimentNeedsKind);
    if (!measure_)
        measure_ = windowAverageMeasure;
}

void ExperimentEngine::orderAveragingWindow(NeuronModel& m, AveragingWindow shown,
                                            const std::function<void(AveragingWindow ordered)>& exchange)
{
    // Only a reversed pair is written: shown 300 to 100 is stored as 100 to 300. Otherwise the
    // parameters keep their own ends, and those are what the check below reads, so an `exchange`
    // callback has to update them.
    if (shown.end < shown.begin) {
        const AveragingWindow ordered{shown.end, shown.begin};
        if (exchange) {
            exchange(ordered);
        } else {
            m.P.PSTHBegin = ordered.begin;
            m.P.PSTHEnd = ordered.end;
        }
    }
    checkAveragingWindow(m.P.PSTHBegin, m.P.PSTHEnd);
}

ExperimentResult ExperimentEngine::run(NeuronModel& m, const ExperimentHost& host) const
{
    // An average over no points, or over points the series does not have, is no result:
    // refuse the run before it starts rather than at its first step.
    if (window_)
        checkAveragingWindow(window_->begin, window_->end);
    else
        checkAveragingWindow(m.P.PSTHBegin, m.P.PSTHEnd);
    const ExperimentKind& kind = *kind_;
    ExperimentResult result;
    // Copied before begin() and the steps change the parameters, so the result keeps the caller's
    // offsets and radius.
    result.params = m.P;
    result.kind = kind_;
    std::int32_t step = kind.firstStep(m.P);
    result.firstRadius = step;
    std::vector<std::optional<double>> errors;

    bool stopped = false;
    // A stop is latched: once the host or afterStep has asked for it, the host is not asked again
    // and cannot withdraw it.
    const auto stopAsked = [&] {
        stopped = stopped || (host.stopRequested && host.stopRequested());
        return stopped;
    };
    m.ExperimentIndex = 0;
    kind.begin(m);
    if (host.started)
        host.started();

    // The value goes in before the index and before the step is computed, so the PSTH belongs to
    // the step that ExperimentIndex names.
    const auto moveTo = [&](std::int32_t s) {
        const double v = kind.value(s);
        if (host.setValue)
            host.setValue(v);
        else
            kind.apply(m.P, v);
        m.ExperimentIndex = s;
    };
    moveTo(step);
    // stepRuns is asked anew each time because a step may recompute the field radius it depends
    // on. If the first step does not run, the result has no points.
    while (!stopAsked() && kind.stepRuns(m, step)) {
        if (host.compute)
            host.compute();
        else
            NeuronChain(m).response();
        const Measurement measured = measure_(m, step);
        kind.store(m, step, measured.value);
        const ExperimentPoint point{kind.x(step), measured.value, measured.standardError};
        result.averages.push_back(point.value);
        result.xs.push_back(point.x);
        errors.push_back(point.standardError);
        if (host.afterStep && !host.afterStep(step, point, kind.percentDone(m, step)))
            stopped = true;
        if (kind.isLastStep(step))
            break;
        // The model moves on before the loop condition is tested, so a run that ends there leaves
        // the value and index of a step that was never computed: after radii 0 to 19 both stand at
        // 20. Only the break above leaves the last measured step in place.
        moveTo(++step);
    }

    // Asks once more, so a stop requested during the final step still marks the run as not
    // completed.
    result.completed = !stopAsked();
    result.fieldRadius = m.P.RadiusOfReceptiveField;
    // Errors of 0.3, none and 0.5 become {0.3, NaN, 0.5}, which keeps them aligned with the
    // averages; point() turns the NaN back into no error.
    if (std::any_of(errors.begin(), errors.end(), [](const auto& e) { return e.has_value(); })) {
        result.standardErrors.reserve(errors.size());
        for (const auto& e : errors)
            result.standardErrors.push_back(e.value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    return result;
}

} // namespace mirelto
