// The variable-radius experiment run from its buttons.
#include "app_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace mirelto;
using namespace mirelto::testing;

// Runs the experiment that measures an average response for each stimulus radius, then checks the
// series, the grid, the chart and that the controls are usable again. A run goes through in one
// call, so the tests that disturb it do so from a handler on the progress bar's valueChanged,
// which is called while the run is under way and reads ExperimentIndex to pick its moment.
class ExperimentTest : public QObject {
    Q_OBJECT
private slots:
    void init() { config_ = std::make_unique<IsolatedConfig>(); }
    void cleanup() { config_.reset(); }

    void defaultRun()
    {
        Window w = makeWindow();
        // Offsets typed before the run: the run centres the stimulus, and the editors
        // then show the offsets it computed with, without another computation.
        for (const char* name : {"StimulusXOffsetEdit", "StimulusYOffsetEdit"}) {
            w.edit(name)->setText(QStringLiteral("-30"));
            QTest::keyClick(w.edit(name), Qt::Key_Return);
        }
        QCOMPARE(w.m().P.StimulusYOffset, -30.0);
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("PSTHTabSheet"));
        const QImage psthPicture = w.pics().PSTHImage;
        const QString psthCell = w.child<StringGrid>("PSTHStringGrid")->cell(1, 10);
        QList<int> progress;
        connect(w.child<QProgressBar>("ExperimentProgressBar"), &QProgressBar::valueChanged, this, [&](int v) { progress << v; });
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QVERIFY(w.log->errors.isEmpty());
        // 106 steps: radii 0..105, rows 1..105 listed, the radius ends at 106.
        QCOMPARE(w.m().P.RadiusOfStimulus, 106.0);
        QCOMPARE(w.track("RadiusOfStimulusTrackBar")->value(), 106);
        auto* grid = w.child<StringGrid>("CircularStimulusOfVariableRadiusExperimentStringGrid");
        // Row r of the grid belongs to radius r, with the radius in column 0 and its average in
        // column 1. Row 106 is empty because the run ends before measuring that radius.
        QCOMPARE(grid->cell(0, 1), QStringLiteral("1"));
        QCOMPARE(grid->cell(0, 105), QStringLiteral("105"));
        QCOMPARE(grid->cell(0, 106), QString());
        QCOMPARE(grid->cell(1, 1), numberform::formatReal(w.m().ExperimentSeries[1]));
        // Radius 0 lights one pixel: its average is near the spontaneous activity but measured.
        QVERIFY(w.m().ExperimentSeries[0] != 0);
        QVERIFY(w.m().ExperimentSeries[105] != 0);
        QCOMPARE(w.m().ExperimentSeries[106], 0.0);
        // Progress Floor(100 r / 106) per step, then 100.
        QList<int> expected;
        int shown = 0; // the bar starts at 0
        // Integer division is the floor here. Steps 0 and 1 both give 0, which the bar already
        // shows, and step 2 gives 200 / 106 = 1, the first value expected. Repeats are left out
        // because valueChanged is not sent for them.
        for (int r = 0; r < 106; ++r) {
            if (100 * r / 106 != shown)
                expected << (shown = 100 * r / 106);
        }
        expected << 100;
        QCOMPARE(progress, expected);
        QCOMPARE(expected.at(expected.size() - 2), 99); // Floor(100 * 105 / 106)
        // The chart is shown whatever the page; the PSTH page keeps its last display run.
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().ExperimentImage);
        QCOMPARE(w.pics().PSTHImage, psthPicture);
        QCOMPARE(w.child<StringGrid>("PSTHStringGrid")->cell(1, 10), psthCell);
        // Everything back as before the run.
        QVERIFY(w.s().PSTHDisplayEnabled);
        QVERIFY(w.child<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton")->isEnabled());
        QVERIFY(!w.child<QPushButton>("StopCircularStimulusOfVariableRadiusExperimentButton")->isEnabled());
        QVERIFY(w.track("PSTHbeginTrackBar")->isEnabled());
        // overrideCursor() is null only when each cursor set during the run has been taken off
        // again.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w.m().P.StimulusXOffset, 0.0);
        QCOMPARE(w.m().P.StimulusYOffset, 0.0);
        for (const char* name : {"StimulusXOffset", "StimulusYOffset"}) {
            QCOMPARE(w.edit(QByteArray(name) + "Edit")->text(), QStringLiteral("0"));
            QCOMPARE(w.track(QByteArray(name) + "TrackBar")->value(), 0);
        }
        QCOMPARE(w.m().P.RadiusOfStimulus, 106.0); // the editors' quiet update started nothing
        // The series holds the last step's PSTH, not the shown parameters': it is not handed on.
        const QString before = QGuiApplication::clipboard()->text();
        w->MenuCopyPSTHDataClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
        QCOMPARE(w.log->messages.size(), 1);
    }

    void fieldOfRadiusZeroRunsNoStep()
    {
        Window w = makeWindow();
        // setText() alone applies nothing; the PSTH button reads the texts and computes with them.
        // Speed 26 with period 15 brings the receptive field down to radius 0, the case under
        // test.
        w.edit("SpeedEdit")->setText(QStringLiteral("26"));
        w.edit("PeriodEdit")->setText(QStringLiteral("15"));
        w->CalculatePeriStimulusTimeHistogramButtonClick();
        QCOMPARE(w.m().P.RadiusOfReceptiveField, 0.0);
        w->ResetCircularExperimentButtonClick();
        w.track("PSTHendTrackBar")->setValue(w.track("PSTHendTrackBar")->maximum());
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        // With no radius to measure, the bar still ends at 100 and the chart is still drawn with
        // its zero line, while row 1 of the grid stays empty.
        QCOMPARE(w.child<QProgressBar>("ExperimentProgressBar")->value(), 100);
        QCOMPARE(w.child<StringGrid>("CircularStimulusOfVariableRadiusExperimentStringGrid")->cell(0, 1), QString());
        QCOMPARE(w.pics().ExperimentImage.pixelColor(200, 460), QColor(0, 0, 0)); // zero line
    }

    void windowIsOrderedBeforeTheRun()
    {
        Window w = makeWindow();
        w.track("PSTHbeginTrackBar")->setValue(40);
        w.track("PSTHendTrackBar")->setValue(10);
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QCOMPARE(w.m().P.PSTHBegin, 10);
        QCOMPARE(w.m().P.PSTHEnd, 40);
        QCOMPARE(w.edit("PSTHbeginLabeledEdit")->text(), QStringLiteral("10"));
        // The last step's average is the mean of points 10..39 of the series left behind.
        double sum = 0;
        // The window includes its begin and excludes its end: 10 to 40 means points 10 to 39,
        // which are 30, hence the division below. PSTHSeries still holds the last step, radius
        // 105, so it can be set against that entry.
        for (int i = 10; i < 40; ++i)
            sum += w.m().PSTHSeries[i];
        QCOMPARE(w.m().ExperimentSeries[105], sum / 30);
    }

    void refusedWindows_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        // Begin equal to end holds no point, as the end is excluded. The PSTH series has 1024
        // points, so 2000 is past its end, and -5 lies before its start.
        QTest::newRow("empty") << 20 << 20;
        QTest::newRow("beyond the series") << 0 << 2000;
        QTest::newRow("negative") << -5 << 10;
    }
    void refusedWindows()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        Window w = makeWindow();
        // The bars are moved first, because moving one writes its own limited value into the
        // parameters. The direct assignments that follow then stand when the run begins.
        w.track("PSTHbeginTrackBar")->setValue(begin);
        w.track("PSTHendTrackBar")->setValue(end);
        // Values a file can hold that the track bars would not take.
        w.m().P.PSTHBegin = begin;
        w.m().P.PSTHEnd = end;
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QCOMPARE(w.log->messages.size(), 1);
        QVERIFY(w.log->errors.isEmpty());
        // The radius is still the 36 of a new window, so no step ran. The refusal is a message and
        // not an error.
        QCOMPARE(w.m().P.RadiusOfStimulus, 36.0);
        QVERIFY(w.child<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton")->isEnabled());
    }

    void stopKeepsTheMeasuredRadii()
    {
        Window w = makeWindow();
        // Press Stop from the event loop while step 5 runs.
        connect(w.child<QProgressBar>("ExperimentProgressBar"), &QProgressBar::valueChanged, this, [&](int) {
            // The bar changes at step 5, from 400 / 106 = 3 to 500 / 106 = 4, so the handler is
            // called then. The click arrives while the run is still on the stack; step 5 is
            // finished first, which leaves the radius at 6.
            if (w.m().ExperimentIndex == 5)
                QTest::mouseClick(w.child<QPushButton>("StopCircularStimulusOfVariableRadiusExperimentButton"), Qt::LeftButton);
        });
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        for (int r = 0; r <= 5; ++r)
            QVERIFY(w.m().ExperimentSeries[r] != 0);
        QCOMPARE(w.m().ExperimentSeries[6], 0.0);
        // Rows that were not reached still list their radius, with an average of 0.
        QCOMPARE(w.child<StringGrid>("CircularStimulusOfVariableRadiusExperimentStringGrid")->cell(1, 50), QStringLiteral("0"));
        QCOMPARE(w.child<StringGrid>("CircularStimulusOfVariableRadiusExperimentStringGrid")->cell(0, 105), QStringLiteral("105"));
        QCOMPARE(w.m().P.RadiusOfStimulus, 6.0);
        // No stop stays pending: the next run goes to its end.
        QObject::disconnect(w.child<QProgressBar>("ExperimentProgressBar"), nullptr, this, nullptr);
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QVERIFY(w.m().ExperimentSeries[50] != 0);
        QCOMPARE(w.child<QProgressBar>("ExperimentProgressBar")->value(), 100);
    }

    void choosingTheStimulusPageDoesNotSpoilTheRun()
    {
        Window w = makeWindow();
        Window reference = makeWindow();
        // The reference runs undisturbed in a window of its own and gives the series that the
        // disturbed run has to match value for value.
        reference->CircularStimulusOfVariableRadiusExperimentButtonClick();
        bool switched = false;
        connect(w.child<QProgressBar>("ExperimentProgressBar"), &QProgressBar::valueChanged, this, [&](int) {
            if (!switched && w.m().ExperimentIndex == 3) {
                switched = true;
                w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
                // Another control's PSTH run during the experiment is a display run.
                w.edit("SpontaneousActivityEdit")->setText(QStringLiteral("30"));
                w->CalculatePeriStimulusTimeHistogramButtonClick();
            }
        });
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        // Without this the comparison would also pass if the handler had never acted.
        QVERIFY(switched);
        for (int r = 0; r < 106; ++r)
            QCOMPARE(w.m().ExperimentSeries[r], reference.m().ExperimentSeries[r]);
    }

    void anErrorEndsTheRunCleanly()
    {
        Window w = makeWindow();
        connect(w.child<QProgressBar>("ExperimentProgressBar"), &QProgressBar::valueChanged, this, [&](int) {
            // A speed of 0 makes the run fail partway, after the controls were switched for it.
            // The checks at the end list what the failing path has to put back: the display flag,
            // the buttons, the edits, the cursor and the progress flag.
            if (w.m().ExperimentIndex == 2)
                w.edit("SpeedEdit")->setText(QStringLiteral("0"));
        });
        QTest::mouseClick(w.child<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton"), Qt::LeftButton);
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY(!w->experimentRunning());
        QVERIFY(w.s().PSTHDisplayEnabled);
        QVERIFY(w.child<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton")->isEnabled());
        QVERIFY(!w.child<QPushButton>("StopCircularStimulusOfVariableRadiusExperimentButton")->isEnabled());
        QVERIFY(w.edit("PSTHbeginLabeledEdit")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!w.s().PSTHInProgress);
    }

    void gratingRunStartsAtRadiusOne()
    {
        Window w = makeWindow();
        w.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QVERIFY(w.log->errors.isEmpty());
        // Radius 0 is left out for a grating, so entry 0 keeps its 0 where the default stimulus
        // measures a value. The run still ends at the same radius, 106.
        QCOMPARE(w.m().ExperimentSeries[0], 0.0);
        QVERIFY(w.m().ExperimentSeries[1] != 0);
        QCOMPARE(w.m().P.StimulusType, 2);
        QCOMPARE(w.m().P.RadiusOfStimulus, 106.0);
    }

    void closingDuringARunStopsItAndWritesOnce()
    {
        Window w = makeWindow();
        connect(w.child<QProgressBar>("ExperimentProgressBar"), &QProgressBar::valueChanged, this, [&](int) {
            // close() is called from inside the run, so the window cannot go yet: the request ends
            // the run after step 4, and the window is still visible when the run returns.
            if (w.m().ExperimentIndex == 4)
                w->close();
        });
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        // A second Run cannot start while one runs, and the close waits for the step.
        QVERIFY(w->isVisible());
        // QTRY_VERIFY keeps processing events while it waits, and the postponed close needs them
        // to take place.
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(w.m().ExperimentSeries[5], 0.0);
        // The settings are written as the window closes, so config_ must still exist then;
        // cleanup() runs only after the test body has ended.
        QVERIFY(QFile::exists(config_->iniPath()));
        QVERIFY(w.log->errors.isEmpty());
    }

private:
    std::unique_ptr<IsolatedConfig> config_;
};

QTEST_MAIN(ExperimentTest)
#include "tst_experiment.moc"
