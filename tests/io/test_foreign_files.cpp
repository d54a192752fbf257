// Every reader against what may stand where its file should: other encodings of its own
// text, files of another kind, and things that are not files at all. Each is either read
// as the text it holds or refused by name, changing nothing, and none is ever waited on.
#include "io/ini_file.h"
#include "io/lab_settings.h"
#include "io/mystery_file.h"
#include "io/run/run_input.h"
#include "io/settings.h"
#include "io_test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <future>

#include <sys/stat.h>

namespace mirelto {
namespace {

using namespace std::chrono_literals;

// Bytes that are no file of ours, and what the refusal names.
struct Foreign {
    const char* name;
    QByteArray bytes;
    const char* says;
};

const QByteArray Png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89", 33);

const std::vector<Foreign>& foreignFiles()
{
    static const std::vector<Foreign> files = {
        {"a PNG", Png, "sections"},
        {"a program", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0[x]=1\n", 26), "sections"},
        {"text of another kind", "[Desktop Entry]\nName=Mirelto\nExec=mirelto\n", "sections"},
        {"UTF-32", QByteArray("\xFF\xFE\0\0[\0\0\0P\0\0\0]\0\0\0", 16), "UTF-32"},
        {"UTF-16 cut in half a character", QByteArray("\xFF\xFE[\0P\0]\0\n", 9), "half a character"},
        {"UTF-16 with a lone surrogate", QByteArray("\xFF\xFE[\0\x00\xD8P\0]\0", 10), "broken character"},
    };
    return files;
}

class ForeignFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
    // A FIFO no one writes to: opening it to read would wait for ever.
    QString fifo(const QString& name) const
    {
        const QString path = file(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
};

// Runs f on a thread of its own and fails (rather than hanging the run) when it waits.
template <typename F>
auto withinASecond(F f)
{
    auto result = std::async(std::launch::async, f);
    if (result.wait_for(5s) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waited on a file that is not a regular file";
        std::quick_exit(1); // the thread is stuck in open(); nothing else can end it
    }
    return result.get();
}

TEST_F(ForeignFiles, AParameterFileReadsTheSameInEveryEncoding)
{
    for (const iotest::Encoded& e : iotest::encodings("[ReceptiveField]\nDistanceToSoma=25\n[PSTH]\nTimeScale=0.5\n")) {
        ASSERT_TRUE(iotest::writeAll(file("p.txt"), e.bytes));
        StoredState s;
        QString error;
        ASSERT_TRUE(readParameterFile(file("p.txt"), s, &error)) << e.name << ": " << error.toStdString();
        EXPECT_EQ(s.params.DistanceToSoma, 25) << e.name;
        EXPECT_EQ(s.params.TimeScale, 0.5) << e.name;
    }
}

TEST_F(ForeignFiles, AMysteryCellOpensInEveryEncoding)
{
    QString error;
    const auto cell = makeMysteryCell(ModelParameters{}, QStringLiteral("pass word"), QStringLiteral("hint"), false,
                                      &error, MysteryCell::MinIterations);
    ASSERT_TRUE(cell) << error.toStdString();
    ModelParameters shown;
    shown.TimeScale = 0.25;
    for (const iotest::Encoded& e : iotest::encodings(mysteryFileBytes(*cell, shown))) {
        ASSERT_TRUE(iotest::writeAll(file("cell.txt"), e.bytes));
        bool isMystery = false;
        const auto loaded = loadMysteryFile(file("cell.txt"), &isMystery, &error);
        EXPECT_TRUE(isMystery) << e.name << ": it would run as a plain neuron";
        ASSERT_TRUE(loaded) << e.name << ": " << error.toStdString();
        EXPECT_EQ(loaded->state.params.TimeScale, 0.25) << e.name;
        EXPECT_EQ(loaded->cell.passwordHash, cell->passwordHash) << e.name;
        // And through the batch runner's and Python's loader, as the cell it is.
        EXPECT_TRUE(loadParameterFile(file("cell.txt")).FieldHidden) << e.name;
    }
}

TEST_F(ForeignFiles, EveryReaderRefusesWhatIsNoFileOfItsKind)
{
    for (const Foreign& f : foreignFiles()) {
        ASSERT_TRUE(iotest::writeAll(file("x"), f.bytes));
        StoredState s;
        s.params.Speed = 7;
        QString error;
        EXPECT_FALSE(readParameterFile(file("x"), s, &error)) << f.name;
        EXPECT_TRUE(error.contains(file("x")) && error.contains(QLatin1String(f.says))) << f.name << ": " << error.toStdString();
        EXPECT_EQ(s.params.Speed, 7) << f.name << ": a refusal changes nothing";
        EXPECT_THROW(loadParameterFile(file("x")), FileError) << f.name;

        error.clear();
        StoredState settings;
        EXPECT_FALSE(readSettings(file("x"), settings, &error)) << f.name;
        EXPECT_TRUE(error.contains(file("x"))) << f.name << ": " << error.toStdString();
        EXPECT_EQ(settings.params.Speed, StoredState{}.params.Speed) << f.name;

        error.clear();
        EXPECT_EQ(readLabSettings(file("x"), &error), LabSettings{}) << f.name;
        EXPECT_TRUE(error.contains(file("x"))) << f.name << ": " << error.toStdString();
        EXPECT_EQ(iotest::readAll(file("x")), f.bytes) << f.name << ": the file is left as it was";
    }
    // Which of them Python takes for a wrong value rather than a failing disk.
    ASSERT_TRUE(iotest::writeAll(file("x"), Png));
    EXPECT_THROW(loadParameterFile(file("x")), FileContentError);
}

TEST_F(ForeignFiles, AnEmptyFileIsNoParameterFileButAnEmptySettingsFile)
{
    ASSERT_TRUE(iotest::writeAll(file("empty"), " \n\n"));
    StoredState s;
    QString error;
    EXPECT_FALSE(readParameterFile(file("empty"), s, &error));
    EXPECT_TRUE(error.contains("not a parameter file")) << error.toStdString();
    EXPECT_THROW(loadParameterFile(file("empty")), FileContentError);
    // A settings file emptied by hand is a reset to the defaults, written again at closing.
    error.clear();
    EXPECT_TRUE(readSettings(file("empty"), s, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readLabSettings(file("empty"), &error), LabSettings{});
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(ForeignFiles, WhatIsNotARegularFileIsRefusedWithoutWaiting)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString paths[] = {fifo("fifo"), file("folder"), QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")};
    for (const QString& path : paths) {
        const std::string name = path.toStdString();
        QString error;
        StoredState s;
        EXPECT_FALSE(withinASecond([&] { return readParameterFile(path, s, &error); })) << name;
        EXPECT_TRUE(error.contains(path)) << name << ": " << error.toStdString();
        EXPECT_THROW(withinASecond([&] { return loadParameterFile(path); }), FileError) << name;
        bool isMystery = true;
        EXPECT_FALSE(withinASecond([&] { return loadMysteryFile(path, &isMystery, &error); })) << name;
        EXPECT_FALSE(isMystery) << name;
        error.clear();
        EXPECT_FALSE(withinASecond([&] { return readSettings(path, s, &error); })) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        error.clear();
        withinASecond([&] { return readLabSettings(path, &error); });
        EXPECT_FALSE(error.isEmpty()) << name;
        IniFile ini(path);
        EXPECT_FALSE(withinASecond([&] { return ini.load(); })) << name;
    }
}

} // namespace
} // namespace mirelto
