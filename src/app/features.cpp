#include "features.h"

#include "app/comparison_feature.h"
#include "app/control_tips.h"
#include "app/experiment_export.h"
#include "app/laboratory.h"
#include "app/mystery_cell.h"
#include "app/parameter_history.h"
#include "app/recording_feature.h"
#include "app/tuning_feature.h"
#include "app/user_guide_window.h"
#include "app/view_menu.h"
#include "app/window_services.h"

namespace mirelto {

void attachFeatures(WindowServices& window)
{
    applyControlTips(window);
    attachUserGuide(window);
    new ParameterHistory(window); // each is owned by the services
    new ExperimentExport(window);
    auto* lab = new Laboratory(window); // its "Experiments" menu goes before "Compare"
    new ViewMenu(window, *lab);         // "View" goes right before "Experiments"
    new MysteryCellFeature(window, *lab);
    auto* comparison = new ComparisonFeature(window);
    new RecordingFeature(window, *lab, comparison);
    new TuningFeature(window, *lab, comparison);
}

} // namespace mirelto
