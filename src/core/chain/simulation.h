#pragma once
// The computation chain without any control: what a PSTH computation and the
// variable-radius experiment do to the model, step for step as the window does it, for
// callers that have no window (the batch runner, benchmarks, tests). The window runs the
// same model functions through its handlers and the same experiment engine.
#include "core/experiment/experiment_engine.h"
#include "core/chain/neuron_model.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mirelto {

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

// Runs the variable-radius experiment on m as the window does (the averaging window
// ordered as its track bars would order it, then ExperimentEngine::run); its chart is the
// renderer's. The model should hold a computed chain first (the window's start-up
// runs it), as the averaging window is checked against its range. afterStep, when
// given, is called after each step with the radius just measured; returning false
// stops the run after that step. onUncovered is called for each step whose stimulus
// lights no point of the field.
ExperimentResult runExperiment(NeuronModel& m,
                               const std::function<bool(std::int32_t radius)>& afterStep = {},
                               const std::function<void(std::int32_t radius)>& onUncovered = {});

} // namespace mirelto
