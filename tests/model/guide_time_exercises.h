#pragma once
// The guide's exercises on stimuli in time (18 to 22): what each of their marked values
// must read, computed as the window computes them, with the claims about the field checked
// against its weights and delays. The guide's test holds the marks; this gives the values.
#include "core/chain/neuron_model.h"

#include <functional>
#include <string>

namespace mirelto::testing {

// set(name, text) for each mark; centreRadius(m) is where the field's centre ends, as the
// guide's other exercises take it.
void timeExercises(const std::function<void(const std::string&, const std::string&)>& set,
                   const std::function<int(const NeuronModel&)>& centreRadius);

} // namespace mirelto::testing
