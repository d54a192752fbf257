// Undo and redo of the parameters, driven through real key, mouse and menu events.
#include "app_fixture.h"
#include "user_input.h"

#include "app/window_extras/parameter_history.h"
#include "core/params/parameters.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Positions of the tabs, as pageAt() passes them to QTabWidget::widget(). They have to follow the
// order of the tabs in the window, for the data rows choose their page by these numbers alone.
constexpr int kPageField = 0, kPageStimulus = 1, kPageExperiment = 2, kPagePSTH = 3;

// Return commits the text while the box is still being edited. A test that wants the other way of
// committing, by losing focus, calls typeInto() and then leave() instead.
void enter(QLineEdit* e, const QString& text)
{
    typeInto(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// Plays a whole drag as a user would: a hover with no button, the press, one move halfway, one to
// the end, the release. From (250, 220) to (270, 200) the halfway move is at (260, 210). Move
// events name no causing button but carry the held one, and the release reports none held any
// more, as Qt does for real input.
void pointerGesture(QWidget* picture, QPoint from, QPoint to)
{
    sendMouse(picture, QEvent::MouseMove, from, Qt::NoButton, {});
    sendMouse(picture, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(picture, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(picture, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(picture, QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
}

// The history is looked up by type among the window's children, so the reference is good only
// while that window lives. A window without one ends the whole run, since no test here could go
// on.
ParameterHistory& history(const Window& w)
{
    auto* h = w->findChild<ParameterHistory*>();
    if (!h)
        qFatal("no parameter history");
    return *h;
}

// An index outside the tabs gives null, as QTabWidget::widget() does.
QWidget* pageAt(const Window& w, int index) { return w.child<QTabWidget>("NeuronPageControl")->widget(index); }

// Everything undo must put back: the parameters, every control showing them, and the
// pictures and table computed from them.
struct Shown {
    ModelParameters p;
    QStringList texts;
    // Three numbers per editor, in the order minimum, maximum, value: entry 3 * i + 2 is the value
    // of track bar i.
    QList<int> bars;
    bool circular = false, grating = false, inverted = false, rotationShown = false;
    QImage field, stimulus, psth, output;
    QStringList table;
};

// Takes values, not references, so a snapshot stays as it was while the window goes on changing.
// Taking one triggers no computation: whatever is stale in the window is stale in the snapshot
// too.
Shown shown(const Window& w)
{
    Shown s;
    s.p = w.m().P;
    // The number of editors is written out here; one added after the thirteenth would not be
    // compared until this bound is raised.
    for (int i = 0; i < 13; ++i) {
        s.texts << w->services().editors()[i].edit->text();
        const TrackBar* t = w->services().editors()[i].track;
        // The limits are kept beside the value, so that a range left changed by an undo shows up
        // even when the value itself is right.
        s.bars << t->minimum() << t->maximum() << t->value();
    }
    s.circular = w.child<QRadioButton>("CircularStimulusRadioButton")->isChecked();
    s.grating = w.child<QRadioButton>("GratingStimulusRadioButton")->isChecked();
    s.inverted = w.child<QCheckBox>("InvertedStimulusCheckBox")->isChecked();
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false
    // whenever the label's page is not the current tab, and the result would then depend on the
    // page shown.
    s.rotationShown = !w.child<QLabel>("RotationOfStimulusEdit_Label")->isHidden();
    s.field = w.pics().ReceptiveFieldImage;
    s.stimulus = w.pics().StimulusImage;
    s.psth = w.pics().PSTHImage;
    // A deep copy, so that later drawing in the view cannot change the pixels of a snapshot
    // already taken.
    s.output = w.child<PictureView>("OutputImage")->picture().copy();
    // One string per row, with a bar between the two cells. Without it the cells "1" and "23"
    // would look the same as "12" and "3".
    for (int row = 0; row < w.child<StringGrid>("PSTHStringGrid")->model()->rowCount(); ++row)
        s.table << w.child<StringGrid>("PSTHStringGrid")->cell(0, row) + QChar('|') + w.child<StringGrid>("PSTHStringGrid")->cell(1, row);
    return s;
}

// The parameters come first, so a wrong parameter is reported as such and not as a differing
// picture. A failing check returns from this function only; a caller that must not go on asks
// QTest::currentTestFailed() afterwards.
void compareShown(const Shown& actual, const Shown& expected, bool withOutput)
{
    QVERIFY(actual.p == expected.p);
    QCOMPARE(actual.texts, expected.texts);
    QCOMPARE(actual.bars, expected.bars);
    QCOMPARE(actual.circular, expected.circular);
    QCOMPARE(actual.grating, expected.grating);
    QCOMPARE(actual.inverted, expected.inverted);
    QCOMPARE(actual.rotationShown, expected.rotationShown);
    QVERIFY(actual.field == expected.field);
    QVERIFY(actual.stimulus == expected.stimulus);
    QVERIFY(actual.psth == expected.psth);
    QCOMPARE(actual.table, expected.table);
    if (withOutput)
        QVERIFY(actual.output == expected.output);
}

// Results computed from the parameters the window holds, as a visit of every page leaves them.
void computeEverything(const Window& w)
{
    w->CalculatePeriStimulusTimeHistogramButtonClick();
    w->NeuronPageControlChange();
}

// The focus goes to the tab control first, because a text box that has it keeps the undo keys for
// itself. The key is then sent to the form, where the menu shortcuts pick it up.
void shortcut(const Window& w, QKeyCombination keys)
{
    focus(w.child<QTabWidget>("NeuronPageControl"));
    QTest::keyClick(w.form.get(), keys.key(), keys.keyboardModifiers());
}

// One value per way of changing the parameters. A new one needs a row in the data function and a
// case in the second switch of the test; it needs a case in the first switch only if the window
// has to be prepared.
enum class Act {
    ReturnInBox, LeaveBox, DragTrackBar, KeysOnTrackBar, WheelOnTrackBar, MovePointer, ResizePointer, GratingRadio,
    InvertedCheck, ResetNeuron, ResetStimulus, ResetPSTH, ResetExperiment, LoadFile, Experiment, ReturnInRangeBox,
    DragRangeBar
};

} // namespace

// Lets a data column hold an Act. It specialises a Qt template, so it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Act)

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so every row
    // starts with an isolation of its own. The windows are locals of the tests and are gone before
    // cleanup() releases it.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void editMenuBeginsWithUndoAndRedo()
    {
        Window w = makeWindow();
        const QList<QAction*> items = w.child<QMenu>("MenuEdit")->actions();
        QCOMPARE(items.value(0)->objectName(), QStringLiteral("MenuUndo"));
        QCOMPARE(items.value(1)->objectName(), QStringLiteral("MenuRedo"));
        QVERIFY(items.value(2)->isSeparator());
        QCOMPARE(items.value(3)->objectName(), QStringLiteral("MenuCopyNeuronFieldImage"));
        QCOMPARE(items[0]->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        // Redo has two key sequences, and their order counts in the comparison: the first is the
        // one a menu displays.
        QCOMPARE(items[1]->shortcuts(),
                 QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
        // Nothing yet: the start-up left no step.
        QCOMPARE(history(w).stack().count(), 0);
        // With an empty stack both items are disabled and carry the bare word, with no step name
        // behind it.
        QVERIFY(!items[0]->isEnabled() && !items[1]->isEnabled());
        QCOMPARE(items[0]->text(), QStringLiteral("Undo"));
        QCOMPARE(items[1]->text(), QStringLiteral("Redo"));
    }

    // The expected names contain the start-up values, such as 18 for the distance to soma or 36
    // for the size of the stimulus, so a changed default has to be changed here as well. The name
    // is what follows "Undo " in the menu item.
    void everyKindOfActionIsOneStep_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name"); // a trailing "…" matches any ending
        QTest::addColumn<bool>("leavesStale"); // the action itself computes nothing (or not all)
        QTest::addColumn<bool>("showsParameters"); // the picture shown is computed from the parameters only
        const QString arrow = QStringLiteral(" \u2192 ");
        QTest::newRow("Return in a text box") << Act::ReturnInBox << kPageField
                                              << "Distance to soma 18" + arrow + "25" << false << true;
        QTest::newRow("leaving a text box") << Act::LeaveBox << kPageField << "Parameter #1 11" + arrow + "12.5" << true << true;
        // The value reached by a dragged handle depends on the width and style of the track bar,
        // so only the part up to the arrow is fixed.
        QTest::newRow("track bar dragged") << Act::DragTrackBar << kPageField << "Parameter #2 13" + arrow + "…" << false << true;
        // Three presses of the Right key, each worth one unit, give 36 + 3 = 39 and are still one
        // step.
        QTest::newRow("track bar keys") << Act::KeysOnTrackBar << kPageStimulus << "Size of stimulus 36" + arrow + "39" << true
                                        << true;
        QTest::newRow("track bar wheel") << Act::WheelOnTrackBar << kPagePSTH << "Spontaneous activity 30" + arrow + "…" << true
                                         << true;
        // The pointer goes from (250, 220) to (270, 200), 20 pixels right and 20 up. One pixel is
        // one unit and Y grows upwards while widget coordinates grow downwards, so X becomes 0 +
        // 20 and Y becomes 30 + 20. Both parameters belong to the same step.
        QTest::newRow("stimulus moved") << Act::MovePointer << kPageStimulus
                                        << "Stimulus X offset 0" + arrow + "20, Stimulus Y offset 30" + arrow + "50" << false
                                        << true;
        // The size becomes the distance of the pointer from the centre at x = 250. The press is at
        // 33, just inside the edge at 36, and the release at 50, which gives 50 and not 36 + 17 =
        // 53.
        QTest::newRow("stimulus resized") << Act::ResizePointer << kPageStimulus << "Size of stimulus 36" + arrow + "50" << false
                                          << true;
        QTest::newRow("stimulus type") << Act::GratingRadio << kPageStimulus << "Stimulus type: Grating stimulus" << false << true;
        QTest::newRow("inverted") << Act::InvertedCheck << kPageStimulus << "Inverted stimulus on" << false << true;
        QTest::newRow("reset neuron") << Act::ResetNeuron << kPageField << "Reset neuron settings" << false << true;
        QTest::newRow("reset stimulus") << Act::ResetStimulus << kPageStimulus << "Reset stimulus settings" << false << true;
        QTest::newRow("reset PSTH") << Act::ResetPSTH << kPagePSTH << "Reset PSTH settings" << false << true;
        QTest::newRow("reset experiment") << Act::ResetExperiment << kPageExperiment << "Reset circular experiment settings"
                                          << false << true;
        QTest::newRow("parameter file") << Act::LoadFile << kPageField << "Load neuron parameters" << false << true;
        // The picture on this page shows results of the run, which the parameters alone cannot
        // bring back; it is therefore left out of the comparison.
        QTest::newRow("experiment") << Act::Experiment << kPageExperiment << "Run experiment" << true << false;
        QTest::newRow("averaging range") << Act::ReturnInRangeBox << kPageExperiment
                                         << "begin from (PSTH output starting point) 0" + arrow + "5" << false << true;
        // A track bar whose release computes nothing.
        QTest::newRow("averaging range dragged") << Act::DragRangeBar << kPageExperiment
                                                 << "end at (PSTH output ending point) 30" + arrow + "…" << false << true;
    }
    // Prepares the window, takes a snapshot, performs the action and expects exactly one new step
    // with the right name. Undo must then give the first snapshot and redo the second, once
    // through the menu actions and again through the keys.
    void everyKindOfActionIsOneStep()
    {
        QFETCH(Act, act);
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(bool, leavesStale);
        QFETCH(bool, showsParameters);
        const QString file = isolation_->config.dir.path() + QStringLiteral("/cell.txt");
        if (act == Act::LoadFile) {
            // The file is written by a second window, which is destroyed at the end of this block,
            // so that making it leaves no step in the history under test. Its three values differ
            // from the start-up ones, otherwise loading it would change nothing.
            Window other = makeWindow();
            other.track("DistanceToSomaTrackBar")->setValue(22);
            other.track("StimulusXOffsetTrackBar")->setValue(-40);
            other.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
            // The answer is queued before the call, since the file dialog is asked for it while
            // the save is running.
            other.log->answers.push_back(DialogService::FileChoice{file, 1});
            other->menuSaveNeuronParametersClick();
            QVERIFY(QFile::exists(file));
        }
        Window w = makeWindow();
        ParameterHistory& h = history(w);
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(pageAt(w, page));
        // A value to reset first.
        switch (act) {
        // Resetting values that are already at their defaults would leave the parameters equal,
        // and the sameUserParameters() check further down would fail.
        case Act::ResetNeuron:
            enter(w.edit("DistanceToSomaEdit"), "25");
            break;
        case Act::ResetStimulus:
            enter(w.edit("RadiusOfStimulusEdit"), "50");
            break;
        case Act::ResetPSTH:
            enter(w.edit("SpontaneousActivityEdit"), "40");
            break;
        case Act::ResetExperiment:
            enter(w.edit("PSTHbeginLabeledEdit"), "10");
            break;
        case Act::ReturnInRangeBox:
            enter(w.edit("PSTHendLabeledEdit"), "40"); // the range markers are shown
            break;
        case Act::DragRangeBar:
            enter(w.edit("PSTHbeginLabeledEdit"), "2");
            break;
        default:
            break;
        }
        // Takes the focus out of the box just used before anything is counted, so that whatever
        // the preparation recorded is in the step count and in the snapshot.
        leave(w);
        // Some rows have a step from the preparation and others none, so all later counts are
        // relative to this one.
        const int steps = h.stack().count();
        const Shown before = shown(w);

        switch (act) {
        case Act::ReturnInBox:
            enter(w.edit("DistanceToSomaEdit"), "25");
            break;
        case Act::LeaveBox:
            typeInto(w.edit("SpeedEdit"), "12.5");
            leave(w);
            break;
        case Act::DragTrackBar: {
            TrackBar* t = w.track("PeriodTrackBar");
            const QPoint start = handleCentre(t);
            QTest::mousePress(t, Qt::LeftButton, {}, start);
            // The handle wanders to both sides of its start, and the count is checked after each
            // move: a drag is recorded by its release, not by the values it passes through.
            for (int dx : {20, 60, -30, 90}) {
                QTest::mouseMove(t, start + QPoint(dx, 0));
                QCOMPARE(h.stack().count(), steps); // nothing until the release
            }
            QTest::mouseRelease(t, Qt::LeftButton, {}, start + QPoint(90, 0));
            // The exact value depends on the geometry of the bar; that it moved at all is enough
            // here.
            QVERIFY(w.m().P.Period != 13);
            break;
        }
        case Act::KeysOnTrackBar: {
            TrackBar* t = w.track("RadiusOfStimulusTrackBar");
            focus(t);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(t, Qt::Key_Right);
            break;
        }
        case Act::WheelOnTrackBar: {
            TrackBar* t = w.track("SpontaneousActivityTrackBar");
            // Two events of 120, which is one notch of an ordinary wheel each. Both have to end up
            // in a single step.
            for (int i = 0; i < 2; ++i) {
                QWheelEvent e(QPointF(10, 10), QPointF(t->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(t, &e);
            }
            QVERIFY(w.m().P.SpontaneousActivity != 30);
            break;
        }
        case Act::MovePointer:
            pointerGesture(w.child<PictureView>("OutputImage"), QPoint(250, 220), QPoint(270, 200));
            break;
        case Act::ResizePointer:
            // Grips the stimulus near its edge, at 33 of 36 units from the centre, where a drag
            // changes the size. The row before grips it at the centre, where a drag moves it.
            pointerGesture(w.child<PictureView>("OutputImage"), QPoint(250 + 33, 220), QPoint(250 + 50, 220));
            break;
        case Act::GratingRadio:
            QTest::mouseClick(w.child<QRadioButton>("GratingStimulusRadioButton"), Qt::LeftButton);
            break;
        case Act::InvertedCheck:
            QTest::mouseClick(w.child<QCheckBox>("InvertedStimulusCheckBox"), Qt::LeftButton);
            break;
        case Act::ResetNeuron:
            QTest::mouseClick(w.child<QPushButton>("ResetNeuronButton"), Qt::LeftButton);
            break;
        case Act::ResetStimulus:
            QTest::mouseClick(w.child<QPushButton>("ResetStimulusButton"), Qt::LeftButton);
            break;
        case Act::ResetPSTH:
            QTest::mouseClick(w.child<QPushButton>("ResetPSTHButton"), Qt::LeftButton);
            break;
        case Act::ResetExperiment:
            QTest::mouseClick(w.child<QPushButton>("ResetCircularExperimentButton"), Qt::LeftButton);
            break;
        case Act::LoadFile:
            w.log->answers.push_back(DialogService::FileChoice{file, 1});
            w.child<QAction>("menuLoadNeuronParameters")->trigger();
            break;
        case Act::Experiment:
            QTest::mouseClick(w.child<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton"), Qt::LeftButton);
            // The run goes on while events are processed, so the test waits for its end, up to
            // 60000 ms, before it looks at the history.
            QVERIFY(QTest::qWaitFor([&] { return !w->experimentRunning(); }, 60000));
            break;
        case Act::ReturnInRangeBox:
            enter(w.edit("PSTHbeginLabeledEdit"), "5");
            break;
        case Act::DragRangeBar: {
            TrackBar* t = w.track("PSTHendTrackBar");
            const QPoint start = handleCentre(t);
            QTest::mousePress(t, Qt::LeftButton, {}, start);
            QTest::mouseMove(t, start + QPoint(30, 0));
            QTest::mouseMove(t, start + QPoint(60, 0));
            // Checked with the button still down, after two moves, as for the other dragged bar.
            QCOMPARE(h.stack().count(), steps);
            QTest::mouseRelease(t, Qt::LeftButton, {}, start + QPoint(60, 0));
            QVERIFY(w.m().P.PSTHEnd > 30);
            break;
        }
        }
        // After a Return the box still has the focus. Leaving it must not record the same change a
        // second time, which the count just below would show as steps + 2.
        leave(w);
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        QCOMPARE(h.stack().count(), steps + 1);
        QAction* undo = h.undoAction();
        QAction* redo = h.redoAction();
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // U+2026 is the "…" that marks an open ending. It is cut off and the rest compared as a
        // prefix: "Parameter #2 13 → …" accepts "Undo Parameter #2 13 → 20".
        if (name.endsWith(QChar(0x2026)))
            QVERIFY2(undo->text().startsWith("Undo " + name.chopped(1)), qPrintable(undo->text()));
        else
            QCOMPARE(undo->text(), "Undo " + name);
        // Makes sure that the two snapshots really differ in their parameters. Otherwise the
        // comparisons below would hold even if undo did nothing.
        QVERIFY(!sameUserParameters(before.p, w.m().P));

        // Undo and redo recompute the results, while these actions leave some of them old. Without
        // this the "after" snapshot would hold old pictures and no redo could match it.
        if (leavesStale)
            computeEverything(w);
        const Shown after = shown(w);
        // Kept now, because the text of the action changes as soon as the step is undone.
        const QString undoText = undo->text();

        // Through the menu ...
        undo->trigger();
        compareShown(shown(w), before, showsParameters);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(redo->isEnabled());
        // mid(4) drops "Undo" and keeps the blank behind it: "Undo Inverted stimulus on" becomes
        // "Redo Inverted stimulus on".
        QCOMPARE(redo->text(), "Redo" + undoText.mid(4));
        redo->trigger();
        compareShown(shown(w), after, showsParameters);
        if (QTest::currentTestFailed())
            return;
        // ... and through the keys.
        shortcut(w, Qt::CTRL | Qt::Key_Z);
        compareShown(shown(w), before, showsParameters);
        if (QTest::currentTestFailed())
            return;
        shortcut(w, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        compareShown(shown(w), after, showsParameters);
        if (QTest::currentTestFailed())
            return;
        // Ctrl+Y needs something to redo, so the step is undone once more first; the two together
        // must end in the "after" state.
        shortcut(w, Qt::CTRL | Qt::Key_Z);
        shortcut(w, Qt::CTRL | Qt::Key_Y);
        compareShown(shown(w), after, showsParameters);
        // Undo and redo only move the position in the stack. A larger count would mean that
        // putting the parameters back was itself recorded as a change.
        QCOMPARE(h.stack().count(), steps + 1);
        QVERIFY(w.log->errors.isEmpty());
    }

    // The size goes 36, 37, 38 with the Right key and to 39 with Page Up, all in one step that
    // keeps the first old value and takes the newest one.
    void keyboardChangesOfOneBarMerge()
    {
        Window w = makeWindow();
        const ParameterHistory& h = history(w);
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        TrackBar* size = w.track("RadiusOfStimulusTrackBar");
        TrackBar* x = w.track("StimulusXOffsetTrackBar");
        focus(size);
        QTest::keyClick(size, Qt::Key_Right);
        QTest::keyClick(size, Qt::Key_Right);
        QTest::keyClick(size, Qt::Key_PageUp);
        QCOMPARE(h.stack().count(), 1);
        QCOMPARE(h.undoAction()->text(), QStringLiteral("Undo Size of stimulus 36 \u2192 39"));
        // Back where it began: no step at all.
        QTest::keyClick(size, Qt::Key_PageDown);
        QTest::keyClick(size, Qt::Key_Left);
        QTest::keyClick(size, Qt::Key_Left);
        // Page Down and two Left keys lead from 39 back to 36. The merged step then changes
        // nothing and is taken off the stack, rather than kept as an empty one.
        QCOMPARE(h.stack().count(), 0);
        QVERIFY(!h.undoAction()->isEnabled());
        // Another bar, then the first again: three steps.
        QTest::keyClick(size, Qt::Key_Right);
        focus(x);
        QTest::keyClick(x, Qt::Key_Right);
        QTest::keyClick(x, Qt::Key_Right);
        focus(size);
        QTest::keyClick(size, Qt::Key_Right);
        // The steps are size 36 to 37, X offset 0 to 2, size 37 to 38. The last cannot join the
        // first, because the step for the other bar lies between them.
        QCOMPARE(h.stack().count(), 3);
        // A key after an undo starts a step of its own.
        h.undoAction()->trigger();
        QCOMPARE(w.m().P.RadiusOfStimulus, 37.0);
        focus(size);
        QTest::keyClick(size, Qt::Key_Right);
        // The key press discards the undone third step and puts a new 37 to 38 in its place, so
        // the count is 3 again and not 4. The three undos that follow walk back through 37, X
        // offset 0 and 36.
        QCOMPARE(h.stack().count(), 3);
        h.undoAction()->trigger();
        QCOMPARE(w.m().P.RadiusOfStimulus, 37.0);
        h.undoAction()->trigger();
        QCOMPARE(w.m().P.StimulusXOffset, 0.0);
        h.undoAction()->trigger();
        QCOMPARE(w.m().P.RadiusOfStimulus, 36.0);
    }

    // Runs through input that is unchanged, refused or failing, and expects an empty stack at the
    // end. The counts of messages and errors show that the refusals really took place, so the
    // stack is not empty merely because the input never arrived.
    void nothingChangedRecordsNothing()
    {
        Window w = makeWindow();
        const ParameterHistory& h = history(w);
        enter(w.edit("DistanceToSomaEdit"), "18"); // the same value again
        typeInto(w.edit("PeriodEdit"), "99");      // refused on leaving
        leave(w);
        QCOMPARE(w.log->messages.size(), 1);
        QTest::keyClick(w.edit("SpeedEdit"), Qt::Key_Return); // the value shown
        enter(w.edit("SpeedEdit"), "abc");                      // not a number
        QCOMPARE(w.log->errors.size(), 1);
        leave(w); // refused again
        w.log->answers.push_back(DialogService::FileChoice{isolation_->config.dir.path(), 1});
        w.child<QAction>("menuLoadNeuronParameters")->trigger(); // a folder: a failed load
        QCOMPARE(w.log->errors.size(), 2);
        // A drag that ends where it began.
        TrackBar* t = w.track("DistanceToSomaTrackBar");
        const QPoint start = handleCentre(t);
        QTest::mousePress(t, Qt::LeftButton, {}, start);
        // The handle is away from its start in between, so the value may change during the drag;
        // only the value at the release, compared with the one at the press, decides whether there
        // is a step.
        QTest::mouseMove(t, start + QPoint(40, 0));
        QTest::mouseMove(t, start);
        QTest::mouseRelease(t, Qt::LeftButton, {}, start);
        QCOMPARE(w.m().P.DistanceToSoma, 18.0);
        QCOMPARE(h.stack().count(), 0);
        QVERIFY(!h.undoAction()->isEnabled());
    }

    // The value starts at 0 and the entries alternate 1, 2, 1 and so on, so each of the 201
    // differs from the one before and makes a step. With a limit of 200 the first, 0 to 1, falls
    // out, and undoing all the rest ends at 1 instead of 0.
    void theOldestOfMoreThan200StepsIsDropped()
    {
        Window w = makeWindow();
        const ParameterHistory& h = history(w);
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        QLineEdit* begin = w.edit("PSTHbeginLabeledEdit");
        for (int i = 1; i <= 201; ++i)
            enter(begin, QString::number(i % 2 ? 1 : 2));
        QCOMPARE(h.stack().count(), 200);
        while (h.undoAction()->isEnabled())
            h.undoAction()->trigger();
        QCOMPARE(h.stack().index(), 0);
        QCOMPARE(w.m().P.PSTHBegin, 1); // after the first step, which is gone
        QCOMPARE(begin->text(), QStringLiteral("1"));
    }

    void refusedWhileTheExperimentRuns()
    {
        Window w = makeWindow();
        const ParameterHistory& h = history(w);
        enter(w.edit("DistanceToSomaEdit"), "20");
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        // The start values are the opposite of what is expected, so a timer callback that never
        // ran cannot pass for a success.
        bool checked = false, enabled = true;
        double distance = 0;
        // Queued before the click, so that it fires from the event processing during the run. A
        // failing check inside returns from the lambda only; "checked" then stays false and the
        // test fails below.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(w->experimentRunning());
            enabled = h.undoAction()->isEnabled();
            // Three ways in: the menu action, the key, and a direct call of undo(). The last does
            // not go through the action at all, so the history itself has to refuse it.
            h.undoAction()->trigger();
            QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
            history(w).undo();
            // Read during the run as well as after it, so that an undo which was later covered up
            // by the end of the run would still be noticed.
            distance = w.m().P.DistanceToSoma;
            checked = true;
        });
        QTest::mouseClick(w.child<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !w->experimentRunning(); }, 60000));
        QVERIFY(checked);
        QVERIFY(!enabled);
        QCOMPARE(distance, 20.0);
        QCOMPARE(w.m().P.DistanceToSoma, 20.0);
        // The distance entered at the start and the run itself. The run gets its step in spite of
        // the refused undos, and undo is available again once it has ended.
        QCOMPARE(h.stack().count(), 2);
        QCOMPARE(h.undoAction()->text(), QStringLiteral("Undo Run experiment"));
        QVERIFY(h.undoAction()->isEnabled());
    }

    // A change counts as made even when the results cannot be computed from it: the parameter
    // keeps the value 0, the error is reported and the step is recorded.
    void aFailingRecomputationKeepsTheHistory()
    {
        Window w = makeWindow();
        const ParameterHistory& h = history(w);
        const Shown before = shown(w);
        enter(w.edit("SpeedEdit"), "0");
        QCOMPARE(w.log->errors.size(), 1); // the field cannot be computed with Speed 0
        QCOMPARE(h.stack().count(), 1);
        QCOMPARE(h.undoAction()->text(), QStringLiteral("Undo Parameter #1 11 \u2192 0"));
        leave(w);
        h.undoAction()->trigger();
        // Going back to 11 can be computed, so undo adds no error to the one already there.
        QCOMPARE(w.log->errors.size(), 1);
        compareShown(shown(w), before, true);
        h.redoAction()->trigger();
        QCOMPARE(w.log->errors.size(), 2); // shown again, like any change
        QCOMPARE(w.m().P.Speed, 0.0);
        QCOMPARE(w.edit("SpeedEdit")->text(), QStringLiteral("0"));
        // The redo has moved on to the end of the stack although its computation failed. If it had
        // stopped halfway, the step could not be undone from here.
        QVERIFY(h.undoAction()->isEnabled());
        QVERIFY(!h.redoAction()->isEnabled());
        h.undoAction()->trigger();
        compareShown(shown(w), before, true);
        // And the history goes on after it.
        enter(w.edit("DistanceToSomaEdit"), "21");
        // One and not two: the undone Speed step was still waiting for a redo, and the new entry
        // replaces it.
        QCOMPARE(h.stack().count(), 1);
        QCOMPARE(h.undoAction()->text(), QStringLiteral("Undo Distance to soma 18 \u2192 21"));
    }

    void aTextBoxKeepsItsOwnUndoKeys()
    {
        Window w = makeWindow();
        const ParameterHistory& h = history(w);
        enter(w.edit("DistanceToSomaEdit"), "25");
        QCOMPARE(h.stack().count(), 1);
        QLineEdit* speed = w.edit("SpeedEdit");
        // Typed without Return, so the text is only in the box and the parameters know nothing of
        // it yet.
        typeInto(speed, "3");
        QTest::keyClick(speed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(speed->text(), QStringLiteral("11")); // the box's own undo
        QTest::keyClick(speed, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(speed, Qt::Key_Y, Qt::ControlModifier);
        // The index is the number of steps in effect. It is still 1, and the distance still 25,
        // after all three key presses in the box.
        QCOMPARE(h.stack().index(), 1);
        QCOMPARE(w.m().P.DistanceToSoma, 25.0);
        // The menu item acts on the parameters even then.
        h.undoAction()->trigger();
        QCOMPARE(w.m().P.DistanceToSoma, 18.0);
        QCOMPARE(w.edit("DistanceToSomaEdit")->text(), QStringLiteral("18"));
        // Back on the window, the keys act on the parameters.
        shortcut(w, Qt::CTRL | Qt::Key_Y);
        QCOMPARE(w.m().P.DistanceToSoma, 25.0);
    }

private:
    // Set by init() and emptied by cleanup(). The tests also take their file and folder paths from
    // its directory, so nothing is written outside it by them.
    std::unique_ptr<TestIsolation> isolation_;
};

// Supplies main() with a QApplication and runs the private slots as tests. The class with Q_OBJECT
// is declared in this source file and not in a header, which is why the moc output has to be
// included below.
QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
