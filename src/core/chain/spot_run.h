#pragma once
// Which pixels a circular spot lights: the one test of the stimulus computation, shared
// with the stimulus picture, which brightens the same pixels line by line.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mirelto {

// Inside the spot: the squared distance is summed exactly; the offsets saturate at the
// 32-bit limits, so each square stays below 2^63 and their sum below 2^64.
inline bool insideSpot(std::int64_t dx, std::int64_t dy, double radius)
{
    const std::uint64_t n = static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy);
    return std::sqrt(static_cast<double>(n)) <= radius;
}

// The spot's pixels along one line of the picture form one run [first, last], because
// the distance only grows away from the point nearest the centre. Returns false when the
// line has none. `lit(i)` tells whether position i (0..499) of the line is inside.
template <typename Lit>
bool spotRun(std::int64_t centre, int& first, int& last, Lit lit)
{
    const int nearest = static_cast<int>(std::clamp<std::int64_t>(centre, 0, 499));
    if (!lit(nearest))
        return false;
    int lo = 0, hi = nearest; // lit(hi) holds
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lit(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    first = lo;
    lo = nearest;
    hi = 499; // lit(lo) holds
    while (lo < hi) {
        const int mid = hi - (hi - lo) / 2;
        if (lit(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    last = lo;
    return true;
}

} // namespace mirelto
