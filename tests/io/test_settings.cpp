/*
 * Checks the settings file and the neuron parameter files down to their exact bytes and values.
 * Each test works in a temporary folder with a chosen decimal separator: it puts a text on disk,
 * reads it into a StoredState, may change and write that state, and then compares file bytes or
 * the text from describe(). Tables feed the reading, writing and older-key cases through one test
 * body each. Most expected files are edits of two example texts, so a change in key order, number
 * format or a default shows up in many cases together.
 */
#include "io/ini_file.h"
#include "io/settings.h"
#include "io_test_support.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <optional>
#include <string>

using namespace mirelto;

namespace {

// Puts a whole state on one line, so a single EXPECT_EQ compares all these fields and a failure
// prints their names. With 17 significant digits two different doubles never print alike. A new
// field in the state goes unchecked by nearly every test until it is added here, in both the
// format and the argument list, in the same order.
std::string describe(const StoredState& s)
{
    const ModelParameters& p = s.params;
    char buf[1024];
    // Eleven doubles of at most 24 characters, seven integers and the names stay well inside 1024
    // bytes, so snprintf cuts nothing off.
    std::snprintf(buf, sizeof buf,
                  "RadiusOfReceptiveField=%.17g ExponentialDecay=%.17g DistanceToSoma=%.17g Speed=%.17g "
                  "Period=%.17g RadiusOfStimulus=%.17g StimulusXOffset=%.17g StimulusYOffset=%.17g "
                  "StimulusType=%d StimulusRotationAngle=%.17g InvertedStimulus=%d SpontaneousActivity=%.17g "
                  "TimeScale=%.17g PSTHBegin=%d PSTHEnd=%d TurnOff=%d GraphicsEngine=%d ActivePage=%d",
                  p.RadiusOfReceptiveField, p.ExponentialDecay, p.DistanceToSoma, p.Speed, p.Period,
                  p.RadiusOfStimulus, p.StimulusXOffset, p.StimulusYOffset, p.StimulusType,
                  p.StimulusRotationAngle, p.InvertedStimulus, p.SpontaneousActivity, p.TimeScale, p.PSTHBegin,
                  p.PSTHEnd, p.TurnOffSignalPSTHResponse, p.GraphicsEngine, s.activePage);
    return buf;
}

// Needed beside describe(), which prints two NaNs as the same text and so would call them equal.
// It covers the eleven floating-point fields; the integers cannot be infinite or NaN.
bool allFinite(const StoredState& s)
{
    const ModelParameters& p = s.params;
    for (double v : {p.RadiusOfReceptiveField, p.ExponentialDecay, p.DistanceToSoma, p.Speed, p.Period,
                     p.RadiusOfStimulus, p.StimulusXOffset, p.StimulusYOffset, p.StimulusRotationAngle,
                     p.SpontaneousActivity, p.TimeScale})
        if (!std::isfinite(v))
            return false;
    return true;
}

// The file the program writes from the defaults on the Receptive field page, once the
// chain has computed the radius (106) and the turn-off point (195).
const QByteArray ExampleSettings = "[ReceptiveField]\n"
                                   "RadiusOfReceptiveField=106\n"
                                   "DistanceToSoma=18\n"
                                   "Parameter1=11\n"
                                   "Parameter2=13\n"
                                   "\n"
                                   "[Stimulus]\n"
                                   "RadiusOfStimulus=36\n"
                                   "StimulusXOffset=0\n"
                                   "StimulusYOffset=30\n"
                                   "StimulusRotationAngle=0\n"
                                   "InvertedStimulus=0\n"
                                   "\n"
                                   "[PSTH]\n"
                                   "SpontaneousActivity=30\n"
                                   "TimeScale=0.3\n"
                                   "\n"
                                   "[CircularStimulusExperiment]\n"
                                   "turn_off_signal_PSTH_response=195\n"
                                   "begin_PSTH_circular_stimulus_of_variable_radius_experiment=0\n"
                                   "end_PSTH_circular_stimulus_of_variable_radius_experiment=30\n";

// Only the turn-off point is set. The other numbers in ExampleSettings, 106 among them, have to
// come from a default StoredState.
StoredState exampleState()
{
    StoredState s;
    s.params.TurnOffSignalPSTHResponse = 195;
    return s;
}

// Every test runs with its own configuration folder and a full stop as separator.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        // Presence is kept apart from the value, because a variable set to nothing and one not set
        // at all have to be restored in different ways.
        hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        oldConfigHome = old;
        // The environment holds bytes, so the path is put into the encoding used for file names.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    }
    // The environment belongs to the whole process, so a value left behind would send later tests
    // to a folder that is already deleted.
    void TearDown() override
    {
        if (hadConfigHome)
            qputenv("XDG_CONFIG_HOME", oldConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // Gives a path directly in the temporary folder, outside its "config" folder, and creates
    // nothing.
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Covers the whole test. A test that needs a comma puts a second guard in its own scope, which
    // ends before this one does.
    iotest::SeparatorGuard separator{'.'};
    bool hadConfigHome = false;
    QByteArray oldConfigHome;
};

// Nothing in the test makes the folder, so the isDir check holds only if asking for the path
// creates it. The folder's own name ends in a slash, so a file name can be added directly.
TEST_F(SettingsTest, FileLivesInItsFolderUnderTheConfigurationFolder)
{
    const QString expected = dir.filePath("config") + "/Pelmorin/Mirelto/neuron.ini";
    EXPECT_EQ(settingsFilePath(), expected);
    EXPECT_TRUE(QFileInfo(dir.filePath("config") + "/Pelmorin/Mirelto").isDir());
    EXPECT_EQ(settingsFolder(), dir.filePath("config") + "/Pelmorin/Mirelto/");
}

TEST_F(SettingsTest, FolderThatCannotBeCreatedGivesAnEmptyPathAndDefaults)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    // A plain file takes the name of the next folder, so creating that folder fails for any user,
    // whatever the permissions.
    ASSERT_TRUE(iotest::writeAll(dir.filePath("config/Pelmorin"), "a file, not a folder"));
    EXPECT_EQ(settingsFolder(), QString());
    EXPECT_EQ(settingsFilePath(), QString());

    StoredState s;
    readSettings(QString(), s);
    EXPECT_EQ(describe(s), describe(StoredState{}));
    // Filled beforehand to show that the writer does not touch it: with an empty path there is
    // nowhere to save, and that counts as success without a message.
    QString error = "untouched";
    EXPECT_TRUE(writeSettings(QString(), exampleState(), &error));
    EXPECT_EQ(error, "untouched");
}

TEST_F(SettingsTest, NewFileFromTheDefaultsIsTheExample)
{
    ASSERT_TRUE(writeSettings(file("neuron.ini"), exampleState(), nullptr));
    EXPECT_EQ(iotest::readAll(file("neuron.ini")), ExampleSettings);

    // Another page puts its section first.
    StoredState page3 = exampleState();
    // The example has no ActivePage line because page 1 is both the default and the value assumed
    // for a missing key. Page 3 is neither, so its section appears.
    page3.activePage = 3;
    ASSERT_TRUE(writeSettings(file("page3.ini"), page3, nullptr));
    EXPECT_EQ(iotest::readAll(file("page3.ini")), "[MireltoDemo]\nActivePage=3\n\n" + ExampleSettings);

    // A comma locale writes its own separator.
    iotest::SeparatorGuard comma(',');
    ASSERT_TRUE(writeSettings(file("comma.ini"), exampleState(), nullptr));
    QByteArray withComma = ExampleSettings;
    // 0.3 is the only number in the example with a fraction, so this one replacement covers the
    // whole file.
    withComma.replace("TimeScale=0.3", "TimeScale=0,3");
    EXPECT_EQ(iotest::readAll(file("comma.ini")), withComma);
}

// The writer leaves out a missing key whose field equals an assumed value, while the reader gives
// a missing key its default. Where the two values differ, leaving the key out would change the
// state at the next start.
TEST_F(SettingsTest, EveryValueSurvivesARestartEvenAtItsCompareValue)
{
    // Every field at the value the writer assumes for a missing key; most of them differ
    // from their defaults, so leaving them out would bring the defaults back.
    StoredState s;
    ModelParameters& p = s.params;
    p.RadiusOfReceptiveField = p.DistanceToSoma = p.Speed = p.Period = 1;
    p.RadiusOfStimulus = p.StimulusXOffset = p.StimulusYOffset = p.StimulusRotationAngle = 1;
    p.SpontaneousActivity = p.TimeScale = 1;
    p.StimulusType = p.InvertedStimulus = p.TurnOffSignalPSTHResponse = p.PSTHBegin = p.PSTHEnd = 1;
    // The one field here whose assumed value is not 1.
    p.ExponentialDecay = 0.05;
    s.activePage = 1;
    ASSERT_TRUE(writeSettings(file("neuron.ini"), s, nullptr));
    StoredState back;
    readSettings(file("neuron.ini"), back);
    EXPECT_EQ(describe(back), describe(s));
    // Values equal to both their compare value and their default stay out of a new file.
    const QByteArray text = iotest::readAll(file("neuron.ini"));
    EXPECT_FALSE(text.contains("ExponentialDecay"));
    EXPECT_FALSE(text.contains("StimulusType"));
    EXPECT_FALSE(text.contains("ActivePage"));
    // Parameter1 holds Speed. Its assumed value is 1 but its default is 11, so without this line
    // the next start would read 11.
    EXPECT_TRUE(text.contains("\nParameter1=1\n"));
}

// ---- Reading ----

struct ReadCase {
    const char* name;
    // An absent file and an empty one are different cases, hence the optional.
    std::optional<QByteArray> file; // nullopt: no file at all
    QChar separator;
    std::function<void(StoredState&)> expect; // applied to the defaults
};

// GoogleTest finds this by the type's namespace, so it must stay in the same one as ReadCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class SettingsRead : public SettingsTest, public ::testing::WithParamInterface<ReadCase> {};

// Writes the case's text, reads it, and compares with the defaults after expect has changed them.
// A case therefore names only the fields its file should set; the rest must still be at their
// defaults.
TEST_P(SettingsRead, ReadsTheValues)
{
    const ReadCase& c = GetParam();
    // Stays in force to the end of the test, so both states are described under the same
    // separator.
    iotest::SeparatorGuard sep(c.separator);
    if (c.file) {
        ASSERT_TRUE(iotest::writeAll(file("neuron.ini"), *c.file));
    }
    StoredState s;
    readSettings(file("neuron.ini"), s);
    StoredState expected;
    c.expect(expected);
    EXPECT_EQ(describe(s), describe(expected)) << c.name;
    EXPECT_TRUE(allFinite(s)) << c.name;
}

// The values keep off the defaults, such as 101 for 106 and 19 for 18, so a key that is ignored
// shows up as a wrong number and not as a lucky match.
const QByteArray EveryKey = "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n"
                            "[ReceptiveField]\nRadiusOfReceptiveField=101\nDistanceToSoma=19\n"
                            "ExponentialDecay=0.07\nParameter1=12\nParameter2=14\n"
                            "[Stimulus]\nRadiusOfStimulus=37\nStimulusXOffset=-5\nStimulusYOffset=31\n"
                            "StimulusType=2\nStimulusRotationAngle=45\nInvertedStimulus=1\n"
                            "[MireltoDemo]\nActivePage=4\n"
                            "[PSTH]\nSpontaneousActivity=31\nTimeScale=0.4\n"
                            "[CircularStimulusExperiment]\nturn_off_signal_PSTH_response=190\n"
                            "begin_PSTH_circular_stimulus_of_variable_radius_experiment=3\n"
                            "end_PSTH_circular_stimulus_of_variable_radius_experiment=33\n";

// The key names do not all match the fields: Parameter1=12 arrives in Speed, Parameter2=14 in
// Period and linux_graphics_engine in GraphicsEngine.
void everyKeyRead(StoredState& s)
{
    ModelParameters& p = s.params;
    p.GraphicsEngine = 2;
    p.RadiusOfReceptiveField = 101, p.DistanceToSoma = 19, p.ExponentialDecay = 0.07, p.Speed = 12, p.Period = 14;
    p.RadiusOfStimulus = 37, p.StimulusXOffset = -5, p.StimulusYOffset = 31, p.StimulusType = 2;
    p.StimulusRotationAngle = 45, p.InvertedStimulus = 1;
    s.activePage = 4;
    p.SpontaneousActivity = 31, p.TimeScale = 0.4;
    p.TurnOffSignalPSTHResponse = 190, p.PSTHBegin = 3, p.PSTHEnd = 33;
}

// The separator in force decides what converts: "0,5" is 0.5 under a comma, while under a full
// stop the field keeps its default of 0.3. Tests are named by index because the descriptions hold
// spaces and signs that GoogleTest does not allow in names, so a case put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsRead,
    ::testing::Values(
        ReadCase{"no file", std::nullopt, '.', [](StoredState&) {}},
        ReadCase{"every key in its field", EveryKey, '.', everyKeyRead},
        ReadCase{"StimulusType=7 is read as it is", "[Stimulus]\nStimulusType=7\n", '.',
                 [](StoredState& s) { s.params.StimulusType = 7; }},
        ReadCase{"TimeScale=0,5 under a comma", "[PSTH]\nTimeScale=0,5\n", ',',
                 [](StoredState& s) { s.params.TimeScale = 0.5; }},
        ReadCase{"TimeScale=0,5 under a full stop", "[PSTH]\nTimeScale=0,5\n", '.', [](StoredState&) {}},
        ReadCase{"TimeScale=0.5 under a comma", "[PSTH]\nTimeScale=0.5\n", ',', [](StoredState&) {}},
        ReadCase{"quoted value", "[Stimulus]\nRadiusOfStimulus=\"40\"\n", '.',
                 [](StoredState& s) { s.params.RadiusOfStimulus = 40; }},
        ReadCase{"other letter case", "[STIMULUS]\nradiusofstimulus=40\n", '.',
                 [](StoredState& s) { s.params.RadiusOfStimulus = 40; }},
        ReadCase{"linux_graphics_engine 2", "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n", '.',
                 [](StoredState& s) { s.params.GraphicsEngine = 2; }},
        ReadCase{"linux_graphics_engine 3 is read as it is", "[LinuxGraphicsEngine]\nlinux_graphics_engine=3\n",
                 '.', [](StoredState& s) { s.params.GraphicsEngine = 3; }},
        // Bad input: what does not convert takes its default, and nothing is NaN or infinite.
        ReadCase{"nan, inf, 1e999 and hex take defaults",
                 "[ReceptiveField]\nDistanceToSoma=nan\nParameter1=inf\nParameter2=1e999\n"
                 "RadiusOfReceptiveField=-1e999\nExponentialDecay=0x10\n"
                 "[PSTH]\nTimeScale=NaN\nSpontaneousActivity=-inf\n",
                 '.', [](StoredState&) {}},
        ReadCase{"an underflow is zero", "[ReceptiveField]\nExponentialDecay=1e-999\n", '.',
                 [](StoredState& s) { s.params.ExponentialDecay = 0; }},
        ReadCase{"integers out of range or with a fraction take defaults",
                 "[Stimulus]\nStimulusType=2147483648\nInvertedStimulus=1.0\n[MireltoDemo]\nActivePage=1e3\n", '.',
                 [](StoredState&) {}},
        ReadCase{"int32 limits are read", "[Stimulus]\nStimulusType=-2147483648\nInvertedStimulus=2147483647\n", '.',
                 [](StoredState& s) {
                     // Written as a subtraction because 2147483648 does not fit in an int, and the
                     // minus sign would be applied only after the literal had taken a wider type.
                     s.params.StimulusType = -2147483647 - 1;
                     s.params.InvertedStimulus = 2147483647;
                 }},
        ReadCase{"binary bytes and a NUL",
                 QByteArray("\xFF\xFE[Stimulus]\n\x01\x80\x90=\xC0\n[PSTH]\nTimeScale=0.5") + QByteArray(1, '\0') +
                     " 7\nSpontaneousActivity=" + QByteArray(1, '\0') + "\n[Stimulus]\nRadiusOfStimulus=\xC3\xA9\n",
                 '.', [](StoredState&) {}},
        ReadCase{"a megabyte line before a good key",
                 "[PSTH]\nSpontaneousActivity=" + QByteArray(1 << 20, '7') + "\nTimeScale=0.5\n", '.',
                 [](StoredState& s) { s.params.TimeScale = 0.5; }},
        ReadCase{"duplicate sections and keys: the first key wins",
                 "[PSTH]\nTimeScale=0.5\nTimeScale=0.6\n[Stimulus]\nRadiusOfStimulus=40\n[psth]\nTimeScale=0.7\n"
                 "SpontaneousActivity=20\n",
                 '.',
                 [](StoredState& s) {
                     // The first of three values: 0.6 follows in the same section and 0.7 in
                     // [psth], which counts as the same section in other letter case.
                     s.params.TimeScale = 0.5;
                     // This key stands only in the second [psth] section, so a repeated section
                     // must be read on and not skipped.
                     s.params.SpontaneousActivity = 20;
                     s.params.RadiusOfStimulus = 40;
                 }},
        ReadCase{"a key before any section belongs to no section", "TimeScale=0.5\n[PSTH]\nSpontaneousActivity=20\n",
                 '.', [](StoredState& s) { s.params.SpontaneousActivity = 20; }}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(SettingsTest, UnreadableFileReadsAsDefaults)
{
    // A folder under the file's name cannot be read as a file even by a user whom permissions do
    // not stop.
    ASSERT_TRUE(QDir(dir.path()).mkdir("neuron.ini"));
    StoredState s;
    s.params.Speed = 99; // whatever was there, the defaults come back
    readSettings(file("neuron.ini"), s);
    EXPECT_EQ(describe(s), describe(StoredState{}));
}

// ---- Writing: read the file as the program starts, change the state, write at closing ----

struct WriteCase {
    const char* name;
    // With nullopt the state starts from the defaults and the file is created. Such a case must
    // fill in after, since there are no old bytes to compare with.
    std::optional<QByteArray> before;
    QChar separator;
    // Applied to the state that was read from before, not to the defaults, so the writer sees a
    // real difference between file and state.
    std::function<void(StoredState&)> change;
    QByteArray after; // empty: the file must stay byte for byte as it was
};

// As for ReadCase, this keeps failure messages to the name of the case.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class SettingsWrite : public SettingsTest, public ::testing::WithParamInterface<WriteCase> {};

// Goes through one whole run of the program: read, change, write, read again. The bytes show that
// nothing else in the file moved, and the second read shows that they mean the same state under
// the same separator.
TEST_P(SettingsWrite, WritesWhatChanged)
{
    const WriteCase& c = GetParam();
    iotest::SeparatorGuard sep(c.separator);
    if (c.before) {
        ASSERT_TRUE(iotest::writeAll(file("neuron.ini"), *c.before));
    }
    StoredState s;
    readSettings(file("neuron.ini"), s);
    c.change(s);
    QString error;
    ASSERT_TRUE(writeSettings(file("neuron.ini"), s, &error)) << error.toStdString();
    // An empty after stands for "unchanged" and takes its bytes from before, so no case can expect
    // an empty file.
    EXPECT_EQ(iotest::readAll(file("neuron.ini")), c.after.isEmpty() ? *c.before : c.after) << c.name;

    StoredState next;
    readSettings(file("neuron.ini"), next);
    EXPECT_EQ(describe(next), describe(s)) << c.name << ": the next start must read what was written";
}

// Takes the text by value, so the shared constants stay as they are. Every match is replaced: the
// CR LF case needs that, and the others pick a text that stands in one place only.
QByteArray replaced(QByteArray text, const char* from, const char* to) { return text.replace(from, to); }

// A changed key is replaced on its own line and keeps its spelling, so radiusofstimulus=36 becomes
// radiusofstimulus=40. A missing key goes to the end of its section: with Parameter1 gone,
// Parameter1=1 comes after Parameter2=13. A value that does not convert is replaced even when
// nothing was changed, since "abc" reads as the default 0.3 and the file no longer agrees with the
// state. Where state and file agree, quotes, spaces and CR LF stay byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsWrite,
    ::testing::Values(
        WriteCase{"no file: the example", std::nullopt, '.',
                  [](StoredState& s) { s.params.TurnOffSignalPSTHResponse = 195; }, ExampleSettings},
        WriteCase{"unchanged values leave an oddly written file alone",
                  "; mine\r\n" + replaced(replaced(ExampleSettings, "\n", "\r\n"), "Parameter1=11", " Parameter1 = \"11\" ") +
                      "\r\n\r\n[Other]\r\nx = 1\r\n",
                  '.', [](StoredState&) {}, {}},
        WriteCase{"a changed value replaces its line, the rest kept",
                  "; mine\n" + ExampleSettings + "[Other]\nx = 1\n", '.',
                  [](StoredState& s) { s.params.RadiusOfStimulus = 40.5; },
                  "; mine\n\n" + replaced(ExampleSettings, "RadiusOfStimulus=36", "RadiusOfStimulus=40.5") +
                      "\n[Other]\nx = 1\n"},
        WriteCase{"Speed 1 without Parameter1 is written", replaced(ExampleSettings, "Parameter1=11\n", ""), '.',
                  [](StoredState& s) { s.params.Speed = 1; },
                  replaced(ExampleSettings, "Parameter1=11\nParameter2=13\n", "Parameter2=13\nParameter1=1\n")},
        WriteCase{"Speed 1 over a stored 11 is written", ExampleSettings, '.',
                  [](StoredState& s) { s.params.Speed = 1; },
                  replaced(ExampleSettings, "Parameter1=11", "Parameter1=1")},
        WriteCase{"StimulusType=7 corrected to 1 is written",
                  replaced(ExampleSettings, "InvertedStimulus=0\n", "InvertedStimulus=0\nStimulusType=7\n"), '.',
                  [](StoredState& s) { s.params.StimulusType = 1; },
                  replaced(ExampleSettings, "InvertedStimulus=0\n", "InvertedStimulus=0\nStimulusType=1\n")},
        WriteCase{"a value that does not convert is replaced",
                  replaced(ExampleSettings, "TimeScale=0.3", "TimeScale=abc"), '.', [](StoredState&) {},
                  ExampleSettings},
        WriteCase{"TimeScale=0,5 under a full stop is replaced by the default",
                  replaced(ExampleSettings, "TimeScale=0.3", "TimeScale=0,5"), '.', [](StoredState&) {},
                  ExampleSettings},
        WriteCase{"TimeScale=0,5 under a comma stays", replaced(ExampleSettings, "TimeScale=0.3", "TimeScale=0,5"),
                  ',', [](StoredState&) {}, {}},
        WriteCase{"a quoted value equal to the field stays",
                  replaced(ExampleSettings, "RadiusOfStimulus=36", "RadiusOfStimulus=\"36\""), '.',
                  [](StoredState&) {}, {}},
        WriteCase{"a key in other letter case is replaced in place",
                  replaced(ExampleSettings, "RadiusOfStimulus=36", "radiusofstimulus=36"), '.',
                  [](StoredState& s) { s.params.RadiusOfStimulus = 40; },
                  replaced(ExampleSettings, "RadiusOfStimulus=36", "radiusofstimulus=40")},
        WriteCase{"the drawing mode key is never written but kept",
                  "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n\n" + ExampleSettings, '.',
                  [](StoredState& s) { s.params.RadiusOfStimulus = 40; },
                  "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n\n" +
                      replaced(ExampleSettings, "RadiusOfStimulus=36", "RadiusOfStimulus=40")},
        WriteCase{"a file with no keys gains the example's sections after its own",
                  "[Mine]\n; note\nx=1\n", '.', [](StoredState& s) { s.params.TurnOffSignalPSTHResponse = 195; },
                  "[Mine]\n; note\nx=1\n\n" + ExampleSettings}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(SettingsTest, UnwritableFileReportsItAndLeavesNoHalfFile)
{
    // A file where the folder should be: fails for every user.
    ASSERT_TRUE(iotest::writeAll(file("plain"), "x"));
    QString error;
    // The message has to name the full path asked for, not just the part of it that exists.
    EXPECT_FALSE(writeSettings(file("plain") + "/neuron.ini", exampleState(), &error));
    EXPECT_TRUE(error.contains(file("plain") + "/neuron.ini")) << error.toStdString();

    // A write that stops half-way keeps the old file whole.
    const QByteArray old = "[Notes]\n; " + QByteArray(100000, 'n') + "\n";
    ASSERT_TRUE(iotest::writeAll(file("neuron.ini"), old));
    {
        // The old text alone is over 100000 bytes and has to be kept in the new file, so a limit
        // of 50000 stops the write in the middle. The block ends the limit before the checks that
        // follow.
        iotest::FileSizeLimit limit(50000);
        // Without this the message of the first failure could pass for one from the second.
        error.clear();
        EXPECT_FALSE(writeSettings(file("neuron.ini"), exampleState(), &error));
    }
    EXPECT_TRUE(error.contains(file("neuron.ini"))) << error.toStdString();
    EXPECT_EQ(iotest::readAll(file("neuron.ini")), old);
    // Also shows that the broken write left no temporary file beside the old one.
    EXPECT_EQ(iotest::entries(dir.path()), (QStringList{"neuron.ini", "plain"}));
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNotReplaced)
{
    // The inner folder shows whether anything was removed. A file that exists but cannot be read
    // must not be treated as missing, because writing a new one in its place would lose what it
    // holds.
    ASSERT_TRUE(QDir(dir.path()).mkpath("neuron.ini/inside"));
    QString error;
    EXPECT_FALSE(writeSettings(file("neuron.ini"), exampleState(), &error));
    EXPECT_TRUE(error.contains(file("neuron.ini"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(file("neuron.ini/inside")).isDir());
}

// ---- Neuron parameter files ----

ParameterFileValues defaultWindowValues()
{
    ParameterFileValues v;
    const ModelParameters& d = ModelDefaults;
    // Set by hand, unlike the values below that come from ModelDefaults: this is the computed
    // radius, the same 106 as in the example.
    v.radiusOfReceptiveField = 106;
    v.exponentialDecay = d.ExponentialDecay, v.distanceToSoma = d.DistanceToSoma, v.speed = d.Speed;
    v.period = d.Period, v.radiusOfStimulus = d.RadiusOfStimulus, v.xOffset = d.StimulusXOffset;
    v.yOffset = d.StimulusYOffset, v.rotation = d.StimulusRotationAngle, v.inverted = d.InvertedStimulus;
    v.spontaneousActivity = d.SpontaneousActivity, v.timeScale = d.TimeScale;
    // The window's choice of stimulus comes as two flags; the writer turns this pair into
    // StimulusType=1 and also writes both flags.
    v.circular = true, v.grating = false;
    return v;
}

// Unlike the settings file, a new parameter file leaves no key out for being at its default:
// ExponentialDecay=0.05 and StimulusType=1 are there. The stimulus type and the rotation are
// stored twice, under their own keys and under the older ones, and both must agree.
const QByteArray ExampleParameters = "[ReceptiveField]\n"
                                     "RadiusOfReceptiveField=106\n"
                                     "ExponentialDecay=0.05\n"
                                     "DistanceToSoma=18\n"
                                     "Parameter1=11\n"
                                     "Parameter2=13\n"
                                     "\n"
                                     "[Stimulus]\n"
                                     "CircularStimulus=1\n"
                                     "GratingStimulus=0\n"
                                     "StimulusType=1\n"
                                     "RadiusOfStimulus=36\n"
                                     "StimulusXOffset=0\n"
                                     "StimulusYOffset=30\n"
                                     "RotationOfStimulus=0\n"
                                     "StimulusRotationAngle=0\n"
                                     "InvertedStimulus=0\n"
                                     "\n"
                                     "[PSTH]\n"
                                     "SpontaneousActivity=30\n"
                                     "TimeScale=0.3\n";

using ParameterFileTest = SettingsTest;

TEST_F(ParameterFileTest, NewFileFromTheDefaultState)
{
    QString error;
    ASSERT_TRUE(writeParameterFile(file("cell.txt"), defaultWindowValues(), &error)) << error.toStdString();
    EXPECT_EQ(iotest::readAll(file("cell.txt")), ExampleParameters);
}

class ParameterRoundTrip : public SettingsTest, public ::testing::WithParamInterface<QChar> {};

// Saves under each separator and loads under the same one. The values are picked for their form:
// fractions, a negative offset, and 1e-6 and 1e15 for very small and very large numbers.
TEST_P(ParameterRoundTrip, ASavedNeuronLoadsBackAsSaved)
{
    iotest::SeparatorGuard sep(GetParam());
    ParameterFileValues v;
    v.radiusOfReceptiveField = 87, v.exponentialDecay = 0.123, v.distanceToSoma = 12.5, v.speed = 0.7;
    v.period = 1e-6, v.circular = false, v.grating = true, v.radiusOfStimulus = 140.25;
    v.xOffset = -37.5, v.yOffset = 1e15, v.rotation = 135.5, v.inverted = 1;
    // As a double, 0.1 + 0.2 is 0.30000000000000004, yet 0.3 is expected back: the file holds
    // fewer than 17 digits, so the last bits of a value may be rounded away.
    v.spontaneousActivity = 0.1 + 0.2, v.timeScale = 0.001;
    ASSERT_TRUE(writeParameterFile(file("cell.txt"), v, nullptr));

    StoredState s;
    s.params.GraphicsEngine = 2; // not part of the file: stays
    // The page and the end of the PSTH are not written by writeParameterFile either, but unlike
    // the drawing mode they do not stay. Loading sets a field whose key is missing to its default,
    // so neither 3 nor 7 appears in the expected state.
    s.activePage = 3;
    s.params.PSTHEnd = 7;
    QString error;
    ASSERT_TRUE(readParameterFile(file("cell.txt"), s, &error)) << error.toStdString();

    StoredState expected;
    ModelParameters& p = expected.params;
    p.RadiusOfReceptiveField = 87, p.ExponentialDecay = 0.123, p.DistanceToSoma = 12.5, p.Speed = 0.7;
    // Type 2 is what the flags circular = false and grating = true were saved as.
    p.Period = 1e-6, p.StimulusType = 2, p.RadiusOfStimulus = 140.25, p.StimulusXOffset = -37.5;
    p.StimulusYOffset = 1e15, p.StimulusRotationAngle = 135.5, p.InvertedStimulus = 1;
    p.SpontaneousActivity = 0.3, p.TimeScale = 0.001, p.GraphicsEngine = 2;
    EXPECT_EQ(describe(s), describe(expected));
}

// The separators themselves cannot stand in a test name, so each gets a word.
INSTANTIATE_TEST_SUITE_P(BothSeparators, ParameterRoundTrip, ::testing::Values(QChar('.'), QChar(',')),
                         [](const auto& info) { return info.param == QChar('.') ? "FullStop" : "Comma"; });

struct StimulusCase {
    const char* name;
    QByteArray stimulus; // the Stimulus section's lines
    std::int32_t type;
    double rotation;
};

void PrintTo(const StimulusCase& c, std::ostream* os) { *os << c.name; }

class ParameterStimulusKeys : public SettingsTest, public ::testing::WithParamInterface<StimulusCase> {};

// The file has a [Stimulus] section and nothing else, which is enough for it to be accepted as a
// parameter file.
TEST_P(ParameterStimulusKeys, TypeAndRotationFallBackOnTheOlderKeys)
{
    const StimulusCase& c = GetParam();
    ASSERT_TRUE(iotest::writeAll(file("old.txt"), "[Stimulus]\n" + c.stimulus));
    StoredState s;
    ASSERT_TRUE(readParameterFile(file("old.txt"), s, nullptr));
    EXPECT_EQ(s.params.StimulusType, c.type) << c.name;
    // An exact comparison is fine here, because 0, 10 and 30 are whole numbers that a double holds
    // exactly.
    EXPECT_EQ(s.params.StimulusRotationAngle, c.rotation) << c.name;
}

// For each value the order is its own key, then the older one, then the default, and a key that
// does not convert counts as missing. With StimulusType=two and GratingStimulus=1 the type is 2;
// with GratingStimulus=yes and no other key it is 1. Type and rotation fall back separately.
INSTANTIATE_TEST_SUITE_P(
    Table, ParameterStimulusKeys,
    ::testing::Values(StimulusCase{"grating flag and rotation key", "CircularStimulus=0\nGratingStimulus=1\nRotationOfStimulus=30\n", 2, 30},
                      StimulusCase{"circular flag", "CircularStimulus=1\nGratingStimulus=0\nRotationOfStimulus=30\n", 1, 30},
                      StimulusCase{"no stimulus keys", "", 1, 0},
                      StimulusCase{"own keys win over the older ones",
                                   "GratingStimulus=0\nRotationOfStimulus=30\nStimulusType=2\nStimulusRotationAngle=10\n", 2, 10},
                      StimulusCase{"own keys that do not convert fall back",
                                   "GratingStimulus=1\nRotationOfStimulus=30\nStimulusType=two\nStimulusRotationAngle=nan\n", 2, 30},
                      StimulusCase{"older keys that do not convert give the defaults",
                                   "GratingStimulus=yes\nRotationOfStimulus=inf\n", 1, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(ParameterFileTest, TheSettingsFileLoadsAsAParameterFile)
{
    StoredState saved = exampleState();
    ModelParameters& p = saved.params;
    // Speed is 1, the value the settings writer assumes for a missing key, so this also checks
    // that Parameter1 was written and does not load as 11.
    p.StimulusType = 2, p.StimulusRotationAngle = 20, p.PSTHBegin = 5, p.PSTHEnd = 25, p.Speed = 1;
    saved.activePage = 3;
    // The drawing mode has to be in the file beforehand: writeSettings keeps that key but never
    // writes it.
    ASSERT_TRUE(iotest::writeAll(file("neuron.ini"), "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n"));
    ASSERT_TRUE(writeSettings(file("neuron.ini"), saved, nullptr));

    StoredState loaded; // drawing mode 1: the file's 2 is not for parameter files
    ASSERT_TRUE(readParameterFile(file("neuron.ini"), loaded, nullptr));
    // saved still has the default drawing mode, so the two agree only if loading passed over the
    // file's 2.
    EXPECT_EQ(describe(loaded), describe(saved));
}

// Keys already in the file keep their place and take new values: GratingStimulus goes from 1 to 0
// and RotationOfStimulus from 99 to 0. Missing keys follow them in the order of a new file, and
// missing sections come after the existing ones, which is why [ReceptiveField] stands below
// [Stimulus] here.
TEST_F(ParameterFileTest, SavingOverAFileKeepsItsOtherContent)
{
    ASSERT_TRUE(iotest::writeAll(file("cell.txt"), "[MireltoDemo]\nActivePage=4\n\n[Notes]\n; mine\nx=1\n"
                                                   "[Stimulus]\nGratingStimulus=1\nRotationOfStimulus=99\n"));
    ASSERT_TRUE(writeParameterFile(file("cell.txt"), defaultWindowValues(), nullptr));
    EXPECT_EQ(iotest::readAll(file("cell.txt")),
              "[MireltoDemo]\nActivePage=4\n\n[Notes]\n; mine\nx=1\n\n"
              "[Stimulus]\nGratingStimulus=0\nRotationOfStimulus=0\nCircularStimulus=1\nStimulusType=1\n"
              "RadiusOfStimulus=36\nStimulusXOffset=0\nStimulusYOffset=30\nStimulusRotationAngle=0\n"
              "InvertedStimulus=0\n\n"
              "[ReceptiveField]\nRadiusOfReceptiveField=106\nExponentialDecay=0.05\nDistanceToSoma=18\n"
              "Parameter1=11\nParameter2=13\n\n"
              "[PSTH]\nSpontaneousActivity=30\nTimeScale=0.3\n");
    StoredState s;
    ASSERT_TRUE(readParameterFile(file("cell.txt"), s, nullptr));
    // The page was in the file before the save and is not among the saved values, yet loading
    // takes it from there.
    EXPECT_EQ(s.activePage, 4);
    EXPECT_EQ(s.params.StimulusType, 1);
}

TEST_F(ParameterFileTest, FilesWithOurSectionsButNoKeysGiveTheDefaults)
{
    // An array and not a pointer, so that sizeof gives its length: the text begins with a NUL and
    // would count as empty if taken as a C string. The - 1 below drops the terminating NUL. Its
    // [PSTH] line is what makes the file acceptable.
    static const char garbage[] = "\x00\xFF\xFE garbage \x01\n[[[\n=\n[PSTH]\n";
    for (const QByteArray& text : {QByteArray("; nothing\n[Empty]\n[Stimulus]\nnot a key\n"),
                                   QByteArray(garbage, sizeof garbage - 1)}) {
        ASSERT_TRUE(iotest::writeAll(file("empty.txt"), text));
        StoredState s;
        // Each field is moved off its default first, so a load that did nothing would be noticed.
        // Only the drawing mode may keep its value.
        s.params.Speed = 5, s.params.StimulusType = 2, s.activePage = 3, s.params.GraphicsEngine = 2;
        QString error;
        ASSERT_TRUE(readParameterFile(file("empty.txt"), s, &error)) << error.toStdString();
        StoredState expected;
        expected.params.GraphicsEngine = 2;
        EXPECT_EQ(describe(s), describe(expected));
    }
    // Without one of its sections it is some other file, and a missing one no file.
    for (const char* name : {"keyless.txt", "missing.txt"}) {
        // Only the first name gets a file. It has a section, but none that a parameter file uses;
        // the second stays missing.
        if (QLatin1String(name) == QLatin1String("keyless.txt"))
            ASSERT_TRUE(iotest::writeAll(file(name), "; nothing\n[Empty]\nnot a key\n"));
        StoredState s;
        s.params.Speed = 5;
        QString error;
        // Lets a caller tell the two failures apart: it must be true for a readable file of some
        // other kind and stay false for a file that is not there.
        bool foreign = false;
        EXPECT_FALSE(readParameterFile(file(name), s, &error, &foreign)) << name;
        EXPECT_EQ(foreign, QLatin1String(name) == QLatin1String("keyless.txt")) << name;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read \"%1\"").arg(file(name)))) << error.toStdString();
        // A refused load must not have reset the state to defaults on the way, or Speed would be
        // 11.
        EXPECT_EQ(s.params.Speed, 5) << name;
    }
}

TEST_F(ParameterFileTest, AFailedLoadChangesNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
    StoredState s;
    s.params.Speed = 5, s.activePage = 3;
    // Kept as text, so the check afterwards covers all the fields in describe() and not just the
    // two set here.
    const std::string before = describe(s);
    QString error;
    EXPECT_FALSE(readParameterFile(file("folder.txt"), s, &error));
    EXPECT_TRUE(error.contains(file("folder.txt"))) << error.toStdString();
    EXPECT_EQ(describe(s), before);
}

// Tries three failures in turn: a value that cannot be stored, a write that stops half-way, and a
// folder that does not exist. The first two have an old file to lose, so its bytes are compared
// after each.
TEST_F(ParameterFileTest, AFailedSaveLeavesTheFileAsItWas)
{
    const QByteArray old = "[Notes]\nx=1\n";
    ASSERT_TRUE(iotest::writeAll(file("cell.txt"), old));

    ParameterFileValues v = defaultWindowValues();
    // NaN would not read back as a number, so the save is refused, and the message names the key
    // as well as the file.
    v.timeScale = std::nan("");
    QString error;
    EXPECT_FALSE(writeParameterFile(file("cell.txt"), v, &error));
    EXPECT_TRUE(error.contains(file("cell.txt")) && error.contains("TimeScale")) << error.toStdString();
    EXPECT_EQ(iotest::readAll(file("cell.txt")), old);

    error.clear();
    {
        // The old file has 12 bytes, so the limit is 22. The new text must hold those 12 and all
        // the parameters, so the write starts and then breaks off.
        iotest::FileSizeLimit limit(old.size() + 10);
        EXPECT_FALSE(writeParameterFile(file("cell.txt"), defaultWindowValues(), &error));
    }
    EXPECT_TRUE(error.contains(file("cell.txt"))) << error.toStdString();
    EXPECT_EQ(iotest::readAll(file("cell.txt")), old);
    // Checked before the next file is made, so anything else in the folder would have to be left
    // over from the failed saves.
    EXPECT_EQ(iotest::entries(dir.path()), QStringList{"cell.txt"});

    // A plain file stands where the path needs a folder, so nothing can be created beneath it.
    ASSERT_TRUE(iotest::writeAll(file("plain"), "x"));
    error.clear();
    EXPECT_FALSE(writeParameterFile(file("plain") + "/cell.txt", defaultWindowValues(), &error));
    EXPECT_TRUE(error.contains(file("plain") + "/cell.txt")) << error.toStdString();
}

} // namespace
