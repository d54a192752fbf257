#include "core/experiment/tuning_kinds.h"

#include "core/params/model_error.h"
#include "core/params/number_form.h"
#include "core/params/parameter_ranges.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mirelto {

namespace {

std::string num(double v) { return numberform::formatReal(v, QChar(u'.'), 6).toStdString(); }

[[noreturn]] void refuse(const std::string& what) { throw ModelError(what); }

class Kind final : public TuningKind {
public:
    Kind(const TuningSweep& sweep, const TuningSettings& settings)
        : sweep_(sweep), settings_(settings), values_(tuningValues(sweep))
    {
    }

    const TuningVariable& variable() const override { return *sweep_.variable; }
    const TuningSweep& sweep() const override { return sweep_; }
    const TuningSettings& settings() const override { return settings_; }
    const std::vector<double>& values() const override { return values_; }

    void begin(NeuronModel& m) const override { sweep_.variable->begin(m.P); }
    bool stepRuns(const NeuronModel&, std::int32_t step) const override
    {
        return step >= 0 && static_cast<std::size_t>(step) < values_.size();
    }
    bool isLastStep(std::int32_t step) const override { return static_cast<std::size_t>(step) + 1 >= values_.size(); }
    double value(std::int32_t step) const override { return values_.at(static_cast<std::size_t>(step)); }
    void apply(ModelParameters& p, double v) const override { sweep_.variable->apply(p, v, settings_); }
    int percentDone(const NeuronModel&, std::int32_t step) const override
    {
        const auto n = static_cast<long long>(values_.size());
        return static_cast<int>(std::clamp((static_cast<long long>(step) + 1) * 100 / n, 0LL, 100LL));
    }

private:
    TuningSweep sweep_;
    TuningSettings settings_;
    std::vector<double> values_;
};

} // namespace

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
        refuse("Pixels per degree must lie from " + num(TuningLimits::MinPixelsPerDegree) + " to "
               + num(TuningLimits::MaxPixelsPerDegree) + ".");
    if (!std::isfinite(settings.positionAngleDegrees) || settings.positionAngleDegrees < TuningLimits::MinAngle
        || settings.positionAngleDegrees > TuningLimits::MaxAngle)
        refuse("The angle must lie from " + num(TuningLimits::MinAngle) + " to " + num(TuningLimits::MaxAngle)
               + " degrees.");
    if (sweep.points < TuningLimits::MinPoints || sweep.points > TuningLimits::MaxPoints)
        refuse("The number of points must lie from " + std::to_string(TuningLimits::MinPoints) + " to "
               + std::to_string(TuningLimits::MaxPoints) + ".");
    if (!sweep.variable)
        refuse("The tuning kind is missing.");
    const TuningVariable& kind = *sweep.variable;
    const TuningRange r = kind.range(settings, atStart);
    const std::string what = kind.varyLabel();
    const std::string rangeText = "from " + num(r.min) + " to " + num(r.max) + " " + kind.unit();
    for (const double v : {sweep.from, sweep.to}) {
        if (!std::isfinite(v))
            refuse(what + ": From and To must be finite numbers " + rangeText + ".");
        if (auto refused = kind.refusal(v, r, settings, atStart, rangeText))
            refuse(*refused);
        if (v < r.min || v > r.max)
            refuse(what + " " + num(v) + " lies outside the range " + rangeText + ".");
    }
    if (!(sweep.from < sweep.to))
        refuse(what + ": From (" + num(sweep.from) + ") must be smaller than To (" + num(sweep.to) + ").");
    if (sweep.logarithmic && !(sweep.from > 0))
        refuse(what + ": a logarithmic sweep needs From and To above 0.");
    return std::make_shared<const Kind>(sweep, settings);
}

} // namespace mirelto
