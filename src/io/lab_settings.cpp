/*
 * Turns a LabSettings struct into INI text and back, for a file on disk or for plain text. Reading
 * starts from a struct of defaults and overwrites only what passes its check, so a bad value costs
 * no more than its own setting. fromIni and toIni hold the key names and must stay in step; the
 * public functions wrap them with the path, the load and the save. Reading from a path has one
 * more gate: a file with text but none of the known sections is refused.
 */
#include "lab_settings.h"

#include "ini_file.h"
#include "results_csv.h"
#include "settings.h"
#include "core/spikes/spike_train.h"
#include "io/language/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(LabSettings)
};

const QString Recording = QStringLiteral("Recording");
const QString Rig = QStringLiteral("Rig");
const QString View = QStringLiteral("View");
const QString Window = QStringLiteral("Window");
const QString Mystery = QStringLiteral("Mystery");
// readLabSettings recognises its file by these names, so a section added to toIni belongs here
// too.
const QString* const Sections[] = {&Recording, &Rig, &View, &Window, &Mystery};

// Leaves out untouched unless the text converts to a finite number from lo to hi, both ends
// included. With the limits 1 and 10000 of PixelsPerDegree, "1" is taken, while "0.5" or "abc"
// keeps the default.
void readReal(const IniFile& ini, const QString& section, const QString& key, double lo, double hi, double& out)
{
    if (const auto text = ini.value(section, key))
        if (const auto v = parseCsvReal(*text); v && std::isfinite(*v) && lo <= *v && *v <= hi)
            out = *v;
}

void readBool(const IniFile& ini, const QString& section, const QString& key, bool& out)
{
    // Only the two forms toIni writes count; "true" changes nothing.
    if (const auto text = ini.value(section, key); text && (*text == QLatin1String("0") || *text == QLatin1String("1")))
        out = *text == QLatin1String("1");
}

std::optional<int> readInt(const IniFile& ini, const QString& section, const QString& key)
{
    // ok starts false and only toInt can set it, so a missing key and text that is no int both
    // give nullopt, distinct from a stored 0.
    bool ok = false;
    const auto text = ini.value(section, key);
    const int v = text ? text->toInt(&ok) : 0;
    return ok ? std::optional(v) : std::nullopt;
}

constexpr int MaxWindowExtent = LabSettings::MaxWindowExtent;

} // namespace

QString labSettingsFilePath()
{
    const QString folder = settingsFolder();
    // An empty folder must stay an empty path: with the file name added it would become a relative
    // one, and reading and writing would no longer be skipped.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("mirelto.ini");
}

QString storedUiLanguage()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return {};
    // The folder settingsFolder() names, without making it.
    const QString path = base + QStringLiteral("/Pelmorin/Mirelto/mirelto.ini");
    // isFile is false for a missing path and for a folder, so neither is read.
    return QFileInfo(path).isFile() ? readLabSettings(path).language : QString();
}

namespace {

LabSettings fromIni(const IniFile& ini)
{
    LabSettings s;
    readReal(ini, Recording, QStringLiteral("TimeUnitMs"), SpikeLimits::MinTimeUnitMs, SpikeLimits::MaxTimeUnitMs,
             s.timeUnitMs);
    readReal(ini, Recording, QStringLiteral("RefractoryMs"), SpikeLimits::MinRefractoryMs,
             SpikeLimits::MaxRefractoryMs, s.refractoryMs);
    readReal(ini, Rig, QStringLiteral("PixelsPerDegree"), LabSettings::MinPixelsPerDegree,
             LabSettings::MaxPixelsPerDegree, s.pixelsPerDegree);
    readBool(ini, View, QStringLiteral("LiveResponse"), s.liveResponse);
    readBool(ini, View, QStringLiteral("ColourBlindSafe"), s.colourBlindSafe);
    readBool(ini, View, QStringLiteral("ProjectorMode"), s.projectorMode);
    // A language of a later version, or a typing error, reads as the system's.
    if (const auto text = ini.value(View, QStringLiteral("Language")); text && isUiLanguage(*text))
        s.language = *text;
    const auto x = readInt(ini, Window, QStringLiteral("X")), y = readInt(ini, Window, QStringLiteral("Y"));
    const auto w = readInt(ini, Window, QStringLiteral("Width")), h = readInt(ini, Window, QStringLiteral("Height"));
    // Compared both ways rather than through std::abs, which has no value for INT_MIN.
    const auto within = [](int v) { return v >= -MaxWindowExtent && v <= MaxWindowExtent; };
    // The rectangle is taken whole or not at all. Corners may be negative, as on a screen left of
    // the main one: X=-1200, Y=50, Width=800, Height=600 is accepted, but Width=0 or a missing Y
    // drops all four.
    if (x && y && w && h && within(*x) && within(*y) && *w > 0 &&
        *h > 0 && *w <= MaxWindowExtent && *h <= MaxWindowExtent)
        s.windowGeometry = QRect(*x, *y, *w, *h);
    readBool(ini, Window, QStringLiteral("Maximized"), s.windowMaximized);
    if (const auto text = ini.value(Mystery, QStringLiteral("Cell"))) {
        // Aborting on a bad character gives no bytes at all; lenient decoding would skip it and
        // hand on an altered cell.
        const auto bytes = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (bytes && bytes.decoded.size() <= LabSettings::MaxMysteryCellBytes)
            s.mysteryCell = bytes.decoded;
    }
    if (const auto text = ini.value(Mystery, QStringLiteral("WrongPasswords"))) {
        std::vector<qint64> times;
        bool ok = true;
        for (const QString& part : text->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qint64 t = part.toLongLong(&ok);
            if (!ok || t < 0 || times.size() >= LabSettings::MaxWrongPasswordTimes)
                break;
            times.push_back(t);
        }
        // The field promises oldest first, so a list out of order is dropped, not sorted. Equal
        // times pass.
        if (ok && std::is_sorted(times.begin(), times.end()))
            s.wrongPasswordTimes = std::move(times);
    }
    return s;
}

void toIni(IniFile& ini, const LabSettings& s)
{
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    ini.setValue(Recording, QStringLiteral("TimeUnitMs"), shortestReal(s.timeUnitMs));
    ini.setValue(Recording, QStringLiteral("RefractoryMs"), shortestReal(s.refractoryMs));
    ini.setValue(Rig, QStringLiteral("PixelsPerDegree"), shortestReal(s.pixelsPerDegree));
    ini.setValue(View, QStringLiteral("LiveResponse"), flag(s.liveResponse));
    ini.setValue(View, QStringLiteral("ColourBlindSafe"), flag(s.colourBlindSafe));
    ini.setValue(View, QStringLiteral("ProjectorMode"), flag(s.projectorMode));
    if (isUiLanguage(s.language))
        ini.setValue(View, QStringLiteral("Language"), s.language);
    // Without a geometry none of the four keys is written, which fromIni reads back as none.
    if (s.windowGeometry) {
        const QRect& g = *s.windowGeometry;
        ini.setValue(Window, QStringLiteral("X"), QString::number(g.x()));
        ini.setValue(Window, QStringLiteral("Y"), QString::number(g.y()));
        ini.setValue(Window, QStringLiteral("Width"), QString::number(g.width()));
        ini.setValue(Window, QStringLiteral("Height"), QString::number(g.height()));
    }
    ini.setValue(Window, QStringLiteral("Maximized"), flag(s.windowMaximized));
    // The same limit as in fromIni, so that no cell is written that the next reading would ignore.
    if (!s.mysteryCell.isEmpty() && s.mysteryCell.size() <= LabSettings::MaxMysteryCellBytes)
        ini.setValue(Mystery, QStringLiteral("Cell"), QString::fromLatin1(s.mysteryCell.toBase64()));
    if (!s.wrongPasswordTimes.empty()) {
        QStringList times;
        for (const qint64 t : s.wrongPasswordTimes)
            times << QString::number(t);
        ini.setValue(Mystery, QStringLiteral("WrongPasswords"), times.join(QLatin1Char(' ')));
    }
}

} // namespace

LabSettings readLabSettings(const QString& path, QString* error)
{
    // No path means no settings file: the defaults, and no error.
    if (path.isEmpty())
        return {};
    IniFile ini(path);
    if (!ini.load()) {
        if (error)
            *error = ini.error();
        return {};
    }
    const bool ours = std::any_of(std::begin(Sections), std::end(Sections),
                                  [&ini](const QString* name) { return ini.hasSection(*name); });
    // Empty text has to pass, as it belongs to nobody else. Text with only foreign sections, such
    // as [Printer], is refused.
    if (!ini.toText().isEmpty() && !ours) {
        if (error)
            *error = Text::tr("\"%1\" holds none of the laboratory settings' sections: it is left as it is.")
                         .arg(QDir::toNativeSeparators(path));
        return {};
    }
    return fromIni(ini);
}

LabSettings parseLabSettings(const QString& text)
{
    IniFile ini;
    // Foreign sections are no error here; they just leave the defaults standing.
    ini.parse(text);
    return fromIni(ini);
}

QString labSettingsText(const LabSettings& s)
{
    IniFile ini;
    toIni(ini, s);
    return ini.toText();
}

bool writeLabSettings(const QString& path, const LabSettings& s, QString* error)
{
    if (path.isEmpty())
        return true;
    // Nothing is loaded before the save, so old keys that toIni skips disappear: once mysteryCell
    // is empty, the former Cell is gone from the file.
    IniFile ini(path);
    toIni(ini, s);
    if (ini.save())
        return true;
    if (error)
        *error = ini.error();
    return false;
}

} // namespace mirelto
