// mirelto-batch's tuning curves and field map: every point is a single PSTH run of the
// point's stimulus, the files read back, and bad options exit 2 naming the range.
#include "batch/batch_process.h"

#include "io/results_csv.h"
#include "io/tuning_csv.h"
#include "core/experiment/field_map.h"
#include "core/experiment/measurement_window.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/spikes/spike_measure.h"
#include "support/tuning_points.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// A grating in an OFF-centre field, rotated and offset: the kinds that centre or replace
// the stimulus must do so.
const QByteArray Neuron = "[ReceptiveField]\nParameter2=6\n[Stimulus]\nRadiusOfStimulus=12\nStimulusXOffset=17\n"
                          "StimulusYOffset=-9\nStimulusType=2\nStimulusRotationAngle=30\nInvertedStimulus=1\n";

} // namespace

// The temporary folder lives as long as the test object, so files written by one test are still
// there in the next, except for a.csv.
class BatchTuningTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row. It writes the neuron file afresh and removes a.csv, the output
    // name used by the rows that must be refused; without that, a leftover would look like output
    // of a refused run.
    void init()
    {
        QVERIFY(dir_.isValid());
        // The tests pass bare names such as neuron.txt and t.csv, which resolve against the
        // current directory, while the checks read the files through dir_.
        QDir::setCurrent(dir_.path());
        writeText(dir_.filePath(QStringLiteral("neuron.txt")), Neuron);
        QFile::remove(dir_.filePath(QStringLiteral("a.csv")));
    }

    void pointsAreSinglePsthRuns_data()
    {
        QTest::addColumn<QString>("tuning");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("points");
        QTest::newRow("size") << "size:0.5:80:6" << QStringList{} << 6;
        // The ":log" ending is also what the test looks at to decide whether the sweep read back
        // should be logarithmic.
        QTest::newRow("spatial frequency log") << "spatial-frequency:0.3:5:5:log"
                                               << QStringList{QStringLiteral("--pixels-per-degree"), QStringLiteral("40")} << 5;
        QTest::newRow("position at 90 degrees") << "position:-90:90:7"
                                                << QStringList{QStringLiteral("--position-angle"), QStringLiteral("90")} << 7;
        // Passes the angle as --name=value, where the row above uses two separate arguments, so
        // both spellings are exercised.
        QTest::newRow("position at 30 degrees") << "position:-60:60:5"
                                                << QStringList{QStringLiteral("--position-angle=30")} << 5;
        QTest::newRow("orientation") << "orientation:0:180:5" << QStringList{} << 5;
        QTest::newRow("size over the PSTH page's window")
            << "size:0.5:80:4" << QStringList{QStringLiteral("--window"), QStringLiteral("psth")} << 4;
        // The one row with a custom window. Its values 1.5, 30 and 2 are checked again in the test
        // body, which recognises the row by the text "--window=1.5:30".
        QTest::newRow("orientation's firing rate over a custom window")
            << "orientation:0:90:3"
            << QStringList{QStringLiteral("--window=1.5:30"), QStringLiteral("--measure=firing-rate"),
                           QStringLiteral("--time-unit-ms"), QStringLiteral("2")}
            << 3;
        QTest::newRow("position over the signal-ON period")
            << "position:-30:30:5" << QStringList{QStringLiteral("--window"), QStringLiteral("on")} << 5;
    }

    // Every number of the file is what a single chain run of the point's stimulus averages,
    // and the file reads back to the same run.
    void pointsAreSinglePsthRuns()
    {
        QFETCH(QString, tuning);
        QFETCH(QStringList, extra);
        QFETCH(int, points);
        // The file name is joined to the tuning, giving for example "size:0.5:80:6=t.csv" as a
        // single argument.
        const Result r = batch(QStringList{QStringLiteral("run"), QStringLiteral("neuron.txt"), QStringLiteral("--tuning"),
                                           tuning + QStringLiteral("=t.csv")} + extra);
        QVERIFY2(r.code == 0, r.err.constData());
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        const QByteArray bytes = readAll(dir_.filePath(QStringLiteral("t.csv")));
        QString error;
        // Parameters, sweep, settings and measurement for the check below come from the file, not
        // from the row, so a setting the file fails to carry shows up as a wrong average.
        const auto run = parseTuningCsv(bytes, &error);
        QVERIFY2(run, qPrintable(error));
        QCOMPARE(run->result.pointCount(), std::size_t(points));
        // Without --with-spikes the averages come from the computed rate, so there are no trials
        // to take an error from.
        QVERIFY(run->result.standardErrors.empty());
        QCOMPARE(run->sweep.logarithmic, tuning.endsWith(QLatin1String(":log")));
        for (std::size_t i = 0; i < run->result.pointCount(); ++i) {
            // A new model for each point keeps anything computed for one point from reaching the
            // next.
            auto m = std::make_unique<NeuronModel>();
            m->P = tuningPointParameters(run->result.params, run->sweep.variable, run->result.xs[i], run->settings);
            // The chain works on *m and must run before the window is applied, because the average
            // below is taken from the PSTHSeries of that same model.
            NeuronChain(*m).response();
            // The window is resolved again for each point's own model, and the choice has to match
            // the one recorded for the whole run.
            const ResolvedWindow window = resolveWindow(run->measurement, *m);
            QCOMPARE(window.choice, run->window.choice);
            QVERIFY2(sameBits(run->result.averages[i], windowValue(m->PSTHSeries.data(), window, run->measurement.measure)),
                     qPrintable(QString::number(i)));
        }
        if (extra.contains(QStringLiteral("--window=1.5:30"))) {
            QCOMPARE(run->window.choice, WindowChoice::Custom);
            QCOMPARE(run->measurement.measure, RateMeasure::FiringRate);
            QCOMPARE(run->measurement.timeUnitMs, 2.0);
            QVERIFY(bytes.contains("# window=custom\r\n# window_begin_ms=1.5\r\n# window_end_ms=30\r\n"));
        }
        // The summary lines are the summary of the rows.
        for (const TuningSummaryField& f : run->summary) {
            // A summary field without a value still has its line, with nothing after '='. Values
            // are expected in the form shortestReal gives, so the text is compared as well as the
            // number.
            const QByteArray line = "# " + QByteArray(f.key) + '=' + (f.value ? shortestReal(*f.value).toLatin1() : QByteArray()) + "\r\n";
            QVERIFY2(bytes.contains(line), line.constData());
        }
    }

    // With spikes: the seed repeats the file, the column of standard errors is there, and
    // the map's points equal the model's map (whose points equal the chain's, tested there).
    void spikesAndMap()
    {
        // One command writes both the curve and the map, and the same list is run twice to show
        // that seed 42 repeats the curve.
        const QStringList args{QStringLiteral("run"), QStringLiteral("neuron.txt"), QStringLiteral("--tuning"),
                               QStringLiteral("size:0.5:60:4=s.csv"), QStringLiteral("--map"), QStringLiteral("m.csv"),
                               QStringLiteral("--map-spot"), QStringLiteral("3"), QStringLiteral("--map-spacing"),
                               QStringLiteral("30"), QStringLiteral("--with-spikes"), QStringLiteral("7"),
                               QStringLiteral("--seed"), QStringLiteral("42")};
        Result r = batch(args);
        QVERIFY2(r.code == 0, r.err.constData());
        const QByteArray first = readAll(dir_.filePath(QStringLiteral("s.csv")));
        const QByteArray map = readAll(dir_.filePath(QStringLiteral("m.csv")));
        QVERIFY(first.contains("\r\nradius,average_spike_frequency,standard_error\r\n"));
        QVERIFY(first.contains("# trials=7\r\n# seed=42\r\n"));
        QVERIFY(map.contains("\r\nx,y,response,standard_error\r\n"));
        r = batch(args);
        QCOMPARE(r.code, 0);
        // Cuts off the first two lines, so a date there does not spoil the comparison. In
        // "A\r\nB\r\nC" the inner search finds 1, the outer one starts at 3 and finds 4, and the
        // result is "\r\nC".
        const auto withoutDate = [](QByteArray b) { return b.mid(b.indexOf("\r\n", b.indexOf("\r\n") + 2)); };
        QCOMPARE(withoutDate(readAll(dir_.filePath(QStringLiteral("s.csv")))), withoutDate(first));

        QString error;
        const auto run = parseTuningCsv(first, &error);
        QVERIFY2(run, qPrintable(error));
        QVERIFY(run->spikes);
        QCOMPARE(run->spikes->trials, 7);
        QCOMPARE(run->spikes->seed, 42u);

        RecordingSettings spikes;
        // Trials and seed must equal the values after --with-spikes and --seed, and the 3 and 30
        // passed to runFieldMap() those after --map-spot and --map-spacing. With another seed the
        // random spikes would differ.
        spikes.trials = 7;
        spikes.seed = 42;
        auto m = std::make_unique<NeuronModel>();
        const FieldMap expected = runFieldMap(*m, run->result.params, {3, 30}, spikes);
        // The rows after the column line (rows() would skip the negative offsets).
        QList<QList<QByteArray>> written;
        // The 16 is the length of "standard_error" (14) plus "\r\n", so the text starts at the
        // first data row. The empty piece after the last newline is dropped by the test on
        // trimmed().
        for (const QByteArray& line : map.mid(map.indexOf("standard_error\r\n") + 16).split('\n'))
            if (!line.trimmed().isEmpty())
                written << line.trimmed().split(',');
        QCOMPARE(written.size(), qsizetype(expected.pointCount()));
        for (qsizetype i = 0; i < written.size(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // The positions are whole pixels and are compared as integers; the response has to
            // match to the bit.
            QCOMPARE(written[i][0].toInt(), expected.xs[k]);
            QCOMPARE(written[i][1].toInt(), expected.ys[k]);
            QVERIFY(sameBits(*parseCsvReal(QString::fromLatin1(written[i][2])), expected.response[k]));
        }
    }

    void badInvocations_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Splits at single spaces, so no argument in these rows may contain a space.
        const auto s = [](const char* text) {
            return QStringList{QStringLiteral("run"), QStringLiteral("neuron.txt")} + QString::fromLatin1(text).split(u' ');
        };
        QTest::newRow("unknown kind") << s("--tuning colour:1:2:3=a.csv") << "unknown kind \"colour\"";
        QTest::newRow("no file") << s("--tuning size:1:2:3") << "KIND:FROM:TO:POINTS[:log]=FILE";
        QTest::newRow("not log") << s("--tuning size:1:2:3:lin=a.csv") << "should be log";
        // 1 and, in the next row, 1001 lie just outside the allowed 2 to 1000 points.
        QTest::newRow("one point") << s("--tuning size:1:2:1=a.csv") << "from 2 to 1000";
        QTest::newRow("too many points") << s("--tuning size:1:2:1001=a.csv") << "from 2 to 1000";
        QTest::newRow("nan") << s("--tuning size:nan:2:3=a.csv") << "not a finite number";
        QTest::newRow("size beyond") << s("--tuning size:1:700:3=a.csv") << "from 0.5 to 600 pixels";
        QTest::newRow("descending") << s("--tuning orientation:90:0:3=a.csv") << "smaller than To";
        QTest::newRow("frequency too high") << s("--tuning spatial-frequency:1:80:3=a.csv") << "at most 50 cycles per degree";
        // The limit follows the resolution: a cycle needs at least two pixels, so 4 pixels per
        // degree carry at most 2 cycles per degree, and a sweep up to 3 is refused.
        QTest::newRow("frequency at few pixels per degree")
            << s("--tuning spatial-frequency:1:3:3=a.csv --pixels-per-degree 4") << "at most 2 cycles per degree";
        // The range itself would do for a linear sweep, but zero has no logarithm.
        QTest::newRow("log through 0") << s("--tuning position:0:100:3:log=a.csv") << "above 0";
        QTest::newRow("pixels per degree") << s("--tuning size:1:2:3=a.csv --pixels-per-degree 0.5") << "from 1 to 10000";
        QTest::newRow("angle") << s("--tuning position:1:2:3=a.csv --position-angle 400") << "from -360 to 360";
        QTest::newRow("angle without tuning") << s("--psth a.csv --position-angle 10") << "for --tuning only";
        QTest::newRow("spot without map") << s("--psth a.csv --map-spot 3") << "for --map only";
        QTest::newRow("spikes without tuning") << s("--psth a.csv --with-spikes 3") << "for --tuning or --map only";
        QTest::newRow("spikes 0") << s("--map a.csv --with-spikes 0") << "from 1 to 1000";
        QTest::newRow("map spot") << s("--map a.csv --map-spot 101") << "from 0 to 100";
        QTest::newRow("map spacing") << s("--map a.csv --map-spacing 0") << "from 1 to 250";
        // A spacing of 1 is inside the general range of 1 to 250 named in the row above. Here the
        // field set by Parameter2=13 raises the lower bound to 2, so the check depends on the
        // neuron as well as on the option.
        QTest::newRow("map grid too fine") << s("--map a.csv --map-spacing 1 --set Parameter2=13") << "choose a spacing from 2 to 250";
        // Both outputs would go to one path, and the second would replace the first.
        QTest::newRow("same file twice") << s("--tuning size:1:2:3=a.csv --map a.csv") << "named twice";
        QTest::newRow("map twice") << s("--map a.csv --map b.csv") << "given twice";
        QTest::newRow("trials with spikes of a tuning") << s("--map a.csv --with-spikes 3 --trials 4") << "--with-spikes N gives";
        QTest::newRow("unknown window") << s("--map a.csv --window early") << "steady, on, psth or FROM:TO";
        QTest::newRow("reversed window") << s("--map a.csv --window 20:10") << "end after it begins";
        // The window is well formed, since its end comes after its beginning, but it lies beyond
        // the last point of the PSTH and there would be nothing to average.
        QTest::newRow("window past the PSTH") << s("--tuning size:1:2:3=a.csv --window 1000:2000") << "holds no point";
        QTest::newRow("window without tuning") << s("--psth a.csv --window on") << "for --tuning or --map only";
        QTest::newRow("unknown measure") << s("--map a.csv --measure spikes") << "rate or firing-rate";
        QTest::newRow("measure with spikes") << s("--map a.csv --measure rate --with-spikes 3") << "without spikes";
    }

    // All rows expect the same exit code, so the message is what shows that the intended check
    // refused the command and not some other one.
    void badInvocations()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Result r = batch(args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("a.csv"))));
    }

    // A new user's size tuning of the mystery cell at the defaults finds its centre's sign
    // and the radius where its field's weight changes sign, 99.5 pixels.
    void mysteryCellShowsItsCentre()
    {
        // 251 points from 0 to 250 are one pixel apart. The radius of 99.5 falls between two of
        // them, and both 99 and 100 are within the tolerance of 1 used below.
        const Result r = batch({QStringLiteral("run"), QStringLiteral(MIRELTO_CELLS_DIR "/mystery-cell-a.txt"),
                                QStringLiteral("--tuning"), QStringLiteral("size:0:250:251=a.csv")});
        QVERIFY2(r.code == 0, r.err.constData());
        const QByteArray bytes = readAll(dir_.filePath(QStringLiteral("a.csv")));
        QVERIFY(bytes.contains("\r\n# window=steady\r\n# measure=rate\r\n"));
        // The steady window is recorded by name alone; the lines with its begin and end belong to
        // a custom window.
        QVERIFY(!bytes.contains("window_begin_ms"));
        QVERIFY(bytes.contains("\r\n# centre=OFF\r\n"));
        // The 17 is the length of "# optimal_radius=", so the number runs from there to the '\r'
        // that ends the line.
        const qsizetype at = bytes.indexOf("# optimal_radius=") + 17;
        const double optimal = bytes.mid(at, bytes.indexOf('\r', at) - at).toDouble();
        QVERIFY2(std::fabs(optimal - 99.5) <= 1, qPrintable(QString::number(optimal)));
    }

    void writeErrorsExit3()
    {
        // The options are valid and only the folder is missing, so the command gets past the
        // checks that exit with 2 and fails on writing, with exit code 3 and the path in the
        // message.
        const QString nowhere = dir_.filePath(QStringLiteral("no/such/folder/t.csv"));
        const Result r = batch({QStringLiteral("run"), QStringLiteral("neuron.txt"), QStringLiteral("--tuning"),
                                QStringLiteral("orientation:0:90:2=") + nowhere});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(nowhere.toUtf8()), r.err.constData());
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(BatchTuningTest)
#include "tst_tuning.moc"
