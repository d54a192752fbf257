#pragma once
// The four tuning curves a student measures on the cell: the stimulus size, the spatial
// frequency and the orientation of a grating, and the position of a small spot on a line
// through the field's centre. Each is an ExperimentKind: every point is one stimulus and
// one PSTH, bit for bit what a single PSTH run of that stimulus computes (runTuning in
// tuning_run.h runs them).
//
// What each kind sets (the rest of the parameters stays as the run began):
// - Size: the stimulus radius, centred (offsets 0), with the current type, rotation and
//   inversion. The radius takes any value of the sweep, whole or not: a spot lights the
//   pixels whose distance from its centre is at most the radius, a grating's bars are
//   twice the radius wide, so nothing is rounded.
// - Spatial frequency f (cycles per degree): a centred grating with the current rotation
//   and inversion whose bar half-width, the stimulus radius, is P / (4 f), P being the
//   pixels per degree.
// - Position p (pixels): a spot (circular, not inverted) of the current radius at the
//   offsets p cos A, p sin A for the angle A (y upward positive); the stimulus floors them
//   as it floors every offset. The products are taken at the 15 significant digits the
//   offset's text box holds, and a multiple of 90 degrees has an exact cosine and sine, so
//   that a spot on an axis never lands a pixel off it through a rounding error.
// - Orientation (degrees): a centred grating with the current bar width and inversion,
//   rotated.
#include "core/experiment/experiment_engine.h"
#include "core/params/parameters.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace mirelto {

enum class TuningVariable { Size, SpatialFrequency, Position, Orientation };

inline constexpr std::array<TuningVariable, 4> AllTuningVariables = {
    TuningVariable::Size, TuningVariable::SpatialFrequency, TuningVariable::Position, TuningVariable::Orientation};

// "size", "spatial-frequency", "position", "orientation": the batch runner's, the Python
// module's and the CSV's name of the kind.
const char* tuningBatchName(TuningVariable v);
std::optional<TuningVariable> tuningVariableFromBatchName(std::string_view name);
// The CSV's x column: "radius", "spatial_frequency_cpd", "position_px", "orientation_deg".
const char* tuningCsvColumn(TuningVariable v);
// The x axis title with its unit: "Radius (pixels)", "Spatial frequency (cycles per
// degree)", "Position (pixels)", "Orientation (degrees)".
QString tuningAxisTitle(TuningVariable v);
// "Size tuning", "Spatial frequency", "Position", "Orientation": the Compare tab's caption.
QString tuningCaption(TuningVariable v);
// "Stimulus size", "Spatial frequency", "Position", "Orientation": the "Vary" choice.
QString tuningVaryLabel(TuningVariable v);

struct TuningSweep {
    TuningVariable variable = TuningVariable::Size;
    double from = 0, to = 0; // from < to
    int points = 0;          // both ends included
    bool logarithmic = false; // points evenly spaced in log x; both ends positive
};

struct TuningSettings {
    double pixelsPerDegree = 100;      // the spatial frequency's scale
    double positionAngleDegrees = 0;   // the position's line: 0 along X, 90 along Y upward
};

struct TuningLimits {
    static constexpr int MinPoints = 2, MaxPoints = 1000;
    static constexpr double MinPixelsPerDegree = 1, MaxPixelsPerDegree = 10000;
    static constexpr double MinAngle = -360, MaxAngle = 360; // position angle and orientation
    static constexpr double MinPosition = -250, MaxPosition = 250; // keeps both offsets in their range
    // The narrowest grating bar (half-width in pixels) a sweep may ask for: below half a
    // pixel the picture cannot show the bars.
    static constexpr double MinBarHalfWidth = 0.5;
};

struct TuningRange {
    double min = 0, max = 0;
};
// The x values the kind accepts for these settings and this stimulus:
// size 0 to the radius editor's maximum (a grating from half a pixel, as its bars need a
// width); spatial frequency from P / (4 x the radius editor's maximum) to P / 2, the
// highest frequency the picture can show; position MinPosition to MaxPosition;
// orientation MinAngle to MaxAngle.
TuningRange tuningRange(TuningVariable v, const TuningSettings& s, const ModelParameters& atStart);

// The sweep's x values: `points` values from `from` to `to`, evenly spaced or evenly in
// log x, the first exactly `from` and the last exactly `to`. Point i of n is
// (from (n-1-i) + to i) / (n-1) (in log x for a logarithmic sweep), so that whole-number
// ends and steps give whole numbers.
std::vector<double> tuningValues(const TuningSweep& sweep);

class TuningKind : public ExperimentKind {
public:
    virtual TuningVariable variable() const = 0;
    virtual const TuningSweep& sweep() const = 0;
    virtual const TuningSettings& settings() const = 0;
    // The x value of every step, in step order.
    virtual const std::vector<double>& values() const = 0;
};

// Checks the sweep and the settings and makes the kind. Throws ModelError with a message
// naming the accepted range: points outside MinPoints..MaxPoints; from or to not finite,
// outside tuningRange, or not from < to; a logarithmic sweep without positive ends;
// pixels per degree or the angle out of range or not finite. A spatial frequency above
// P / 2 (bars below half a pixel) is refused naming that highest frequency.
std::shared_ptr<const TuningKind> makeTuningKind(const TuningSweep& sweep, const TuningSettings& settings,
                                                 const ModelParameters& atStart);

// cos and sin of an angle in degrees; exact (0, 1 or -1) at every multiple of 90.
void cosSinDegrees(double degrees, double& c, double& s);

} // namespace mirelto
