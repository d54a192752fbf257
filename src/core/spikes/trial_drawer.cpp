/*
 * Places spikes by spending each point's mass against need_, an exponential threshold that carries
 * over from point to point, so points must be added in order.
 */
#include "core/spikes/trial_drawer.h"

#include "core/spikes/mix64.h"

namespace mirelto {

double uniformFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

double exponentialFromBits(std::uint64_t bits) { return -std::log1p(-uniformFromBits(bits)); }

// need_ takes the generator's first output, so gen_ must stay declared before it.
TrialDrawer::TrialDrawer(std::uint64_t seed, std::uint64_t trial, double pointMs, double refractoryMs)
    : gen_(mix64(mix64(seed) ^ trial)), pointMs_(pointMs), refractoryMs_(refractoryMs), need_(exponentialFromBits(gen_()))
{
}

void TrialDrawer::add(double mass, std::vector<double>& spikes)
{
    const std::size_t j = point_++;
    if (need_ > mass) { // also skips the silent points
        need_ -= mass;
        return;
    }
    double used = 0;
    while (used + need_ <= mass) {
        used += need_;
        // Point 3 with mass 0.5, used 0.2 and 2 ms points gives (3 + 0.4) x 2 = 6.8 ms.
        const double t = (static_cast<double>(j) + used / mass) * pointMs_;
        if (t - lastKept_ >= refractoryMs_) {
            spikes.push_back(t);
            lastKept_ = t;
        }
        // Redrawn even after a spike the refractory test removed.
        need_ = exponentialFromBits(gen_());
    }
    // Takes off the mass left after the last spike, so the next point continues the same gap.
    need_ -= mass - used;
}

} // namespace mirelto
