#pragma once
// One trial's spikes drawn point by point, so that a run that makes its rate as it goes
// (white noise over an hour) can draw the spikes of what it has made before it makes the
// rest: fed the same points, it draws the same spikes as drawing the whole series at once.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace mirelto {

// The project's own transforms of a 64-bit generator output.
// Uniform in [0, 1): the top 53 bits, exactly representable.
double uniformFromBits(std::uint64_t bits);
// Exponential with mean 1: -log(1 - u), finite for every u in [0, 1).
double exponentialFromBits(std::uint64_t bits);

// The rectified rate: what a point fires (a negative or undefined rate fires nothing).
inline double firingRate(double rate) { return std::isfinite(rate) && rate > 0 ? rate : 0.0; }

class TrialDrawer {
public:
    // pointMs: each point's length in ms; trial k's generator is the same whatever else
    // was drawn before it.
    TrialDrawer(std::uint64_t seed, std::uint64_t trial, double pointMs, double refractoryMs);

    // The next point's expected count (its firing rate times its length in seconds); its
    // spikes, in ms from the first point, are appended to spikes.
    void add(double mass, std::vector<double>& spikes);

private:
    std::mt19937_64 gen_;
    double pointMs_, refractoryMs_;
    std::size_t point_ = 0;
    // Time rescaling: the gaps between spikes are exponential in the integrated rate, so
    // need_ is what the integrated rate must still grow by until the next spike.
    double need_;
    double lastKept_ = -INFINITY;
};

} // namespace mirelto
