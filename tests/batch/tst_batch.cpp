// mirelto-batch computes and writes what the window shows and saves, bit for bit, and
// its command line fails with the documented exit codes.
#include "app/app_fixture.h"
#include "app/parameter_sets.h"
#include "batch/batch_process.h"

#include "render/picture_file.h"
#include "io/results_csv.h"

#include <QAction>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Runs the batch program as a separate process and compares its files with what the window code
// computes and saves inside the test process. Both sides start from the same parameter file,
// written by parameterFile; rows() and number() turn the CSV output back into values that can be
// compared bit by bit. Further tests check that the shards of a sweep add up to the whole and that
// failures are told apart by exit code: 2 for the command line, 3 for files, 4 for runs that
// cannot be computed. The temporary folder is shared by all tests of the object, so a file left by
// one is still there for the next.
double number(const QByteArray& text)
{
    const auto v = parseCsvReal(QString::fromLatin1(text));
    // Ends the whole test program, as there is no sensible value to return and QVERIFY cannot be
    // used in a function that returns a double.
    if (!v)
        qFatal("not a number in the output: %s", text.constData());
    return *v;
}

// Writes the sections and keys that both programs read. Only the parameters named here reach the
// file, so a test that changes another field would not see it take effect.
QByteArray parameterFile(const ModelParameters& p)
{
    // Whole-number fields pass through double as well, so one writer serves them all.
    const auto n = [](double v) { return shortestReal(v).toLatin1(); };
    // Speed and Period are stored under the keys Parameter1 and Parameter2, which is why the tests
    // vary and report the speed as Parameter1.
    return "[ReceptiveField]\nExponentialDecay=" + n(p.ExponentialDecay) + "\nDistanceToSoma=" + n(p.DistanceToSoma) +
           "\nParameter1=" + n(p.Speed) + "\nParameter2=" + n(p.Period) + "\n[Stimulus]\nRadiusOfStimulus=" +
           n(p.RadiusOfStimulus) + "\nStimulusXOffset=" + n(p.StimulusXOffset) + "\nStimulusYOffset=" +
           n(p.StimulusYOffset) + "\nStimulusType=" + n(p.StimulusType) + "\nStimulusRotationAngle=" +
           n(p.StimulusRotationAngle) + "\nInvertedStimulus=" + n(p.InvertedStimulus) +
           "\n[PSTH]\nSpontaneousActivity=" + n(p.SpontaneousActivity) + "\nTimeScale=" + n(p.TimeScale) +
           "\n[CircularStimulusExperiment]\nbegin_PSTH_circular_stimulus_of_variable_radius_experiment=" +
           n(p.PSTHBegin) + "\nend_PSTH_circular_stimulus_of_variable_radius_experiment=" + n(p.PSTHEnd) + "\n";
}

} // namespace

// Settings are renewed for each test function and each data row, while the folder for the files
// lasts as long as the object.
class BatchTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        config_ = std::make_unique<IsolatedConfig>();
        // A check that fails in init keeps the test function from running, so no test works with a
        // folder that could not be made.
        QVERIFY(dir_.isValid());
    }
    void cleanup() { config_.reset(); }

    // Fills the table whose "params" column the test fetches; the test runs once for each neuron
    // in it.
    void sameAsTheWindow_data() { addNeuronRows(); }

    // The window saves its pictures under names starting with "w-" and the batch run uses "b-" for
    // the same kinds. Numbers are then compared by their bits and pictures by their bytes.
    void sameAsTheWindow()
    {
        QFETCH(ModelParameters, params);
        // The file has a full stop in its decimals, so the separator is set before the window
        // loads it and stays so until the function returns.
        const SeparatorOverride separator(QChar('.'));
        const QString file = dir_.filePath(QStringLiteral("neuron.txt"));
        writeText(file, parameterFile(params));

        Window w = makeWindow();
        QVERIFY(w->loadNeuronParameters(file));
        QVERIFY(w.log->errors.isEmpty());
        // Copied before the experiment is run, so that nothing computed later in the model can
        // change the expected values.
        const std::vector<double> psth = w.m().PSTHSeries;
        QString error;
        // An empty result means the save failed. It stops the program, because a QVERIFY inside
        // the lambda would only leave the lambda and the test would go on.
        const auto save = [&](const QImage& image, const char* name, PictureFormat f) {
            if (mirelto::savePicture(image, dir_.filePath(QString::fromLatin1(name)), f, &error).isEmpty())
                qFatal("%s", qPrintable(error));
        };
        save(w.pics().ReceptiveFieldImage, "w-field.png", PictureFormat::Png);
        save(w.pics().StimulusImage, "w-stimulus.bmp", PictureFormat::Bmp);
        save(w.pics().PSTHImage, "w-psth.png", PictureFormat::Png);
        // The same PSTH image is saved in two formats, so the JPEG writer is compared as well as
        // the PNG one.
        save(w.pics().PSTHImage, "w-psth.jpg", PictureFormat::Jpeg);
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QVERIFY(w.log->errors.isEmpty());
        // The experiment has ended by the time the handler returns. This check comes before the
        // result is dereferenced on the next line.
        QVERIFY(w->lastExperiment() && w->lastExperiment()->completed);
        const ExperimentResult shown = *w->lastExperiment();
        save(w.pics().ExperimentImage, "w-experiment.png", PictureFormat::Png);

        // One run writes all the outputs. The --picture option may be repeated, also for the same
        // kind, and takes the kind and the path joined by an equals sign.
        const Result r = batch({QStringLiteral("run"), file, QStringLiteral("--psth"), dir_.filePath(QStringLiteral("psth.csv")),
                                QStringLiteral("--experiment"), dir_.filePath(QStringLiteral("experiment.csv")),
                                QStringLiteral("--picture"), QStringLiteral("field=") + dir_.filePath(QStringLiteral("b-field.png")),
                                QStringLiteral("--picture"), QStringLiteral("stimulus=") + dir_.filePath(QStringLiteral("b-stimulus.bmp")),
                                QStringLiteral("--picture"), QStringLiteral("psth=") + dir_.filePath(QStringLiteral("b-psth.png")),
                                QStringLiteral("--picture"), QStringLiteral("psth=") + dir_.filePath(QStringLiteral("b-psth.jpg")),
                                QStringLiteral("--picture"), QStringLiteral("experiment=") + dir_.filePath(QStringLiteral("b-experiment.png"))});
        QVERIFY2(r.code == 0, r.err.constData());

        const auto psthRows = rows(readAll(dir_.filePath(QStringLiteral("psth.csv"))));
        // The number of rows is checked first, so that the loop cannot index beyond the end.
        QCOMPARE(psthRows.size(), qsizetype(NeuronModel::PSTHPointCount));
        // Compared by bits, since QCOMPARE treats doubles that are nearly equal as equal.
        for (int j = 0; j < NeuronModel::PSTHPointCount; ++j)
            QVERIFY2(sameBits(number(psthRows[j][1]), psth[std::size_t(j)]), qPrintable(QString::number(j)));

        const QByteArray experiment = readAll(dir_.filePath(QStringLiteral("experiment.csv")));
        const auto experimentRows = rows(experiment);
        QCOMPARE(experimentRows.size(), qsizetype(shown.averages.size()));
        for (qsizetype i = 0; i < experimentRows.size(); ++i) {
            // Radii rise by one from the first: with a first radius of 5, the row at index 2 must
            // hold 7.
            QCOMPARE(number(experimentRows[i][0]), double(shown.firstRadius + i));
            QVERIFY(sameBits(number(experimentRows[i][1]), shown.averages[std::size_t(i)]));
        }
        // The comment lines are built here from the window's result and looked for as one block,
        // so their order and spelling count too.
        QVERIFY(experiment.contains(summaryCommentLines(shown)));
        QVERIFY(experiment.contains(parameterCommentLines(shown.params)));

        for (const char* name : {"field.png", "stimulus.bmp", "psth.png", "psth.jpg", "experiment.png"}) {
            const QByteArray fromWindow = readAll(dir_.filePath(QStringLiteral("w-") + QLatin1String(name)));
            // Two files that could not be read might compare as equal, so the expected one must
            // have content.
            QVERIFY(!fromWindow.isEmpty());
            QVERIFY2(fromWindow == readAll(dir_.filePath(QStringLiteral("b-") + QLatin1String(name))), name);
        }
    }

    // The recording's files: the same bytes as the window's "Save spikes..." and "Save
    // sound..." for the same neuron and settings (the date line apart), and a sweep's spike
    // trains equal those of the same parameters recorded alone.
    void recordingSameAsTheWindow()
    {
        const SeparatorOverride separator(QChar('.'));
        ModelParameters params = ModelDefaults;
        // The same value as the end of the sweep further down, so that run 2 of the sweep
        // describes this very neuron.
        params.DistanceToSoma = 25;
        const QString file = dir_.filePath(QStringLiteral("neuron.txt"));
        writeText(file, parameterFile(params));

        Window w = makeWindow();
        QVERIFY(w->loadNeuronParameters(file));
        w.child<QAction>("MenuRecordSpikes")->trigger();
        auto* rec = w->findChild<QWidget*>(QStringLiteral("RecordingWindow"));
        QVERIFY(rec);
        // setText() does not emit editingFinished, which Qt sends when the user leaves the box or
        // presses Return, so it is emitted by hand to make the window take the value.
        const auto set = [&](const char* name, const char* text) {
            auto* e = rec->findChild<QLineEdit*>(QString::fromLatin1(name));
            e->setText(QString::fromLatin1(text));
            emit e->editingFinished();
        };
        set("TrialsEdit", "7");
        set("SeedEdit", "12345");
        set("TimeUnitEdit", "0.5");
        set("RefractoryPeriodEdit", "2");
        for (const char* name : {"spikes.csv", "sound.wav"}) {
            // The answer is queued before the click, because the save asks for the file name while
            // the click is being handled.
            w.log->answers.push_back({dir_.filePath(QStringLiteral("w-") + QLatin1String(name)), 1});
            // The second letter tells the names apart: p in "spikes.csv" and o in "sound.wav".
            rec->findChild<QPushButton*>(QString::fromLatin1(name[1] == 'p' ? "SaveSpikesButton" : "SaveSoundButton"))->click();
        }
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));

        // The same four settings as typed into the window above; the single run and the sweep
        // share them.
        const QStringList recording{QStringLiteral("--trials"), QStringLiteral("7"), QStringLiteral("--seed"),
                                    QStringLiteral("12345"), QStringLiteral("--time-unit-ms"), QStringLiteral("0.5"),
                                    QStringLiteral("--refractory-ms"), QStringLiteral("2")};
        const Result r = batch(QStringList{QStringLiteral("run"), file, QStringLiteral("--spikes"),
                                           dir_.filePath(QStringLiteral("b-spikes.csv")), QStringLiteral("--sound"),
                                           dir_.filePath(QStringLiteral("b-sound.wav"))} + recording);
        QVERIFY2(r.code == 0, r.err.constData());
        // A run that succeeds writes nothing to either stream.
        QVERIFY(r.out.isEmpty() && r.err.isEmpty());
        // Drops the second line, which holds the date. For "a\nb\nc" the first break is at 1, so
        // "a\n" is kept, the next break is found at 3 and the rest from 4 gives "a\nc".
        const auto withoutDate = [](const QByteArray& csv) {
            const int first = csv.indexOf('\n');
            return csv.left(first + 1) + csv.mid(csv.indexOf('\n', first + 1) + 1);
        };
        const QByteArray windowCsv = readAll(dir_.filePath(QStringLiteral("w-spikes.csv")));
        // Also shows that trial 1 has at least one spike, so the comparison is not made on a bare
        // header.
        QVERIFY(windowCsv.contains("\r\ntrial,time_ms\r\n1,"));
        QCOMPARE(withoutDate(readAll(dir_.filePath(QStringLiteral("b-spikes.csv")))), withoutDate(windowCsv));
        const QByteArray windowWav = readAll(dir_.filePath(QStringLiteral("w-sound.wav")));
        QVERIFY(windowWav.startsWith("RIFF"));
        // The sound is compared whole, so nothing in it may depend on the time of saving.
        QCOMPARE(readAll(dir_.filePath(QStringLiteral("b-sound.wav"))), windowWav);

        // In a sweep: run 2 (DistanceToSoma 25) holds the trains recorded alone.
        const Result s = batch(QStringList{QStringLiteral("sweep"), file, QStringLiteral("--vary"),
                                           QStringLiteral("DistanceToSoma=18:25:2"), QStringLiteral("--spikes"),
                                           dir_.filePath(QStringLiteral("sweep.csv"))} + recording);
        QVERIFY2(s.code == 0, s.err.constData());
        const QByteArray sweep = readAll(dir_.filePath(QStringLiteral("sweep.csv")));
        // The sweep repeats the recording settings in its comment lines and puts the run and the
        // varied key before the two columns of a single recording.
        QVERIFY(sweep.contains("# Seed=12345\r\n# Trials=7\r\n# TimeUnitMs=0.5\r\n# RefractoryMs=2\r\nrun,DistanceToSoma,trial,time_ms\r\n"));
        QByteArray alone;
        for (const auto& row : rows(windowCsv))
            alone += row.join(',') + '\n';
        QByteArray fromSweep;
        // Keeps run 2 and drops its first two fields, so a row "2,25,1,3.5" becomes "1,3.5", the
        // form of the single recording. The rows are not sorted, so their order has to agree too.
        for (const auto& row : rows(sweep))
            if (row[0] == "2")
                fromSweep += row.mid(2).join(',') + '\n';
        // Without any spikes the two texts would be equal and prove nothing.
        QVERIFY(!alone.isEmpty());
        QCOMPARE(fromSweep, alone);
    }

    // Shards concatenate into the full sweep, rows come in run order whatever the
    // threads did, and a sweep's run equals the same parameters computed alone.
    void shardsMakeTheWholeSweep()
    {
        const QString file = dir_.filePath(QStringLiteral("neuron.txt"));
        writeText(file, parameterFile(ModelParameters{}));
        // Two decays times three distances give six runs: 1 to 3 have decay 0.02 and 4 to 6 have
        // 0.08, each group with the distances 8, 15 and 22.
        const QStringList sweep{QStringLiteral("sweep"), file, QStringLiteral("--vary"), QStringLiteral("ExponentialDecay=0.02:0.08:2"),
                                QStringLiteral("--vary"), QStringLiteral("DistanceToSoma=8:22:3")};
        // The tag keeps the three files of each call apart from those of the full sweep and the
        // other shards.
        const auto outputs = [&](const QString& tag) {
            return QStringList{QStringLiteral("--experiment"), dir_.filePath(tag + QStringLiteral("-e.csv")),
                               QStringLiteral("--summary"), dir_.filePath(tag + QStringLiteral("-s.csv")),
                               QStringLiteral("--psth"), dir_.filePath(tag + QStringLiteral("-p.csv"))};
        };
        // Two jobs, so that runs may finish out of order and the row order checked below is really
        // put to the test.
        Result r = batch(sweep + outputs(QStringLiteral("full")) + QStringList{QStringLiteral("--jobs"), QStringLiteral("2")});
        QVERIFY2(r.code == 0, r.err.constData());
        QVERIFY(r.err.isEmpty()); // no progress bar when stderr is not a terminal

        QByteArray pieces[3];
        // Shards are numbered from one, so the calls are 1/3, 2/3 and 3/3.
        for (int k = 1; k <= 3; ++k) {
            const QString tag = QStringLiteral("shard%1").arg(k);
            QStringList args = sweep + outputs(tag) + QStringList{QStringLiteral("--shard"), QStringLiteral("%1/3").arg(k)};
            // Later pieces leave out the header so that they can be appended to the first, which
            // the count of "run," below confirms.
            if (k > 1)
                args << QStringLiteral("--no-header");
            r = batch(args);
            QVERIFY2(r.code == 0, r.err.constData());
        }
        for (const char* kind : {"-e.csv", "-s.csv", "-p.csv"}) {
            const QByteArray full = readAll(dir_.filePath(QStringLiteral("full") + QLatin1String(kind)));
            QByteArray joined;
            // The pieces are joined in shard order, as a script would do with cat.
            for (int k = 1; k <= 3; ++k)
                joined += readAll(dir_.filePath(QStringLiteral("shard%1").arg(k) + QLatin1String(kind)));
            // Only the first piece has the header.
            QCOMPARE(joined.count("run,"), 1);
            // Everything before the column line must agree, so the comment lines do not reveal
            // that the file came from a shard.
            QCOMPARE(joined.left(joined.indexOf("run,")), full.left(full.indexOf("run,")));
            auto fullRows = rows(full), joinedRows = rows(joined);
            // Ordering by run number makes the comparison independent of which runs each shard
            // took. The sort is stable because one run can have many rows, and these must stay in
            // the order written.
            std::stable_sort(joinedRows.begin(), joinedRows.end(),
                             [](const auto& a, const auto& b) { return a[0].toLongLong() < b[0].toLongLong(); });
            QVERIFY2(fullRows == joinedRows, kind);
            // Run order: 1..6, the first --vary slowest, its last value exactly the stop.
            QCOMPARE(fullRows.front()[0], QByteArray("1"));
            QCOMPARE(fullRows.back()[0], QByteArray("6"));
            // The full file is checked as it was written, without sorting.
            QVERIFY(std::is_sorted(fullRows.begin(), fullRows.end(),
                                   [](const auto& a, const auto& b) { return a[0].toLongLong() < b[0].toLongLong(); }));
            // Compared as text, so a stop value reached with a small rounding error would show.
            QCOMPARE(fullRows.back()[1] + ',' + fullRows.back()[2], QByteArray("0.08,22"));
        }
        const auto summary = rows(readAll(dir_.filePath(QStringLiteral("full-s.csv"))));
        QCOMPARE(summary.size(), qsizetype(6));
        // One summary row for each run, so index 1 is run 2: the first decay with the middle
        // distance, 8 + (22 - 8) / 2 = 15.
        QCOMPARE(summary[1][1] + ',' + summary[1][2], QByteArray("0.02,15"));

        // Run 5 (decay 0.08, distance 15) alone.
        r = batch({QStringLiteral("run"), file, QStringLiteral("--set"), QStringLiteral("ExponentialDecay=0.08"), QStringLiteral("--set"),
                   QStringLiteral("DistanceToSoma=15"), QStringLiteral("--experiment"), dir_.filePath(QStringLiteral("alone.csv"))});
        QVERIFY2(r.code == 0, r.err.constData());
        QList<QList<QByteArray>> five;
        for (const auto& row : rows(readAll(dir_.filePath(QStringLiteral("full-e.csv")))))
            if (row[0] == "5")
                five << row.mid(3);
        // Without the run number and the two varied values, the fields left are those of a single
        // run's file, so both tables can be compared directly.
        QCOMPARE(five, rows(readAll(dir_.filePath(QStringLiteral("alone.csv")))));
    }

    // Each row is a command line and a part of the message expected for it.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Splits at single spaces, so an argument in these rows cannot contain one.
        const auto s = [](const char* text) { return QString::fromLatin1(text).split(u' '); };
        QTest::newRow("no command") << QStringList{} << "no command";
        QTest::newRow("unknown option") << s("run P --psth a.csv --colour red") << "unknown option \"--colour\"";
        QTest::newRow("unknown command") << s("walk P") << "unknown command";
        QTest::newRow("vary without count") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2") << "Key=start:stop:count";
        QTest::newRow("vary count 0") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:0") << "count";
        QTest::newRow("vary count not whole") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:2.5") << "count";
        QTest::newRow("vary nan") << s("sweep P --experiment a.csv --vary DistanceToSoma=nan:2:3") << "not a finite number";
        QTest::newRow("vary inf") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:inf:3") << "not a finite number";
        // The count has twenty digits and does not fit into 64 bits, so it must be refused and not
        // wrapped round.
        QTest::newRow("vary huge count") << s("sweep P --experiment a.csv --vary Parameter1=1:2:99999999999999999999") << "count";
        // The limit applies to the product: 5000 times 5000 is 25000000 runs, though neither count
        // exceeds it alone.
        QTest::newRow("too many runs")
            << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:5000 --vary Parameter1=1:2:5000") << "more than 10000000 runs";
        // A single value cannot be both the start and the stop when these differ.
        QTest::newRow("count 1 with a range") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:1") << "count of 1";
        QTest::newRow("unknown key") << s("run P --psth a.csv --set Colour=1") << "unknown parameter \"Colour\"";
        // This key is known but follows from other parameters, so it gets its own message and not
        // the one for an unknown key.
        QTest::newRow("computed key") << s("run P --psth a.csv --set RadiusOfReceptiveField=50") << "computed";
        QTest::newRow("out of range") << s("run P --psth a.csv --set ExponentialDecay=1.5") << "from 0 to 1";
        // Three values from 0 to 1 are 0, 0.5 and 1. The first is below the lower limit, so the
        // whole sweep is refused.
        QTest::newRow("vary leaves range") << s("sweep P --experiment a.csv --vary TimeScale=0:1:3") << "from 0.001 to 1";
        QTest::newRow("not whole") << s("run P --psth a.csv --set StimulusType=1.5") << "whole number";
        QTest::newRow("comma decimal") << s("run P --psth a.csv --set DistanceToSoma=1,5") << "full stop";
        QTest::newRow("shard 0") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:2 --shard 0/4") << "--shard";
        QTest::newRow("shard beyond") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:2 --shard 5/4") << "--shard";
        QTest::newRow("shard malformed") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:2 --shard 1-4") << "--shard";
        QTest::newRow("jobs 0") << s("sweep P --experiment a.csv --vary DistanceToSoma=1:2:2 --jobs 0") << "--jobs";
        QTest::newRow("picture format") << s("run P --picture field=a.gif") << ".png, .jpg or .bmp";
        QTest::newRow("output twice") << s("run P --psth a.csv --experiment a.csv") << "named twice";
        // The parameter file counts among the names in use, so an output cannot overwrite its own
        // input.
        QTest::newRow("output over input") << s("run P --psth P") << "named twice";
        QTest::newRow("nothing to write") << s("run P") << "nothing to write";
        QTest::newRow("sweep without vary") << s("sweep P --experiment a.csv") << "--vary";
        // Keys are compared without regard to case, so setting and varying the same one is noticed
        // in spite of the small p.
        QTest::newRow("key twice") << s("sweep P --experiment a.csv --set Parameter1=3 --vary parameter1=1:2:2") << "twice";
        // This row and the next lie just outside the two ends of the accepted range.
        QTest::newRow("trials 0") << s("run P --spikes a.csv --trials 0") << "from 1 to 1000";
        QTest::newRow("trials 1001") << s("run P --spikes a.csv --trials 1001") << "from 1 to 1000";
        // One more than the largest signed 64-bit number, which is the largest seed taken.
        QTest::newRow("seed 2^63") << s("run P --spikes a.csv --seed 9223372036854775808") << "from 0 to 9223372036854775807";
        QTest::newRow("seed negative") << s("run P --spikes a.csv --seed -1") << "from 0 to 9223372036854775807";
        QTest::newRow("time unit") << s("run P --spikes a.csv --time-unit-ms 0.05") << "from 0.1 to 1000";
        QTest::newRow("refractory") << s("run P --spikes a.csv --refractory-ms 5.5") << "from 0 to 5";
        QTest::newRow("refractory nan") << s("run P --spikes a.csv --refractory-ms nan") << "not a finite number";
        QTest::newRow("trials without spikes") << s("run P --psth a.csv --trials 3") << "for --spikes or --sound only";
        QTest::newRow("sound in a sweep") << s("sweep P --sound a.wav --vary DistanceToSoma=1:2:2") << "for run only";
    }

    // These rows write no parameter file named P first, so code 2 and not 3 shows that the command
    // line is judged before the file is opened.
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // The rows use relative names; the child process inherits this folder and resolves them
        // there.
        QDir::setCurrent(dir_.path());
        const Result r = batch(args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        // The folder is shared between rows and tests, so this also relies on no other test
        // leaving an a.csv behind.
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("a.csv"))));
    }

    // Both texts go to standard output with code 0, so a script can read them like any other
    // result.
    void helpAndVersion()
    {
        Result r = batch({QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains("mirelto-batch sweep PARAMS --vary"));
        r = batch({QStringLiteral("--version")});
        QCOMPARE(r.code, 0);
        // Only the major number is fixed, so a smaller version step does not break the test.
        QVERIFY(r.out.startsWith("mirelto-batch 2."));
    }

    // After "--" every argument is a name, even one that looks like an option; a "--"
    // at the end names nothing.
    void doubleDashEndsTheOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const auto s = [](const char* text) { return QString::fromLatin1(text).split(u' '); };
        QTest::newRow("names after --") << s("--psth out.csv -- run --odd.txt") << 0 << QString();
        // The first "--" has already ended the options, so the second is an ordinary name, and one
        // too many.
        QTest::newRow("trailing -- after the names") << s("--psth out.csv -- run --odd.txt --") << 2
                                                      << "unexpected argument \"--\"";
        QTest::newRow("lone trailing --") << s("run P --psth out.csv --") << 0 << QString();
        // Here --psth is no longer an option but a surplus name.
        QTest::newRow("an option after --") << s("run P -- --psth out.csv") << 2 << "unexpected argument \"--psth\"";
    }

    void doubleDashEndsTheOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        QDir::setCurrent(dir_.path());
        // An earlier row may have written this file, which would spoil the check of its existence
        // at the end.
        QFile::remove(dir_.filePath(QStringLiteral("out.csv")));
        writeText(dir_.filePath(QStringLiteral("--odd.txt")), parameterFile(ModelParameters{}));
        writeText(dir_.filePath(QStringLiteral("P")), parameterFile(ModelParameters{}));
        const Result r = batch(args);
        QVERIFY2(r.code == code, r.err.constData());
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        // The output must exist exactly when the run succeeded; a refused command line leaves
        // none.
        QCOMPARE(QFileInfo::exists(dir_.filePath(QStringLiteral("out.csv"))), code == 0);
    }

    // Covers inputs that are missing, of the wrong kind or out of range, and outputs in a folder
    // that does not exist. Each case ends with code 3 and, where the message is checked, the path
    // in it.
    void filesThatCannotBeReadOrWritten()
    {
        const QString file = dir_.filePath(QStringLiteral("neuron.txt"));
        writeText(file, parameterFile(ModelParameters{}));
        const QString missing = dir_.filePath(QStringLiteral("missing.txt"));
        Result r = batch({QStringLiteral("run"), missing, QStringLiteral("--psth"), dir_.filePath(QStringLiteral("a.csv"))});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(missing.toUtf8()) && r.err.contains("no such file"), r.err.constData());
        // A folder given in place of a parameter file.
        r = batch({QStringLiteral("run"), dir_.path(), QStringLiteral("--psth"), dir_.filePath(QStringLiteral("a.csv"))});
        QCOMPARE(r.code, 3);
        // What is no parameter file is refused by name, a FIFO without being waited on.
        const QString picture = dir_.filePath(QStringLiteral("field.png")), fifo = dir_.filePath(QStringLiteral("fifo"));
        // The length is stated because the data has zero bytes, at which a length taken from the
        // text would stop: 8 bytes of signature, 4 of length and 4 letters make 16.
        writeText(picture, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        // Nothing ever writes to this FIFO, so a program that simply opened it for reading would
        // hang until the time limit in batch().
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& foreign : {picture, QStringLiteral("/dev/null"), fifo}) {
            r = batch({QStringLiteral("run"), foreign, QStringLiteral("--psth"), dir_.filePath(QStringLiteral("a.csv"))});
            QCOMPARE(r.code, 3);
            QVERIFY2(r.err.contains(foreign.toUtf8()), r.err.constData());
            QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("a.csv"))));
        }

        ModelParameters outside;
        outside.Speed = 40; // the editor takes 0 to 26
        const QString bad = dir_.filePath(QStringLiteral("outside.txt"));
        writeText(bad, parameterFile(outside));
        r = batch({QStringLiteral("run"), bad, QStringLiteral("--psth"), dir_.filePath(QStringLiteral("a.csv"))});
        // The range is the one that --set is held to, but here the value comes from a file, so the
        // code is 3 and not 2.
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(bad.toUtf8()) && r.err.contains("Parameter1=40 is outside its range 0 to 26"), r.err.constData());

        const QString nowhere = dir_.filePath(QStringLiteral("no/such/folder/out.csv"));
        r = batch({QStringLiteral("run"), file, QStringLiteral("--psth"), nowhere});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(nowhere.toUtf8()), r.err.constData());
        // The first output could be written and the second could not. The run must then leave
        // neither, so ok.csv may not exist afterwards.
        r = batch({QStringLiteral("sweep"), file, QStringLiteral("--vary"), QStringLiteral("Parameter1=5:6:2"),
                   QStringLiteral("--experiment"), dir_.filePath(QStringLiteral("ok.csv")), QStringLiteral("--summary"), nowhere});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(nowhere.toUtf8()), r.err.constData());
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("ok.csv"))));
    }

    // A run that cannot be computed is named with its parameters; the others are written.
    void failedRunsAreListedAndTheRestWritten()
    {
        const QString file = dir_.filePath(QStringLiteral("neuron.txt"));
        writeText(file, parameterFile(ModelParameters{}));
        const QString out = dir_.filePath(QStringLiteral("sweep.csv"));
        const QString summary = dir_.filePath(QStringLiteral("summary.csv"));
        // Three values from 0 to 10 are 0, 5 and 10, and the speed of 0 in run 1 is the one that
        // cannot be computed.
        Result r = batch({QStringLiteral("sweep"), file, QStringLiteral("--vary"), QStringLiteral("Parameter1=0:10:3"),
                          QStringLiteral("--experiment"), out, QStringLiteral("--summary"), summary});
        // One failed run is enough for code 4, although the other two were computed and written.
        QCOMPARE(r.code, 4);
        QVERIFY2(r.err.contains("run 1 (Parameter1=0)"), r.err.constData());
        QVERIFY(!r.err.contains("run 2"));
        const auto written = rows(readAll(summary));
        QCOMPARE(written.size(), qsizetype(2));
        // The runs keep their numbers, so the failed one leaves a gap and 2 does not become 1.
        QCOMPARE(written[0][0] + ' ' + written[1][0], QByteArray("2 3"));
        QVERIFY(!rows(readAll(out)).isEmpty());

        // The averaging window's range is the run's PSTH; a typed end beyond it fails the run.
        r = batch({QStringLiteral("run"), file, QStringLiteral("--set"), QStringLiteral("PSTHEnd=100000"), QStringLiteral("--experiment"),
                   dir_.filePath(QStringLiteral("e.csv"))});
        // Code 4 and not 2: the end of the window can only be judged once the length of the PSTH
        // is known, so the command line itself is accepted.
        QCOMPARE(r.code, 4);
        QVERIFY2(r.err.contains("PSTHEnd=100000"), r.err.constData());
        // The only run failed, so no file is made, not even one with just a header.
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("e.csv"))));
    }

private:
    // Held by pointer so that init can replace it and cleanup can drop it between tests.
    std::unique_ptr<IsolatedConfig> config_;
    // Made with the test object and removed, with its files, when that is destroyed.
    QTemporaryDir dir_;
};

// The window tests need a running application object, which the main() made here creates before
// the first test.
QTEST_MAIN(BatchTest)
#include "tst_batch.moc"
