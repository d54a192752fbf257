#pragma once
// Mapping the receptive field with flashed spots: a spot of a small radius lit at every
// point of a square grid around the field, its response measured as a single PSTH run of
// that spot would measure it. Students compare the measured map with the field itself.
//
// The grid is centred on the field's centre (the picture's centre, offsets 0) and covers
// the square of half-side the field's radius R (half the picture for a mystery cell): the
// offsets k x spacing for every whole k with |k x spacing| <= R, in both directions. Points are ordered row by row from the top
// row (largest y) down, each row from left to right; y is upward positive, as the
// stimulus offsets are.
//
// Speed: a spot lights few pixels, and a PSTH point of the chain only sums the responses
// of lit pixels in the order of their delays. The map takes the pixels the stimulus
// computation lights for the spot, puts them in the chain's own order and performs the
// chain's additions in the chain's order, so that each point is bit for bit what
// NeuronChain::response followed by the window average (or the spike measure) gives, without
// recomputing the picture. The response held at the end of the signal-ON period is
// carried from point to point as consecutive chain runs carry it.
#include "core/chain/neuron_model.h"
#include "core/experiment/measurement_window.h"
#include "core/spikes/recording.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mirelto {

struct MapSettings {
    double spotRadius = 5; // pixels
    int spacing = 10;      // pixels between neighbouring points
};

struct MapLimits {
    static constexpr double MinSpotRadius = 0, MaxSpotRadius = 100;
    static constexpr int MinSpacing = 1, MaxSpacing = 250;
    static constexpr int MaxSide = 201; // points along one side of the grid
};

// Half the side of the square a map covers: the field's radius, or for a mystery cell,
// whose radius must not show in the grid's extent, half the picture.
double mapHalfSide(const ModelParameters& p);

// The grid's offsets along one side of a square of half-side h: -K s .. K s with
// K = floor(h / s). Throws ModelError naming the range for a spot radius or spacing
// outside MapLimits (or not finite), and for a grid of more than MaxSide points a side
// (naming the smallest spacing that fits).
std::vector<int> mapAxis(double halfSide, const MapSettings& settings);

struct FieldMap {
    ModelParameters params;   // as the run began, the field radius computed
    MapSettings settings;
    std::optional<RecordingSettings> spikes; // set for a map "With spikes"
    LabMeasurement measurement;              // the window and measure (the spikes' time unit with spikes)
    ResolvedWindow window;                   // the window laid on the field's PSTH
    int columns = 0, rows = 0;  // the grid; columns == rows
    // Per grid point, in the order above (all points, measured or not):
    std::vector<int> xs, ys;            // pixel offsets from the field's centre, y upward
    std::vector<double> fieldResponse;  // the field's ResponseMap at the spot's centre pixel
    // Per measured point (a stopped run measured a prefix of the points):
    std::vector<double> response;       // R = measured rate - SpontaneousActivity
    std::vector<double> standardErrors; // with spikes only, NaN where a point has none
    // Pearson's correlation of response and fieldResponse over the measured points; none
    // when either does not vary, fewer than two points were measured, or the field is
    // hidden (a mystery cell).
    std::optional<double> correlation;
    bool completed = false;

    std::size_t pointCount() const { return xs.size(); }
};

// After point `index` (0-based) with its R; returning false stops the map after it.
using MapProgress = std::function<bool(std::size_t index, double response, int percentDone)>;

// Measures the map of p's field on m (its parameters and pictures are overwritten: the
// chain is computed for p first). With spikes, each point is measured as spikeRate with the
// point's index as its step. Throws ModelError for settings mapAxis refuses, an averaging
// window without an average, and whatever the chain or a measure throws.
// A copy of the window's model may be handed to a worker thread: copies share the
// model's private cache, and the run gives m a cache of its own before computing.
// Each point is measured over measurement's window by its measure (or with spikes over
// the same points); the PSTH page's window is ordered and checked only when it is the one asked for.
FieldMap runFieldMap(NeuronModel& m, const ModelParameters& p, const MapSettings& settings,
                     const std::optional<RecordingSettings>& spikes = std::nullopt, const MapProgress& progress = {},
                     const LabMeasurement& measurement = {});

} // namespace mirelto
