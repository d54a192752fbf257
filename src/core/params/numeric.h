#pragma once
#include <cstdint>

namespace mirelto {

// Rounds toward minus infinity into a 32-bit integer. Values beyond the int32 range
// saturate at its limits; a NaN or an infinity throws ModelError, so that a
// non-finite value never becomes a track bar position or a pixel coordinate.
std::int32_t floorToInt32(double value);

// Rounds to d decimals for chart labels: divide by 10^-d, round to the nearest integer
// with ties to even, multiply back. Non-finite values are returned unchanged.
double roundToDecimals(double value, int decimals);

} // namespace mirelto
