// The second settings file: what the laboratory's windows remember between runs.
#include "io/lab_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mirelto {
namespace {

// WriteOnly empties an existing file first, so each call replaces the text of the one before. The
// file is closed and flushed when f goes out of scope, so a reader called next sees all of it. It
// returns void because ASSERT_TRUE leaves by a bare return.
void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(LabSettings, RoundTripsEveryValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mirelto.ini"));
    LabSettings s;
    s.timeUnitMs = 0.1 + 0.2; // not a short decimal: must come back bit for bit
    s.refractoryMs = 5;
    s.pixelsPerDegree = 37.5;
    s.liveResponse = true;
    s.windowGeometry = QRect(-20, 30, 1600, 1000);
    s.windowMaximized = true;
    s.mysteryCell = QByteArray("[Mystery]\nValues=\x01\xff\n", 18);
    s.wrongPasswordTimes = {1700000000000, 1700000001000};
    QString error;
    ASSERT_TRUE(writeLabSettings(path, s, &error)) << error.toStdString();
    EXPECT_EQ(readLabSettings(path), s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Seventeen digits are needed here: fifteen would give 0.3, which reads back as a different
    // double.
    EXPECT_TRUE(text.contains("TimeUnitMs=0.30000000000000004")) << text.toStdString();
    // The search covers the whole file, so the window's rectangle and the list of times must also
    // be stored without commas.
    EXPECT_FALSE(text.contains(',')) << "numbers are written with a full stop whatever the locale";
}

TEST(LabSettings, MissingBrokenOrOutOfRangeValuesReadAsDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mirelto.ini"));
    // This must run before the first writeText, while the path still names no file.
    EXPECT_EQ(readLabSettings(path), LabSettings{}) << "missing file";
    EXPECT_EQ(readLabSettings(QString()), LabSettings{}) << "no settings folder";

    struct Case {
        const char* name;
        QByteArray text;
    };
    // Each text must read as nothing but defaults, so every value in it is one to refuse: 6 ms
    // lies just past the 5 that the round trip keeps. At the integers' ends, Y=2147483647 with a
    // height of 500 would put the bottom edge beyond an int.
    const Case cases[] = {
        {"binary garbage", QByteArray("\x00\xff\x7f[[[=\n\x01", 10)},
        {"out of range", "[Recording]\nTimeUnitMs=0.05\nRefractoryMs=6\n[Rig]\nPixelsPerDegree=0\n"},
        {"not numbers", "[Recording]\nTimeUnitMs=fast\nRefractoryMs=nan\n[Rig]\nPixelsPerDegree=inf\n[View]\nLiveResponse=yes\n"},
        {"comma decimal", "[Recording]\nTimeUnitMs=0,5\n"},
        {"window incomplete or absurd", "[Window]\nX=1\nY=2\nWidth=0\nHeight=5\nMaximized=2\n"},
        {"window huge", "[Window]\nX=1\nY=2\nWidth=99999999\nHeight=500\n"},
        {"window at the integers' ends", "[Window]\nX=-2147483648\nY=2147483647\nWidth=500\nHeight=500\n"},
        {"wrong-password times broken", "[Mystery]\nWrongPasswords=1700000000000 soon\n"},
        {"wrong-password times unordered or negative", "[Mystery]\nWrongPasswords=20 10\n[Mystery]\nWrongPasswords=-5\n"},
    };
    for (const Case& c : cases) {
        writeText(path, c.text);
        EXPECT_EQ(readLabSettings(path), LabSettings{}) << c.name;
    }
    // A good key survives beside a broken one.
    writeText(path, "[Recording]\nTimeUnitMs=2.5\nRefractoryMs=-1\n");
    const LabSettings s = readLabSettings(path);
    EXPECT_EQ(s.timeUnitMs, 2.5);
    // Only the refused -1 falls back; the 2.5 in the same section is kept.
    EXPECT_EQ(s.refractoryMs, 0);
}

TEST(LabSettings, ReportsAFileItCannotWrite)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(writeLabSettings(dir.filePath(QStringLiteral("no/such/folder/mirelto.ini")), {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("mirelto.ini"))) << error.toStdString();
    // An empty path stands for having no settings folder: nothing can be saved, yet it counts as
    // success and not as an error to report.
    EXPECT_TRUE(writeLabSettings(QString(), {}, &error));
}

} // namespace
} // namespace mirelto
