// The command line: what it prints and returns, and a parameter file named on it.
#include "app_fixture.h"

#include "app/window/application.h"
#include "app/window/command_line.h"

#include <QAction>
#include <QIcon>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

#include <sys/stat.h>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Every text box's text, by name: what the user sees of a parameter set.
QStringList editorTexts(const Window& w)
{
    // Sorting makes the lists of two windows comparable whatever order findChildren() returns.
    // Boxes without a name are left out, as nothing would tell them apart.
    QStringList texts;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty())
            texts << e->objectName() + QChar('=') + e->text();
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // A new configuration for each test, and for each row of a test with data, so settings stored
    // by one row do not reach the next.
    void init() { config_ = std::make_unique<IsolatedConfig>(); }
    void cleanup() { config_.reset(); }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode"); // -1: go on and start the window
        QTest::addColumn<QString>("out");  // a pattern stdout must match ("": nothing printed)
        QTest::addColumn<QString>("err");  // the same for stderr
        QTest::addColumn<QString>("file"); // the file to load ("-": none)
        // The rows join this pattern to others with ".*". That works across lines only because
        // arguments() lets the dot match line breaks.
        const QString usage = QStringLiteral("Usage: .*\\[options\\] \\[file\\].*--help.*--version");
        const QString cwd = QDir::currentPath();
        QTest::newRow("nothing") << QStringList() << -1 << "" << "" << "-";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "" << "-";
        QTest::newRow("-h with a file") << QStringList{"-h", "cell.txt"} << 0 << usage << "" << "-";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "^mirelto [0-9]+(\\.[0-9]+)*\\n$" << "" << "-";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "^mirelto [0-9]" << "" << "-";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "" << "^mirelto: .*frobnicate.*" + usage << "-";
        // The unknown option decides the outcome even with --help behind it: exit code 2, with the
        // usage on stderr and nothing on stdout.
        QTest::newRow("unknown before help") << QStringList{"-x", "--help"} << 2 << "" << usage << "-";
        QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << 2 << "" << "Only one parameter file.*" + usage << "-";
        QTest::newRow("value missing") << QStringList{"-style"} << 2 << "" << "style.*" + usage << "-";
        QTest::newRow("relative file") << QStringList{"cell.txt"} << -1 << "" << "" << cwd + "/cell.txt";
        QTest::newRow("absolute file") << QStringList{"/data/cell.txt"} << -1 << "" << "" << "/data/cell.txt";
        // Options meant for Qt are let through, and the value after -style is not taken for a
        // file: with fusion counted, this line would name two files and be refused.
        QTest::newRow("Qt options") << QStringList{"-style", "fusion", "-reverse", "--platform=offscreen", "cell.txt"} << -1
                                    << "" << "" << cwd + "/cell.txt";
        // After "--" a leading dash belongs to the file name.
        QTest::newRow("file after --") << QStringList{"--", "-cell.txt"} << -1 << "" << "" << cwd + "/-cell.txt";
        // An empty name is still a request for a file, unlike "-" in this column, which stands for
        // none. The window then reports it as unreadable, as a later test shows.
        QTest::newRow("empty name") << QStringList{""} << -1 << "" << "" << "";
    }
    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, file);
        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        // The program's name goes first, as in argv, since the row holds only what the user typed
        // after it.
        const StartRequest r = readCommandLine(QStringList{"mirelto"} + args, outStream, errStream);
        // The optional values are flattened to the markers of the table. Neither can be mistaken
        // for a real result: the table expects no exit code of -1, and its file names are absolute
        // or empty.
        QCOMPARE(r.exitCode.value_or(-1), exitCode);
        // An empty pattern is treated apart because as a regular expression it would match any
        // text, and output where none is expected would go unnoticed.
        const auto matches = [](const QString& text, const QString& pattern) {
            return pattern.isEmpty() ? text.isEmpty()
                                     : QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
                                           .match(text)
                                           .hasMatch();
        };
        QVERIFY2(matches(outText, out), qPrintable(outText));
        QVERIFY2(matches(errText, err), qPrintable(errText));
        QCOMPARE(r.parameterFile.value_or(QStringLiteral("-")), file);
    }

    // The file replaces the stored settings just as the menu command would, once the window
    // has started; before that nothing is loaded.
    void fileLoadsAsTheMenuDoes()
    {
        // Three speeds tell where a value came from: 5 is in the stored settings, 9 in the
        // parameter file, and 4 is set by hand at the end.
        storeSettingsWithSpeed(5);
        const QString file = config_->dir.path() + QStringLiteral("/cell.txt");
        {
            Window w = makeWindow();
            w.track("SpeedTrackBar")->setValue(9);
            w.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
            w.track("RotationOfStimulusTrackBar")->setValue(30);
            w.log->answers.push_back(DialogService::FileChoice{file, 1});
            w->menuSaveNeuronParametersClick();
            QVERIFY(w.log->errors.isEmpty());
            w->close(); // stores 9 as well ...
        }
        storeSettingsWithSpeed(5); // ... so store 5 again: the file must win over it

        // The reference: a second window loads the same file through the menu, and the text boxes
        // of both are compared below.
        Window menu = makeWindow();
        menu.log->answers.push_back(DialogService::FileChoice{file, 1});
        menu->menuLoadNeuronParametersClick();
        QVERIFY(menu.log->errors.isEmpty());

        Window w = makeWindow(false);
        loadParametersWhenStarted(*w.form, file);
        // The request alone changes nothing; the stored 5 is still in force until the window has
        // been shown and its start is done.
        QCOMPARE(w.m().P.Speed, 5.0);
        w->show();
        QTRY_VERIFY(w->startupDone());
        QVERIFY(w.log->errors.isEmpty());
        QCOMPARE(w.m().P.Speed, 9.0);
        QCOMPARE(w.m().P.StimulusType, 2);
        QCOMPARE(editorTexts(w), editorTexts(menu));
        QCOMPARE(w->windowTitle(), QStringLiteral("Mirelto"));
        // A later show (the window restored) loads nothing again.
        w.track("SpeedTrackBar")->setValue(4);
        w->hide();
        w->show();
        // The wait gives a second load the time to happen, as it would come from the event loop. A
        // speed of 9 afterwards would mean that the file had been read again.
        QTest::qWait(300);
        QCOMPARE(w.m().P.Speed, 4.0);
    }

    void unreadableFileKeepsTheSettings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("no-such-cell.txt");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("empty name") << QString();
        QTest::newRow("a picture") << QStringLiteral("picture.png");
        QTest::newRow("an empty file") << QStringLiteral("empty.txt");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
    }
    void unreadableFileKeepsTheSettings()
    {
        QFETCH(QString, name);
        storeSettingsWithSpeed(5);
        QVERIFY(QDir(config_->dir.path()).mkdir(QStringLiteral("folder")));
        const QString path = name.isEmpty() ? name : config_->dir.path() + QChar('/') + name;
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end. In the last branch mkfifo() makes a pipe without a writer; a plain blocking open
        // for reading would wait on it for ever, and the test with it.
        if (name == QStringLiteral("picture.png"))
            QVERIFY(writeAll(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
        else if (name == QStringLiteral("empty.txt"))
            QVERIFY(writeAll(path, QByteArray()));
        else if (name == QStringLiteral("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        // A window without a file on its command line is the reference for what the failed load
        // must leave unchanged.
        Window plain = makeWindow();
        Window w = makeWindow(false);
        loadParametersWhenStarted(*w.form, path);
        w->show();
        QTRY_VERIFY(w->startupDone());
        // One message, not one per attempt, and it names the path as given; for the empty name it
        // starts with Cannot read "".
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY2(w.log->errors.constFirst().startsWith(QStringLiteral("Cannot read \"%1\"").arg(path)),
                 qPrintable(w.log->errors.constFirst()));
        QCOMPARE(w.m().P.Speed, 5.0);
        QCOMPARE(editorTexts(w), editorTexts(plain));
        QCOMPARE(w->windowTitle(), QStringLiteral("Mirelto"));
        // Both logs hold a single error at this point, so comparing the whole lists compares the
        // two wordings.
        if (name == QStringLiteral("folder")) { // the menu's own words for it
            plain.log->answers.push_back(DialogService::FileChoice{path, 1});
            plain->menuLoadNeuronParametersClick();
            QCOMPARE(plain.log->errors, w.log->errors);
        }
    }

    void iconHasEveryDrawnSize()
    {
        const QIcon icon = applicationIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (int s : {16, 32, 48, 64, 128, 256}) {
            // The list of sizes is asked first because pixmap() can scale a larger drawing down,
            // which would hide that a size was never drawn.
            QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
            QCOMPARE(icon.pixmap(QSize(s, s)).toImage().size(), QSize(s, s));
        }
        // The field's colours: a green centre.
        const QImage big = icon.pixmap(QSize(256, 256)).toImage();
        // Bounds instead of an exact colour, so that smoothing or a change of shade does not
        // matter as long as green clearly prevails.
        const QColor centre = big.pixelColor(128, 128);
        QVERIFY(centre.green() > 150 && centre.red() < 150 && centre.blue() < 150);
    }

private:
    // Settings are written when a window closes, so a window is opened only to be closed again.
    // The check at the end shows that the slider accepted the value. If it fails, it leaves only
    // this helper; the calling test goes on.
    void storeSettingsWithSpeed(int speed)
    {
        Window w = makeWindow();
        w.track("SpeedTrackBar")->setValue(speed);
        w->close();
        QCOMPARE(w.m().P.Speed, double(speed));
    }

    std::unique_ptr<IsolatedConfig> config_;
};

QTEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
