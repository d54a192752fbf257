// The stimulus size: the stimulus radius, centred (offsets 0), with the current type,
// rotation and inversion. The radius takes any value of the sweep, whole or not: a spot
// lights the pixels whose distance from its centre is at most the radius, a grating's
// bars are twice the radius wide, so nothing is rounded.
#include "core/experiment/size_tuning.h"
#include "core/params/parameter_keys.h"
#include "core/params/parameter_ranges.h"
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

#include <algorithm>
#include <cmath>

namespace mirelto::tuning {

namespace {

constexpr TuningSummaryKey Keys[] = {{"optimal_radius", MIRELTO_TRANSLATE_NOOP("TuningKind", "Optimal radius (pixels)")},
                                     {"peak_average_spike_frequency", MIRELTO_TRANSLATE_NOOP("TuningKind", "Peak (spikes/s)")},
                                     {"final_average_spike_frequency", MIRELTO_TRANSLATE_NOOP("TuningKind", "Final (spikes/s)")},
                                     {"trough_radius", MIRELTO_TRANSLATE_NOOP("TuningKind", "Trough radius (pixels)")},
                                     {"trough_average_spike_frequency", MIRELTO_TRANSLATE_NOOP("TuningKind", "Trough (spikes/s)")},
                                     {"suppression_index", MIRELTO_TRANSLATE_NOOP("TuningKind", "Suppression index")}};

class SizeKind final : public TuningVariable {
public:
    const char* batchName() const override { return "size"; }
    const char* csvColumn() const override { return "radius"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Radius (pixels)"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Size tuning"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Stimulus size"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "pixels"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "radius, pixels"); }

    // 0 to the radius editor's maximum; a grating from half a pixel, as its bars need a width.
    TuningRange range(const TuningSettings&, const ModelParameters& atStart) const override
    {
        return {isGrating(atStart) ? TuningLimits::MinBarHalfWidth : 0.0, ranges::RadiusOfStimulus.max};
    }
    std::optional<ModelError> refusal(double v, const TuningRange& r, const TuningSettings&,
                                      const ModelParameters& atStart) const override
    {
        if ((v < r.min || v > r.max) && isGrating(atStart) && v >= 0 && v < TuningLimits::MinBarHalfWidth)
            return ModelError(ErrorCode::SweepBarsTooNarrow, {std::string(varyLabel()), r.min, r.max, std::string(unit())});
        return std::nullopt;
    }
    TuningSweep defaultSweep(const TuningRange& allowed, double fieldRadius) const override
    {
        // Whole radii one pixel apart, as the experiment page measures them.
        TuningSweep s;
        s.variable = this;
        s.from = std::ceil(allowed.min);
        s.to = std::max(s.from + 1, std::floor(std::min(fieldRadius, allowed.max)));
        s.points = static_cast<int>(s.to - s.from) + 1;
        return s;
    }

    void begin(ModelParameters& p) const override
    {
        p.StimulusXOffset = 0;
        p.StimulusYOffset = 0;
    }
    void apply(ModelParameters& p, double v, const TuningSettings&) const override { p.RadiusOfStimulus = v; }
    bool setsParameter(const ParameterKey& k) const override
    {
        using P = ModelParameters;
        return k.real == &P::StimulusXOffset || k.real == &P::StimulusYOffset || k.real == &P::RadiusOfStimulus;
    }
    // On a spot or an annulus in time, centred, its (outer) radius.
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings&) const override
    {
        if (s.form != TimeForm::Spot && s.form != TimeForm::Annulus)
            return false;
        s.x = 0;
        s.y = 0;
        s.radius = v;
        return true;
    }
    bool keepsExperiments() const override { return true; }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double spontaneous) const override
    {
        if (const auto s = summarizeSizeTuningAt(x, y, spontaneous))
            return {s->optimalRadius, s->peak, s->final, s->troughRadius, s->trough, s->suppressionIndex};
        return {};
    }
    // An OFF centre's optimal size is where R is most negative: the summary of the mirrored
    // curve, its peak, final and trough read back as the measured values.
    std::vector<std::optional<double>> summarizeCentred(const std::vector<double>& x, const std::vector<double>& y,
                                                        double spontaneous, int centreSign) const override
    {
        if (centreSign >= 0)
            return summarize(x, y, spontaneous);
        std::vector<double> mirrored(y.size());
        for (std::size_t i = 0; i < y.size(); ++i)
            mirrored[i] = spontaneous - (y[i] - spontaneous);
        const auto s = summarizeSizeTuningAt(x, mirrored, spontaneous);
        if (!s)
            return {};
        // Each value is read at its index from the curve as measured, not mirrored back.
        const auto at = [&](double radius) {
            const auto i = static_cast<std::size_t>(std::find(x.begin(), x.end(), radius) - x.begin());
            return y[i];
        };
        return {s->optimalRadius, at(s->optimalRadius), y.back(), s->troughRadius, at(s->troughRadius),
                s->suppressionIndex};
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makeSizeKind() { return std::make_unique<SizeKind>(); }

} // namespace mirelto::tuning
