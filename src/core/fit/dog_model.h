#pragma once
// One Gaussian of the difference-of-Gaussians models, as the fit and its starts compute it.
#include "core/fit/fit_data.h"

namespace mirelto {

// The Gaussian of radius r at (x, y) as the model's curve sees it (for the size, its
// integral over the spot; for the spatial frequency, its response to the program's
// grating), with its derivatives in r and in the centre (x0, y0).
struct DogBasis {
    double value, dr, dx0, dy0;
};

DogBasis dogBasis(const FitData& shape, double x, double y, double r, double x0, double y0);

} // namespace mirelto
