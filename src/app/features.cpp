#include "features.h"

#include "control_tips.h"
#include "neuron_unit.h"
#include "user_guide_window.h"

namespace mirelto {

void attachFeatures(TMireltoMainForm& window)
{
    applyControlTips(window);
    attachUserGuide(window);
}

} // namespace mirelto
