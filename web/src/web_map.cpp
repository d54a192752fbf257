#include "web_map.h"

#include "web_messages.h"

#include "core/params/shortest_real.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

namespace mirelto::web {

std::string WebMap::measure(const WebNeuron& neuron, double spotRadius, int spacing)
{
    try {
        auto m = std::make_unique<NeuronModel>();
        // The parameters as the last run computed them, as the desktop's map starts.
        FieldMap map = runFieldMap(*m, neuron.computedParameters(), MapSettings{spotRadius, spacing});
        map_ = std::move(map);
    } catch (const std::exception& e) {
        return errorText(e);
    }
    return {};
}

double WebMap::correlation() const { return map_.correlation.value_or(std::numeric_limits<double>::quiet_NaN()); }

int WebMap::cell() const { return std::clamp(map_.settings.spacing, 1, 64); }

std::vector<unsigned char> WebMap::picture(const pixels::FieldPalette& palette) const
{
    const int c = cell(), side = map_.columns * c;
    std::vector<unsigned char> rgba(std::size_t(side) * std::size_t(side) * 4, 0);
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    double largest = 0;
    for (const double r : map_.response)
        if (std::isfinite(r))
            largest = std::max(largest, std::fabs(r));
    if (!(largest > 0))
        return rgba;
    for (std::size_t i = 0; i < map_.response.size() && i < map_.pointCount(); ++i) {
        const double r = map_.response[i];
        if (!std::isfinite(r) || r == 0)
            continue;
        const double v = std::clamp(r / largest, -1.0, 1.0);
        const unsigned char* full = v > 0 ? palette.on : palette.off; // blue, green, red
        const auto channel = [&](int k) { return static_cast<unsigned char>(std::floor(std::fabs(v) * full[k])); };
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
    out += "# correlation=" + (map_.correlation ? shortestRealText(*map_.correlation) : std::string()) + Eol;
    // The window and measure, as the desktop's map file writes them (a map of the page has
    // no spikes); a hidden field's window that would tell its delays is left out.
    out += std::string("# window=") + windowChoiceName(map_.window.choice) + Eol;
    const bool revealing = map_.window.choice == WindowChoice::Steady || map_.window.choice == WindowChoice::SignalOn;
    if (!(map_.params.FieldHidden && revealing)) {
        out += "# window_begin_ms=" + shortestRealText(map_.window.fromMs) + Eol;
        out += "# window_end_ms=" + shortestRealText(map_.window.toMs) + Eol;
    }
    out += std::string("# measure=") + rateMeasureName(map_.measurement.measure) + Eol;
    out += "# time_unit_ms=" + shortestRealText(map_.measurement.timeUnitMs) + Eol;
    out += std::string("x,y,response") + Eol;
    for (std::size_t i = 0; i < map_.response.size() && i < map_.pointCount(); ++i)
        out += std::to_string(map_.xs[i]) + ',' + std::to_string(map_.ys[i]) + ',' + shortestRealText(map_.response[i]) +
               Eol;
    return out;
}

} // namespace mirelto::web
