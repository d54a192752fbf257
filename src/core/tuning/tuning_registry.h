#pragma once
// The tuning kinds in the order the "Vary" list, the Compare tabs and the help show them.
// Today's kinds are registered by the registry itself, one line each; a later kind (or a
// test) adds its own with registerTuningVariable.
#include "core/tuning/tuning_variable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirelto {

const std::vector<const TuningVariable*>& tuningVariables();
// Adds a kind after the others and returns it. Refused (ModelError): a kind whose batch name
// is taken already, as files and the command line could no longer tell them apart, and
// names, a column or summary keys that are not lower-case letters and digits joined by -
// (the batch name) or _ (the others), which the command line and the CSV could not carry,
// and a kind without one of the texts the windows and the help show.
// Register before any window or run reads the list: the kinds are read without a lock.
const TuningVariable& registerTuningVariable(std::unique_ptr<const TuningVariable> kind);
// The kind of that batch name; nullptr for none.
const TuningVariable* findTuningVariable(std::string_view batchName);
// The kind of that batch name, which must be registered (a program's own kinds).
const TuningVariable& tuningVariable(std::string_view batchName);

} // namespace mirelto
