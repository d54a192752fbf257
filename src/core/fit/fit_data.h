#pragma once
// What a difference-of-Gaussians fit is given: the model and the points (dog_fit.h fits them).
#include <cstddef>
#include <vector>

namespace mirelto {

enum class FitModel { Size, SpatialFrequency, Position, Map };

// The name files and the command line use: "size", "spatial-frequency", "position", "map".
const char* fitModelName(FitModel model);
// How many parameters the model fits: 4, 4, 5, 6.
std::size_t fitParameterCount(FitModel model);

struct FitData {
    FitModel model = FitModel::Size;
    std::vector<double> x;               // radius (px), frequency (cycles per degree) or position (px)
    std::vector<double> y;               // the map's second coordinate (px); empty otherwise
    std::vector<double> response;        // R of the centre's sign, one per x
    std::vector<double> standardErrors;  // empty: unweighted; otherwise one per x
    double pixelsPerDegree = 100;        // for the other unit of the radii and positions
    // The size's and the spatial frequency's stimulus "Inverted" (a dark spot in light, a
    // dark bar centred), and whether the spatial frequency's response holds the mean
    // light's share (R rather than the pattern's response).
    bool inverted = false;
    bool withMeanLight = true;
    // Points measured with spikes at which no trial fired, left out of x and response.
    std::size_t silentLeftOut = 0;
};

} // namespace mirelto
