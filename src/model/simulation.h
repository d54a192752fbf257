#pragma once
// The computation chain without any control: what a PSTH computation and the
// variable-radius experiment do to the model, step for step as the window does it, for
// callers that have no window (the batch runner, benchmarks, tests). The window runs the
// same model functions through its handlers and shares the experiment's rules from here.
#include "neuron_model.h"

#include <QChar>
#include <cstdint>
#include <functional>
#include <vector>

namespace mirelto {

// The stimulus radius track bar's range bounds the experiment's radii.
inline constexpr std::int32_t StimulusRadiusTrackMaximum = 600;

// In the window the four receptive-field inputs reach the computation through their
// text boxes, that is rounded to the general number form's 15 significant digits; a
// caller without text boxes rounds them here so that both compute with the same bits.
// Throws ModelError for a value that is not a finite number.
void roundFieldInputsAsShown(ModelParameters& p);

// Field, stimulus, coverage test, ordering by delay and the PSTH series, in the window's
// order. Returns whether the stimulus lights a point of the field (the window shows its
// coverage message when not; the run goes on either way). Throws ModelError as the
// model functions do.
bool computePSTHChain(NeuronModel& m);

// ---- The variable-radius experiment ----------------------------------------------------
// A grating of radius 0 has bars of no width: its experiment starts at radius 1.
std::int32_t experimentFirstRadius(const ModelParameters& p);
// Whether the step at `radius` runs: the radius lies inside the field, no stop was asked
// for, and the series has an entry for it.
bool experimentStepRuns(const NeuronModel& m, std::int32_t radius);
// The step's result: the average of the averaging window stored at ExperimentIndex.
void storeExperimentAverage(NeuronModel& m);
// The averaging window as the run uses it: the two range track bars (0 to
// TurnOffSignalPSTHResponse) exchange their positions when the end lies before the
// begin. Throws ModelError for a window that has no average.
void orderAveragingWindow(ModelParameters& p);

// What one experiment measured, with what it needs to be repeated or compared.
struct ExperimentResult {
    ModelParameters params;        // as the run began
    std::int32_t firstRadius = 0;  // radius of averages[0]
    std::vector<double> averages;  // averages[i] was measured at radius firstRadius + i
    double fieldRadius = 0;        // RadiusOfReceptiveField at the end of the run
    bool completed = false;        // false when the run was stopped
};

// The measured radii firstRadius .. lastRadius of the model's ExperimentSeries.
ExperimentResult experimentResult(const NeuronModel& m, const ModelParameters& atStart, std::int32_t firstRadius,
                                  std::int32_t lastRadius, bool completed);

// Runs the whole experiment on m as the window does (offsets 0, the radius grown one
// pixel a step from experimentFirstRadius while experimentStepRuns), then draws
// ExperimentImage. The model should hold a computed chain first (the window's start-up
// runs it), as the averaging window is checked against its range. afterStep, when
// given, is called after each step with the radius just measured; returning false
// stops the run after that step. onUncovered is called for each step whose stimulus
// lights no point of the field.
ExperimentResult runExperiment(NeuronModel& m, QChar decimalSeparator,
                               const std::function<bool(std::int32_t radius)>& afterStep = {},
                               const std::function<void(std::int32_t radius)>& onUncovered = {});

} // namespace mirelto
