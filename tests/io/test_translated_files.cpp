// In another language: what the program writes for machines (its files' keys, headers,
// values and the English it keeps of where a result came from) stays byte for byte as
// in English and reads back, while every refusal a user reads and every name the core
// gives comes from the catalogue, each sentence whole.
#include "core/experiment/kept_results.h"
#include "core/experiment/tuning_kinds.h"
#include "core/noise/white_noise.h"
#include "core/params/model_error.h"
#include "core/time/time_stimulus.h"
#include "core/tuning/tuning_registry.h"
#include "io/ini_file.h"
#include "io/lab_settings.h"
#include "io/mystery_file.h"
#include "io/results_csv.h"
#include "io/session/session_file.h"
#include "io/settings.h"
#include "io/text/file_encoding.h"
#include "io/text/messages.h"
#include "io/text/provenance.h"
#include "io/tuning_csv.h"
#include "io_test_support.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace mirelto;

namespace {

const QDateTime When(QDate(2027, 1, 2), QTime(14, 0), Qt::UTC);

// A catalogue that has every text: each comes back between brackets, its placeholders
// kept, so that a text that did not pass through it is plain to see.
class BracketCatalogue : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("\u27E6") + QString::fromUtf8(source) + QStringLiteral("\u27E7");
    }
    bool isEmpty() const override { return false; }
};

class Translated {
public:
    Translated() { QCoreApplication::installTranslator(&catalogue_); }
    ~Translated() { QCoreApplication::removeTranslator(&catalogue_); }

private:
    BracketCatalogue catalogue_;
};

QString bracketed(const QString& text) { return QStringLiteral("\u27E6") + text + QStringLiteral("\u27E7"); }

TuningRun sizeRun()
{
    auto m = std::make_unique<NeuronModel>();
    return runTuning(*m, ModelDefaults, {&tuningVariable("size"), 0, 4, 5, false}, {80, 90});
}

// Results as the program keeps them: a recording (its source and measure in the
// program's own English), a loaded file, a tuning run.
std::vector<SessionTab> keptResults()
{
    KeptResult recorded;
    recorded.label = "PSTH 1";
    recorded.params.TimeScale = 0.5;
    recorded.signalOnDuration = 2;
    recorded.x = {0, 0.5, 1, 1.5};
    recorded.y = {30, 41.25, 12.5, 30};
    recorded.source = "Recording window";
    recorded.measure = spikePsthMeasure(3, 2);
    KeptResult loaded = recorded;
    loaded.label = "PSTH 2";
    loaded.source = "File earlier.csv";
    loaded.measure.clear();
    KeptResult curve = keptFromTuning(sizeRun());
    curve.label = "size";
    return {{ResultKind::sizeTuning(), {curve}}, {ResultKind::psth(), {recorded, loaded}}};
}

MysteryCell mysteryCell()
{
    QString error;
    const auto cell = makeMysteryCell(ModelDefaults, QStringLiteral("pass"), QStringLiteral("ON or OFF?"), false, &error, 1000);
    EXPECT_TRUE(cell) << error.toStdString();
    return cell.value_or(MysteryCell{});
}

} // namespace

TEST(TranslatedFiles, WhatTheProgramWritesStaysEnglishAndReadsBack)
{
    const std::vector<SessionTab> tabs = keptResults();
    const TuningRun run = sizeRun();
    const MysteryCell cell = mysteryCell();
    LabSettings lab;
    lab.projectorMode = true;
    const std::vector<std::pair<const char*, std::function<QByteArray()>>> writers = {
        {"session", [&] { return sessionText(tabs, programAndVersion(), When); }},
        {"tuning curve", [&] { return tuningCsv(run, programAndVersion(), When); }},
        {"comparison", [&] { return comparisonCsv(ResultKind::psth(), {&tabs[1].results[0]}, programAndVersion(), When); }},
        {"mystery cell", [&] { return mysteryFileBytes(cell, ModelDefaults); }},
        {"laboratory settings", [&] { return labSettingsText(lab).toUtf8(); }},
    };
    std::vector<QByteArray> english;
    for (const auto& [name, write] : writers)
        english.push_back(write());

    const Translated translated;
    for (std::size_t i = 0; i < writers.size(); ++i)
        EXPECT_EQ(writers[i].second(), english[i]) << writers[i].first;

    QString error;
    const auto session = parseSession(english[0], &error);
    ASSERT_TRUE(session) << error.toStdString();
    ASSERT_EQ(session->size(), 2u);
    const KeptResult& recorded = (*session)[1].results[0];
    EXPECT_EQ(recorded.source, "Recording window");
    EXPECT_EQ(recorded.measure, "spike PSTH: 3 trials, seed 2");
    EXPECT_TRUE(parseTuningCsv(english[1], &error)) << error.toStdString();
    EXPECT_TRUE(parseComparisonCsv(english[2], &error)) << error.toStdString();
    EXPECT_TRUE(parseMysteryFile(english[3], &error)) << error.toStdString();
}

// The English kept in a result is said in the user's language where the program wrote it;
// a person's own words stay as they are.
TEST(TranslatedFiles, KeptProvenanceIsShownInTheUsersLanguage)
{
    struct Case {
        std::string source, measure;
        QString english, translated;
    };
    const Case cases[] = {
        {"", "spike PSTH: 20 trials, seed 7", "spike PSTH: 20 trials, seed 7", bracketed("spike PSTH: 20 trials, seed 7")},
        {"Recording window", "", "Recording window", bracketed("Recording window")},
        {"File run 1.csv", "", "File run 1.csv", bracketed("File run 1.csv")},
        {"my own rig", "", "my own rig", "my own rig"},
        {"File ", "", "File ", "File "},
        {"", "spike PSTH: many trials", "spike PSTH: many trials", "spike PSTH: many trials"},
    };
    for (const Case& c : cases) {
        KeptResult r;
        r.source = c.source;
        r.measure = c.measure;
        const auto shown = [&] {
            return c.measure.empty() ? sourceDescription(r, ResultKind::psth()) : measureDescription(r, ResultKind::psth());
        };
        EXPECT_EQ(shown(), c.english) << c.source << c.measure;
        const Translated translated;
        EXPECT_EQ(shown(), c.translated) << c.source << c.measure;
    }
}

TEST(TranslatedFiles, RefusalsComeFromTheCatalogueWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.ini"));
    QByteArray badResult = sessionText(keptResults(), programAndVersion(), When);
    badResult.replace("visible=1", "visible=2");
    const std::vector<std::pair<const char*, std::function<QString()>>> refusals = {
        {"session", [] { QString e; parseSession("not a session\n", &e); return e; }},
        {"session result", [&] { QString e; parseSession(badResult, &e); return e; }},
        {"tuning curve", [] { QString e; parseTuningCsv("# Mirelto\n# kind=colour\n", &e); return e; }},
        {"comparison", [] { QString e; parseComparisonCsv("", &e); return e; }},
        {"mystery cell", [] { QString e; parseMysteryFile("[Mystery]\nVersion=1\n", &e); return e; }},
        {"parameter file", [&] { StoredState s; QString e; readParameterFile(missing, s, &e); return e; }},
        {"folder", [&] { IniFile ini(dir.path()); ini.load(); return ini.error(); }},
        {"encoding", [] { QString e; decodedFileBytes(QByteArray("\xFF\xFE\0\0", 4), &e); return e; }},
    };
    const Translated translated;
    for (const auto& [name, refusal] : refusals) {
        const QString e = refusal();
        EXPECT_TRUE(e.startsWith(QChar(0x27E6)) && e.endsWith(QChar(0x27E7))) << name << ": " << e.toStdString();
    }
    // The result's number and the line stand inside the one sentence.
    EXPECT_TRUE(refusals[1].second().contains(QStringLiteral("\u27E6result 1: \"visible=\" must be 0 or 1\u27E7")))
        << refusals[1].second().toStdString();
}

// The names the core holds for people reach a sentence through the catalogue.
TEST(TranslatedFiles, CoreNamesInSentencesAreTranslated)
{
    // "size, spatial-frequency, ... or <the last kind>", one sentence in every language.
    const QString english = tuningVariableNameList();
    EXPECT_TRUE(english.startsWith(QStringLiteral("size, spatial-frequency, ")));
    EXPECT_TRUE(english.endsWith(QStringLiteral(" or ") + QString::fromUtf8(tuningVariables().back()->batchName())));
    const Translated translated;
    auto sentence = [](const std::function<void()>& failing) {
        try {
            failing();
        } catch (const ModelError& e) {
            return errorMessage(e);
        }
        return QString();
    };
    TimeStimulus bright = parseTimeStimulus("spot");
    bright.contrast = 2;
    EXPECT_TRUE(sentence([&] { checkTimeStimulus(bright, 30); }).contains(bracketed("contrast")));
    NoiseStimulus noise;
    noise.frameMs = -1;
    EXPECT_TRUE(sentence([&] { checkNoise(noise); }).contains(bracketed("frame duration (ms)")));
    const TuningSweep tooLarge{&tuningVariable("size"), 0, 1e9, 5, false};
    const QString sweep = sentence([&] { makeTuningKind(tooLarge, TuningSettings{}, ModelDefaults); });
    EXPECT_TRUE(sweep.contains(bracketed("Stimulus size")) && sweep.contains(bracketed("pixels"))) << sweep.toStdString();

    EXPECT_EQ(tuningVariableNameList(), bracketed(english));
}
