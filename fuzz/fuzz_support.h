#pragma once
// What the fuzz targets share: stopping on a broken invariant (libFuzzer then keeps the
// input that broke it) and the checks that more than one reader must pass.
#include "core/params/parameters.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace mirelto::fuzz {

inline void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// No parameter a reader hands on may be NaN or infinite.
inline bool finite(const ModelParameters& p)
{
    for (double v : {p.RadiusOfReceptiveField, p.ExponentialDecay, p.DistanceToSoma, p.Speed, p.Period,
                     p.RadiusOfStimulus, p.StimulusXOffset, p.StimulusYOffset, p.StimulusRotationAngle,
                     p.SpontaneousActivity, p.TimeScale})
        if (!std::isfinite(v))
            return false;
    return true;
}

inline bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace mirelto::fuzz
