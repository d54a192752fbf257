/*
 * Turns a requested sweep into a fixed list of x values and an object that serves them step by
 * step. makeTuningKind checks the settings and the sweep first and throws at the first thing it
 * refuses; only then does the object lay out its values with tuningValues, once. Setting
 * parameters, ranges and summaries is left to the sweep's variable, for which this code also
 * supplies a mirrored summary and a sine and cosine exact at quarter turns.
 */
#include "core/experiment/tuning_kinds.h"

#include "core/params/model_error.h"
#include "core/params/parameter_ranges.h"
#include "core/params/translate_noop.h"
#include "core/time/time_tuning.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mirelto {

namespace {

[[noreturn]] void refuse(ErrorCode code, std::vector<ErrorArgument> arguments = {})
{
    throw ModelError(code, std::move(arguments));
}

class Kind final : public TuningKind {
public:
    // Keeps its own copies of the sweep and the settings, so later changes to the caller's do not
    // reach the steps. The sweep's variable must be set, as the methods dereference it unchecked;
    // makeTuningKind has made sure of that.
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
    // A step outside the sweep throws std::out_of_range, a negative one too, since the cast makes
    // it huge.
    double value(std::int32_t step) const override { return values_.at(static_cast<std::size_t>(step)); }
    void apply(ModelParameters& p, double v) const override { sweep_.variable->apply(p, v, settings_); }
    int percentDone(const NeuronModel&, std::int32_t step) const override
    {
        // Counts the given step as done and rounds down: step 4 of 41 points gives 500 / 41 = 12.
        // The 64-bit product cannot overflow, and there must be at least one value to divide by.
        const auto n = static_cast<long long>(values_.size());
        return static_cast<int>(std::clamp((static_cast<long long>(step) + 1) * 100 / n, 0LL, 100LL));
    }

private:
    TuningSweep sweep_;
    TuningSettings settings_;
    std::vector<double> values_;
};

} // namespace

// A centre sign of 0 is treated like a positive one. For a negative sign each response is
// reflected about the spontaneous activity, so a dip becomes a peak that summarize can find:
// around 10, a response of 4 becomes 16.
std::vector<std::optional<double>> TuningVariable::summarizeCentred(const std::vector<double>& x,
                                                                    const std::vector<double>& response,
                                                                    double spontaneousActivity, int centreSign) const
{
    if (centreSign >= 0)
        return summarize(x, response, spontaneousActivity);
    // spontaneous - R for every point: R of the other sign around the same spontaneous activity.
    std::vector<double> mirrored(response.size());
    for (std::size_t i = 0; i < response.size(); ++i)
        mirrored[i] = spontaneousActivity - (response[i] - spontaneousActivity);
    return summarize(x, mirrored, spontaneousActivity);
}

// Quarter turns are read from a table because the cosine of a rounded pi / 2 is not exactly 0. For
// -90 degrees, quarter is -1 and q becomes 3, giving c = 0 and s = -1. A degree value that is not
// finite fails the test and takes the general path.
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
    // Ends that are not both positive fall back to even spacing, as they have no logarithm. From 1
    // to 100 in 3 points, the logarithmic middle value is 10.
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
    // The exponential of a logarithm can miss the typed end by a rounding error, so both ends are
    // written back as given.
    v.front() = sweep.from;
    v.back() = n == 1 ? sweep.from : sweep.to;
    return v;
}

// The order of the checks matters: the settings are checked before the kind's range is computed
// from them, and the variable before it is dereferenced.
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
    if (!sweep.variable)
        refuse(ErrorCode::TuningKindMissing);
    const TuningVariable& kind = *sweep.variable;
    const TuningRange r = kind.range(settings, atStart);
    // English source texts: the sentence translates them.
    const std::string what = kind.varyLabel();
    const std::string unit = kind.unit();
    for (const double v : {sweep.from, sweep.to}) {
        if (!std::isfinite(v))
            refuse(ErrorCode::SweepNotFinite, {what, r.min, r.max, unit});
        // The kind's own refusal comes before the general range check, so its more specific
        // message wins when both would apply.
        if (auto refused = kind.refusal(v, r, settings, atStart))
            throw *refused;
        if (v < r.min || v > r.max)
            refuse(ErrorCode::SweepOutsideRange, {what, v, r.min, r.max, unit});
    }
    if (!(sweep.from < sweep.to))
        refuse(ErrorCode::SweepFromNotBelowTo, {what, sweep.from, sweep.to});
    // Testing from is enough, since to is already known to be larger.
    if (sweep.logarithmic && !(sweep.from > 0))
        refuse(ErrorCode::SweepLogNeedsPositive, {what});
    // The time unit matters only for a stimulus in time, and is checked before checkTuningStimulus
    // receives it with the settings.
    if (const auto stimulus = tuningStimulus(kind, settings, atStart)) {
        if (!std::isfinite(settings.timeUnitMs) || !(settings.timeUnitMs > 0))
            refuse(ErrorCode::TimeValueOutsideRange, {std::string(MIRELTO_TRANSLATE_NOOP("ModelValue", "time unit (ms)")), settings.timeUnitMs, 1e-9, 1e9});
        checkTuningStimulus(kind, *stimulus, sweep.from, sweep.to, settings);
    }
    return std::make_shared<const Kind>(sweep, settings);
}

} // namespace mirelto
