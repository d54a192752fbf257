#pragma once
// The GNU C Library's tables for exp, sin and cos (see glibc_tables.cpp), and atan2's
// (glibc_atan_table.cpp).
#include <cstdint>
#include <cstring>

namespace mirelto::web::glibc {

extern const std::uint64_t ExpTable[256];
extern const std::uint64_t SinCosTable[440];
// Per row: x0, then atan(x0) and the Taylor coefficients c2..c6 about x0.
extern const std::uint64_t AtanTable[241][7];

// The browser build's library has no std::bit_cast.
inline std::uint64_t bitsOf(double x)
{
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}
inline double fromBits(std::uint64_t u)
{
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

} // namespace mirelto::web::glibc
