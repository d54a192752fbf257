// The contrast C (-1 darker than the background, 1 brighter) of a stimulus in time that
// does not repeat, measured as a PSTH is: the exact rate is linear in C, the spikes'
// rate cannot fall below 0, which bends the curve where the exact one goes negative.
// Without a stimulus of its own the run flashes a centred spot of the parameters'
// stimulus radius for the signal-ON period.
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

#include <algorithm>
#include <cmath>

namespace mirelto::tuning {

namespace {

constexpr TuningSummaryKey Keys[] = {{"darkest_response", MIRELTO_TRANSLATE_NOOP("TuningKind", "R at the lowest contrast (spikes/s)")},
                                     {"brightest_response", MIRELTO_TRANSLATE_NOOP("TuningKind", "R at the highest contrast (spikes/s)")},
                                     {"asymmetry_index", MIRELTO_TRANSLATE_NOOP("TuningKind", "Asymmetry (R high + R low) / (|R high| + |R low|)")}};

class ContrastKind final : public TuningVariable {
public:
    const char* batchName() const override { return "contrast"; }
    const char* csvColumn() const override { return "contrast"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Contrast"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Contrast"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Contrast"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "(the background is 0)"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "-1 dark to 1 bright; the rate of a flashed spot"); }

    TuningRange range(const TuningSettings&, const ModelParameters&) const override { return {-1, 1}; }
    TuningSweep defaultSweep(const TuningRange&, double) const override
    {
        TuningSweep s;
        s.variable = this;
        s.from = -1;
        s.to = 1;
        s.points = 21;
        return s;
    }

    void begin(ModelParameters&) const override {}
    void apply(ModelParameters&, double, const TuningSettings&) const override {}
    bool setsParameter(const ParameterKey&) const override { return false; }

    TimeMeasure timeMeasure() const override { return TimeMeasure::Rate; }
    std::optional<TimeStimulus> ownTimeStimulus(const ModelParameters& p) const override
    {
        TimeStimulus s;
        s.form = TimeForm::Spot;
        s.radius = std::isfinite(p.RadiusOfStimulus) && p.RadiusOfStimulus >= 0 ? p.RadiusOfStimulus : s.radius;
        return s;
    }
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings&) const override
    {
        s.contrast = v;
        return true;
    }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double spontaneous) const override
    {
        if (y.empty() || x.size() != y.size())
            return {};
        const double low = y.front() - spontaneous, high = y.back() - spontaneous;
        const double size = std::fabs(low) + std::fabs(high);
        return {low, high, size > 0 ? std::optional<double>((high + low) / size) : std::nullopt};
    }
    // The values measured, whatever the centre's sign: both signs of contrast lie on the
    // curve already.
    std::vector<std::optional<double>> summarizeCentred(const std::vector<double>& x, const std::vector<double>& y,
                                                        double spontaneous, int) const override
    {
        return summarize(x, y, spontaneous);
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makeContrastKind() { return std::make_unique<ContrastKind>(); }

} // namespace mirelto::tuning
