#include "features.h"

#include "neuron_unit.h"

namespace mirelto {

void attachFeatures(TMireltoMainForm& window)
{
    (void)window;
}

} // namespace mirelto
