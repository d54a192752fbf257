#pragma once
#include "io/run/run_input.h"

namespace mirelto::batch {

// A command line that cannot be carried out as written (exit code 2).
// The checks of parameters by name are io's, shared with the Python module.
using UsageError = ParameterInputError;

} // namespace mirelto::batch
