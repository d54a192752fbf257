#pragma once
// Window tests that grow the main window need a screen larger than the offscreen
// platform's default 800 x 600: called before the application object exists, this
// describes one to the offscreen platform (when that is the platform in use). The
// description is read when the application starts; remove the returned file after that.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QApplication>
#include <QTest>

namespace mirelto::testing {

inline QString useLargeOffscreenScreen(int width = 2560, int height = 1600)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen" && !platform.startsWith("offscreen:"))
        return {};
    const QString path = QDir::temp().filePath(QStringLiteral("mirelto-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(QStringLiteral(R"({"screens": [{"name": "Large", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                .arg(width)
                .arg(height)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    return path;
}

// A Qt Test main on the large screen.
template <class TestClass> int runOnLargeScreen(int argc, char** argv, int width = 2560, int height = 1600)
{
    const QString screen = useLargeOffscreenScreen(width, height);
    QApplication app(argc, argv);
    if (!screen.isEmpty())
        QFile::remove(screen);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace mirelto::testing
