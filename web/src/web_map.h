#pragma once
// The page's map of the receptive field with flashed spots, measured as the desktop's map
// window and the batch runner's --map measure it, its picture drawn as the desktop draws
// it and its file written as the batch runner writes it.
#include "web_lab.h"
#include "web_neuron.h"

#include "core/experiment/field_map.h"
#include "core/picture/field_pixels.h"

#include <string>
#include <vector>

namespace mirelto::web {

class WebMap {
public:
    // The map of the neuron's last run, measured as `lab` asks; empty or the refusal, the
    // last map kept then. `progress` hears of each point; its false stops the map there.
    std::string measure(const WebNeuron& neuron, double spotRadius, int spacing, const LabRequest& lab = {},
                        const MapProgress& progress = {});

    int columns() const { return map_.columns; }
    const std::vector<double>& responses() const { return map_.response; }
    // With spikes, each point's standard error (NaN where it has none); empty otherwise.
    const std::vector<double>& standardErrors() const { return map_.standardErrors; }
    // The desktop's status after the map: its points and window.
    std::string summary(char separator) const { return mapSummaryText(map_, separator); }
    // NaN when there is none (a flat map, a mystery cell).
    double correlation() const;
    // The line below the desktop's map: empty before a point was measured.
    std::string correlationText(char separator) const { return mapCorrelationText(map_, separator); }
    // Each grid point a square of `cell()` pixels: ON and OFF in the palette's colours
    // (green and red), black at 0, scaled to the largest response, as the desktop draws
    // it; RGBA, top row first, cell() x columns() pixels a side.
    int cell() const;
    std::vector<unsigned char> picture(const pixels::FieldPalette& palette = pixels::StandardPalette) const;
    // mirelto-batch --map.
    std::string csv(const std::string& stamp) const;

private:
    FieldMap map_;
};

} // namespace mirelto::web
