// The orientation (degrees): a centred grating with the current bar width and inversion,
// rotated.
#include "core/experiment/tuning_summary.h"
#include "core/params/parameter_keys.h"
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

namespace mirelto::tuning {

namespace {

// Paired by position with the values summarize returns: the angle first, the index second. A key
// added or moved here needs the same change there.
constexpr TuningSummaryKey Keys[] = {{"preferred_orientation_deg", MIRELTO_TRANSLATE_NOOP("TuningKind", "Preferred orientation (degrees)")},
                                     {"orientation_selectivity_index", MIRELTO_TRANSLATE_NOOP("TuningKind", "Orientation selectivity index")}};

// Holds no state of its own. begin fixes the place and the type of the stimulus, apply then turns
// it, and the radius and inversion stay as the parameters have them.
class OrientationKind final : public TuningVariable {
public:
    const char* batchName() const override { return "orientation"; }
    const char* csvColumn() const override { return "orientation_deg"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Orientation (degrees)"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Orientation"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Orientation"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "degrees"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "degrees"); }

    TuningRange range(const TuningSettings&, const ModelParameters&) const override
    {
        return {TuningLimits::MinAngle, TuningLimits::MaxAngle};
    }
    TuningSweep defaultSweep(const TuningRange&, double) const override
    {
        // A half turn in 5 degree steps without its end: 180 degrees is the 0 degree
        // grating again, and counting it twice would lend a round field a selectivity.
        TuningSweep s;
        // The sweep points back at this object, so the kind has to outlive each sweep made from
        // it.
        s.variable = this;
        s.from = 0;
        s.to = 175;
        // Both ends count: 175 / 5 = 35 steps, hence 36 points.
        s.points = 36;
        return s;
    }

    void begin(ModelParameters& p) const override
    {
        p.StimulusXOffset = 0;
        p.StimulusYOffset = 0;
        p.StimulusType = stimulus_type::Grating;
    }
    void apply(ModelParameters& p, double v, const TuningSettings&) const override { p.StimulusRotationAngle = v; }
    // Names exactly what begin and apply write: the two offsets, the type and the angle. A
    // parameter newly written by either belongs here too.
    bool setsParameter(const ParameterKey& k) const override
    {
        using P = ModelParameters;
        return k.real == &P::StimulusXOffset || k.real == &P::StimulusYOffset || k.real == &P::StimulusRotationAngle
               || k.integer == &P::StimulusType;
    }
    bool gratingOnly() const override { return true; }

    bool measuresPattern() const override { return true; }

    // On a grating or a bar in time, its orientation.
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings&) const override
    {
        // Spots and annuli are turned down before anything is written, so a false return leaves
        // the stimulus as it was.
        if (s.form != TimeForm::Grating && s.form != TimeForm::Bar)
            return false;
        // Only the angle changes; unlike begin, this does not centre the stimulus, whose offsets
        // stay its own.
        s.orientationDeg = v;
        return true;
    }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double spontaneous) const override
    {
        // Without a summary the result is an empty vector, not two empty values, so its length can
        // differ from that of Keys.
        if (const auto s = summarizeOrientation(x, y, spontaneous))
            return {s->preferredOrientation, s->selectivityIndex};
        return {};
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makeOrientationKind() { return std::make_unique<OrientationKind>(); }

} // namespace mirelto::tuning
