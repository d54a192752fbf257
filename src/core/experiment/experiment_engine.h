#pragma once
// One stepper for every experiment: a run repeats the PSTH computation once per point of
// a kind, measures each computed PSTH and collects the points. The engine owns the rules
// that every run shares (the averaging window, the first step, the step condition, the
// stop request, the result); a kind says which stimulus value varies and over which
// points; the caller says what happens around each step (the window sets the value
// through its controls, repaints and lets pending events through; the batch runner does
// nothing). Nothing here knows a widget.
//
// Adding a kind: derive from ExperimentKind, give it its points (value, x, when the run
// ends) and the way its value enters the parameters, and run it with ExperimentEngine.
// A measure other than the window average (for example the mean over noisy trials with
// its standard error) is an ExperimentMeasure handed to the engine.
#include "core/chain/neuron_model.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mirelto {

// How far the variable-radius experiment grows its spot, and the width of its chart: the
// field's radius; for a mystery cell half the picture, so that neither the table's last
// row nor the progress nor the chart's scale tells the radius it hides.
double experimentExtent(const ModelParameters& p);

// What a kind varies and over which points. A kind holds no state of a run: the engine
// asks it about step numbers, from firstStep on, one at a time.
class ExperimentKind {
public:
    virtual ~ExperimentKind() = default;

    // Puts the model into the run's starting state (offsets, centring, cleared series)
    // before the first step's value is set.
    virtual void begin(NeuronModel& m) const = 0;
    // The number of the first step, for the parameters as the run begins.
    virtual std::int32_t firstStep(const ModelParameters& /*atStart*/) const { return 0; }
    // Whether `step` runs, seen from the model as the previous step left it (the field's
    // radius, for one, is recomputed by every step).
    virtual bool stepRuns(const NeuronModel& m, std::int32_t step) const = 0;
    // Whether no step can follow `step`: the run then ends without moving on.
    virtual bool isLastStep(std::int32_t step) const = 0;
    // The varied value of `step`, and how it enters the parameters (with whatever else
    // the kind sets along with it) when the caller has no controls of its own to set it.
    virtual double value(std::int32_t step) const = 0;
    virtual void apply(ModelParameters& p, double value) const = 0;
    // The x value the result records for `step`.
    virtual double x(std::int32_t step) const { return value(step); }
    // How far the run is after `step`, 0 to 100.
    virtual int percentDone(const NeuronModel& m, std::int32_t step) const = 0;
    // Keeps a measured value where the kind's own picture reads it; nothing by default.
    virtual void store(NeuronModel& /*m*/, std::int32_t /*step*/, double /*value*/) const {}
};

// The specified experiment: a centred stimulus of the current type, inversion and
// rotation whose radius grows one pixel a step from 0 (1 for a grating, whose bars have
// no width at radius 0) while it lies inside the receptive field and ExperimentSeries has
// an entry for it, never past the radius track bar's maximum. Each step's value is kept in
// ExperimentSeries at its radius, which the experiment chart draws.
std::shared_ptr<const ExperimentKind> variableRadiusExperiment();

// One measured point: x, the measured value, and its standard error when the value is a
// mean over trials.
struct ExperimentPoint {
    double x = 0;
    double value = 0;
    std::optional<double> standardError;
};

struct Measurement {
    double value = 0;
    std::optional<double> standardError;
};

// Reduces the PSTH that a step computed to its value; `step` lets a measure that draws
// random numbers seed them per point. Throws ModelError when it cannot.
using ExperimentMeasure = std::function<Measurement(const NeuronModel& m, std::int32_t step)>;
// The average of the PSTH over the averaging window.
Measurement windowAverageMeasure(const NeuronModel& m, std::int32_t step);

// What one experiment measured, with what it needs to be repeated or compared.
struct ExperimentResult {
    ModelParameters params;        // as the run began, averaging window ordered
    std::int32_t firstRadius = 0;  // step of averages[0] (the radius, for the variable-radius kind)
    std::vector<double> averages;  // the measured value of step firstRadius + i
    double fieldRadius = 0;        // RadiusOfReceptiveField at the end of the run
    bool completed = false;        // false when the run was stopped
    std::vector<double> xs;        // x of averages[i], when the engine ran it
    std::vector<double> standardErrors;  // empty unless the measure gave them; then one per average, NaN where none
    std::shared_ptr<const ExperimentKind> kind; // what varied, when the engine ran it

    std::size_t pointCount() const { return averages.size(); }
    // Point i (i < pointCount()); x is firstRadius + i where xs was not filled.
    ExperimentPoint point(std::size_t i) const;
};

// The averaging window's two ends.
struct AveragingWindow {
    std::int32_t begin = 0, end = 0;
};

// The ends of p as the range track bars hold them: moved into 0 ..
// TurnOffSignalPSTHResponse.
AveragingWindow windowOnTrackBars(const ModelParameters& p);

// Around each step, what the caller does; every member may be left empty.
struct ExperimentHost {
    // Once the model is in the run's starting state, before the first value is set.
    std::function<void()> started;
    // Sets the step's value; by default the kind writes it into the parameters.
    std::function<void(double value)> setValue;
    // Computes the step's PSTH; by default NeuronChain::response.
    std::function<void()> compute;
    // Asked before every step and once the steps are over: true stops the run there (the
    // step under way completes and keeps its point) and marks it not completed.
    std::function<bool()> stopRequested;
    // After the step's point is stored, with the step, its point and how far the run is;
    // returning false asks for a stop after this step.
    std::function<bool(std::int32_t step, const ExperimentPoint& point, int percentDone)> afterStep;
};

class ExperimentEngine {
public:
    // `window`, when given, is the window the measure averages instead of the parameters'
    // (a laboratory run's own); run() then checks it rather than the parameters' one.
    explicit ExperimentEngine(std::shared_ptr<const ExperimentKind> kind, ExperimentMeasure measure = windowAverageMeasure,
                              std::optional<AveragingWindow> window = std::nullopt);

    // The first rule of every run: `shown` is the averaging window as the caller shows
    // it; when its end lies before its begin, the two are exchanged and `exchange` puts
    // them in place (by default into the parameters). Then the parameters' window must
    // have an average: ModelError, with nothing else changed, when it is empty or reaches
    // outside the PSTH. A caller refuses to start on that error.
    static void orderAveragingWindow(NeuronModel& m, AveragingWindow shown,
                                     const std::function<void(AveragingWindow ordered)>& exchange = {});

    // Runs the whole experiment on m, which should hold a computed chain (the window's
    // start-up runs one). Step by step: the value is set, the PSTH computed, the measure
    // taken and the point stored, then afterStep; the run moves to the next step until
    // the kind has no more or a stop was asked for, by host.stopRequested or afterStep.
    // While it runs, m.ExperimentIndex is the current step. Throws ModelError, before
    // anything changed, for an averaging window that has no average
    // (orderAveragingWindow first), and whatever a step throws.
    ExperimentResult run(NeuronModel& m, const ExperimentHost& host = {}) const;

    const std::shared_ptr<const ExperimentKind>& kind() const { return kind_; }

private:
    std::shared_ptr<const ExperimentKind> kind_;
    ExperimentMeasure measure_;
    std::optional<AveragingWindow> window_;
};

} // namespace mirelto
