/*
 * Pins down how IniFile turns text into sections and keys, changes single values and writes the
 * result back. The first tests work on text in memory: parse, then value or toText, with setValue
 * between them where a change is checked. The later ones go through real files in a temporary
 * folder, in the order load, setValue, save, and compare the bytes left on disk. Lines that are
 * not understood are kept and written again, and a failed load or save returns false and leaves a
 * message in error() that names the file.
 */
#include "io/ini_file.h"
#include "io_test_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using mirelto::IniFile;

namespace {

// One row of the table below. An expected nullopt means that the key is absent, which differs from
// a key with an empty value.
struct Lookup {
    const char* name;
    QString text;
    QString section;
    QString key;
    std::optional<QString> expected;
};

// GoogleTest finds this by argument lookup and uses it in failure messages; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const Lookup& c, std::ostream* os) { *os << c.name; }

class IniLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(IniLookup, ReadsTheValue)
{
    const Lookup& c = GetParam();
    // No path is given, so parse works on the text alone and nothing touches the disk.
    IniFile ini;
    ini.parse(c.text);
    EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.name;
}

// Blanks are trimmed before quotes: a value of two blanks, then " 40 " in quotes, first loses the
// outer blanks, then one matching pair of quotes, and keeps the blanks inside. A lone quote stays
// because a pair needs two characters. The tests are numbered by index, since the row names hold
// blanks and signs that GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Table, IniLookup,
    ::testing::Values(
        Lookup{"plain", "[S]\nk=v\n", "S", "k", "v"},
        Lookup{"section and key in other letter case", "[stimulus]\nradiusofstimulus=40\n", "Stimulus", "RadiusOfStimulus", "40"},
        Lookup{"blanks around line, name and value", "  [ S ]  \n\t k \t=  v w  \n", "S", "k", "v w"},
        Lookup{"split at the first equals sign", "[S]\nk=a=b\n", "S", "k", "a=b"},
        Lookup{"double quotes stripped", "[S]\nk=\"40\"\n", "S", "k", "40"},
        Lookup{"single quotes stripped", "[S]\nk='40'\n", "S", "k", "40"},
        Lookup{"quotes inside blanks stripped", "[S]\nk =  \" 40 \"  \n", "S", "k", " 40 "},
        Lookup{"unmatched quotes kept", "[S]\nk=\"40'\n", "S", "k", "\"40'"},
        Lookup{"a lone quote kept", "[S]\nk=\"\n", "S", "k", "\""},
        Lookup{"empty value is a value", "[S]\nk=\n", "S", "k", ""},
        Lookup{"first of two equal keys wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
        Lookup{"second appearance of a section merged", "[S]\na=1\n[T]\nb=2\n[s]\nc=3\n", "S", "c", "3"},
        Lookup{"merged section: the first key still wins", "[S]\nk=1\n[s]\nk=2\n", "S", "k", "1"},
        Lookup{"key before any section is section \"\"", "k=1\n[S]\nk=2\n", "", "k", "1"},
        Lookup{"CR LF line breaks", "[S]\r\nk=v\r\nj=w\r\n", "S", "j", "w"},
        Lookup{"lone CR line breaks", "[S]\rk=v\rj=w", "S", "j", "w"},
        Lookup{"comment is not a key", "[S]\n;k=1\n", "S", "k", std::nullopt},
        Lookup{"a line without '=' is not a key", "[S]\nk\n", "S", "k", std::nullopt},
        Lookup{"key of another section", "[S]\nk=1\n[T]\n", "T", "k", std::nullopt},
        Lookup{"missing section", "[S]\nk=1\n", "T", "k", std::nullopt},
        Lookup{"unclosed header is no section", "[S\nk=1\n", "S", "k", std::nullopt},
        Lookup{"unclosed header: key stays in the section before", "[T]\n[S\nk=1\n", "T", "k", "1"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(IniFile, WritesSectionsInFirstOrderWithOneEmptyLineBetween)
{
    IniFile ini;
    // The input mixes what the writer must tidy (blank lines, indents, CR LF) with what it must
    // keep (comments, lines without an equals sign, repeated keys). "[b]" belongs to "[B]", and
    // "[]" names the same section as the lines before any header.
    ini.parse("; top comment\n"
              "stray=1\n"
              "\n\n"
              "[B]\n"
              "  b1 = x  \n"
              "; kept comment\n"
              "no equals sign here\n"
              "\n"
              "[A]\r\n"
              "a1=\"q\"\r\n"
              "[b]\n"
              "b2=y\n"
              "b1=duplicate\n"
              "[]\n"
              "nameless=2\n");
    // Merged lines go to the end of their section's first appearance, under its first spelling.
    // Only the ends of a line are trimmed, so "b1 = x" keeps its inner blanks, and a1 keeps the
    // quotes that value() would strip.
    EXPECT_EQ(ini.toText(), QString("; top comment\n"
                                    "stray=1\n"
                                    "nameless=2\n"
                                    "\n"
                                    "[B]\n"
                                    "b1 = x\n"
                                    "; kept comment\n"
                                    "no equals sign here\n"
                                    "b2=y\n"
                                    "b1=duplicate\n"
                                    "\n"
                                    "[A]\n"
                                    "a1=\"q\"\n"));
    // What it writes reads back to the same text.
    IniFile again;
    // Normalising must settle after one pass, or a file would change again with each load and
    // save.
    again.parse(ini.toText());
    EXPECT_EQ(again.toText(), ini.toText());
}

TEST(IniFile, SetValueReplacesTheFirstKeyAndAppendsNewOnes)
{
    IniFile ini;
    ini.parse("[Stimulus]\nRadiusOfStimulus = 36\nradiusofstimulus=99\n; end\n[PSTH]\nTimeScale=0.3\n");
    // The match ignores letter case, but the line is rewritten with the key as the file spells it
    // and without the blanks around "=". The duplicate holding 99 stays, which is harmless to
    // readers because the first key wins.
    ini.setValue("stimulus", "RADIUSOFSTIMULUS", "40");
    // A new key goes after the last line of its section, here behind the comment "; end", and a
    // new section goes to the end of the file.
    ini.setValue("Stimulus", "StimulusType", "2");
    ini.setValue("New", "k", "v");
    EXPECT_EQ(ini.toText(), QString("[Stimulus]\n"
                                    "RadiusOfStimulus=40\n"
                                    "radiusofstimulus=99\n"
                                    "; end\n"
                                    "StimulusType=2\n"
                                    "\n"
                                    "[PSTH]\n"
                                    "TimeScale=0.3\n"
                                    "\n"
                                    "[New]\n"
                                    "k=v\n"));
    EXPECT_EQ(ini.value("Stimulus", "RadiusOfStimulus"), QString("40"));
}

TEST(IniFile, SetValueCannotBreakTheLineStructure)
{
    IniFile ini;
    // Written as it stands, this value would come back as a section "Injected" with a key x.
    ini.setValue("S", "k", "1\n[Injected]\r\nx=2");
    EXPECT_EQ(ini.value("Injected", "x"), std::nullopt);
    IniFile again;
    // The check is repeated on parsed text, because a line break would take effect only when the
    // file is read again.
    again.parse(ini.toText());
    EXPECT_EQ(again.value("Injected", "x"), std::nullopt);
    // Whatever setValue makes of the breaks, the value held in memory and the one read back must
    // agree.
    EXPECT_EQ(again.value("S", "k"), ini.value("S", "k"));
}

TEST(IniFile, EmptyInputGivesAnEmptyFile)
{
    IniFile ini;
    // Lines of nothing but blanks leave no trace, not even a line break.
    ini.parse("\n \n\t\r\n");
    EXPECT_EQ(ini.toText(), QString());
}

class IniFileOnDisk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(IniFileOnDisk, MissingFileAndEmptyPathLoadAsEmpty)
{
    IniFile missing(path("nothing.ini"));
    // A missing file counts as a successful load of nothing, so a first start needs no special
    // case.
    EXPECT_TRUE(missing.load());
    EXPECT_EQ(missing.toText(), QString());
    EXPECT_TRUE(missing.error().isEmpty());

    // Without a path, load and save both report success, and values can still be set in memory.
    IniFile unnamed;
    EXPECT_TRUE(unnamed.load());
    unnamed.setValue("S", "k", "v");
    EXPECT_TRUE(unnamed.save()); // writes nothing
    EXPECT_TRUE(iotest::entries(dir.path()).isEmpty());
}

TEST_F(IniFileOnDisk, LoadReplacesEarlierContent)
{
    ASSERT_TRUE(iotest::writeAll(path("a.ini"), "[S]\nk=1\n"));
    IniFile ini(path("a.ini"));
    // Puts content in place before the load, to show that load starts afresh and does not merge.
    ini.parse("[Old]\nx=1\n");
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("Old", "x"), std::nullopt);
    EXPECT_EQ(ini.value("S", "k"), QString("1"));
}

TEST_F(IniFileOnDisk, BytesOfAnyEncodingSurviveLoadAndSave)
{
    // UTF-8 letters whose last byte is 0xA0 or 0x85 (à, Å), Latin-1 bytes, a NUL, control
    // bytes and a line of a megabyte: none of it is ours, all of it comes back.
    QByteArray megabyteLine = "long=" + QByteArray(1 << 20, 'x');
    // The length 7 is given because a QByteArray made from a plain string literal would stop at
    // the NUL. It counts "nul=", a, the NUL and b.
    QByteArray input = QByteArray("[Caf\xC3\xA9]\n; voil\xC3\xA0\nname=\xC3\x85\nlatin=\xE9t\xE9\n") +
                       QByteArray("nul=a\0b", 7) + "\n\x01\x02\x7F binary\n" + megabyteLine +
                       "\n[S]\nk=1\n";
    ASSERT_TRUE(iotest::writeAll(path("bytes.ini"), input));
    IniFile ini(path("bytes.ini"));
    ASSERT_TRUE(ini.load());
    ini.setValue("S", "k", "2");
    ASSERT_TRUE(ini.save()) << ini.error().toStdString();
    QByteArray expected = input;
    // Just two things may differ: the value that was set, and the empty line the writer puts
    // between sections.
    expected.replace("\n[S]\nk=1\n", "\n\n[S]\nk=2\n");
    EXPECT_EQ(iotest::readAll(path("bytes.ini")), expected);
    // Text is held with one character per byte, so é in UTF-8 is looked up as the two characters
    // C3 and A9. The section is still found under a small c.
    EXPECT_EQ(ini.value(QString::fromLatin1("caf\xC3\xA9"), "long")->size(), 1 << 20);
}

// What editors save: a byte-order mark, UTF-16 in either order, any line end. The first
// section is read whatever comes before it, and the file is written back once.
TEST_F(IniFileOnDisk, MarkedEncodingsAndEveryLineEndAreRead)
{
    // The three line ends are mixed on purpose: CR LF, a lone CR after "[Stimulus]", and a final
    // LF.
    const QString text = QStringLiteral("[ReceptiveField]\r\nDistanceToSoma=25\r\n[Stimulus]\rName=Caf\u00e9\n");
    // Writes the mark and then both bytes of each character: "[" is 5B 00 in little-endian order
    // and 00 5B in big-endian.
    const auto utf16 = [&](bool little) {
        QByteArray out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (QChar c : text) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            out += little ? QByteArray(1, lo) + hi : QByteArray(1, hi) + lo;
        }
        return out;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 little-endian", utf16(true)},
        {"UTF-16 big-endian", utf16(false)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(iotest::writeAll(path("n.ini"), c.bytes));
        IniFile ini(path("n.ini"));
        ASSERT_TRUE(ini.load()) << c.name;
        EXPECT_EQ(ini.value("ReceptiveField", "DistanceToSoma"), QString("25")) << c.name;
        // UTF-16 input is brought to the same form as the rest: its é, a single unit 00E9, is held
        // as the two UTF-8 bytes C3 A9.
        EXPECT_EQ(ini.value("Stimulus", "Name"), QString::fromLatin1("Caf\xC3\xA9")) << c.name << ": UTF-8 bytes";
        ini.setValue("ReceptiveField", "DistanceToSoma", "30");
        ASSERT_TRUE(ini.save());
        // If a mark before the first header hid that section, setValue would add a second one and
        // the count would be 2.
        EXPECT_EQ(iotest::readAll(path("n.ini")).count("[ReceptiveField]"), 1) << c.name;
        // Saving gives plain bytes with LF line ends, and no byte-order mark stands before the
        // first header.
        EXPECT_TRUE(iotest::readAll(path("n.ini")).startsWith("[ReceptiveField]\nDistanceToSoma=30\n")) << c.name;
    }
}

TEST_F(IniFileOnDisk, AFolderOrAnOversizedFileIsNotRead)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    IniFile folder(path("folder.ini"));
    // A folder exists but cannot be read as a file, so it must not pass for the missing file that
    // loads as empty.
    EXPECT_FALSE(folder.load());
    EXPECT_TRUE(folder.error().contains(path("folder.ini"))) << folder.error().toStdString();

    QFile big(path("big.ini"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Setting the size gives a file of 68157440 bytes without the test having to write them.
    ASSERT_TRUE(big.resize(65LL * 1024 * 1024));
    big.close();
    IniFile oversized(path("big.ini"));
    EXPECT_FALSE(oversized.load());
    EXPECT_TRUE(oversized.error().contains(path("big.ini")));
    EXPECT_TRUE(oversized.error().contains("larger")) << oversized.error().toStdString();
}

TEST_F(IniFileOnDisk, UnreadableFileReportsTheReason)
{
    ASSERT_TRUE(iotest::writeAll(path("locked.ini"), "[S]\nk=1\n"));
    QFile::setPermissions(path("locked.ini"), QFileDevice::WriteOwner);
    // A superuser can read the file whatever its permissions, and then there is no failure to
    // observe.
    if (iotest::readAll(path("locked.ini")).size() > 0)
        GTEST_SKIP() << "file permissions do not apply to this user";
    IniFile ini(path("locked.ini"));
    EXPECT_FALSE(ini.load());
    EXPECT_TRUE(ini.error().contains(path("locked.ini")));
}

TEST_F(IniFileOnDisk, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    const QByteArray old = "[Keep]\nk=old\n";
    ASSERT_TRUE(iotest::writeAll(path("s.ini"), old));
    IniFile ini(path("s.ini"));
    ASSERT_TRUE(ini.load());
    ini.setValue("Keep", "k", "new");
    // The 200000 characters cannot fit under the 4096 bytes allowed below, so the save must fail.
    ini.setValue("Big", "filler", QString(200000, QChar('x')));
    {
        iotest::FileSizeLimit limit(4096);
        EXPECT_FALSE(ini.save());
    }
    EXPECT_TRUE(ini.error().contains(path("s.ini"))) << ini.error().toStdString();
    // The old bytes must survive whole, so a save may not empty or overwrite the file before the
    // new text is complete.
    EXPECT_EQ(iotest::readAll(path("s.ini")), old);
    EXPECT_EQ(iotest::entries(dir.path()), QStringList{"s.ini"});
}

TEST_F(IniFileOnDisk, SaveIntoAMissingFolderNamesTheFile)
{
    ASSERT_TRUE(iotest::writeAll(path("plain"), "x"));
    IniFile ini(path("plain") + "/s.ini"); // a file where a folder should be
    ini.setValue("S", "k", "v");
    EXPECT_FALSE(ini.save());
    EXPECT_TRUE(ini.error().startsWith("Cannot write \"" + path("plain") + "/s.ini\": "))
        << ini.error().toStdString();
    // Some reason must follow the colon; its wording is left open because it depends on the
    // system.
    EXPECT_GT(ini.error().size(), QString("Cannot write \"" + path("plain") + "/s.ini\": ").size());
}

TEST_F(IniFileOnDisk, SaveIntoAReadOnlyFolderFailsCleanly)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
    const QString ro = path("ro");
    // The execute right stays, since without it paths inside the folder could not be looked up.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!iotest::permissionsApply(ro)) {
        // The write right is given back before skipping, so that the fixture can clear its folder
        // away.
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "folder permissions do not apply to this user";
    }
    IniFile ini(ro + "/s.ini");
    ini.setValue("S", "k", "v");
    EXPECT_FALSE(ini.save());
    EXPECT_TRUE(ini.error().contains(ro + "/s.ini"));
    EXPECT_TRUE(iotest::entries(ro).isEmpty());
    // The checks above use EXPECT and not ASSERT, so this line is reached even when one of them
    // fails.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
