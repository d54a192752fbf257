#include "core/fit/curve_fit.h"

#include "core/params/model_error.h"

#include <string_view>

namespace mirelto {

namespace {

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

} // namespace

bool tuningKindFits(const TuningVariable& v)
{
    FitModel m;
    return modelOf(v, m);
}

FitData fitDataOf(const TuningRun& run, double centreSign)
{
    FitData d;
    if (!modelOf(*run.sweep.variable, d.model))
        throw ModelError(ErrorCode::FitKindNotFitted, {std::string(run.sweep.variable->batchName())});
    const ExperimentResult& r = run.result;
    const std::size_t n = r.pointCount();
    d.pixelsPerDegree = run.settings.pixelsPerDegree;
    d.inverted = d.model != FitModel::Position && r.params.InvertedStimulus != 0;
    d.x.resize(n);
    d.response.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        d.x[i] = r.point(i).x;
        d.response[i] = centreSign * (r.averages[i] - r.params.SpontaneousActivity);
    }
    if (!r.standardErrors.empty())
        d.standardErrors.assign(r.standardErrors.begin(), r.standardErrors.begin() + std::ptrdiff_t(n));
    return d;
}

FitData fitDataOf(const FieldMap& map, double pixelsPerDegree, double centreSign)
{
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
    if (map.spikes)
        d.standardErrors.assign(map.standardErrors.begin(), map.standardErrors.begin() + std::ptrdiff_t(n));
    return d;
}

} // namespace mirelto
