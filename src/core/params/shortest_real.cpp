/*
 * Picks at compile time between the library's floating-point to_chars and shortestRealPortable.
 */
#include "core/params/shortest_real.h"

#include <charconv>
#include <cmath>

namespace mirelto {

std::string shortestRealText(double value)
{
#if defined(__cpp_lib_to_chars)
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return {};
    // to_chars writes no terminating null, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
#else
    return shortestRealPortable(value);
#endif
}

} // namespace mirelto
