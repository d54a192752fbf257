#pragma once
#include <stdexcept>
#include <string>

namespace mirelto {

// Raised by any computation that cannot go on (a zero divisor, an overflow, a value
// that is not a number). The window catches it at the outermost handler, shows the
// message and carries on; the computation that threw leaves its outputs as they were
// unless its own header says otherwise.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mirelto
