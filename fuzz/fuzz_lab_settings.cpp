// Feeds arbitrary bytes to the reader of the second settings file, and checks what must
// hold for any input: no crash, every value inside its range (the window's place and size
// included), and what is written back reads back as it was.
#include "fuzz_support.h"
#include "io/lab_settings.h"
#include "core/spikes/spike_train.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace mirelto;
using namespace mirelto::fuzz;

namespace {

bool within(double v, double lo, double hi) { return std::isfinite(v) && lo <= v && v <= hi; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file is read one byte per character, as every settings file of the program.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LabSettings s = parseLabSettings(text);
    require(within(s.timeUnitMs, SpikeLimits::MinTimeUnitMs, SpikeLimits::MaxTimeUnitMs), "time unit out of range");
    require(within(s.refractoryMs, SpikeLimits::MinRefractoryMs, SpikeLimits::MaxRefractoryMs),
            "refractory period out of range");
    require(within(s.pixelsPerDegree, LabSettings::MinPixelsPerDegree, LabSettings::MaxPixelsPerDegree),
            "pixels per degree out of range");
    require(!s.windowGeometry || (s.windowGeometry->width() > 0 && s.windowGeometry->height() > 0),
            "an empty window");
    // Compared both ways, never through a negation, which has no value for INT_MIN.
    const auto reach = [](int v) { return v >= -LabSettings::MaxWindowExtent && v <= LabSettings::MaxWindowExtent; };
    require(!s.windowGeometry || (reach(s.windowGeometry->x()) && reach(s.windowGeometry->y()) &&
                                  s.windowGeometry->width() <= LabSettings::MaxWindowExtent &&
                                  s.windowGeometry->height() <= LabSettings::MaxWindowExtent),
            "a window beyond any screen");
    require(s.mysteryCell.size() <= LabSettings::MaxMysteryCellBytes, "a mystery cell beyond its size");
    require(parseLabSettings(labSettingsText(s)) == s, "written settings read back differently");
    return 0;
}
