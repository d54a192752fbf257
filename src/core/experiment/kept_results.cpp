/*
 * Brings experiments, tuning runs and PSTHs to one form, parallel x and y vectors with the run's
 * parameters, so that one check and one summary can work on them. The conversion functions copy
 * without judging the values. keptResultProblem does the judging, with limits that depend on the
 * ResultKind, and returns the first rule broken instead of throwing. summaryOf does not call that
 * check and makes only the tests its own index arithmetic needs.
 */
#include "core/experiment/kept_results.h"

#include "core/tuning/tuning_registry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mirelto {

KeptResult keptFromExperiment(const ExperimentResult& r)
{
    KeptResult k;
    k.params = r.params;
    k.x.reserve(r.averages.size());
    // The averages hold consecutive radii: four of them from firstRadius 3 get x = 3, 4, 5, 6.
    for (std::size_t i = 0; i < r.averages.size(); ++i)
        k.x.push_back(static_cast<double>(r.firstRadius) + static_cast<double>(i));
    k.y = r.averages;
    return k;
}

KeptResult keptFromTuning(const TuningRun& run)
{
    const ExperimentResult& r = run.result;
    KeptResult k;
    // The result shares ownership of its own constant copy, so later changes to the caller's run
    // do not reach it.
    k.run = std::make_shared<const TuningRun>(run);
    k.params = r.params;
    for (std::size_t i = 0; i < r.pointCount(); ++i) {
        const ExperimentPoint p = r.point(i);
        k.x.push_back(p.x);
        k.y.push_back(p.value);
    }
    // Errors that do not pair one to one with the points are left out; an empty vector means the
    // curve has none.
    if (r.standardErrors.size() == r.pointCount())
        k.standardErrors = r.standardErrors;
    return k;
}

ResultKind ResultKind::sizeTuning()
{
    // The first registered kind that keeps experiments wins; the default kind stands in when none
    // does.
    for (const TuningVariable* v : tuningVariables())
        if (v->keepsExperiments())
            return of(*v);
    return of(defaultTuningVariable());
}

std::vector<ResultKind> resultKinds()
{
    std::vector<ResultKind> out;
    for (const TuningVariable* v : tuningVariables())
        out.push_back(ResultKind::of(*v));
    out.push_back(ResultKind::psth());
    out.push_back(ResultKind::response());
    return out;
}

KeptResult keptFromPsth(const NeuronModel& m)
{
    KeptResult k;
    k.params = m.P;
    k.signalOnDuration = m.Timing.SignalOnDuration;
    // A negative point count becomes 0, and the count never exceeds the stored series, so the copy
    // below stays within it.
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(m.Timing.ComputedPointCount, 0)), m.PSTHSeries.size());
    k.x.reserve(n);
    for (std::size_t j = 0; j < n; ++j)
        k.x.push_back(static_cast<double>(j) * m.P.TimeScale);
    k.y.assign(m.PSTHSeries.begin(), m.PSTHSeries.begin() + static_cast<std::ptrdiff_t>(n));
    return k;
}

std::optional<ModelError> keptResultProblem(const KeptResult& r, ResultKind kind)
{
    if (r.x.empty() || r.x.size() != r.y.size())
        return ModelError(ErrorCode::KeptNoPoints);
    const bool sizeTuning = kind.isSizeTuning();
    // The size-tuning test comes first because that kind is also a tuning kind and would otherwise
    // get the general tuning limit.
    const std::size_t limit = sizeTuning      ? NeuronModel::ExperimentPointCount
                              : kind.isPsth() ? NeuronModel::PSTHPointCount
                              : kind.isResponse() ? MaxKeptResponsePoints
                                              : std::size_t(TuningLimits::MaxPoints);
    if (r.x.size() > limit)
        return ModelError(ErrorCode::KeptTooManyPoints, {static_cast<std::int64_t>(limit)});
    auto plottable = [](double v) { return std::isfinite(v) && std::fabs(v) <= MaxPlottedMagnitude; };
    for (std::size_t i = 0; i < r.x.size(); ++i) {
        if (!plottable(r.x[i]) || !plottable(r.y[i]))
            return ModelError(ErrorCode::KeptValueNotPlottable);
        // Written as a negated comparison with the previous x, so equal neighbours are refused as
        // well as falling ones.
        if (i > 0 && !(r.x[i] > r.x[i - 1]))
            return ModelError(ErrorCode::KeptNotAscending);
        // From x[0] = 3 the third x must be exactly 5. A start of 2.5 would also pass here; the
        // whole-number test further down catches it.
        if (sizeTuning && r.x[i] != r.x[0] + static_cast<double>(i))
            return ModelError(ErrorCode::KeptRadiiNotConsecutive);
    }
    // Testing the first x is enough, since the loop above has proved the rest larger.
    if (const char* x = kind.tuning() ? kind.tuning()->positiveXName() : nullptr; x && !(r.x[0] > 0))
        return ModelError(ErrorCode::KeptXNotPositive, {std::string(x)});
    if (!r.standardErrors.empty()) {
        if (r.standardErrors.size() != r.x.size() || kind.isTimeSeries())
            return ModelError(ErrorCode::KeptStandardErrorsMismatch);
        // NaN is let through as the mark of a point without an error; negative, infinite and
        // oversized values are refused.
        for (double e : r.standardErrors)
            if (!std::isnan(e) && !(e >= 0 && e <= MaxPlottedMagnitude))
                return ModelError(ErrorCode::KeptStandardErrorNotPlottable);
    }
    if (sizeTuning && (r.x[0] != std::floor(r.x[0]) || r.x[0] < 0))
        return ModelError(ErrorCode::KeptRadiiNotConsecutive);
    // An experiment measures the radii of its series and no others; an edited file could
    // otherwise name radii no radius counter holds.
    if (sizeTuning &&
        r.x[0] + static_cast<double>(r.x.size()) > static_cast<double>(NeuronModel::ExperimentPointCount))
        return ModelError(ErrorCode::KeptRadiiBeyondExperiment, {std::int64_t{NeuronModel::ExperimentPointCount - 1}});
    if (!plottable(r.params.SpontaneousActivity) || !plottable(r.signalOnDuration) || r.signalOnDuration < 0
        || !plottable(r.signalOnset) || r.signalOnset < 0)
        return ModelError(ErrorCode::KeptRunNotPlottable);
    return std::nullopt;
}

std::optional<SizeTuningSummary> summaryOf(const KeptResult& r)
{
    // The range test on x[0] must precede the cast to an integer below, and its negated form also
    // turns away NaN.
    if (r.x.empty() || r.x.size() != r.y.size() || !(r.x[0] >= 0 && r.x[0] < NeuronModel::ExperimentPointCount))
        return std::nullopt;
    auto s = summarizeSizeTuning(r.y, static_cast<std::int32_t>(r.x[0]), r.params.SpontaneousActivity);
    // A run is summarised on the response of its centre's sign: the run's own figures.
    if (s && r.run && r.run->sweep.variable && r.run->sweep.variable->keepsExperiments() && r.run->responseSign() < 0) {
        // For a negative response sign the run's own figures replace the plain summary, but only
        // if the first five are all present; otherwise the plain summary stands. The index may be
        // missing and is then copied as missing.
        const std::vector<std::optional<double>> f = r.run->sweep.variable->summarizeCentred(
            r.x, r.y, r.params.SpontaneousActivity, r.run->responseSign());
        // The size kind's six values: optimal radius, peak, final, trough radius, trough, index.
        if (f.size() == 6 && f[0] && f[1] && f[2] && f[3] && f[4]) {
            s->optimalRadius = *f[0];
            s->peak = *f[1];
            s->final = *f[2];
            s->troughRadius = *f[3];
            s->trough = *f[4];
            s->suppressionIndex = f[5];
        }
    }
    return s;
}

} // namespace mirelto
