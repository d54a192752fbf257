// The temporal frequency (Hz) of a stimulus in time that repeats: a drifting grating's
// (a static one is set drifting) or a flickering spot's or annulus's, measured by the F1 of
// the response, with F0 and F2 beside it. Without a stimulus of its own the run drifts a
// sine grating of DefaultSpatialFrequency over the field's centre.
#include "core/experiment/tuning_summary.h"
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

namespace mirelto::tuning {

namespace {

constexpr double DefaultSpatialFrequency = 0.5; // cycles per degree

constexpr TuningSummaryKey Keys[] = {{"preferred_temporal_frequency_hz", MIRELTO_TRANSLATE_NOOP("TuningKind", "Preferred temporal frequency (Hz)")},
                                     {"peak_f1", MIRELTO_TRANSLATE_NOOP("TuningKind", "Peak F1 (spikes/s)")},
                                     {"high_cutoff_hz", MIRELTO_TRANSLATE_NOOP("TuningKind", "High cut-off at half height (Hz)")}};

class TemporalFrequencyKind final : public TuningVariable {
public:
    static constexpr double Lowest = 0.1, Highest = 1000;

    const char* batchName() const override { return "temporal-frequency"; }
    const char* csvColumn() const override { return "temporal_frequency_hz"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Temporal frequency (Hz)"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Temporal frequency"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Temporal frequency"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Hz"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Hz; F1 of a drifting grating or a flicker"); }

    TuningRange range(const TuningSettings&, const ModelParameters&) const override { return {Lowest, Highest}; }
    TuningSweep defaultSweep(const TuningRange&, double) const override
    {
        TuningSweep s;
        s.variable = this;
        // Ten points a decade over three: the default cell's delays, a few milliseconds
        // long at one millisecond a time unit, cut it off above a hundred hertz.
        s.from = 1;
        s.to = 1000;
        s.points = 31;
        s.logarithmic = true;
        return s;
    }

    // The parameters' stimulus plays no part.
    void begin(ModelParameters&) const override {}
    void apply(ModelParameters&, double, const TuningSettings&) const override {}
    bool setsParameter(const ParameterKey&) const override { return false; }
    bool logarithmicAxis() const override { return true; }
    const char* positiveXName() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "temporal frequencies"); }

    TimeMeasure timeMeasure() const override { return TimeMeasure::Harmonics; }
    std::optional<TimeStimulus> ownTimeStimulus(const ModelParameters&) const override
    {
        TimeStimulus s;
        s.form = TimeForm::Grating;
        s.wave = TimeWave::Sine;
        s.motion = GratingMotion::Drift;
        s.sf = DefaultSpatialFrequency;
        s.tf = 1;
        return s;
    }
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings&) const override
    {
        switch (s.form) {
        case TimeForm::Grating:
            if (s.motion == GratingMotion::Static)
                s.motion = GratingMotion::Drift;
            s.tf = v;
            return true;
        case TimeForm::Spot:
        case TimeForm::Annulus: s.flickerHz = v; return true;
        case TimeForm::Bar: return false;
        }
        return false;
    }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    // The spatial frequency's half-height rule, on F1 (which has no spontaneous rate).
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double) const override
    {
        if (const auto s = summarizeSpatialFrequency(x, y, 0.0))
            return {s->preferredFrequency, s->peakResponse, s->h50};
        return {};
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makeTemporalFrequencyKind() { return std::make_unique<TemporalFrequencyKind>(); }

} // namespace mirelto::tuning
