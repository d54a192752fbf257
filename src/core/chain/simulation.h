#pragma once
// Runs for callers that have no window (the batch runner, the Python module, benchmarks,
// tests): the field inputs rounded as the window's text boxes show them, and the
// variable-radius experiment run as the window runs it, through the same chain and
// experiment engine.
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
