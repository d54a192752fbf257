// The position p (pixels): a spot (circular, not inverted) of the current radius at the
// pixel nearest the offsets p cos A, p sin A for the angle A (y upward positive), so that
// offsets on either side of the centre land alike (the stimulus floors any offset). The products are taken at the 15 significant digits the
// offset's text box holds, and a multiple of 90 degrees has an exact cosine and sine, so
// that a spot on an axis never lands a pixel off it through a rounding error.
#include "core/experiment/tuning_summary.h"
#include "core/params/number_form.h"
#include "core/params/parameter_keys.h"
#include "core/tuning/builtin_kinds.h"
#include "core/params/translate_noop.h"

#include <algorithm>
#include <cmath>

namespace mirelto::tuning {

namespace {

constexpr TuningSummaryKey Keys[] = {{"peak_position_px", MIRELTO_TRANSLATE_NOOP("TuningKind", "Peak position (pixels)")},
                                     {"centre_width_px", MIRELTO_TRANSLATE_NOOP("TuningKind", "Centre width (pixels)")},
                                     {"surround_minimum_response", MIRELTO_TRANSLATE_NOOP("TuningKind", "Surround minimum R (spikes/s)")},
                                     {"surround_minimum_position_px", MIRELTO_TRANSLATE_NOOP("TuningKind", "Surround minimum position (pixels)")}};

// What the offset's text box would hold: 15 significant digits. A product such as
// 10 x sin(30 degrees) = 4.9999999999999991 would otherwise floor a whole pixel short.
double asTyped(double v)
{
    const auto back = numbers::parseReal(numbers::formatReal(v, '.'), '.');
    return back ? *back : v;
}

constexpr const char* Columns[] = {"x_px", MIRELTO_TRANSLATE_NOOP("TuningKind", "y_px")};

struct Pixel {
    double x = 0, y = 0;
};

// The pixel nearest the point v of the line: the stimulus floors every offset, so a whole
// offset puts the spot on exactly that pixel, with halves rounded away from the centre on
// both sides alike.
Pixel nearestPixel(double v, const TuningSettings& s)
{
    double c = 1, sn = 0;
    cosSinDegrees(s.positionAngleDegrees, c, sn);
    return {std::round(asTyped(v * c)), std::round(asTyped(v * sn))};
}

class PositionKind final : public TuningVariable {
public:
    const char* batchName() const override { return "position"; }
    const char* csvColumn() const override { return "position_px"; }
    const char* axisTitle() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Position (pixels)"); }
    const char* caption() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Position"); }
    const char* varyLabel() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "Position"); }
    const char* unit() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "pixels"); }
    const char* helpText() const override { return MIRELTO_TRANSLATE_NOOP("TuningKind", "pixels along the line at --position-angle"); }

    TuningRange range(const TuningSettings&, const ModelParameters&) const override
    {
        return {TuningLimits::MinPosition, TuningLimits::MaxPosition};
    }
    TuningSweep defaultSweep(const TuningRange& allowed, double fieldRadius) const override
    {
        TuningSweep s;
        s.variable = this;
        s.to = std::floor(std::min(fieldRadius, allowed.max));
        s.from = -s.to;
        s.points = static_cast<int>(s.to - s.from) + 1;
        return s;
    }

    void begin(ModelParameters& p) const override
    {
        p.StimulusType = stimulus_type::Circular;
        p.InvertedStimulus = 0;
    }
    void apply(ModelParameters& p, double v, const TuningSettings& s) const override
    {
        double c = 1, sn = 0;
        cosSinDegrees(s.positionAngleDegrees, c, sn);
        const Pixel px = nearestPixel(v, s);
        p.StimulusXOffset = px.x;
        p.StimulusYOffset = px.y;
    }
    std::span<const char* const> pointColumns() const override { return Columns; }
    std::vector<double> pointColumnValues(double v, const TuningSettings& s) const override
    {
        const Pixel px = nearestPixel(v, s);
        return {px.x, px.y};
    }
    // The distance of the pixel used from the centre, on the side of the line it lies.
    double summaryX(double v, const TuningSettings& s) const override
    {
        const Pixel px = nearestPixel(v, s);
        const double d = std::hypot(px.x, px.y);
        return d == 0 ? 0.0 : std::copysign(d, v);
    }
    bool setsParameter(const ParameterKey& k) const override
    {
        using P = ModelParameters;
        return k.real == &P::StimulusXOffset || k.real == &P::StimulusYOffset || k.integer == &P::StimulusType
               || k.integer == &P::InvertedStimulus || k.real == &P::StimulusRotationAngle;
    }
    bool usesPositionAngle() const override { return true; }
    // On any stimulus in time, its offsets along the same line.
    bool applyInTime(TimeStimulus& s, double v, const TuningSettings& settings) const override
    {
        double c = 1, sn = 0;
        cosSinDegrees(settings.positionAngleDegrees, c, sn);
        s.x = asTyped(v * c);
        s.y = asTyped(v * sn);
        return true;
    }

    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double spontaneous) const override
    {
        if (const auto s = summarizePosition(x, y, spontaneous))
            return {s->peakPosition, s->centreWidth, s->surroundMinimumResponse, s->surroundMinimumPosition};
        return {};
    }
};

} // namespace

std::unique_ptr<const TuningVariable> makePositionKind() { return std::make_unique<PositionKind>(); }

} // namespace mirelto::tuning
