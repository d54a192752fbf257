#include "features.h"

#include "neuron_unit.h"
#include "parameter_history.h"

namespace mirelto {

void attachFeatures(TMireltoMainForm& window)
{
    new ParameterHistory(window); // owned by the window
}

} // namespace mirelto
