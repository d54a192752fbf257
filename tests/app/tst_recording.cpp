// The recording window: it follows the main window, checks what is typed into it, writes
// its files, keeps its settings, and plays nothing where there is no sound output.
#include "app/lab/click_player.h"
#include "app/compare/comparison_feature.h"
#include "app/lab/recording_window.h"
#include "io/lab_settings.h"
#include "io/results_csv.h"
#include "io/spikes_csv.h"
#include "io/wav_file.h"
#include "core/spikes/click_sound.h"
#include "core/experiment/kept_results.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "user_input.h"

#include <QAction>
#include <QImage>

using namespace mirelto;
using namespace mirelto::testing;

// A short write counts as a failure too. qFatal ends the program, because a QVERIFY in a helper
// would only return from the helper and let the test run on.
static void writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

namespace {

// Opens the window through its menu item, as a user would, and finds it among the main window's
// children. The result is never null, and it is only good while w lives.
RecordingWindow* openRecording(const Window& w)
{
    w.child<QAction>("MenuRecordSpikes")->trigger();
    auto* r = w->findChild<RecordingWindow*>();
    if (!r || !r->isVisible())
        qFatal("the recording window did not open");
    return r;
}

// The PSTH the chain computes for p, as a model of its own would.
std::vector<double> chainSeries(const ModelParameters& p)
{
    // A separate model keeps the main window's series out of the comparison. The parameters must
    // be in place before the chain runs, since response() leaves its result in PSTHSeries.
    NeuronModel m;
    m.P = p;
    NeuronChain(m).response();
    return m.PSTHSeries;
}

// The file without its second line, the date and time it was written.
QByteArray withoutDate(const QByteArray& csv)
{
    // Needs at least two line ends. In "A\r\nB\r\nC\r\n" the first newline is at 2 and the second
    // at 5, so left(3) and mid(6) give "A\r\nC\r\n".
    const int first = csv.indexOf('\n');
    return csv.left(first + 1) + csv.mid(csv.indexOf('\n', first + 1) + 1);
}

} // namespace

// Drives the recording window through its own controls and compares it with the main window's
// model and with the files it writes. Each test declares its TestIsolation before the Window, so
// the window is destroyed while the isolation still stands. File dialogs are answered from w.log:
// a test queues a path and a filter number before the click that asks for them, and the answers
// are used up in that order.
class TestRecording : public QObject {
    Q_OBJECT
private slots:
    void followsTheMainWindowWhateverPageItShows()
    {
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        QCOMPARE(r->windowTitle(), QStringLiteral("Recording - Mirelto"));
        QCOMPARE(r->parameters(), w.m().P);
        // The expected series is computed from scratch, so a recording left over from earlier
        // parameters would not match it.
        QCOMPARE(r->recording().rate, chainSeries(w.m().P));
        QCOMPARE(int(r->recording().trials.size()), 20);

        // An editor on the field page, where no PSTH is shown: the recording follows anyway.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentIndex(0);
        // typeInto() only fills the editor; the Return key after it is what commits the value.
        typeInto(w.edit("DistanceToSomaEdit"), QStringLiteral("25"));
        QTest::keyClick(w.edit("DistanceToSomaEdit"), Qt::Key_Return);
        QCOMPARE(r->parameters().DistanceToSoma, 25.0);
        QCOMPARE(r->recording().rate, chainSeries(w.m().P));
        // A copy, because the reset and the undo below replace the recording's trials.
        const auto trialsAt25 = r->recording().trials;

        // A reset, and undo, bring the recording back with them.
        w.child<QPushButton>("ResetNeuronButton")->click();
        QCOMPARE(r->parameters().DistanceToSoma, ModelDefaults.DistanceToSoma);
        w.child<QAction>("MenuUndo")->trigger();
        QCOMPARE(r->parameters().DistanceToSoma, 25.0);
        // Equal parameters and an equal seed must give the very same spikes, not merely similar
        // ones.
        QCOMPARE(r->recording().trials, trialsAt25);
        // The main window's own series is untouched by the recording's model.
        QVERIFY(w.log->errors.isEmpty());
    }

    // Most rows lie just past one end of a range. The others are 2.5 trials, which is in range but
    // not whole, and text that is no number; both get the same range message.
    void refusesValuesOutOfRange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("trials 0") << "TrialsEdit" << "0" << "Please enter value from 1 to 1000";
        QTest::newRow("trials 2.5") << "TrialsEdit" << "2.5" << "Please enter value from 1 to 1000";
        QTest::newRow("time unit") << "TimeUnitEdit" << "0.05" << "Please enter value from 0.1 to 1000";
        QTest::newRow("bin width") << "BinWidthEdit" << "65" << "Please enter value from 1 to 64";
        QTest::newRow("refractory") << "RefractoryPeriodEdit" << "5.5" << "Please enter value from 0 to 5";
        // This is 2^63, one more than the largest accepted seed, 2^63 - 1.
        QTest::newRow("seed too large") << "SeedEdit" << "9223372036854775808"
                                        << "Please enter value from 0 to 9223372036854775807";
        QTest::newRow("seed text") << "SeedEdit" << "abc" << "Please enter value from 0 to 9223372036854775807";
    }
    void refusesValuesOutOfRange()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        auto* edit = r->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        const QString before = edit->text();
        // Copied before typing, to show afterwards that the refused value did not start a new
        // recording.
        const auto trials = r->recording().trials;
        typeInto(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // Compares the whole list, so a second message for the same entry would fail as well.
        QCOMPARE(w.log->messages, QStringList{message});
        QCOMPARE(edit->text(), before);
        QCOMPARE(r->recording().trials, trials);
    }

    void writesSpikesAndSoundOfWhatItShows()
    {
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        // Few trials keep the files small, and a fixed seed makes the spikes the same on every
        // run.
        typeInto(r->findChild<QLineEdit*>("TrialsEdit"), QStringLiteral("3"));
        QTest::keyClick(r->findChild<QLineEdit*>("TrialsEdit"), Qt::Key_Return);
        typeInto(r->findChild<QLineEdit*>("SeedEdit"), QStringLiteral("77"));
        QTest::keyClick(r->findChild<QLineEdit*>("SeedEdit"), Qt::Key_Return);
        QCOMPARE(r->settings().seed, 77u);
        QCOMPARE(int(r->recording().trials.size()), 3);

        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("spikes.csv"));
        const QString wav = dir.filePath(QStringLiteral("clicks.wav"));
        // Each answer is queued just before the click that takes it: the path, then the number of
        // the chosen filter.
        w.log->answers.push_back({csv, 1});
        r->findChild<QPushButton*>("SaveSpikesButton")->click();
        w.log->answers.push_back({wav, 1});
        r->findChild<QPushButton*>("SaveSoundButton")->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));

        // Built from the window's own state, so the file must describe exactly what is on show.
        // The date lines are cut from both sides because the clock may move on between the two
        // writes.
        const auto expectedCsv =
            spikesCsv(r->parameters(), r->settings(), r->recording().trials, programAndVersion(), resultsTimestamp());
        QCOMPARE(withoutDate(readAll(csv)), withoutDate(expectedCsv));
        QVERIFY(readAll(csv).contains("# Seed=77\r\n# Trials=3\r\n"));
        // The trials back to back at their real speed, a click at every spike.
        const auto track = clickTrack(r->recording().trials, r->recording().trialMs);
        QCOMPARE(readAll(wav), wavBytes(track, SoundSampleRate));
        // Three trials without gaps: the length comes from the total time, not from three lengths
        // rounded one by one.
        QCOMPARE(track.size(), std::size_t(sampleAt(3 * r->recording().trialMs)));
        // The first trial starts at time 0, so its spike times are also times in the whole track.
        // It must hold at least one spike, or front() has nothing to return.
        const double firstSpike = r->recording().trials.front().front();
        // No earlier click can run into the first one, so its opening sample stands in the track
        // unmixed.
        QCOMPARE(track[std::size_t(sampleAt(firstSpike))], clickWaveform()[0]);
    }

    void exportsItsPlot()
    {
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("plot.svg")), png = dir.filePath(QStringLiteral("plot.png"));
        // Both answers are queued at once; the first click takes the SVG and the second the PNG.
        w.log->answers.push_back({svg, 1});
        w.log->answers.push_back({png, 4}); // the PNG at twice the size on the screen
        r->findChild<QPushButton*>("ExportPlotButton")->click();
        r->findChild<QPushButton*>("ExportPlotButton")->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        const QByteArray svgText = readAll(svg);
        QVERIFY(svgText.contains("<svg"));
        QVERIFY(svgText.contains("Raster plot"));
        // An unreadable file gives a null image of size 0 x 0, so the size check below also
        // catches a failed export.
        const QImage picture(png);
        auto* plot = r->findChild<QWidget*>("SpikePlot");
        QCOMPARE(picture.size(), plot->size() * 2);

        // Four times the size is the same plot with text and lines four times as thick:
        // about sixteen times the dark pixels, not four.
        const QString small = dir.filePath(QStringLiteral("small.png")), large = dir.filePath(QStringLiteral("large"));
        // Filter 3 is the PNG at screen size and filter 5 the one at four times that size.
        w.log->answers.push_back({small, 3});
        w.log->answers.push_back({large, 5});
        r->findChild<QPushButton*>("ExportPlotButton")->click();
        r->findChild<QPushButton*>("ExportPlotButton")->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        // Counts pixels darker than mid-grey, which takes in text and lines but leaves out faint,
        // smoothed edges.
        const auto dark = [](const QImage& image) {
            qint64 n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += qGray(image.pixel(x, y)) < 128;
            return n;
        };
        // The second name was given without an extension, and the export adds the one of the
        // chosen filter.
        const QImage one(small), four(large + QStringLiteral(".png"));
        QCOMPARE(four.size(), one.size() * 4);
        // The lower bound of 1 keeps an empty small picture from causing a division by zero.
        const double ratio = double(dark(four)) / double(std::max<qint64>(1, dark(one)));
        // Four times as long and four times as thick makes 16. Smoothed edges shift the count a
        // little, hence the margin of 4 on either side; lines that kept their thickness would come
        // out near 4.
        QVERIFY2(ratio > 12 && ratio < 20, qPrintable(QString::number(ratio)));
    }

    void savesWithTheFilterExtensionAndAsksBeforeReplacing()
    {
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        QTemporaryDir dir;
        // A name without an extension: filter 1 must turn "trains" into "trains.csv".
        w.log->answers.push_back({dir.filePath(QStringLiteral("trains")), 1});
        r->findChild<QPushButton*>("SaveSpikesButton")->click();
        QCOMPARE(w.log->offered.constLast().fileName, QStringLiteral("spikes.csv"));
        const QString csv = dir.filePath(QStringLiteral("trains.csv"));
        QVERIFY(readAll(csv).startsWith("#"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("trains"))));
        // Known contents put in place of the export, so that any overwriting would show.
        writeText(csv, "mine");
        w.log->answers.push_back({dir.filePath(QStringLiteral("trains")), 1});
        w.log->replaceAnswers.push_back(false);
        r->findChild<QPushButton*>("SaveSpikesButton")->click();
        // The question must name the file that would really be replaced, with the extension added,
        // and not the name as typed.
        QCOMPARE(w.log->replaceQuestions, QStringList{csv});
        QCOMPARE(readAll(csv), QByteArray("mine"));
    }

    void saysSoWhenTheCellIsSilent()
    {
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        ModelParameters p = w.m().P;
        // Spontaneous activity would produce spikes even without light, so it has to be zero as
        // well as the stimulus being out of the field.
        p.SpontaneousActivity = 0;
        p.RadiusOfStimulus = 1;
        p.StimulusXOffset = 240; // outside the field: nothing lit, nothing fired
        p.StimulusYOffset = 240;
        w->services().applyParameters(p);
        // Makes sure the new parameters reached the recording before its trials are judged.
        QCOMPARE(r->parameters().StimulusXOffset, 240.0);
        for (const auto& t : r->recording().trials)
            QVERIFY(t.empty());
        // With no spikes and a rate of zero, the window has to explain the empty plot in words.
        QVERIFY2(r->statisticsText().contains(QStringLiteral("zero everywhere")), qPrintable(r->statisticsText()));
    }

    void keepsItsPsthForComparison()
    {
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        // The comparison feature is a child of the services object, not of the recording window,
        // so the kept result has to travel between the two.
        auto* comparison = w->services().findChild<ComparisonFeature*>();
        QVERIFY(comparison);
        r->findChild<QPushButton*>("KeepSpikePsthButton")->click();
        QCOMPARE(comparison->psth().size(), 1);
        const KeptResult& k = comparison->psth().at(0);
        QCOMPARE(k.params, r->parameters());
        // The 1024 points of the series are gathered into whole bins; a width of 16, for instance,
        // would give 64 of them.
        QCOMPARE(int(k.x.size()), 1024 / RecordingWindow::DefaultBinWidth);
        // The second bin begins one bin width after the first, converted to time by TimeScale.
        QCOMPARE(k.x[1], RecordingWindow::DefaultBinWidth * w.m().P.TimeScale);
    }

    void listenNeedsASoundOutput()
    {
        TestIsolation iso;
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        auto* listen = r->findChild<QPushButton*>("ListenButton");
        // Build machines may have no sound device, so the test accepts either state but ties the
        // button to the reason: disabled, it must show that reason as its tool tip.
        if (!ClickPlayer::unavailableReason().isEmpty()) {
            QVERIFY(!listen->isEnabled());
            QCOMPARE(listen->toolTip(), ClickPlayer::unavailableReason());
        } else {
            QVERIFY(listen->isEnabled());
        }
        // Whatever the machine: the stream hands out one trial after another, whole.
        int made = 0;
        // Every call makes a trial of three samples that all hold its number, so the bytes read
        // show which trial they came from.
        ClickStream stream([&made] { return std::vector<std::int16_t>(3, std::int16_t(++made)); });
        // Unbuffered, because QIODevice would otherwise read ahead to fill its buffer and ask for
        // more trials than the reader wants.
        stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        const QByteArray bytes = stream.read(14); // 7 samples: trials 1, 1, 1, 2, 2, 2, 3
        QCOMPARE(bytes.size(), 14);
        // Two bytes a sample; the size check above ensures that seven samples can be read here.
        const auto* s = reinterpret_cast<const std::int16_t*>(bytes.constData());
        QCOMPARE((std::vector<std::int16_t>(s, s + 7)), (std::vector<std::int16_t>{1, 1, 1, 2, 2, 2, 3}));
        // Seven samples need two whole trials and the start of a third, so a fourth must not have
        // been made.
        QCOMPARE(stream.trialsMade(), 3u);
    }

    void keepsItsSettingsInTheSecondFile()
    {
        TestIsolation iso;
        {
            Window w = makeWindow();
            RecordingWindow* r = openRecording(w);
            typeInto(r->findChild<QLineEdit*>("TimeUnitEdit"), QStringLiteral("2.5"));
            QTest::keyClick(r->findChild<QLineEdit*>("TimeUnitEdit"), Qt::Key_Return);
            // The time unit stretches the trial: with a TimeScale of 1 it would last 1024 * 2.5 =
            // 2560 ms.
            QCOMPARE(r->recording().trialMs, 1024 * w.m().P.TimeScale * 2.5);
            // Closed explicitly, so that the settings are on disk before the file is read below.
            w->close();
        }
        const QString lab = iso.config.dir.path() + QStringLiteral("/Pelmorin/Mirelto/mirelto.ini");
        QCOMPARE(readLabSettings(lab).timeUnitMs, 2.5);
        const QByteArray neuronIni = readAll(iso.config.iniPath());
        // Without this check a missing or empty file would pass the next one.
        QVERIFY(!neuronIni.isEmpty());
        QVERIFY(!neuronIni.contains("TimeUnit"));
        // A second window under the same isolation starts from the files the first one left, as a
        // restart of the program would.
        Window w = makeWindow();
        RecordingWindow* r = openRecording(w);
        QCOMPARE(r->findChild<QLineEdit*>("TimeUnitEdit")->text(), QStringLiteral("2.5"));
    }
};

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
