/*
 * Prepares measured curves and maps for the difference-of-Gaussians fit and turns a finished fit
 * back into something to plot. On the way in, both fitDataOf overloads multiply R by the centre's
 * sign, and drop silent points when there are standard errors to judge them by. On the way out,
 * fittedCurve and fittedMap apply the same sign again, which undoes it. The sign and the choice of
 * pattern response must therefore agree in both directions.
 */
#include "core/fit/curve_fit.h"

#include "core/params/model_error.h"
#include "core/time/time_stimulus.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace mirelto {

namespace {

// Matches on the batch name; when it returns false, `model` is left unwritten and must not be
// read.
bool modelOf(const TuningVariable& v, FitModel& model)
{
    const std::string_view name = v.batchName();
    if (name == "size")
        model = FitModel::Size;
    else if (name == "spatial-frequency")
        model = FitModel::SpatialFrequency;
    else if (name == "position")
        model = FitModel::Position;
    else
        return false;
    return true;
}

// A point at which no trial fired is censored: spikes fire at max(rate, 0), so it says
// only that the rate is at or below 0, which no value of the linear model's R stands for.
// The fit leaves such points out, and counts them.
void leaveOutSilent(FitData& d, const std::vector<bool>& silent)
{
    // Compacts the arrays in place: kept never passes i, so no value is overwritten before it is
    // read. The order of the points is preserved, and y is touched only when the data have one.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        if (silent[i])
            continue;
        d.x[kept] = d.x[i];
        if (!d.y.empty())
            d.y[kept] = d.y[i];
        d.response[kept] = d.response[i];
        d.standardErrors[kept] = d.standardErrors[i];
        ++kept;
    }
    // Counted before the resize, while d.x still has its original length.
    d.silentLeftOut = d.x.size() - kept;
    d.x.resize(kept);
    if (!d.y.empty())
        d.y.resize(kept);
    d.response.resize(kept);
    d.standardErrors.resize(kept);
}

} // namespace

bool tuningKindFits(const TuningVariable& v)
{
    FitModel m;
    return modelOf(v, m);
}

std::optional<FitModel> tuningFitModel(const TuningVariable& v)
{
    FitModel m;
    if (!modelOf(v, m))
        return std::nullopt;
    return m;
}

FitData fitDataOf(const TuningRun& run)
{
    FitData d;
    const TuningVariable& v = *run.sweep.variable;
    if (!modelOf(v, d.model))
        throw ModelError(ErrorCode::FitKindNotFitted, {std::string(v.batchName())});
    // Contrasts about the background (and F1, an amplitude that the delays shape as much as
    // the weights) are not the lit and unlit pixels the model sums.
    if (run.settings.stimulus)
        throw ModelError(ErrorCode::FitStimulusInTime, {std::string(v.batchName()), formName(run.settings.stimulus->form)});
    const ExperimentResult& r = run.result;
    // The points the summary is taken on: the distances of the pixels a position used, the
    // pattern's own response where the kind measures it.
    std::vector<double> response;
    run.summaryInput(d.x, response);
    // Both arrays are cut to the shorter length so that every x has its response.
    const std::size_t n = std::min(d.x.size(), response.size());
    d.x.resize(n);
    response.resize(n);
    // For an OFF centre with a spontaneous activity of 10, a response of 4 becomes -1 * (4 - 10) =
    // 6, so the centre's answer is positive for either sign.
    const double sign = run.centreSign < 0 ? -1 : 1;
    d.response.resize(response.size());
    for (std::size_t i = 0; i < response.size(); ++i)
        d.response[i] = sign * (response[i] - r.params.SpontaneousActivity);
    d.pixelsPerDegree = run.settings.pixelsPerDegree;
    d.inverted = d.model != FitModel::Position && r.params.InvertedStimulus != 0;
    // False only when the kind measures a pattern and the run holds a pattern response for each
    // point; fittedCurve reads this flag back to choose its offset.
    d.withMeanLight = !(v.measuresPattern() && run.patternResponse.size() == response.size());
    if (!r.standardErrors.empty()) {
        d.standardErrors.assign(r.standardErrors.begin(), r.standardErrors.begin() + std::ptrdiff_t(response.size()));
        std::vector<bool> silent(n);
        // A zero average with a zero error marks a point where nothing fired. Points beyond the
        // end of the averages stay false and are kept.
        for (std::size_t i = 0; i < n && i < r.averages.size(); ++i)
            silent[i] = r.averages[i] == 0 && d.standardErrors[i] == 0;
        leaveOutSilent(d, silent);
    }
    return d;
}

void fittedCurve(const DogFit& fit, const TuningRun& run, int count, std::vector<double>& x, std::vector<double>& y)
{
    x.clear();
    y.clear();
    const std::vector<double>& xs = run.result.xs;
    if (xs.empty() || count < 2)
        return;
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    const bool logarithmic = run.sweep.variable->logarithmicAxis() && *lo > 0;
    const double sign = run.centreSign < 0 ? -1 : 1;
    // The spontaneous activity was subtracted before the fit and is put back here. A missing field
    // response counts as 0.
    const double offset = run.result.params.SpontaneousActivity +
                          (fit.shape.withMeanLight ? 0 : run.fieldResponse.value_or(0) / 2);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / double(count - 1);
        // On a log axis the steps are equal ratios: 0.5 to 8 with count 5 gives 0.5, 1, 2, 4, 8.
        // An axis whose lowest x is 0 or less falls back to linear steps, as it has no logarithm.
        const double v = logarithmic ? std::exp(std::log(*lo) + t * (std::log(*hi) - std::log(*lo))) : *lo + t * (*hi - *lo);
        x.push_back(v);
        y.push_back(sign * fit.at(v) + offset);
    }
}

double mapCentreSign(const FieldMap& map)
{
    // Looks for the spot at exactly (0, 0); a response of 0 there counts as ON.
    for (std::size_t i = 0; i < map.response.size(); ++i)
        if (map.xs[i] == 0 && map.ys[i] == 0)
            return map.response[i] < 0 ? -1 : 1;
    return 1;
}

FieldMap fittedMap(const DogFit& fit, const FieldMap& map)
{
    // The copy keeps the grid and settings; the measured errors and correlation are cleared below
    // because they do not describe the fitted values.
    FieldMap fitted = map;
    const double sign = mapCentreSign(map);
    const std::size_t n = std::min(map.xs.size(), map.ys.size());
    fitted.response.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        fitted.response[i] = sign * fit.at(map.xs[i], map.ys[i]);
    fitted.standardErrors.clear();
    fitted.correlation.reset();
    return fitted;
}

FitData fitDataOf(const FieldMap& map, double pixelsPerDegree)
{
    const double centreSign = mapCentreSign(map);
    FitData d;
    d.model = FitModel::Map;
    d.pixelsPerDegree = pixelsPerDegree;
    const std::size_t n = map.response.size();
    d.x.resize(n);
    d.y.resize(n);
    d.response.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        d.x[i] = map.xs[i];
        d.y[i] = map.ys[i];
        d.response[i] = centreSign * map.response[i];
    }
    if (map.spikes) {
        d.standardErrors.assign(map.standardErrors.begin(), map.standardErrors.begin() + std::ptrdiff_t(n));
        std::vector<bool> silent(n);
        // Map responses already have the spontaneous activity subtracted, so a point with no
        // spikes reads as exactly minus that activity: -5 when it is 5. The test uses the map's
        // own value, before the centre's sign is applied.
        for (std::size_t i = 0; i < n; ++i)
            silent[i] = map.response[i] == -map.params.SpontaneousActivity && d.standardErrors[i] == 0;
        leaveOutSilent(d, silent);
    }
    return d;
}

} // namespace mirelto
