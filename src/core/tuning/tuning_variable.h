#pragma once
// What a tuning curve varies: one class per kind, each registered once (tuning_registry.h).
// Everything the program says or does about a kind comes from its class: the names files
// and the command line use, the texts the windows show, the range it accepts, its default
// sweep, how a point's value enters the parameters and the summary of its curve. The texts
// are English source strings; the windows translate them.
#include "core/params/model_error.h"
#include "core/params/parameters.h"
#include "core/time/time_stimulus.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mirelto {

struct ParameterKey;
class TuningVariable;

struct TuningSettings {
    double pixelsPerDegree = 100;      // the spatial frequency's scale
    double positionAngleDegrees = 0;   // the position's line: 0 along X, 90 along Y upward
    // A stimulus in time whose value the kind varies, point by point, instead of the
    // parameters' stimulus; kinds that are measured only in time take their own when none
    // is given. Its delays are in milliseconds through the time unit.
    std::optional<TimeStimulus> stimulus;
    double timeUnitMs = 1;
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

// The first kind registered (the stimulus size) unless said otherwise.
const TuningVariable& defaultTuningVariable();

struct TuningSweep {
    const TuningVariable* variable = &defaultTuningVariable();
    double from = 0, to = 0; // from < to
    int points = 0;          // both ends included
    bool logarithmic = false; // points evenly spaced in log x; both ends positive
};

// A summary value's CSV key and its column title (with unit).
struct TuningSummaryKey {
    const char* key;
    const char* title;
};

class TuningVariable {
public:
    virtual ~TuningVariable() = default;

    // The batch runner's, the Python module's and the CSV's name: "size".
    virtual const char* batchName() const = 0;
    // The CSV's x column: "radius".
    virtual const char* csvColumn() const = 0;
    // The x axis title with its unit: "Radius (pixels)".
    virtual const char* axisTitle() const = 0;
    // The Compare tab's caption: "Size tuning".
    virtual const char* caption() const = 0;
    // The "Vary" choice: "Stimulus size".
    virtual const char* varyLabel() const = 0;
    // The unit that follows a value in a refusal: "pixels".
    virtual const char* unit() const = 0;
    // What the batch runner's help says of the value after the name: "radius, pixels".
    virtual const char* helpText() const = 0;

    // The x values the kind accepts for these settings and this stimulus: what the
    // picture can show (a grating's bars at least half a pixel wide) and the editors hold.
    virtual TuningRange range(const TuningSettings& s, const ModelParameters& atStart) const = 0;
    // Why the end v of a sweep is refused before the general range check (which refuses
    // with SweepOutsideRange, naming the vary label, v, the range and the unit); none to
    // leave it to that.
    virtual std::optional<ModelError> refusal(double /*v*/, const TuningRange& /*r*/, const TuningSettings& /*s*/,
                                              const ModelParameters& /*atStart*/) const
    {
        return std::nullopt;
    }
    // The sweep the tuning window offers; fieldRadius is the largest radius the field may
    // have (a mystery cell's is not given away).
    virtual TuningSweep defaultSweep(const TuningRange& allowed, double fieldRadius) const = 0;

    // What the run sets once, before its first point, and what each point's value sets.
    virtual void begin(ModelParameters& p) const = 0;
    virtual void apply(ModelParameters& p, double value, const TuningSettings& s) const = 0;
    // Whether the run sets this parameter itself at every point, whatever it began with.
    virtual bool setsParameter(const ParameterKey& k) const = 0;
    // Only the grating changes from point to point, never the field: the run may take
    // the grating shortcut instead of the whole chain.
    virtual bool gratingOnly() const { return false; }

    // Which settings the kind reads (the window enables them, the CSV records them).
    virtual bool usesPixelsPerDegree() const { return false; }
    virtual bool usesPositionAngle() const { return false; }
    // x spaced in log x on the plot (and every x above 0).
    virtual bool logarithmicAxis() const { return false; }
    // The x values in the plural ("spatial frequencies") when a kept curve's must all be
    // above 0, which its refusal names; nullptr when any x is fine.
    virtual const char* positiveXName() const { return nullptr; }
    // The comparison tab of this kind also holds the experiment page's size-tuning
    // curves: whole radii one pixel apart, with that page's summary.
    virtual bool keepsExperiments() const { return false; }

    // On a stimulus in time (core/time/time_tuning.h): how the points are measured. By the
    // stimulus: the harmonics when it repeats in time, otherwise the rate as the PSTH's.
    enum class TimeMeasure { ByStimulus, Harmonics, Rate };
    virtual TimeMeasure timeMeasure() const { return TimeMeasure::ByStimulus; }
    // The stimulus in time of a kind that is measured only on one, when none is given;
    // none for a kind that varies the parameters' stimulus then.
    virtual std::optional<TimeStimulus> ownTimeStimulus(const ModelParameters& /*atStart*/) const
    {
        return std::nullopt;
    }
    // Sets the point's value v on a stimulus in time; false for a form the kind cannot vary.
    virtual bool applyInTime(TimeStimulus& /*s*/, double /*v*/, const TuningSettings& /*settings*/) const
    {
        return false;
    }

    // The summary's keys, in the order of the CSV's summary lines.
    virtual std::span<const TuningSummaryKey> summaryKeys() const = 0;
    // Its values for x ascending and response the measured values (same length), one per
    // key, or empty when the curve is too short to summarise.
    virtual std::vector<std::optional<double>> summarize(const std::vector<double>& x,
                                                         const std::vector<double>& response,
                                                         double spontaneousActivity) const = 0;
    // The summary taken on the response of the centre's sign (centreSign -1 for an OFF
    // centre, else +1): by default that of -R, the curve mirrored about the spontaneous
    // activity. A kind whose summary reports measured values overrides it to report them.
    virtual std::vector<std::optional<double>> summarizeCentred(const std::vector<double>& x,
                                                                const std::vector<double>& response,
                                                                double spontaneousActivity, int centreSign) const;

    // A grating of lit and dark bars also raises the mean light: the run then measures
    // the whole field lit as well and takes the summary on the pattern's own response,
    // R - R_field / 2.
    virtual bool measuresPattern() const { return false; }
    // Columns the kind writes beside x for each point, and their values for a point's x:
    // none by default.
    virtual std::span<const char* const> pointColumns() const { return {}; }
    virtual std::vector<double> pointColumnValues(double /*value*/, const TuningSettings& /*s*/) const { return {}; }
    // The x the summary takes for a point's x (what the stimulus actually used); the x itself by default.
    virtual double summaryX(double value, const TuningSettings& /*s*/) const { return value; }
};

// cos and sin of an angle in degrees; exact (0, 1 or -1) at every multiple of 90.
void cosSinDegrees(double degrees, double& c, double& s);

} // namespace mirelto
