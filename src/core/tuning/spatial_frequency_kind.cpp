// The spatial frequency f (cycles per degree): a centred grating with the current
// rotation and inversion whose bar half-width, the stimulus radius, is P / (4 f), P being
// the pixels per degree.
#include "core/experiment/tuning_summary.h"
#include "core/params/parameter_keys.h"
#include "core/params/parameter_ranges.h"
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

#include <algorithm>

namespace mirelto::tuning {

namespace {

// The order is that of the six values summarize returns, which are matched to these keys by
// position alone.
constexpr TuningSummaryKey Keys[] = {{"preferred_spatial_frequency_cpd", MIRELTO_TRANSLATE_NOOP("TuningKind", "Preferred frequency (cycles per degree)")},
                                     {"peak_response", MIRELTO_TRANSLATE_NOOP("TuningKind", "Peak R (spikes/s)")},
                                     {"l50_cpd", MIRELTO_TRANSLATE_NOOP("TuningKind", "L50 (cycles per degree)")},
                                     {"h50_cpd", MIRELTO_TRANSLATE_NOOP("TuningKind", "H50 (cycles per degree)")},
                                     {"bandwidth_octaves", MIRELTO_TRANSLATE_NOOP("TuningKind", "Bandwidth (octaves)")},
                                     {"low_frequency_attenuation", MIRELTO_TRANSLATE_NOOP("TuningKind", "Low-frequency attenuation")}};

// Frequency is swept by way of the stimulus radius. A bar is twice the radius wide and a cycle is
// two bars, so one cycle takes 4 x radius pixels. At 40 pixels per degree and a radius of 5, a
// cycle is 20 pixels, which makes 2 cycles per degree.
class SpatialFrequencyKind final : public TuningVariable {
public:
    const char* batchName() const override { return "spatial-frequency"; }
    const char* csvColumn() const override { return "spatial_frequency_cpd"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Spatial frequency (cycles per degree)"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Spatial frequency"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Spatial frequency"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "cycles per degree"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "cycles per degree"); }

    // From P / (4 x the radius editor's maximum) to P / 2, the highest frequency the
    // picture can show.
    TuningRange range(const TuningSettings& s, const ModelParameters&) const override
    {
        // Radius and frequency are inverse, so the largest radius gives the lower limit and the
        // narrowest bar the upper one. At 40 pixels per degree the upper limit is 40 / (4 x 0.5) =
        // 20.
        return {s.pixelsPerDegree / (4 * ranges::RadiusOfStimulus.max),
                s.pixelsPerDegree / (4 * TuningLimits::MinBarHalfWidth)};
    }
    std::optional<ModelError> refusal(double v, const TuningRange& r, const TuningSettings& s,
                                      const ModelParameters&) const override
    {
        // Only the upper limit has a message of its own. A value below r.min also gets nullopt, so
        // nullopt does not mean that the value lies in the range.
        if (v > r.max)
            return ModelError(ErrorCode::SpatialFrequencyTooHigh, {v, s.pixelsPerDegree, r.min, r.max});
        return std::nullopt;
    }
    TuningSweep defaultSweep(const TuningRange& allowed, double) const override
    {
        TuningSweep s;
        s.variable = this;
        s.from = std::max(0.1, allowed.min);
        // The upper end is 10 or the allowed maximum if that is lower: 5 at 10 pixels per degree.
        // Taking at least twice the lower end keeps the sweep an octave wide and stops it from
        // running backwards.
        s.to = std::max(s.from * 2, std::min(10.0, allowed.max));
        s.points = 50;
        // Equal ratios between neighbours: from 0.1 to 10 the 49 steps are a factor of about 1.1
        // each. This needs a lower end above 0, which the floor of 0.1 ensures.
        s.logarithmic = true;
        return s;
    }

    void begin(ModelParameters& p) const override
    {
        p.StimulusXOffset = 0;
        p.StimulusYOffset = 0;
        p.StimulusType = stimulus_type::Grating;
    }
    void apply(ModelParameters& p, double v, const TuningSettings& s) const override
    {
        // v must be above 0. The radius is left unrounded, since rounding it would make
        // neighbouring high frequencies fall on the same grating.
        p.RadiusOfStimulus = s.pixelsPerDegree / (4 * v);
    }
    bool setsParameter(const ParameterKey& k) const override
    {
        using P = ModelParameters;
        // The radius is listed because apply overwrites it for every frequency, so a radius set
        // elsewhere has no effect on the grating shown.
        return k.real == &P::StimulusXOffset || k.real == &P::StimulusYOffset || k.real == &P::RadiusOfStimulus
               || k.integer == &P::StimulusType;
    }
    bool gratingOnly() const override { return true; }
    bool usesPixelsPerDegree() const override { return true; }
    bool logarithmicAxis() const override { return true; }
    const char* positiveXName() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "spatial frequencies"); }

    bool measuresPattern() const override { return true; }

    // On a grating in time, its own spatial frequency (a drifting one: measured by F1).
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings&) const override
    {
        // A bar is refused here, though the orientation kind accepts it: a single bar has no cycle
        // to set.
        if (s.form != TimeForm::Grating)
            return false;
        // Stored in cycles per degree as it comes; the conversion to a radius belongs to apply
        // alone.
        s.sf = v;
        return true;
    }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double spontaneous) const override
    {
        // The temporal frequency kind calls the same function with a spontaneous rate of 0, so a
        // change to its half-height rule moves the results of both kinds.
        if (const auto s = summarizeSpatialFrequency(x, y, spontaneous))
            return {s->preferredFrequency, s->peakResponse, s->l50, s->h50, s->bandwidthOctaves,
                    s->lowFrequencyAttenuation};
        return {};
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makeSpatialFrequencyKind() { return std::make_unique<SpatialFrequencyKind>(); }

} // namespace mirelto::tuning
