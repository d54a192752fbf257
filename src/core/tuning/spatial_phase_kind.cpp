// The spatial phase (degrees) of a grating that repeats in time, measured by the F1 of the
// response with F2 beside it: the counter-phase test of linear summation. A centred
// counter-phase sine grating puts no first harmonic into a field that sums linearly at
// the phase where its zero crossing splits the field evenly (90 degrees for a round one):
// the null. Without a stimulus of its own the run takes a sine grating of
// DefaultSpatialFrequency reversing at DefaultReversalHz.
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

#include <algorithm>
#include <cmath>

namespace mirelto::tuning {

namespace {

constexpr double DefaultSpatialFrequency = 0.5; // cycles per degree
constexpr double DefaultReversalHz = 4;

constexpr TuningSummaryKey Keys[] = {{"null_phase_deg", MIRELTO_TRANSLATE_NOOP("TuningKind", "Null phase (degrees)")},
                                     {"null_f1_ratio", MIRELTO_TRANSLATE_NOOP("TuningKind", "F1 at the null / largest F1")}};

class SpatialPhaseKind final : public TuningVariable {
public:
    const char* batchName() const override { return "spatial-phase"; }
    const char* csvColumn() const override { return "spatial_phase_deg"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Spatial phase (degrees)"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Spatial phase"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Spatial phase"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "degrees"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "degrees; F1 and F2 of a counter-phase grating"); }

    TuningRange range(const TuningSettings&, const ModelParameters&) const override
    {
        return {TuningLimits::MinAngle, TuningLimits::MaxAngle};
    }
    TuningSweep defaultSweep(const TuningRange&, double) const override
    {
        // Half a turn in 10 degree steps: the other half repeats it with the sign reversed,
        // which F1 does not see.
        TuningSweep s;
        s.variable = this;
        s.from = 0;
        s.to = 180;
        s.points = 19;
        return s;
    }

    void begin(ModelParameters&) const override {}
    void apply(ModelParameters&, double, const TuningSettings&) const override {}
    bool setsParameter(const ParameterKey&) const override { return false; }

    TimeMeasure timeMeasure() const override { return TimeMeasure::Harmonics; }
    std::optional<TimeStimulus> ownTimeStimulus(const ModelParameters&) const override
    {
        TimeStimulus s;
        s.form = TimeForm::Grating;
        s.wave = TimeWave::Sine;
        s.motion = GratingMotion::Counterphase;
        s.sf = DefaultSpatialFrequency;
        s.tf = DefaultReversalHz;
        return s;
    }
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings&) const override
    {
        if (s.form != TimeForm::Grating)
            return false;
        s.phaseDeg = v;
        return true;
    }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double) const override
    {
        if (y.empty() || x.size() != y.size())
            return {};
        const auto low = std::min_element(y.begin(), y.end());
        const double largest = *std::max_element(y.begin(), y.end());
        const std::optional<double> ratio = largest > 0 ? std::optional<double>(*low / largest) : std::nullopt;
        return {x[static_cast<std::size_t>(low - y.begin())], ratio};
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makeSpatialPhaseKind() { return std::make_unique<SpatialPhaseKind>(); }

} // namespace mirelto::tuning
