#include "features.h"

#include "app/comparison_feature.h"
#include "app/experiment_export.h"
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
    new ExperimentExport(window);
    new ComparisonFeature(window);
}

} // namespace mirelto
