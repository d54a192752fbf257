// mirelto-batch --fit: the fit's lines are the core's fit of the very curve the file
// holds, a curve without a fit says why in the file, and the files still read back.
#include "batch/batch_process.h"

#include "core/fit/curve_fit.h"
#include "io/fit/fit_lines.h"
#include "io/results_csv.h"
#include "io/tuning_csv.h"
#include "io/text/messages.h"

#include <QTemporaryDir>
#include <QTest>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// The comment lines of a file that begin with "# fit".
QByteArray fitPart(const QByteArray& file)
{
    // Splitting at '\n' leaves the '\r' of a CRLF file on each piece, so putting '\n' back
    // restores the line byte for byte. Both "# fit=none:" and "# fit_..." lines pass the prefix
    // test.
    QByteArray out;
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith("# fit"))
            out += line + '\n';
    return out;
}

} // namespace

// The tests share one temporary directory, which is also the current one: the command lines name
// bare files such as s.csv, and the checks read them back through dir_.
class BatchFitTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. Without the removal, an
    // a.csv left by an earlier row could be read as the result of a later one, and badOptions
    // would find a file its own run never wrote.
    void init()
    {
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
        writeText(dir_.filePath(QStringLiteral("neuron.txt")), "[ReceptiveField]\n");
        QFile::remove(dir_.filePath(QStringLiteral("a.csv")));
    }

    void linesAreTheFitOfTheFile()
    {
        const Result r = batch({QStringLiteral("run"), QStringLiteral("neuron.txt"), QStringLiteral("--tuning"),
                                QStringLiteral("size:1:106:106=s.csv"), QStringLiteral("--tuning"),
                                QStringLiteral("spatial-frequency:0.1:10:40:log=f.csv"), QStringLiteral("--tuning"),
                                QStringLiteral("orientation:0:180:5=o.csv"), QStringLiteral("--map"),
                                QStringLiteral("m.csv"), QStringLiteral("--pixels-per-degree"), QStringLiteral("50"),
                                QStringLiteral("--fit")});
        QVERIFY2(r.code == 0, r.err.constData());
        for (const char* name : {"s.csv", "f.csv"}) {
            const QByteArray bytes = readAll(dir_.filePath(QLatin1String(name)));
            QString error;
            auto run = parseTuningCsv(bytes, &error);
            QVERIFY2(run, qPrintable(error));
            // A size curve's file has no pixels per degree (its kind does not use them).
            run->settings.pixelsPerDegree = 50;
            // The fit is computed again from the numbers read out of the file, not from those in
            // the program's memory. The byte comparison below therefore also needs the file to
            // hold the curve precisely enough to give the same printed fit.
            const DogFit fit = fitDog(fitDataOf(*run));
            QCOMPARE(fitPart(bytes), fitPart(fitCommentLines(fit)));
            QVERIFY(bytes.contains("# fit_identifiable=yes\r\n"));
            QVERIFY(bytes.contains("# fit_rc_px_ci95="));
            QCOMPARE(fit.pixelsPerDegree, 50.0);
        }
        // The orientation curve shares the run with curves that can be fitted: its refusal goes
        // into its own file and leaves the exit code at 0.
        QVERIFY(readAll(dir_.filePath(QStringLiteral("o.csv")))
                    .contains("# fit=none:The orientation curve has no difference-of-Gaussians fit.\r\n"));
        const QByteArray map = readAll(dir_.filePath(QStringLiteral("m.csv")));
        QVERIFY(map.contains("# fit_model=map\r\n"));
        QVERIFY(map.contains("# fit_y0_deg_ci95="));
        // indexOf gives -1 for text it does not find, so the check below fails if either is
        // missing, and also if the fit comes after the column header. The leading line break makes
        // the header match only at the start of a line.
        const qsizetype fitAt = map.indexOf("# fit_model"), header = map.indexOf("\r\nx,y,response");
        QVERIFY(fitAt > 0 && fitAt < header);
    }

    void curvesWithoutAFit()
    {
        // Three points cannot hold four parameters: the run succeeds, the file says why.
        const Result r = batch({QStringLiteral("run"), QStringLiteral("neuron.txt"), QStringLiteral("--tuning"),
                                QStringLiteral("size:1:4:3=a.csv"), QStringLiteral("--fit")});
        QVERIFY2(r.code == 0, r.err.constData());
        const QByteArray bytes = readAll(dir_.filePath(QStringLiteral("a.csv")));
        QVERIFY2(bytes.contains("# fit=none:A fit of 4 parameters needs more than 4 points; this curve has 3.\r\n"),
                 bytes.constData());
        // The underscore matters: the reason is written as "# fit=none:", so this finds only
        // result lines, of which there must be none beside a reason.
        QVERIFY(!bytes.contains("# fit_"));
        QString error;
        QVERIFY2(parseTuningCsv(bytes, &error), qPrintable(error));
    }

    // The kinds measured in time have no model, and a curve on a stimulus in time is not of
    // the lit pixels the model sums (F1 even less so): each file says so rather than fit.
    void curvesInTimeAreNotFitted_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("says");
        // The first piece must be the curve itself, because the test appends the output file to
        // it; stimulus options follow as separate arguments.
        const auto s = [](const char* text) { return QString::fromLatin1(text).split(u' '); };
        // Three points would also be too few for four parameters, yet the expected reason is the
        // kind of curve, so that reason has to win over the point count.
        for (const char* kind : {"temporal-frequency:1:50:3", "spatial-phase:0:180:3", "contrast:-1:1:3", "annulus:0:50:3"}) {
            // What stands before the first colon names the row and goes into the expected message:
            // "annulus:0:50:3" gives "annulus".
            const QByteArray name = QByteArray(kind).left(QByteArray(kind).indexOf(':'));
            QTest::newRow(name.constData()) << s(kind) << "# fit=none:The " + name + " curve has no difference-of-Gaussians fit.\r\n";
        }
        // Six points are enough for four parameters, so only the stimulus can be the reason here.
        QTest::newRow("F1 of drifting gratings")
            << s("spatial-frequency:0.5:4:6 --stimulus grating:tf=4:motion=drift")
            << QByteArray("# fit=none:The spatial-frequency curve was measured on a stimulus in time (grating): the "
                          "difference-of-Gaussians fit models the responses to the parameters' own stimulus, not these.\r\n");
        // Only the start of the message is compared; the row above checks its full wording.
        QTest::newRow("a flashed spot") << s("size:1:60:8 --stimulus spot:contrast=-0.5")
                                        << QByteArray("# fit=none:The size curve was measured on a stimulus in time (spot)");
    }

    void curvesInTimeAreNotFitted()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, says);
        // The file belongs to the curve, not to the end of the arguments: the spot row becomes
        // "--tuning size:1:60:8=a.csv --stimulus spot:contrast=-0.5 --fit".
        args[0] += QStringLiteral("=a.csv");
        const Result r = batch(QStringList{QStringLiteral("run"), QStringLiteral("neuron.txt"), QStringLiteral("--tuning")}
                               + args + QStringList{QStringLiteral("--fit")});
        QVERIFY2(r.code == 0, r.err.constData());
        const QByteArray bytes = readAll(dir_.filePath(QStringLiteral("a.csv")));
        QVERIFY2(bytes.contains(says), bytes.constData());
        QVERIFY(!bytes.contains("# fit_"));
        QString error;
        QVERIFY2(parseTuningCsv(bytes, &error), qPrintable(error));
    }

    void badOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const auto s = [](const char* text) {
            return QStringList{QStringLiteral("run"), QStringLiteral("neuron.txt")} + QString::fromLatin1(text).split(u' ');
        };
        QTest::newRow("nothing to fit") << s("--psth a.csv --fit") << "--fit is for --tuning or --map only";
        // Nine points and a valid output leave the value given to --fit as the only thing to
        // refuse; the next row does the same for the repeated option.
        QTest::newRow("a value") << s("--tuning size:1:2:9=a.csv --fit=yes") << "--fit takes no value";
        QTest::newRow("twice") << s("--tuning size:1:2:9=a.csv --fit --fit") << "--fit is given twice";
        QTest::newRow("pixels per degree without fit") << s("--map a.csv --pixels-per-degree 50") << "for --tuning only";
    }

    void badOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Result r = batch(args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        // A refused command line must not create its output either, which holds as a check only
        // because init() removed a.csv beforehand.
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("a.csv"))));
    }

private:
    // Lives as long as the test object, so files other than a.csv stay from one test to the next;
    // the directory is deleted with it.
    QTemporaryDir dir_;
};

QTEST_MAIN(BatchFitTest)
#include "tst_fit.moc"
