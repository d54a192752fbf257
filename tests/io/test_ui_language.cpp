// Which language the program speaks: the setting, else the system's first language that has
// a catalogue, else English; and the setting as mirelto.ini keeps it.
#include "io/lab_settings.h"
#include "io/language/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mirelto {
namespace {

// The system's entries count by their language part alone, whatever the region, separator or case:
// "fr_CA" gives fr, while "es-419" and "ES" both give es. A choice gets no such trimming.
TEST(UiLanguage, ChoiceThenSystemThenEnglish)
{
    struct Case {
        const char* choice;
        QStringList system;
        const char* expected;
    };
    const Case cases[] = {
        {"", {"de-DE", "en-US"}, "de"},
        {"", {"fr_CA"}, "fr"},
        {"", {"es-419"}, "es"},
        {"", {"ES"}, "es"},
        {"", {"pt-BR", "it", "fr-CH"}, "fr"},     // the first that has a catalogue
        {"", {"pt-BR", "ja"}, "en"},
        {"", {}, "en"},
        {"", {"C"}, "en"},
        {"", {"en-GB", "de"}, "en"},             // English first wins, though German follows
        {"en", {"de-DE"}, "en"},                 // chosen beats the system
        {"es", {"de-DE"}, "es"},
        {"klingon", {"fr-FR"}, "fr"},           // an unknown choice is the system's
        {"de-DE", {"fr-FR"}, "fr"},             // the setting holds codes, not locale names
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseUiLanguage(QString::fromLatin1(c.choice), c.system), QLatin1String(c.expected))
            << c.choice << " / " << c.system.join(QLatin1Char(',')).toStdString();
}

TEST(UiLanguage, EachLanguageIsNamedInItself)
{
    QStringList names;
    for (const UiLanguage& l : uiLanguages())
        names << QString::fromUtf8(l.ownName);
    EXPECT_EQ(names, (QStringList{"English", "Deutsch", QString::fromUtf8("Fran\u00e7ais"), QString::fromUtf8("Espa\u00f1ol")}));
}

TEST(UiLanguage, SettingIsKeptOnlyWhenChosenAndUnknownValuesReadAsTheSystems)
{
    LabSettings s;
    EXPECT_FALSE(labSettingsText(s).contains(QStringLiteral("Language"))) << "a file without a choice stays as before";
    s.language = QStringLiteral("fr");
    const QString text = labSettingsText(s);
    EXPECT_TRUE(text.contains(QStringLiteral("Language=fr"))) << text.toStdString();
    EXPECT_EQ(parseLabSettings(text).language, QStringLiteral("fr"));
    // A code has to match exactly: "DE" fails by its case, "de_DE" by its region and "f r" by the
    // space. The result is the empty string, the same as no choice, which chooseUiLanguage()
    // answers from the system's list.
    for (const char* value : {"xx", "", "DE", "de_DE", "f r", "../../etc"})
        EXPECT_EQ(parseLabSettings(QStringLiteral("[View]\nLanguage=%1\n").arg(QString::fromUtf8(value))).language,
                  QString())
            << value;
    // Beside an unknown language, the other keys still read.
    const LabSettings other = parseLabSettings(QStringLiteral("[View]\nLanguage=zz\nLiveResponse=1\n"));
    EXPECT_TRUE(other.liveResponse);
}

TEST(UiLanguage, StoredChoiceIsReadWithoutMakingTheSettingsFolder)
{
    QTemporaryDir home;
    // Points the settings at an empty temporary folder before the first read, so that the user's
    // own file cannot decide the result.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    EXPECT_EQ(storedUiLanguage(), QString());
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("Pelmorin")))) << "--help must not create the folder";
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Pelmorin/Mirelto"))));
    QFile f(home.filePath(QStringLiteral("Pelmorin/Mirelto/mirelto.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[View]\nLanguage=es\n");
    // Closing writes out QFile's buffer, without which the read below could find the file empty.
    // That second call must answer es, so the first call's empty answer may not be remembered.
    f.close();
    EXPECT_EQ(storedUiLanguage(), QStringLiteral("es"));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(UiLanguage, InstallingACatalogueTranslatesAndEnglishInstallsNone)
{
    // English: nothing installed, every text its source.
    EXPECT_EQ(installUiLanguage(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(uiLanguageInUse(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("mirelto::TMireltoMainForm", "Create neuron"), QStringLiteral("Create neuron"));
    EXPECT_EQ(nameInSentence(QStringLiteral("Size tuning plot")), QStringLiteral("size tuning plot"));
    // Each built-in catalogue loads and speaks its language.
    for (const char* code : {"de", "fr", "es"}) {
        // This translator is loaded but not installed, so it is asked directly and the program
        // stays in English through the loop. QTranslator gives an empty string for a text it
        // lacks, so a missing entry and one equal to its source are checked apart.
        QTranslator t;
        ASSERT_TRUE(t.load(QStringLiteral(":/i18n/mirelto_%1.qm").arg(QLatin1String(code)))) << code;
        const QString said = t.translate("mirelto::TMireltoMainForm", "Create neuron");
        EXPECT_FALSE(said.isEmpty()) << code;
        EXPECT_NE(said, QStringLiteral("Create neuron")) << code;
    }
    EXPECT_EQ(installUiLanguage(QStringLiteral("de")), QStringLiteral("de"));
    EXPECT_NE(QCoreApplication::translate("mirelto::TMireltoMainForm", "Create neuron"), QStringLiteral("Create neuron"));
    // The result depends on the language in use: under English the same name came back with a
    // small first letter, so this check has to follow the German install.
    EXPECT_EQ(nameInSentence(QStringLiteral("Size tuning plot")), QStringLiteral("Size tuning plot"))
        << "German keeps the capital of a noun";
}

} // namespace
} // namespace mirelto
