// Live response while dragging: the picture follows a dragged track bar, coalesced to one
// computation a frame, and the release ends exactly as without it.
#include "app_fixture.h"
#include "user_input.h"

#include "app/window_extras/live_response.h"
#include "io/lab_settings.h"
#include "core/chain/simulation.h"

#include <QAction>
#include <QElapsedTimer>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// The object belongs to the window's services, so the reference must not outlive the window.
LiveResponse& live(const Window& w) { return *w->services().findChild<LiveResponse*>(QStringLiteral("LiveResponse")); }

// Goes through the menu item as a user would. Triggering flips a checkable item, so it is
// triggered only when its state differs; otherwise asking for "on" twice would switch it off.
void switchLive(const Window& w, bool on)
{
    QAction* item = w.child<QAction>("MenuLiveResponse");
    if (item->isChecked() != on)
        item->trigger();
    QCOMPARE(live(w).isEnabled(), on);
}

// Events are processed after the page change so that callers read the picture of the new page.
void showPage(const Window& w, const char* page)
{
    w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>(page));
    QApplication::processEvents();
}

// Everything a drag and its release can leave behind.
struct State {
    ModelParameters params;
    bool fieldOutdated, stimulusOutdated, psthOutdated, psthPrepared, psthInProgress;
    double heldResponse;
    QImage field, stimulus, psth, experiment, shown;
    std::vector<double> series;
    QStringList texts, table;
    QList<int> positions;

    // Takes a snapshot by value. The images are shared copies that detach when either side is
    // drawn on, so later changes in the window do not reach the snapshot.
    static State of(const Window& w)
    {
        const NeuronModel& m = w.m();
        const Pictures& p = w.pics();
        const WindowState& pages = w.s();
        // The values are matched to the fields by position, so their order must follow the
        // declaration. Two flags exchanged would still compile. The last three lists start empty
        // and are filled below.
        State s{m.P, pages.ReceptiveFieldOutdated, pages.StimulusOutdated, pages.PSTHOutdated, m.PSTHPrepared,
                pages.PSTHInProgress,
                m.HeldResponse, p.ReceptiveFieldImage, p.StimulusImage, p.PSTHImage, p.ExperimentImage,
                w.child<PictureView>("OutputImage")->picture(), m.PSTHSeries, {}, {}, {}};
        for (const EditorDescriptor& e : w->services().editors()) {
            s.texts << e.edit->text();
            s.positions << e.track->value();
        }
        auto* grid = w.child<StringGrid>("PSTHStringGrid");
        // Samples both columns at every 37th row (0, 37, 74 and so on), which keeps the snapshot
        // small while still reaching along the table.
        for (int row = 0; row <= NeuronModel::PSTHPointCount; row += 37)
            s.table << grid->cell(0, row) << grid->cell(1, row);
        return s;
    }
    // A failed check returns from this method only. It marks the running test as failed, but the
    // caller carries on with its next line.
    void compare(const State& o) const
    {
        QVERIFY(params == o.params);
        QCOMPARE(fieldOutdated, o.fieldOutdated);
        QCOMPARE(stimulusOutdated, o.stimulusOutdated);
        QCOMPARE(psthOutdated, o.psthOutdated);
        QCOMPARE(psthPrepared, o.psthPrepared);
        QCOMPARE(psthInProgress, o.psthInProgress);
        // QCOMPARE accepts doubles that differ by a tiny relative amount; the release must give
        // the identical number, so this value and the series are compared through sameBits.
        QVERIFY(sameBits(heldResponse, o.heldResponse));
        QCOMPARE(field, o.field);
        QCOMPARE(stimulus, o.stimulus);
        QCOMPARE(psth, o.psth);
        QCOMPARE(experiment, o.experiment);
        QCOMPARE(shown, o.shown);
        QVERIFY(sameBits(series, o.series));
        QCOMPARE(texts, o.texts);
        QCOMPARE(table, o.table);
        QCOMPARE(positions, o.positions);
    }
};

} // namespace

class LiveResponseTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void offByDefaultAndKept()
    {
        {
            // The first window lives in its own block so that it is closed and destroyed before
            // the settings file is read and the second window is made from it.
            Window w = makeWindow();
            QVERIFY(!w.child<QAction>("MenuLiveResponse")->isChecked());
            QVERIFY(!live(w).isEnabled());
            switchLive(w, true);
            w->close();
        }
        QVERIFY(readLabSettings(labSettingsFilePath()).liveResponse);
        Window w = makeWindow();
        QVERIFY(w.child<QAction>("MenuLiveResponse")->isChecked());
        QVERIFY(live(w).isEnabled());
    }

    void newerPositionsReplaceAPendingOne()
    {
        Window w = makeWindow();
        switchLive(w, true);
        showPage(w, "StimulusTabSheet");
        // Taken after the page is shown, so that what the page change itself computes is not
        // mistaken for an effect of the drag.
        const State before = State::of(w);
        TrackBar* size = w.track("RadiusOfStimulusTrackBar");
        // Frames long enough that no position below can miss the one it is sent in.
        live(w).setFrameMs(250);
        const int frame = live(w).frameMs();
        // Holding the slider down is what makes the following setValue calls count as a drag.
        size->setSliderDown(true);
        // The checks below count from here: 50 makes one computation, 80 the second, 85 the third
        // and the return to 80 the fourth.
        const int computed = live(w).computations();
        // The first position of a drag is computed at once; the ones following within the
        // frame (no event passes between them) wait, each replacing the one before.
        size->setValue(50);
        QCOMPARE(live(w).computations(), computed + 1);
        const QImage at50 = live(w).lastPicture();
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), at50);
        for (int v : {60, 70, 80}) {
            size->setValue(v);
            // Until the newest position's picture, the last one shows, not the window's
            // disc preview in between.
            QCOMPARE(w.child<PictureView>("OutputImage")->picture(), at50);
        }
        QCOMPARE(live(w).computations(), computed + 1);
        // Only now do events run, and the waiting position is computed. One more computation, not
        // three, shows that 60 and 70 were dropped; the wait of three frames then shows that
        // neither follows late.
        QTRY_COMPARE(live(w).computations(), computed + 2);
        QTest::qWait(3 * frame);
        QCOMPARE(live(w).computations(), computed + 2);
        const QImage at80 = live(w).lastPicture();
        QVERIFY(at80 != at50);
        size->setValue(85);
        QTRY_COMPARE(live(w).computations(), computed + 3);
        // Going back to a value computed earlier must compute again, and further down its picture
        // must equal the first one at 80.
        size->setValue(80);
        QTRY_COMPARE(live(w).computations(), computed + 4);

        // The picture is the stimulus at the last position, through the model's chain.
        NeuronModel expected;
        // A separate model is given the window's parameters and run through the field and then the
        // stimulus, so the expected picture owes nothing to the live computation.
        expected.P = w.m().P;
        roundFieldInputsAsShown(expected.P);
        Pictures expectedPictures;
        computeReceptiveField(expected);
        drawReceptiveField(expected, expectedPictures);
        computeStimulus(expected);
        drawStimulus(expected, expectedPictures);
        // Confirms that the editor has already carried the dragged value into the window's
        // parameters, although the slider is still held.
        QCOMPARE(expected.P.RadiusOfStimulus, 80.0);
        QCOMPARE(live(w).lastPicture(), expectedPictures.StimulusImage);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), expectedPictures.StimulusImage);
        // The window's model is as the editor's change left it, pictures and flags alike.
        QCOMPARE(w.pics().StimulusImage, before.stimulus);
        QCOMPARE(w.s().StimulusOutdated, before.stimulusOutdated);
        QCOMPARE(w.s().PSTHOutdated, before.psthOutdated);

        QCOMPARE(live(w).lastPicture(), at80);
        // Keyboard, wheel and code changes are no drag: nothing is computed.
        size->setSliderDown(false);
        size->setValue(90);
        QTest::qWait(3 * frame);
        QCOMPARE(live(w).computations(), computed + 4);
        // A position the model refuses (a grating too narrow) shows no box and no picture.
        w.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
        size->setSliderDown(true);
        size->setValue(0);
        QTest::qWait(3 * frame);
        QCOMPARE(live(w).computations(), computed + 4);
        QVERIFY(w.log->errors.isEmpty() && w.log->messages.isEmpty());
        size->setSliderDown(false);
    }

    void releaseEndsAsWithoutLiveResponse_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("track");
        QTest::addColumn<int>("steps"); // pixels moved right (negative: left)
        // Steps are mouse pixels and not track bar units, so how far the value moves depends on
        // the bar's width and range.
        QTest::newRow("field") << "ReceptiveFieldTabSheet" << "SpeedTrackBar" << -60;
        QTest::newRow("stimulus size") << "StimulusTabSheet" << "RadiusOfStimulusTrackBar" << 45;
        QTest::newRow("stimulus offset") << "StimulusTabSheet" << "StimulusXOffsetTrackBar" << -70;
        QTest::newRow("PSTH") << "PSTHTabSheet" << "TimeScaleTrackBar" << 90;
        QTest::newRow("averaging window, nothing to compute")
            << "CircularStimulusOfVariableRadiusExperimentTabSheet" << "PSTHendTrackBar" << 40;
    }
    // Makes the same drag twice, first without live response to record the reference, then with
    // it, and compares everything left behind. The order of the two passes matters, because the
    // second reads what the first stored.
    void releaseEndsAsWithoutLiveResponse()
    {
        QFETCH(QString, page);
        QFETCH(QString, track);
        QFETCH(int, steps);
        std::optional<State> without;
        for (bool on : {false, true}) {
            const TestIsolation fresh; // both start from the same stored settings
            Window w = makeWindow();
            switchLive(w, on);
            showPage(w, qPrintable(page));
            TrackBar* bar = w.track(qPrintable(track));
            // The press must land on the handle itself, or no drag begins; the check after it
            // makes sure that one did.
            const QPoint start = handleCentre(bar);
            const int computed = live(w).computations();
            sendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            QVERIFY(bar->isSliderDown());
            const int count = 6;
            for (int i = 1; i <= count; ++i) {
                // Multiplying before dividing makes the last move land exactly on the full
                // distance: 45 pixels go 7, 15, 22, 30, 37, 45. The release is sent at that same
                // point and so adds no movement of its own.
                sendMouse(bar, QEvent::MouseMove, start + QPoint(steps * i / count, 0), Qt::NoButton, Qt::LeftButton);
                QTest::qWait(2 * LiveResponse::FrameMs);
            }
            const QImage shownBeforeRelease = w.child<PictureView>("OutputImage")->picture();
            sendMouse(bar, QEvent::MouseButtonRelease, start + QPoint(steps, 0), Qt::LeftButton, {});
            QApplication::processEvents();
            const State after = State::of(w);
            // The averaging window's page has nothing to compute while dragging, so its count must
            // stay unchanged even with live response on.
            const bool computes = page != QLatin1String("CircularStimulusOfVariableRadiusExperimentTabSheet");
            if (on && computes) {
                QVERIFY(live(w).computations() > computed);
                // What the hand saw last is what the release computes.
                QCOMPARE(shownBeforeRelease, after.shown);
            } else {
                QCOMPARE(live(w).computations(), computed);
            }
            QTest::qWait(3 * LiveResponse::FrameMs); // nothing pending after the release
            QCOMPARE(w.child<PictureView>("OutputImage")->picture(), after.shown);
            if (!on) {
                // Compares with an untouched window to prove that the drag moved an editor;
                // otherwise both passes could agree merely because nothing happened. The page that
                // computes nothing is exempt.
                QVERIFY(after.positions != State::of(makeWindow()).positions || !computes);
                without = after;
            } else {
                after.compare(*without);
            }
            QVERIFY(w.log->errors.isEmpty());
        }
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(LiveResponseTest)
#include "tst_live_response.moc"
