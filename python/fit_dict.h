#pragma once
// The difference-of-Gaussians fit of a curve or map as Python gets it: the batch runner's
// keys without their "fit_" (intervals as (low, high) tuples, yes and no as bools), under
// "fit" in the result's dict, or the reason there is none under "fit_error".
#include "core/fit/fit_data.h"

#include <pybind11/pybind11.h>

#include <functional>

namespace mirelto::python {

void addFit(pybind11::dict& result, const std::function<FitData()>& data);

} // namespace mirelto::python
