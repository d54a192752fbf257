#pragma once
// Where the difference-of-Gaussians fit starts: a few radii read off the curve itself
// (the size of its peak, where it falls to half), each with a few surround-to-centre
// ratios, and for each pair the gains that fit best with those radii held (the model is
// linear in them). Always the same starts, in the same order, for the same curve.
#include "core/fit/fit_data.h"

#include <array>
#include <vector>

namespace mirelto {

struct DogStart {
    std::array<double, 6> q; // kc, rc, ks, rs, x0, y0; 0 < rc < rs, gains > 0
};

// weights: 1 / SE per point, or 1.
std::vector<DogStart> dogStarts(const FitData& data, const std::vector<double>& weights);

} // namespace mirelto
