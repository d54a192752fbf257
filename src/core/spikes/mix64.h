#pragma once
// SplitMix64's finaliser: a bijection of 64-bit words that spreads neighbouring inputs
// (seeds, trial numbers, frames, blocks) over the whole range. The spike trains, their
// measures and the white noise derive their numbers from it, so that trial k of seed s
// shares no start with trial k + 1 or seed s + 1, on every machine.
#include <cstdint>

namespace mirelto {

constexpr std::uint64_t mix64(std::uint64_t z)
{
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace mirelto
