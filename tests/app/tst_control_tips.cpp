// Tooltips: every control of the window explains itself, and the ranges it states are the
// ones its editor accepts.
#include "app_fixture.h"

#include "app/window_extras/control_tips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QSlider>
#include <QTabBar>
#include <QToolTip>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Parts that Qt builds inside other widgets (tab scroll arrows, a table's corner button, a
// line edit's clear button) are not controls of the window.
bool isInnerPart(const QWidget* widget, const QWidget* top)
{
    // The walk begins at the parent, so a line edit or a table is not counted as a part of itself,
    // while a button whose parent is a line edit is. It stops at the searched area, so whatever
    // encloses that area has no say.
    for (const QWidget* p = widget->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p)
            || qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

// The search covers descendants at every depth, including those on tab pages that are not showing.
// Labels and plain containers match none of the casts and drop out, and so do tab bars, which is
// why the pages' tips are tested separately.
QList<QWidget*> controlsOf(QWidget* area)
{
    QList<QWidget*> controls;
    for (QWidget* w : area->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QSlider*>(w)
            || qobject_cast<QAbstractButton*>(w) || qobject_cast<PictureView*>(w)
            || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QProgressBar*>(w);
        if (control && !isInnerPart(w, area))
            controls << w;
    }
    return controls;
}

} // namespace

class ControlTipsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so the isolation is in place before a test
    // makes its window.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    // By now the test function has returned and its local window is gone, so the isolation
    // outlives the window.
    void cleanup() { isolation_.reset(); }

    void everyControlAndPageHasATipAndADescription()
    {
        Window w = makeWindow();
        const QList<QWidget*> controls = controlsOf(w->centralWidget());
        // Without a lower bound, a search that found nothing would let the loop below pass without
        // checking anything.
        QVERIFY(controls.size() >= 40);
        for (QWidget* c : controls) {
            // Kept in a local because the three checks below take a raw pointer into its data.
            const QByteArray name = c->objectName().toLatin1() + " (" + c->metaObject()->className() + ")";
            QVERIFY2(!c->toolTip().trimmed().isEmpty(), name.constData());
            QVERIFY2(!c->accessibleDescription().isEmpty(), name.constData());
            // The tip has to be derived from the description, so changing one text without the
            // other fails here.
            QVERIFY2(c->toolTip() == tooltipText(c->accessibleDescription()), name.constData());
        }
        QTabWidget* pages = w.child<QTabWidget>("NeuronPageControl");
        // The tip belongs to the tab and the description to the page widget, and the shared index
        // pairs them.
        for (int i = 0; i < pages->count(); ++i) {
            QVERIFY2(!pages->tabToolTip(i).isEmpty(), qPrintable(pages->tabText(i)));
            QCOMPARE(tooltipText(pages->widget(i)->accessibleDescription()), pages->tabToolTip(i));
        }
        const QString picture = w.child<PictureView>("OutputImage")->accessibleDescription();
        for (const char* words : {"Stimulus page", "drag inside", "move", "rim", "resize"})
            QVERIFY2(picture.contains(QString::fromLatin1(words)), words);
    }

    // The range a tip states is the one the editor's check uses: its track bar's limits,
    // divided by 1000 for the two editors that scale. The three editors whose limits are set
    // by a computation say so instead of naming a number.
    void tipsStateTheEditorsRanges()
    {
        Window w = makeWindow();
        int checked = 0;
        for (TrackBar* track : w->centralWidget()->findChildren<TrackBar*>()) {
            const QString name = track->objectName();
            // A track bar and its editor are matched by name alone: "DistanceToSomaTrackBar" loses
            // its last 8 characters, and "DistanceToSoma" is then tried with "Edit" and, failing
            // that, with "LabeledEdit".
            const QString base = name.left(name.size() - int(qstrlen("TrackBar")));
            QLineEdit* edit = w->findChild<QLineEdit*>(base + QStringLiteral("Edit"));
            if (!edit)
                edit = w->findChild<QLineEdit*>(base + QStringLiteral("LabeledEdit"));
            QVERIFY2(edit, qPrintable(name));
            // These limits are computed, so just the lower end of the range is looked for, and the
            // track bar is left out of the count.
            if (base == QLatin1String("RadiusOfReceptiveField") || base.startsWith(QLatin1String("PSTH"))) {
                QVERIFY2(track->accessibleDescription().contains(QStringLiteral("0 to")), qPrintable(name));
                continue;
            }
            const double scale = (base == QLatin1String("ExponentialDecay") || base == QLatin1String("TimeScale")) ? 1000 : 1;
            // The 'g' format drops trailing zeros, so the tip must do so too: a scaled limit of
            // 2500 is looked for as "2.5", and an unscaled 20 as "20".
            const QString range = QStringLiteral("%1 to %2").arg(QString::number(track->minimum() / scale, 'g', 15),
                                                                QString::number(track->maximum() / scale, 'g', 15));
            QVERIFY2(track->accessibleDescription().contains(range), qPrintable(name + ": " + range));
            QVERIFY2(edit->accessibleDescription().contains(range), qPrintable(edit->objectName() + ": " + range));
            ++checked;
        }
        // An exact count makes a track bar that is added, removed or newly exempted show up as a
        // failure.
        QCOMPARE(checked, 10);
    }

    void hoveringShowsTheTip()
    {
        Window w = makeWindow();
        QWidget* slider = w.track("DistanceToSomaTrackBar");
        // The slider's page is brought to the front first, so that the tip is requested for a
        // slider that is showing.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("ReceptiveFieldTabSheet"));
        const QPoint at = slider->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, slider->mapToGlobal(at));
        // Sending the event directly avoids moving the real pointer and waiting for the hover
        // delay.
        QApplication::sendEvent(slider, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), slider->toolTip());
        QToolTip::hideText();
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(ControlTipsTest)
#include "tst_control_tips.moc"
