// Tuning curves and maps in a sweep: each run's rows are, bit for bit, the rows its lone
// run writes with the varied values set; shards cut the same table; a range that the
// field of one run refuses fails that run, or the command line when it is the first.
#include "batch/batch_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace mirelto::testing;

namespace {

// An OFF-centre field with an offset, rotated and inverted grating on the stimulus page.
const QByteArray Neuron = "[ReceptiveField]\nParameter2=6\n[Stimulus]\nRadiusOfStimulus=12\nStimulusXOffset=17\n"
                          "StimulusYOffset=-9\nStimulusType=2\nStimulusRotationAngle=30\nInvertedStimulus=1\n";

const QStringList Outputs{QStringLiteral("s.csv"), QStringLiteral("f.csv"), QStringLiteral("p.csv"), QStringLiteral("m.csv")};

QStringList words(const char* text) { return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts); }

// The column line and the rows of a file (comment lines left out), lines as written.
QList<QByteArray> table(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : bytes.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << line + '\n';
    return lines;
}

QByteArray comments(const QByteArray& bytes)
{
    QByteArray out;
    for (const QByteArray& line : bytes.split('\n'))
        if (line.startsWith('#'))
            out += line + '\n';
    return out;
}

} // namespace

class BatchTuningSweepTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
        writeText(dir_.filePath(QStringLiteral("neuron.txt")), Neuron);
        QFile::remove(dir_.filePath(QStringLiteral("a.csv")));
    }

    void sweptRunsAreTheirLoneRuns_data()
    {
        QTest::addColumn<QStringList>("measure");
        QTest::newRow("exact rate") << QStringList{};
        QTest::newRow("with spikes") << words("--with-spikes 3 --seed 9 --time-unit-ms 2");
        QTest::newRow("window and measure") << words("--window 5:30 --measure firing-rate --time-unit-ms 2");
        // One trial gives no standard error: the column stays, empty.
        QTest::newRow("one trial") << words("--with-spikes 1");
    }

    void sweptRunsAreTheirLoneRuns()
    {
        QFETCH(QStringList, measure);
        const QStringList what = words("--tuning size:0.5:60:5=s.csv --tuning spatial-frequency:0.3:5:4:log=f.csv "
                                       "--pixels-per-degree 40 --tuning position:-60:60:5=p.csv --position-angle 30 "
                                       "--map m.csv --map-spacing 30 --map-spot 4") + measure;
        const QStringList vary = words("sweep neuron.txt --vary Parameter2=6:9:2 --vary SpontaneousActivity=10:30:2");
        Result r = batch(vary + what + words("--jobs 3"));
        QVERIFY2(r.code == 0, r.err.constData());
        QList<QByteArray> swept[4], comment[4];
        for (int i = 0; i < 4; ++i) {
            const QByteArray bytes = readAll(dir_.filePath(Outputs[i]));
            swept[i] = table(bytes);
            comment[i] << comments(bytes);
        }

        const double p2[] = {6, 9}, spontaneous[] = {10, 30};
        for (int run = 1; run <= 4; ++run) {
            const QString a = QString::number(p2[(run - 1) / 2]), b = QString::number(spontaneous[(run - 1) % 2]);
            r = batch(words("run neuron.txt --set") + QStringList{QStringLiteral("Parameter2=") + a, QStringLiteral("--set"),
                                                             QStringLiteral("SpontaneousActivity=") + b} + what);
            QVERIFY2(r.code == 0, r.err.constData());
            const QByteArray prefix = QByteArray::number(run) + ',' + a.toLatin1() + ',' + b.toLatin1() + ',';
            for (int i = 0; i < 4; ++i) {
                const QByteArray lone = readAll(dir_.filePath(Outputs[i]));
                const QList<QByteArray> rows = table(lone);
                QCOMPARE(swept[i].front(), "run,Parameter2,SpontaneousActivity," + rows.front());
                QList<QByteArray> mine;
                for (const QByteArray& line : swept[i])
                    if (line.startsWith(prefix))
                        mine << line.mid(prefix.size());
                QCOMPARE(mine, rows.mid(1));
                // What every run shares is said once, as the lone file says it.
                for (const char* key : {"# kind=", "# pixels_per_degree=", "# position_angle_deg=", "# spot_radius=",
                                        "# spacing=", "# trials=", "# seed=", "# time_unit_ms=", "# refractory_ms=",
                                        "# window=", "# measure="}) {
                    const qsizetype at = lone.indexOf(key);
                    if (at >= 0)
                        QVERIFY2(comment[i].front().contains(lone.mid(at, lone.indexOf('\n', at) - at)), key);
                    else
                        QVERIFY2(!comment[i].front().contains(key), key);
                }
            }
        }

        // A shard is the whole table's rows of its runs, headless on request.
        r = batch(vary + what + words("--shard 2/2 --no-header"));
        QVERIFY2(r.code == 0, r.err.constData());
        for (int i = 0; i < 4; ++i) {
            QByteArray expected;
            for (const QByteArray& line : swept[i])
                if (line.startsWith("2,") || line.startsWith("4,"))
                    expected += line;
            QCOMPARE(readAll(dir_.filePath(Outputs[i])), expected);
        }
    }

    // On a stimulus in time the table has the lone file's columns (F1, F0, F2 for one that
    // repeats) and rows; only a given stimulus is said once, a kind's own following each
    // run's parameters.
    void sweptCurvesInTimeAreTheirLoneRuns()
    {
        const QStringList own = words("--tuning temporal-frequency:1:50:3:log=s.csv --tuning annulus:0:50:3=f.csv");
        const QStringList given = words("--tuning spatial-frequency:0.5:2:3=p.csv --stimulus grating:tf=4:motion=drift");
        for (const QStringList& what : {own, given}) {
            const Result r = batch(words("sweep neuron.txt --vary Parameter2=6:9:2") + what + words("--jobs 2"));
            QVERIFY2(r.code == 0, r.err.constData());
        }
        QList<QByteArray> swept[3];
        QByteArray comment[3];
        for (int i = 0; i < 3; ++i) {
            const QByteArray bytes = readAll(dir_.filePath(Outputs[i]));
            swept[i] = table(bytes);
            comment[i] = comments(bytes);
        }
        QCOMPARE(swept[0].front(), QByteArray("run,Parameter2,temporal_frequency_hz,f1,f0,f2\r\n"));
        QVERIFY(comment[0].contains("# F0, F1 and F2 over the whole cycles"));
        QVERIFY(!comment[0].contains("# stimulus=") && !comment[1].contains("# stimulus="));
        QVERIFY(comment[2].contains("# stimulus=grating:tf=4:motion=drift\r\n"));
        for (const char* p2 : {"6", "9"}) {
            for (const QStringList& what : {own, given}) {
                const Result r =
                    batch(words("run neuron.txt --set") + QStringList{QStringLiteral("Parameter2=") + QLatin1String(p2)} + what);
                QVERIFY2(r.code == 0, r.err.constData());
            }
            const QByteArray prefix = QByteArray(p2) == "6" ? "1,6," : "2,9,";
            for (int i = 0; i < 3; ++i) {
                const QList<QByteArray> rows = table(readAll(dir_.filePath(Outputs[i])));
                QCOMPARE(swept[i].front(), "run,Parameter2," + rows.front());
                QList<QByteArray> mine;
                for (const QByteArray& line : swept[i])
                    if (line.startsWith(prefix))
                        mine << line.mid(prefix.size());
                QCOMPARE(mine, rows.mid(1));
            }
        }
    }

    // The field's radius bounds the map's grid: refused for the first run it is a usage
    // error, for a later one that run fails and the others are written.
    void rangesTheFieldRefuses()
    {
        Result r = batch(words("sweep neuron.txt --vary Parameter2=13:6:2 --map a.csv --map-spacing 1"));
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("--map: A spacing of 1 pixels"), r.err.constData());
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("a.csv"))));

        r = batch(words("sweep neuron.txt --vary Parameter2=6:13:2 --map a.csv --map-spacing 1"));
        QCOMPARE(r.code, 4);
        QVERIFY2(r.err.contains("run 2 (Parameter2=13): A spacing of 1 pixels"), r.err.constData());
        const QList<QByteArray> rows = table(readAll(dir_.filePath(QStringLiteral("a.csv"))));
        QVERIFY(rows.size() > 1);
        for (const QByteArray& row : rows.mid(1))
            QVERIFY2(row.startsWith("1,6,"), row.constData());
    }

    void badInvocations_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const auto s = [](const char* text) { return words("sweep neuron.txt --vary Parameter1=5:6:2") + words(text); };
        QTest::newRow("size beyond") << s("--tuning size:1:700:3=a.csv") << "--tuning size:";
        QTest::newRow("angle without tuning") << s("--map a.csv --position-angle 10") << "for --tuning only";
        QTest::newRow("same file twice") << s("--tuning size:1:2:3=a.csv --experiment a.csv") << "named twice";
        QTest::newRow("trials of the recording") << s("--map a.csv --with-spikes 3 --trials 4") << "--with-spikes N gives";
        QTest::newRow("picture") << s("--map a.csv --picture field=a.png") << "--picture is for run only";
        QTest::newRow("spikes of a stimulus in time")
            << s("--stimulus spot:contrast=-1 --spikes a.csv") << "--stimulus in a sweep is for --tuning only";
    }

    void badInvocations()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Result r = batch(args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("a.csv"))));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(BatchTuningSweepTest)
#include "tst_tuning_sweep.moc"
