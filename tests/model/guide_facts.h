#pragma once
// The user guide's marked values ("fact" spans) and what the model says they must read,
// shared by the English guide's test and the German one's.
#include <map>
#include <string>

namespace mirelto::testing {

std::string readText(const char* path);

// Every marked value of a guide, by name, in the order they stand.
std::multimap<std::string, std::string> guideFacts(const std::string& guide);

// Every mark's value as the model computes it, in the English guide's form. `stated` is what
// the guides and the teachers' note state: the mystery cells' passwords are checked by
// opening the cells with them, so they come from there.
std::map<std::string, std::string> computedGuideFacts(const std::multimap<std::string, std::string>& stated);

} // namespace mirelto::testing
