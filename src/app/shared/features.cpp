/*
 * Builds the added features in an order that settles both their menus and what they can be given.
 * The laboratory comes before the features that take a reference to it, and the comparison and the
 * recording come before those that take a pointer to them.
 */
#include "app/shared/features.h"

#include "app/compare/comparison_feature.h"
#include "app/window_extras/control_tips.h"
#include "app/window_extras/experiment_export.h"
#include "app/lab/laboratory.h"
#include "app/classroom/mystery_cell.h"
#include "app/window_extras/parameter_history.h"
#include "app/lab/recording_feature.h"
#include "app/lab/tuning_feature.h"
#include "app/time_lab/time_lab_feature.h"
#include "app/noise/reverse_correlation_feature.h"
#include "app/guide/user_guide_window.h"
#include "app/window_extras/view_menu.h"
#include "app/window/window_services.h"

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
    // Kept in variables because later constructors need them: tuning gets the comparison, and the
    // time lab gets both this and the recording.
    auto* comparison = new ComparisonFeature(window);
    auto* recording = new RecordingFeature(window, *lab, comparison);
    new TuningFeature(window, *lab, comparison);
    new TimeLabFeature(window, *lab, comparison, recording);
    new ReverseCorrelationFeature(window, *lab);
}

} // namespace mirelto
