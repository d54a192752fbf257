#include "core/params/numeric.h"

#include "core/params/model_error.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace mirelto {

std::int32_t floorToInt32(double value)
{
    if (!std::isfinite(value))
        throw ModelError(ErrorCode::CoordinateNotFinite);
    const double f = std::floor(value);
    if (f <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

double roundToDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double factor = std::pow(10.0, -decimals);
    // nearbyint honours the default rounding mode: to nearest, ties to even.
    const double rounded = std::nearbyint(value / factor) * factor;
    // Near the top of the double range the division overflows; such a value has no
    // decimals left to round, so it stays as it is rather than becoming infinite.
    return std::isfinite(rounded) ? rounded : value;
}

} // namespace mirelto
