#include "features.h"

#include "control_tips.h"
#include "neuron_unit.h"
#include "parameter_history.h"
#include "user_guide_window.h"

namespace mirelto {

void attachFeatures(TMireltoMainForm& window)
{
    applyControlTips(window);
    attachUserGuide(window);
    new ParameterHistory(window); // owned by the window
}

} // namespace mirelto
