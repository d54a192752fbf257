/*
 * Two lookups on FitModel, its name and its parameter count; a value outside the enumerators gets
 * an empty name and the count 4.
 */
#include "core/fit/fit_data.h"

namespace mirelto {

const char* fitModelName(FitModel model)
{
    switch (model) {
    case FitModel::Size: return "size";
    case FitModel::SpatialFrequency: return "spatial-frequency";
    case FitModel::Position: return "position";
    case FitModel::Map: return "map";
    }
    return "";
}

std::size_t fitParameterCount(FitModel model)
{
    return model == FitModel::Position ? 5 : model == FitModel::Map ? 6 : 4;
}

} // namespace mirelto
