// The inner radius (pixels) of a flashed annulus whose outer edge is the field's (for a
// mystery cell, which hides its radius, half the picture): as it grows the centre drops
// out and the surround answers alone. A spot given as the stimulus becomes the annulus
// inside it. Measured as a PSTH is.
#include "core/experiment/experiment_engine.h"
#include "core/params/parameter_ranges.h"
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

#include <algorithm>
#include <cmath>

namespace mirelto::tuning {

namespace {

// The strongest response is the surround's once the annulus has left the centre out.
constexpr TuningSummaryKey Keys[] = {{"widest_response", MIRELTO_TRANSLATE_NOOP("TuningKind", "R of the widest annulus (spikes/s)")},
                                     {"strongest_response", MIRELTO_TRANSLATE_NOOP("TuningKind", "Strongest R (spikes/s)")},
                                     {"strongest_inner_radius_px", MIRELTO_TRANSLATE_NOOP("TuningKind", "Inner radius of the strongest R (pixels)")}};

class AnnulusKind final : public TuningVariable {
public:
    const char* batchName() const override { return "annulus"; }
    const char* csvColumn() const override { return "inner_radius_px"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Inner radius (pixels)"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Annulus"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Annulus inner radius"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "pixels"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "inner radius, pixels, the outer at the field's edge"); }

    TuningRange range(const TuningSettings&, const ModelParameters&) const override
    {
        return {0, ranges::RadiusOfStimulus.max};
    }
    TuningSweep defaultSweep(const TuningRange& allowed, double fieldRadius) const override
    {
        TuningSweep s;
        s.variable = this;
        s.from = 0;
        s.to = std::max(1.0, std::floor(std::min(fieldRadius, allowed.max)));
        s.points = static_cast<int>(std::min(s.to + 1, 46.0));
        return s;
    }

    void begin(ModelParameters&) const override {}
    void apply(ModelParameters&, double, const TuningSettings&) const override {}
    bool setsParameter(const ParameterKey&) const override { return false; }

    TimeMeasure timeMeasure() const override { return TimeMeasure::Rate; }
    std::optional<TimeStimulus> ownTimeStimulus(const ModelParameters& p) const override
    {
        TimeStimulus s;
        s.form = TimeForm::Annulus;
        s.radius = experimentExtent(p);
        s.inner = 0;
        return s;
    }
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings&) const override
    {
        if (s.form != TimeForm::Spot && s.form != TimeForm::Annulus)
            return false;
        s.form = TimeForm::Annulus;
        // Past the outer edge nothing is lit: the annulus of inner radius and outer radius both that edge.
        s.inner = std::min(v, s.radius);
        return true;
    }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double spontaneous) const override
    {
        if (y.empty() || x.size() != y.size())
            return {};
        std::size_t strongest = 0;
        for (std::size_t i = 1; i < y.size(); ++i)
            if (std::fabs(y[i] - spontaneous) > std::fabs(y[strongest] - spontaneous))
                strongest = i;
        return {y.front() - spontaneous, y[strongest] - spontaneous, x[strongest]};
    }
    // The values measured, whatever the centre's sign: the strongest R is
    // taken by its size, of either sign.
    std::vector<std::optional<double>> summarizeCentred(const std::vector<double>& x, const std::vector<double>& y,
                                                        double spontaneous, int) const override
    {
        return summarize(x, y, spontaneous);
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makeAnnulusKind() { return std::make_unique<AnnulusKind>(); }

} // namespace mirelto::tuning
