// What a screen reader and a keyboard find in every window: a window role, a tooltip on
// every control that is also its description, results that read as their text, the plots'
// data as a table, and mnemonics that do not clash.
#include "app_fixture.h"

#include "app/classroom/mystery_dialogs.h"
#include "app/compare/comparison_feature.h"
#include "app/compare/comparison_window.h"
#include "app/guide/user_guide_window.h"
#include "app/lab/field_map_window.h"
#include "app/lab/recording_window.h"
#include "app/lab/tuning_window.h"
#include "app/time_lab/time_stimulus_window.h"
#include "app/window_extras/control_tips.h"
#include "ui/plot/spike_plot.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QInputDialog>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Parts that Qt builds inside other widgets are not controls of the window.
bool isInnerPart(const QWidget* widget, const QWidget* top)
{
    // Scroll bars are matched before the walk upwards because isControl() would accept them:
    // QScrollBar derives from QAbstractSlider. Without this line each scrolling list or text box
    // would bring in bars that need a tooltip of their own.
    if (qobject_cast<const QScrollBar*>(widget))
        return true;
    // The walk starts at the parent, so a spin box is itself a control of the window while the
    // line edit inside it is an inner part. It ends at top, so nothing that holds the window
    // counts.
    for (const QWidget* p = widget->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p)
            || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QComboBox*>(p) || qobject_cast<const QTextEdit*>(p))
            return true;
    return false;
}

// The casts accept derived classes as well. The last two types are matched by name through
// inherits(), so renaming either class or moving it to another namespace still compiles, but its
// widgets would silently drop out of the checks. Plain labels are not controls here; the tests for
// result lines and mnemonics look at them separately.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QGraphicsView*>(w) || qobject_cast<const PictureView*>(w)
        || w->inherits("mirelto::SpikePlot") || w->inherits("mirelto::ScaledPicture");
}

QList<QWidget*> controlsOf(QWidget* window)
{
    // findChildren() goes through the whole tree and also returns the widgets of other windows
    // parented to this one. Comparing window() leaves each control to the window it sits in, so
    // the main window does not claim the controls of its dialogs.
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && isControl(w) && !isInnerPart(w, window))
            controls << w;
    return controls;
}

// Builds the text of a failure message, in the form window/object (class). The result is a
// temporary, so constData() on it may be used only within the same expression, as the checks below
// do.
QByteArray nameOf(const QWidget* w)
{
    return w->window()->objectName().toLatin1() + "/" + w->objectName().toLatin1() + " ("
        + w->metaObject()->className() + ")";
}

// Every window the program opens, opened as a user opens it; the dialogs made as their
// prompts make them.
struct AllWindows {
    // The order of these members matters. Both dialogs are built from the form, so w has to exist
    // first; and as members are destroyed in reverse order, the dialogs are gone before the form
    // is.
    Window w = makeWindow();
    std::unique_ptr<MysteryMakeDialog> make = std::make_unique<MysteryMakeDialog>(w.form.get());
    std::unique_ptr<QInputDialog> password = makePasswordDialog(w.form.get());

    AllWindows()
    {
        // Triggering the menu actions opens the windows along the user's path; windows() then
        // finds them as children of the form. The dialogs are opened with show(), which returns at
        // once, where exec() would block the constructor.
        for (const char* item : {"MenuRecordSpikes", "MenuTuningCurves", "MenuMapReceptiveField",
                                 "MenuGratingsAndFlicker", "MenuShowComparison", "MenuUserGuide"})
            w.child<QAction>(item)->trigger();
        make->show();
        password->show();
    }
    // The main window has to stay first: the tooltip test leaves it out with mid(1).
    QList<QWidget*> windows() const
    {
        QList<QWidget*> all{w.form.get(),
                            w->findChild<RecordingWindow*>(),
                            w->findChild<TuningWindow*>(),
                            w->findChild<FieldMapWindow*>(),
                            w->findChild<TimeStimulusWindow*>(),
                            w->findChild<ComparisonWindow*>(),
                            w->findChild<UserGuideWindow*>(),
                            make.get(),
                            password.get()};
        // A window that is absent or hidden ends the whole run. The QVERIFY macros return without
        // a value on failure and so cannot be used in a function that returns a list.
        for (QWidget* window : all)
            if (!window || !window->isVisible())
                qFatal("a window did not open");
        return all;
    }
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, so no test sees settings
    // left by another. The windows are locals of the tests and are therefore destroyed before the
    // isolation ends.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void everyWindowReportsAWindowRole()
    {
        AllWindows all;
        for (QWidget* window : all.windows()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
            QVERIFY(face);
            // Either role will do, as dialogs report one of their own. The name has to equal the
            // title, which is what a reader announces when the window comes to the front.
            const QAccessible::Role role = face->role();
            QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog, nameOf(window).constData());
            QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
        }
    }

    // The main window's tips have a test of their own; here every other window's controls,
    // hidden ones too, since which show depends on what is measured. A tip may say why a
    // control is disabled; the description follows it.
    void everyControlOfEveryWindowHasATipThatIsItsDescription()
    {
        AllWindows all;
        int checked = 0;
        for (QWidget* window : all.windows().mid(1)) {
            const QList<QWidget*> controls = controlsOf(window);
            // With no controls found, the loop below would pass without checking anything.
            QVERIFY2(!controls.isEmpty(), nameOf(window).constData());
            for (QWidget* c : controls) {
                // The tip is checked for being empty first, since an empty tip and an empty
                // description would pass the comparison that follows.
                QVERIFY2(!c->toolTip().trimmed().isEmpty(), nameOf(c).constData());
                // The tip as shown may be broken into lines; the description is the same words.
                QVERIFY2(QString(c->toolTip()).replace(QChar('\n'), QChar(' ')) == c->accessibleDescription(),
                         nameOf(c).constData());
                // A screen reader asks the accessibility interface, not the widget's property, so
                // the description is compared there too.
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c);
                QCOMPARE(face->text(QAccessible::Description), c->accessibleDescription());
                ++checked;
            }
        }
        // A lower bound on the total: if the search for controls began to miss most of them, the
        // loops alone would still pass.
        QVERIFY(checked >= 60);
    }

    // Every line of results is read as its text, whatever it says: no fixed name hides it.
    void resultLinesReadAsTheirText()
    {
        AllWindows all;
        const QString shown = QStringLiteral("optimal radius 12, peak 41.5");
        const QStringList lines{"TuningSummary", "RecordingStatistics", "CorrelationLabel", "RunStatus",
                                "HoverLabel", "GuideMatchLabel", "HarmonicsLabel", "RecordingSourceLabel"};
        // A set of names, not a count of labels: a name found in two windows counts once. The
        // sizes are therefore equal only when each of the eight names was found at least once.
        QSet<QString> checked;
        for (QWidget* window : all.windows())
            for (QLabel* line : window->findChildren<QLabel*>())
                if (lines.contains(line->objectName())) {
                    // The text is replaced by one the program did not set, so a name fixed
                    // earlier, or copied from the old text, fails the comparison.
                    line->setText(shown);
                    QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), shown);
                    checked.insert(line->objectName());
                }
        QCOMPARE(checked.size(), lines.size());
    }

    // "Show data" puts the shown points beside the plot, follows what the plot shows and
    // reads as a table.
    void comparisonPlotOffersItsPointsAsATable()
    {
        // A decimal comma makes the expected texts differ from C++ notation: 10.5 has to read 10,5
        // in the table.
        const SeparatorOverride separator(QChar(','));
        Window w = makeWindow(false);
        auto* f = w->findChild<ComparisonFeature*>(QStringLiteral("ComparisonFeature"));
        KeptResult first;
        first.x = {1, 2, 3};
        first.y = {10.5, 20, 30};
        // Copied before the first is kept, so the second carries no label yet and the store gives
        // each its own. The test reads the labels back from the store instead of assuming them.
        KeptResult second = first;
        second.x = {1, 2};
        second.y = {7, 8.25};
        // An empty string from keep() means that the result was taken.
        QCOMPARE(f->sizeTuning().keep(first), QString());
        w.child<QAction>("MenuShowComparison")->trigger();
        ComparisonPage* page = f->comparisonWindow()->pageFor(ResultKind::sizeTuning());
        auto* action = page->findChild<QAction*>(QStringLiteral("ShowDataAction"));
        auto* table = page->findChild<QTableView*>(QStringLiteral("PlotDataTable"));
        QVERIFY(action && action->isCheckable() && table);
        QVERIFY(!table->isVisible());
        action->trigger();
        QVERIFY(table->isVisible());
        QAbstractItemModel* m = table->model();
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Stimulus radius (pixels)"));
        const auto label = [&](int i) { return QString::fromStdString(f->sizeTuning().results().at(i).label); };
        QCOMPARE(m->index(0, 0).data().toString(), label(0));
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("10,5"));

        // Kept while the table is open, so the model has to grow by itself: three rows and two
        // more make five. The second result starts at row 3, which puts its last point, 8.25, in
        // row 4.
        QCOMPARE(f->sizeTuning().keep(second), QString());
        QCOMPARE(m->rowCount(), 5);
        QCOMPARE(m->index(4, 0).data().toString(), label(1));
        QCOMPARE(m->index(4, 2).data().toString(), QStringLiteral("8,25"));
        // Hiding the first result leaves the two rows of the second, so row 0 now shows its first
        // x, which is 1.
        f->sizeTuning().setVisible(0, false);
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("1"));

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(face->role(), QAccessible::Table);
        // The same cells, reached as a reader reaches them: row 1, column 2 is the second result's
        // 8.25.
        QAccessibleTableInterface* cells = face->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 2);
        QCOMPARE(cells->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("8,25"));
        QVERIFY(face->text(QAccessible::Name).contains(QStringLiteral("size tuning plot")));

        action->trigger();
        QVERIFY(!table->isVisible());
        // Once switched off, the table holds no rows either, and does not merely hide them.
        QCOMPARE(m->rowCount(), 0);
    }

    void recordingTableHoldsBarsRatesAndSpikes()
    {
        Window w = makeWindow();
        w.child<QAction>("MenuRecordSpikes")->trigger();
        auto* r = w->findChild<RecordingWindow*>();
        // The recording arrives through the event loop, so the test waits for its trials before it
        // looks at the table.
        QTRY_VERIFY(!r->recording().trials.empty());
        r->findChild<QAction*>(QStringLiteral("ShowDataAction"))->trigger();
        QAbstractItemModel* m = r->findChild<QTableView*>(QStringLiteral("PlotDataTable"))->model();
        const SpikePlotData& d = r->findChild<SpikePlot*>()->data();
        std::size_t spikes = 0;
        for (const auto& trial : d.trials)
            spikes += trial.size();
        // All three sources must have data, or the row arithmetic below would prove little. The
        // loop that looks for the last spike also relies on spikes > 0 to end.
        QVERIFY(!d.binRate.empty() && !d.exactRate.empty() && spikes > 0);
        const int bins = int(d.binRate.size()), exact = int(d.exactRate.size());
        // Rows come in three blocks: bins, exact rate, spikes. Row bins is therefore the first
        // point of the exact rate, and row bins + 1 lies one pointMs later.
        QCOMPARE(m->rowCount(), bins + exact + int(spikes));
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Spike PSTH"));
        QCOMPARE(m->index(0, 3).data().toString(), numberform::formatReal(d.binRate[0], QChar('.'), 4));
        QCOMPARE(m->index(bins, 0).data().toString(), QStringLiteral("Exact rate"));
        QCOMPARE(m->index(bins + 1, 1).data().toString(), numberform::formatReal(d.pointMs, QChar('.'), 4));
        // The last row is the last trial's last spike.
        std::size_t last = d.trials.size();
        // Trials at the end may hold no spikes, so the search steps back over them. last counts
        // from one: with five trials and the fifth empty it stops at 4, reads trials[3] and
        // expects "Spike of trial 4".
        while (d.trials[last - 1].empty())
            --last;
        QCOMPARE(m->index(m->rowCount() - 1, 0).data().toString(), QStringLiteral("Spike of trial %1").arg(last));
        QCOMPARE(m->index(m->rowCount() - 1, 1).data().toString(), numberform::formatReal(d.trials[last - 1].back(), QChar('.'), 4));
        // A spike has a time but no rate, so its last column stays empty.
        QCOMPARE(m->index(m->rowCount() - 1, 3).data().toString(), QString());
    }

    // Keyboard: every control that takes the focus takes it from Tab too, and no two
    // captions of a window claim the same Alt key.
    void everyControlIsReachedByTabAndMnemonicsDoNotClash()
    {
        AllWindows all;
        for (QWidget* window : all.windows()) {
            // A new map for each window, since the same letter in two windows is no clash.
            QMap<QChar, QString> keys;
            for (QWidget* c : window->findChildren<QWidget*>()) {
                if (c->window() != window)
                    continue;
                // A control that accepts only clicks fails here, because its policy lacks the Tab
                // bit.
                if (c->focusPolicy() != Qt::NoFocus && isControl(c) && !isInnerPart(c, window))
                    QVERIFY2(c->focusPolicy() & Qt::TabFocus, nameOf(c).constData());
                // The caption stays empty for anything but a button or a label with a buddy, and
                // is then skipped below. A label without a buddy has nothing to pass the focus to.
                QString caption;
                if (auto* b = qobject_cast<QAbstractButton*>(c))
                    caption = b->text();
                else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
                    caption = l->text();
                // The pattern requires a character after the ampersand, so at + 1 stays inside the
                // caption. "&Run" gives at = 0 and the key r; lower case makes "&Run" and
                // "&record" clash.
                const qsizetype at = caption.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                // Captions hidden within the window claim no key, so controls that replace one
                // another may share a letter.
                if (at < 0 || !c->isVisibleTo(window))
                    continue;
                const QChar key = caption.at(at + 1).toLower();
                QVERIFY2(!keys.contains(key),
                         qPrintable(nameOf(window) + ": " + caption + " and " + keys.value(key)));
                keys.insert(key, caption);
            }
        }
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
