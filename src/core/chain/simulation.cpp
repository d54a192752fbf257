/*
 * Passes field inputs through text and back, and drives the experiment engine with the caller's
 * callbacks wrapped as host hooks. The averaging window is put in order before the engine is run,
 * because the run starts by checking that window.
 */
#include "core/chain/simulation.h"

#include "core/chain/neuron_chain.h"
#include "core/params/model_error.h"
#include "core/params/number_form.h"
#include "core/params/numeric.h"

namespace mirelto {

namespace {

double asShown(double value)
{
    const std::string shown = numbers::formatReal(value, '.');
    const auto back = numbers::parseReal(shown, '.');
    if (!back)
        throw ModelError(ErrorCode::ValueNotValid, {shown});
    return *back;
}

} // namespace

void roundFieldInputsAsShown(ModelParameters& p)
{
    // The fields are replaced one after another, so a value that throws leaves those before it
    // already rounded.
    p.RadiusOfReceptiveField = asShown(p.RadiusOfReceptiveField);
    p.DistanceToSoma = asShown(p.DistanceToSoma);
    p.Speed = asShown(p.Speed);
    p.Period = asShown(p.Period);
}

ExperimentResult runExperiment(NeuronModel& m,
                               const std::function<bool(std::int32_t radius)>& afterStep,
                               const std::function<void(std::int32_t radius)>& onUncovered)
{
    ExperimentEngine::orderAveragingWindow(m, windowOnTrackBars(m.P));
    const ExperimentEngine engine(variableRadiusExperiment());
    ExperimentHost host;
    // A host.compute replaces the engine's own computation, so the hook must call response()
    // itself; without onUncovered it stays empty and the engine computes the step.
    if (onUncovered) {
        host.compute = [&] {
            if (!NeuronChain(m).response())
                onUncovered(m.ExperimentIndex);
        };
    }
    if (afterStep)
        host.afterStep = [&](std::int32_t radius, const ExperimentPoint&, int) { return afterStep(radius); };
    return engine.run(m, host);
}

} // namespace mirelto
