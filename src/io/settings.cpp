#include "settings.h"

#include "ini_file.h"
#include "io/text/number_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <array>
#include <cmath>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

using RealField = double& (*)(StoredState&);
using IntField = std::int32_t& (*)(StoredState&);

// One stored key. `compare` is what the writer assumes for a key the file lacks.
struct StoredKey {
    const char* section;
    const char* name;
    RealField real; // exactly one of real and integer is set
    IntField integer;
    double compare;
};

#define REAL(field) [](StoredState& s) -> double& { return s.params.field; }, nullptr
#define INT(field) nullptr, [](StoredState& s) -> std::int32_t& { return s.params.field; }

// In the order the reader reads them.
const std::array<StoredKey, 18> Keys{{
    {"LinuxGraphicsEngine", "linux_graphics_engine", INT(GraphicsEngine), 0},
    {"ReceptiveField", "RadiusOfReceptiveField", REAL(RadiusOfReceptiveField), 1},
    {"ReceptiveField", "DistanceToSoma", REAL(DistanceToSoma), 1},
    {"ReceptiveField", "ExponentialDecay", REAL(ExponentialDecay), 0.05},
    {"ReceptiveField", "Parameter1", REAL(Speed), 1},
    {"ReceptiveField", "Parameter2", REAL(Period), 1},
    {"Stimulus", "RadiusOfStimulus", REAL(RadiusOfStimulus), 1},
    {"Stimulus", "StimulusXOffset", REAL(StimulusXOffset), 1},
    {"Stimulus", "StimulusYOffset", REAL(StimulusYOffset), 1},
    {"Stimulus", "StimulusType", INT(StimulusType), 1},
    {"Stimulus", "StimulusRotationAngle", REAL(StimulusRotationAngle), 1},
    {"Stimulus", "InvertedStimulus", INT(InvertedStimulus), 1},
    {"MireltoDemo", "ActivePage", nullptr, [](StoredState& s) -> std::int32_t& { return s.activePage; }, 1},
    {"PSTH", "SpontaneousActivity", REAL(SpontaneousActivity), 1},
    {"PSTH", "TimeScale", REAL(TimeScale), 1},
    {"CircularStimulusExperiment", "turn_off_signal_PSTH_response", INT(TurnOffSignalPSTHResponse), 1},
    {"CircularStimulusExperiment", "begin_PSTH_circular_stimulus_of_variable_radius_experiment", INT(PSTHBegin), 1},
    {"CircularStimulusExperiment", "end_PSTH_circular_stimulus_of_variable_radius_experiment", INT(PSTHEnd), 1},
}};

#undef REAL
#undef INT

constexpr std::size_t GraphicsEngineKey = 0;
constexpr std::size_t ActivePageKey = 12;

// The writer's order: the page first (so that its section leads a new file), then the
// rest as read; the drawing mode is only ever set by hand.
constexpr std::array<std::size_t, 17> WriteOrder{ActivePageKey, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};

std::optional<double> readReal(const IniFile& ini, const char* section, const char* key)
{
    const auto text = ini.value(QLatin1String(section), QLatin1String(key));
    return text ? numberform::parseReal(*text, numberform::decimalSeparator()) : std::nullopt;
}

std::optional<std::int32_t> readInt(const IniFile& ini, const char* section, const char* key)
{
    const auto text = ini.value(QLatin1String(section), QLatin1String(key));
    return text ? numberform::parseInt(*text) : std::nullopt;
}

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// Whether a loaded file is one of ours: it opens at least one of the keys' sections
// (the drawing mode's only for the settings file, which alone reads it).
bool holdsStoredSection(const IniFile& ini, bool settingsFile)
{
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if ((settingsFile || i != GraphicsEngineKey) && ini.hasSection(QLatin1String(Keys[i].section)))
            return true;
    return false;
}

QString sectionList()
{
    QStringList names;
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (const QString name = QLatin1Char('[') + QLatin1String(Keys[i].section) + QLatin1Char(']');
            i != GraphicsEngineKey && !names.contains(name))
            names << name;
    return names.join(QStringLiteral(", "));
}

} // namespace

QString settingsFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return {};
    const QString folder = base + QStringLiteral("/Pelmorin/Mirelto/");
    if (!QDir().mkpath(folder))
        return {};
    return folder;
}

QString settingsFilePath()
{
    const QString folder = settingsFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("neuron.ini");
}

void readStoredKeys(const IniFile& ini, StoredState& s, const StoredState& defaults, bool readGraphicsEngine)
{
    StoredState d = defaults; // the accessors hand out references
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        const StoredKey& k = Keys[i];
        if (i == GraphicsEngineKey && !readGraphicsEngine)
            continue;
        if (k.real)
            k.real(s) = readReal(ini, k.section, k.name).value_or(k.real(d));
        else
            k.integer(s) = readInt(ini, k.section, k.name).value_or(k.integer(d));
    }
}

bool readSettings(const QString& path, StoredState& s, QString* error)
{
    IniFile ini(path);
    bool read = ini.load();
    if (!read) {
        setError(error, ini.error());
    } else if (!ini.toText().isEmpty() && !holdsStoredSection(ini, true)) {
        // Something else in its place (a picture, a program): read as nothing at all,
        // rather than as whatever key-like lines its bytes happen to hold.
        setError(error, Text::tr("\"%1\" holds none of the settings' sections: it is left as it is.")
                            .arg(QDir::toNativeSeparators(path)));
        ini.parse(QString());
        read = false;
    }
    if (!read)
        ini.parse(QString()); // every key takes its default
    readStoredKeys(ini, s, StoredState{}, true);
    return read;
}

void applySettingsKeys(IniFile& ini, const StoredState& state)
{
    StoredState s = state;
    StoredState defaults;
    const QChar separator = numberform::decimalSeparator();
    for (const std::size_t i : WriteOrder) {
        const StoredKey& k = Keys[i];
        const QString section = QLatin1String(k.section);
        const QString name = QLatin1String(k.name);
        // A key the file lacks (or that does not convert) reads back as its default, so
        // it is written whenever the value differs from that default, and also, as it
        // always was, whenever it differs from the compare value.
        if (k.real) {
            const double v = k.real(s);
            if (!std::isfinite(v))
                continue; // would read back as the default anyway; never write "NaN"
            const auto stored = readReal(ini, k.section, k.name);
            const bool write = stored ? *stored != v : (v != k.compare || v != k.real(defaults));
            if (write)
                ini.setValue(section, name, numberform::formatReal(v, separator));
        } else {
            const std::int32_t v = k.integer(s);
            const auto stored = readInt(ini, k.section, k.name);
            const bool write = stored ? *stored != v : (v != k.compare || v != k.integer(defaults));
            if (write)
                ini.setValue(section, name, numberform::formatInt(v));
        }
    }
}

bool writeSettings(const QString& path, const StoredState& s, QString* error)
{
    if (path.isEmpty())
        return true;
    IniFile ini(path);
    const bool existed = QFileInfo::exists(path);
    // A file that cannot be read is left alone rather than replaced by our keys alone.
    if (!ini.load()) {
        setError(error, ini.error());
        return false;
    }
    const QString before = ini.toText();
    applySettingsKeys(ini, s);
    // Nothing changed: the file stays byte for byte as it was.
    if (existed && ini.toText() == before)
        return true;
    if (!ini.save()) {
        setError(error, ini.error());
        return false;
    }
    return true;
}

bool writeParameterFile(const QString& path, const ParameterFileValues& v, QString* error)
{
    const std::pair<const char*, double> reals[] = {
        {"RadiusOfReceptiveField", v.radiusOfReceptiveField}, {"ExponentialDecay", v.exponentialDecay},
        {"DistanceToSoma", v.distanceToSoma}, {"Parameter1", v.speed}, {"Parameter2", v.period},
        {"RadiusOfStimulus", v.radiusOfStimulus}, {"StimulusXOffset", v.xOffset},
        {"StimulusYOffset", v.yOffset}, {"RotationOfStimulus", v.rotation},
        {"SpontaneousActivity", v.spontaneousActivity}, {"TimeScale", v.timeScale},
    };
    // Every value is checked before anything is written, so a refusal leaves the file as it was.
    for (const auto& [key, value] : reals) {
        if (!std::isfinite(value)) {
            setError(error, Text::tr("Cannot save \"%1\": the value of %2 is not a finite number.")
                                .arg(QDir::toNativeSeparators(path), QLatin1String(key)));
            return false;
        }
    }
    IniFile ini(path);
    if (!ini.load()) {
        setError(error, ini.error());
        return false;
    }
    const QChar sep = numberform::decimalSeparator();
    auto real = [sep](double x) { return numberform::formatReal(x, sep); };
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    const QString rf = QStringLiteral("ReceptiveField");
    const QString st = QStringLiteral("Stimulus");
    const QString ps = QStringLiteral("PSTH");
    ini.setValue(rf, QStringLiteral("RadiusOfReceptiveField"), real(v.radiusOfReceptiveField));
    ini.setValue(rf, QStringLiteral("ExponentialDecay"), real(v.exponentialDecay));
    ini.setValue(rf, QStringLiteral("DistanceToSoma"), real(v.distanceToSoma));
    ini.setValue(rf, QStringLiteral("Parameter1"), real(v.speed));
    ini.setValue(rf, QStringLiteral("Parameter2"), real(v.period));
    ini.setValue(st, QStringLiteral("CircularStimulus"), flag(v.circular));
    ini.setValue(st, QStringLiteral("GratingStimulus"), flag(v.grating));
    // The reader's own keys for the type and the angle, beside the two flags and the
    // older rotation key that other files rely on.
    ini.setValue(st, QStringLiteral("StimulusType"),
                 numberform::formatInt(v.grating ? stimulus_type::Grating : stimulus_type::Circular));
    ini.setValue(st, QStringLiteral("RadiusOfStimulus"), real(v.radiusOfStimulus));
    ini.setValue(st, QStringLiteral("StimulusXOffset"), real(v.xOffset));
    ini.setValue(st, QStringLiteral("StimulusYOffset"), real(v.yOffset));
    ini.setValue(st, QStringLiteral("RotationOfStimulus"), real(v.rotation));
    ini.setValue(st, QStringLiteral("StimulusRotationAngle"), real(v.rotation));
    ini.setValue(st, QStringLiteral("InvertedStimulus"), flag(v.inverted != 0));
    ini.setValue(ps, QStringLiteral("SpontaneousActivity"), real(v.spontaneousActivity));
    ini.setValue(ps, QStringLiteral("TimeScale"), real(v.timeScale));
    if (!ini.save()) {
        setError(error, ini.error());
        return false;
    }
    return true;
}

bool readParameterFile(const QString& path, StoredState& s, QString* error, bool* notOfItsKind)
{
    if (notOfItsKind)
        *notOfItsKind = false;
    if (!path.isEmpty() && !QFileInfo::exists(path)) {
        setError(error, Text::tr("Cannot read \"%1\": no such file.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    IniFile ini(path);
    if (!ini.load()) {
        setError(error, ini.error());
        return false;
    }
    // An empty file, a picture or a program would otherwise read as all defaults, which
    // looks exactly like a neuron that was loaded.
    if (!holdsStoredSection(ini, false)) {
        setError(error, Text::tr("Cannot read \"%1\": it is not a parameter file (it holds none of the "
                                       "sections %2).")
                            .arg(QDir::toNativeSeparators(path), sectionList()));
        if (notOfItsKind)
            *notOfItsKind = true;
        return false;
    }
    StoredState result = s; // the drawing mode is not part of a parameter file
    result.params.FieldHidden = false; // a plain file shows all it holds
    const StoredState defaults;
    readStoredKeys(ini, result, defaults, false);
    // Files written before the type and angle had keys of their own carry them as the
    // grating flag and the rotation key.
    if (!readInt(ini, "Stimulus", "StimulusType")) {
        const auto grating = readInt(ini, "Stimulus", "GratingStimulus");
        result.params.StimulusType = grating ? (*grating != 0 ? stimulus_type::Grating : stimulus_type::Circular)
                                             : defaults.params.StimulusType;
    }
    if (!readReal(ini, "Stimulus", "StimulusRotationAngle"))
        result.params.StimulusRotationAngle =
            readReal(ini, "Stimulus", "RotationOfStimulus").value_or(defaults.params.StimulusRotationAngle);
    s = result;
    return true;
}

} // namespace mirelto
