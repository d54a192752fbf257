#include "core/experiment/tuning_kinds.h"

#include "core/params/model_error.h"
#include "core/params/number_form.h"
#include "core/params/parameter_ranges.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mirelto {

namespace {

[[noreturn]] void refuse(ErrorCode code, std::vector<ErrorArgument> arguments = {})
{
    throw ModelError(code, std::move(arguments));
}

// What the offset's text box would hold: 15 significant digits. A product such as
// 10 x sin(30 degrees) = 4.9999999999999991 would otherwise floor a whole pixel short.
double asTyped(double v)
{
    const auto back = numbers::parseReal(numbers::formatReal(v, '.'), '.');
    return back ? *back : v;
}

class Kind final : public TuningKind {
public:
    Kind(const TuningSweep& sweep, const TuningSettings& settings)
        : sweep_(sweep), settings_(settings), values_(tuningValues(sweep))
    {
        cosSinDegrees(settings.positionAngleDegrees, cos_, sin_);
    }

    TuningVariable variable() const override { return sweep_.variable; }
    const TuningSweep& sweep() const override { return sweep_; }
    const TuningSettings& settings() const override { return settings_; }
    const std::vector<double>& values() const override { return values_; }

    void begin(NeuronModel& m) const override
    {
        switch (sweep_.variable) {
        case TuningVariable::Size:
            m.P.StimulusXOffset = 0;
            m.P.StimulusYOffset = 0;
            break;
        case TuningVariable::SpatialFrequency:
        case TuningVariable::Orientation:
            m.P.StimulusXOffset = 0;
            m.P.StimulusYOffset = 0;
            m.P.StimulusType = 2;
            break;
        case TuningVariable::Position:
            m.P.StimulusType = 1;
            m.P.InvertedStimulus = 0;
            break;
        }
    }
    bool stepRuns(const NeuronModel&, std::int32_t step) const override
    {
        return step >= 0 && static_cast<std::size_t>(step) < values_.size();
    }
    bool isLastStep(std::int32_t step) const override { return static_cast<std::size_t>(step) + 1 >= values_.size(); }
    double value(std::int32_t step) const override { return values_.at(static_cast<std::size_t>(step)); }
    void apply(ModelParameters& p, double v) const override
    {
        switch (sweep_.variable) {
        case TuningVariable::Size:
            p.RadiusOfStimulus = v;
            break;
        case TuningVariable::SpatialFrequency:
            p.RadiusOfStimulus = settings_.pixelsPerDegree / (4 * v);
            break;
        case TuningVariable::Position:
            p.StimulusXOffset = asTyped(v * cos_);
            p.StimulusYOffset = asTyped(v * sin_);
            break;
        case TuningVariable::Orientation:
            p.StimulusRotationAngle = v;
            break;
        }
    }
    int percentDone(const NeuronModel&, std::int32_t step) const override
    {
        const auto n = static_cast<long long>(values_.size());
        return static_cast<int>(std::clamp((static_cast<long long>(step) + 1) * 100 / n, 0LL, 100LL));
    }

private:
    TuningSweep sweep_;
    TuningSettings settings_;
    std::vector<double> values_;
    double cos_ = 1, sin_ = 0;
};

} // namespace

const char* tuningBatchName(TuningVariable v)
{
    switch (v) {
    case TuningVariable::Size: return "size";
    case TuningVariable::SpatialFrequency: return "spatial-frequency";
    case TuningVariable::Position: return "position";
    case TuningVariable::Orientation: return "orientation";
    }
    return "size";
}

std::optional<TuningVariable> tuningVariableFromBatchName(std::string_view name)
{
    for (const TuningVariable v : AllTuningVariables)
        if (name == tuningBatchName(v))
            return v;
    return std::nullopt;
}

const char* tuningCsvColumn(TuningVariable v)
{
    switch (v) {
    case TuningVariable::Size: return "radius";
    case TuningVariable::SpatialFrequency: return "spatial_frequency_cpd";
    case TuningVariable::Position: return "position_px";
    case TuningVariable::Orientation: return "orientation_deg";
    }
    return "radius";
}

QString tuningAxisTitle(TuningVariable v)
{
    switch (v) {
    case TuningVariable::Size: return QStringLiteral("Radius (pixels)");
    case TuningVariable::SpatialFrequency: return QStringLiteral("Spatial frequency (cycles per degree)");
    case TuningVariable::Position: return QStringLiteral("Position (pixels)");
    case TuningVariable::Orientation: return QStringLiteral("Orientation (degrees)");
    }
    return {};
}

QString tuningCaption(TuningVariable v)
{
    switch (v) {
    case TuningVariable::Size: return QStringLiteral("Size tuning");
    case TuningVariable::SpatialFrequency: return QStringLiteral("Spatial frequency");
    case TuningVariable::Position: return QStringLiteral("Position");
    case TuningVariable::Orientation: return QStringLiteral("Orientation");
    }
    return {};
}

QString tuningVaryLabel(TuningVariable v)
{
    return v == TuningVariable::Size ? QStringLiteral("Stimulus size") : tuningCaption(v);
}

void cosSinDegrees(double degrees, double& c, double& s)
{
    const double turn = std::fmod(degrees, 360.0); // exact
    const double quarter = turn / 90.0;
    if (std::isfinite(quarter) && quarter == std::nearbyint(quarter)) {
        static constexpr double cosQ[] = {1, 0, -1, 0}, sinQ[] = {0, 1, 0, -1};
        const int q = (static_cast<int>(quarter) % 4 + 4) % 4;
        c = cosQ[q];
        s = sinQ[q];
        return;
    }
    const double r = rotationRadians(degrees);
    c = std::cos(r);
    s = std::sin(r);
}

TuningRange tuningRange(TuningVariable v, const TuningSettings& s, const ModelParameters& atStart)
{
    const double maxRadius = ranges::RadiusOfStimulus.max;
    switch (v) {
    case TuningVariable::Size:
        return {atStart.StimulusType == 2 ? TuningLimits::MinBarHalfWidth : 0.0, maxRadius};
    case TuningVariable::SpatialFrequency:
        return {s.pixelsPerDegree / (4 * maxRadius), s.pixelsPerDegree / (4 * TuningLimits::MinBarHalfWidth)};
    case TuningVariable::Position:
        return {TuningLimits::MinPosition, TuningLimits::MaxPosition};
    case TuningVariable::Orientation:
        return {TuningLimits::MinAngle, TuningLimits::MaxAngle};
    }
    return {};
}

std::vector<double> tuningValues(const TuningSweep& sweep)
{
    const int n = std::clamp(sweep.points, 0, TuningLimits::MaxPoints);
    std::vector<double> v(static_cast<std::size_t>(n));
    if (n == 0)
        return v;
    const bool log = sweep.logarithmic && sweep.from > 0 && sweep.to > 0;
    const double a = log ? std::log(sweep.from) : sweep.from;
    const double b = log ? std::log(sweep.to) : sweep.to;
    // Weighted from both ends over whole-number weights: typed ends and steps such as
    // -100 to 100 in 41 points give exactly -45, not -44.99999999999999.
    const double last = n == 1 ? 1.0 : static_cast<double>(n - 1);
    for (int i = 0; i < n; ++i) {
        const double u = (a * (last - i) + b * i) / last;
        v[static_cast<std::size_t>(i)] = log ? std::exp(u) : u;
    }
    v.front() = sweep.from;
    v.back() = n == 1 ? sweep.from : sweep.to;
    return v;
}

std::shared_ptr<const TuningKind> makeTuningKind(const TuningSweep& sweep, const TuningSettings& settings,
                                                 const ModelParameters& atStart)
{
    if (!std::isfinite(settings.pixelsPerDegree) || settings.pixelsPerDegree < TuningLimits::MinPixelsPerDegree
        || settings.pixelsPerDegree > TuningLimits::MaxPixelsPerDegree)
        refuse(ErrorCode::PixelsPerDegreeRange, {TuningLimits::MinPixelsPerDegree, TuningLimits::MaxPixelsPerDegree});
    if (!std::isfinite(settings.positionAngleDegrees) || settings.positionAngleDegrees < TuningLimits::MinAngle
        || settings.positionAngleDegrees > TuningLimits::MaxAngle)
        refuse(ErrorCode::AngleRange, {TuningLimits::MinAngle, TuningLimits::MaxAngle});
    if (sweep.points < TuningLimits::MinPoints || sweep.points > TuningLimits::MaxPoints)
        refuse(ErrorCode::TuningPointsRange,
               {std::int64_t{TuningLimits::MinPoints}, std::int64_t{TuningLimits::MaxPoints}});
    const TuningRange r = tuningRange(sweep.variable, settings, atStart);
    const std::string what = tuningVaryLabel(sweep.variable).toStdString();
    // English source texts: the sentence translates them.
    std::string unit;
    switch (sweep.variable) {
    case TuningVariable::Size: unit = "pixels"; break;
    case TuningVariable::SpatialFrequency: unit = "cycles per degree"; break;
    case TuningVariable::Position: unit = "pixels"; break;
    case TuningVariable::Orientation: unit = "degrees"; break;
    }
    for (const double v : {sweep.from, sweep.to}) {
        if (!std::isfinite(v))
            refuse(ErrorCode::SweepNotFinite, {what, r.min, r.max, unit});
        if (sweep.variable == TuningVariable::SpatialFrequency && v > r.max)
            refuse(ErrorCode::SpatialFrequencyTooHigh, {v, settings.pixelsPerDegree, r.min, r.max});
        if (v < r.min || v > r.max) {
            if (sweep.variable == TuningVariable::Size && atStart.StimulusType == 2 && v >= 0
                && v < TuningLimits::MinBarHalfWidth)
                refuse(ErrorCode::SweepBarsTooNarrow, {what, r.min, r.max, unit});
            refuse(ErrorCode::SweepOutsideRange, {what, v, r.min, r.max, unit});
        }
    }
    if (!(sweep.from < sweep.to))
        refuse(ErrorCode::SweepFromNotBelowTo, {what, sweep.from, sweep.to});
    if (sweep.logarithmic && !(sweep.from > 0))
        refuse(ErrorCode::SweepLogNeedsPositive, {what});
    return std::make_shared<const Kind>(sweep, settings);
}

} // namespace mirelto
