#include "features.h"

#include "app/comparison_feature.h"
#include "app/experiment_export.h"
#include "neuron_unit.h"

namespace mirelto {

void attachFeatures(TMireltoMainForm& window)
{
    new ExperimentExport(window);
    new ComparisonFeature(window);
}

} // namespace mirelto
