// Feeds arbitrary bytes to the settings reader and the number reader, and checks what
// must hold for any input: no crash, no value that is NaN or infinite, text the file
// writes reads back to itself, settings written back read back as they were, and
// numbers written read back to the same text.
#include "fuzz_support.h"
#include "io/ini_file.h"
#include "io/settings.h"
#include "io/text/number_form.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace mirelto;
using namespace mirelto::fuzz;

namespace {

bool same(const StoredState& a, const StoredState& b)
{
    const ModelParameters& p = a.params;
    const ModelParameters& q = b.params;
    return p.RadiusOfReceptiveField == q.RadiusOfReceptiveField && p.ExponentialDecay == q.ExponentialDecay &&
           p.DistanceToSoma == q.DistanceToSoma && p.Speed == q.Speed && p.Period == q.Period &&
           p.RadiusOfStimulus == q.RadiusOfStimulus && p.StimulusXOffset == q.StimulusXOffset &&
           p.StimulusYOffset == q.StimulusYOffset && p.StimulusType == q.StimulusType &&
           p.StimulusRotationAngle == q.StimulusRotationAngle && p.InvertedStimulus == q.InvertedStimulus &&
           p.SpontaneousActivity == q.SpontaneousActivity && p.TimeScale == q.TimeScale &&
           p.PSTHBegin == q.PSTHBegin && p.PSTHEnd == q.PSTHEnd &&
           p.TurnOffSignalPSTHResponse == q.TurnOffSignalPSTHResponse && p.GraphicsEngine == q.GraphicsEngine &&
           a.activePage == b.activePage;
}

void checkNumberText(const QString& text, QChar separator)
{
    if (const auto v = numberform::parseReal(text, separator)) {
        require(std::isfinite(*v), "parseReal gave a non-finite value");
        const QString written = numberform::formatReal(*v, separator);
        const auto back = numberform::parseReal(written, separator);
        // Fifteen digits can round a value just below the largest double above it.
        if (std::fabs(*v) <= 1.79769313486231e308) {
            require(back.has_value(), "a written number does not read back");
            require(numberform::formatReal(*back, separator) == written, "a number's text is not stable");
        }
    }
    if (const auto i = numberform::parseInt(text))
        require(numberform::parseInt(numberform::formatInt(*i)) == i, "an integer does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::uint8_t mode = size ? data[0] : 0;
    const QChar separator = (mode & 1) ? QChar(',') : QChar('.');
    numberform::setDecimalSeparatorOverride(separator);
    // Files are read byte by byte; text pasted or typed arrives as UTF-16.
    const QString text = (mode & 2) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    IniFile ini;
    ini.parse(text);
    const QString written = ini.toText();
    IniFile again;
    again.parse(written);
    require(again.toText() == written, "written text does not read back to itself");

    StoredState s;
    readStoredKeys(ini, s, StoredState{}, true);
    require(finite(s.params), "a stored value is NaN or infinite");

    // Write the values back as the program does at closing, then start again.
    applySettingsKeys(ini, s);
    IniFile restarted;
    restarted.parse(ini.toText());
    StoredState next;
    readStoredKeys(restarted, next, StoredState{}, true);
    require(finite(next.params), "a value read after writing is NaN or infinite");
    require(same(next, s), "settings written back do not read back as they were");

    // The whole input, and each of its values, as a number text.
    if (size <= 512)
        checkNumberText(text, separator);
    if (size >= 9) {
        double v;
        std::memcpy(&v, data + 1, sizeof v);
        if (std::isfinite(v))
            checkNumberText(numberform::formatReal(v, separator), separator);
    }
    return 0;
}
