/*
 * Measures a grid of spot responses and keeps the result in map_, from which the picture, the
 * correlation and the CSV text are made on demand. measure replaces map_ only when the whole call
 * succeeds, so after a refusal the others still describe the last good map. A map stopped early is
 * kept as well, so its readers go by the number of responses rather than the size of the grid.
 */
#include "web_map.h"

#include "web_messages.h"

#include "core/params/shortest_real.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

namespace mirelto::web {

std::string WebMap::measure(const WebNeuron& neuron, double spotRadius, int spacing, const LabRequest& lab,
                            const MapProgress& progress)
{
    std::string refusal;
    const std::optional<LabChoice> choice = labChoiceOf(lab, &refusal);
    if (!choice)
        return refusal;
    try {
        // A model for this map alone, freed at the end of the block; the neuron lends only its
        // parameters.
        auto m = std::make_unique<NeuronModel>();
        // The parameters as the last run computed them, as the desktop's map starts.
        FieldMap map = runFieldMap(*m, neuron.computedParameters(), MapSettings{spotRadius, spacing}, choice->spikes, progress,
                                   choice->measurement);
        map_ = std::move(map);
    } catch (const std::exception& e) {
        return errorText(e);
    }
    return {};
}

double WebMap::correlation() const { return map_.correlation.value_or(std::numeric_limits<double>::quiet_NaN()); }

// The spacing in pixels, held to 1 to 64 so that a point has at least one pixel and the picture's
// size stays bounded.
int WebMap::cell() const { return std::clamp(map_.settings.spacing, 1, 64); }

std::vector<unsigned char> WebMap::picture(const pixels::FieldPalette& palette) const
{
    const int c = cell(), side = map_.columns * c;
    std::vector<unsigned char> rgba(std::size_t(side) * std::size_t(side) * 4, 0);
    // Only the alpha bytes are set: points not measured, not finite or 0 are skipped below and
    // stay opaque black.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    double largest = 0;
    for (const double r : map_.response)
        if (std::isfinite(r))
            largest = std::max(largest, std::fabs(r));
    // With no response, or none but 0, there is nothing to scale by, and the division below would
    // be by 0.
    if (!(largest > 0))
        return rgba;
    for (std::size_t i = 0; i < map_.response.size() && i < map_.pointCount(); ++i) {
        const double r = map_.response[i];
        if (!std::isfinite(r) || r == 0)
            continue;
        // Example: with responses 40 and -20 the second gives -0.5, so an OFF channel of 255
        // becomes floor(127.5) = 127.
        const double v = std::clamp(r / largest, -1.0, 1.0);
        const unsigned char* full = v > 0 ? palette.on : palette.off; // blue, green, red
        const auto channel = [&](int k) { return static_cast<unsigned char>(std::floor(std::fabs(v) * full[k])); };
        // The palette holds blue first and the picture red first, hence the reversed indices.
        const unsigned char red = channel(2), green = channel(1), blue = channel(0);
        const int column = static_cast<int>(i) % map_.columns, row = static_cast<int>(i) / map_.columns;
        for (int y = row * c; y < (row + 1) * c; ++y)
            for (int x = column * c; x < (column + 1) * c; ++x) {
                unsigned char* p = &rgba[(std::size_t(y) * std::size_t(side) + std::size_t(x)) * 4];
                p[0] = red;
                p[1] = green;
                p[2] = blue;
            }
    }
    return rgba;
}

std::string WebMap::csv(const std::string& stamp) const
{
    const char* const Eol = "\r\n";
    std::string out = resultsHeader(stamp, map_.params);
    out += "# spot_radius=" + shortestRealText(map_.settings.spotRadius) + Eol;
    out += "# spacing=" + std::to_string(map_.settings.spacing) + Eol;
    // The line is written even without a correlation, with nothing after the sign.
    out += "# correlation=" + (map_.correlation ? shortestRealText(*map_.correlation) : std::string()) + Eol;
    out += recordingLines(map_.spikes);
    out += windowLines(map_.measurement, map_.window, map_.spikes, map_.params);
    out += std::string("x,y,response") + (map_.spikes ? ",standard_error" : "") + Eol;
    for (std::size_t i = 0; i < map_.response.size() && i < map_.pointCount(); ++i) {
        out += std::to_string(map_.xs[i]) + ',' + std::to_string(map_.ys[i]) + ',' + shortestRealText(map_.response[i]);
        // The comma is written whether or not there is an error to show, so each row keeps the
        // four columns its heading names.
        if (map_.spikes)
            out += ',' + (i < map_.standardErrors.size() && !std::isnan(map_.standardErrors[i])
                              ? shortestRealText(map_.standardErrors[i])
                              : std::string());
        out += Eol;
    }
    return out;
}

} // namespace mirelto::web
