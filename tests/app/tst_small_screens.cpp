// The window on a small screen (1024 x 768, or 1600 x 1200 at twice the size, which is
// 800 x 600 to the window): every window opens inside the screen, and below its designed
// size the main window scrolls, so that every control can be reached.
#include "app_fixture.h"
#include "large_screen.h"

#include "app/shared/screen_fit.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Gives the screen size that the whole program works with: main starts the tests on a screen of
// this size, and the scrolling test first checks that the screen really has it. The tests then
// compare sizeWithinScreen with worked figures, scroll the main window to its controls page by
// page, and open the tool windows to see that they stay inside available().
QSize testScreen()
{
    // "800x600" gives 800 and 600. An unset variable, a missing part, or a part that is not a
    // positive number (toInt gives 0 for text) falls back to 1024 x 768.
    const QList<QByteArray> wh = qgetenv("MIRELTO_TEST_SCREEN").split('x');
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
        return {wh[0].toInt(), wh[1].toInt()};
    return {1024, 768};
}

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

class SmallScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void sizesWithinTheScreen_data()
    {
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("opened");
        QTest::newRow("room enough") << QSize(1035, 663) << QRect(0, 0, 1920, 1080) << QSize(1035, 663);
        // The width is cut to 1024 - 16 = 1008. The height of 663 is below 768 - 40 = 728, so it
        // stays as designed.
        QTest::newRow("1024 x 768") << QSize(1035, 663) << QRect(0, 0, 1024, 768) << QSize(1008, 663);
        // Both sides are cut here: 800 - 16 = 784 and 600 - 40 = 560.
        QTest::newRow("twice 1600 x 1200") << QSize(1100, 780) << QRect(0, 0, 800, 600) << QSize(784, 560);
        // Taking the margins from an empty screen would give negative sizes, so the result stops
        // at 1 x 1.
        QTest::newRow("no screen to speak of") << QSize(820, 720) << QRect(0, 0, 0, 0) << QSize(1, 1);
    }
    void sizesWithinTheScreen()
    {
        QFETCH(QSize, designed);
        QFETCH(QRect, screen);
        QFETCH(QSize, opened);
        QCOMPARE(sizeWithinScreen(designed, screen), opened);
    }

    void theMainWindowScrollsToEveryControl()
    {
        QCOMPARE(available().size(), testScreen());
        Window w = makeWindow();
        QVERIFY(available().contains(w->geometry()));
        auto* scroll = w.child<QScrollArea>("ClientScrollArea");
        QWidget* client = w.child<QWidget>("ClientArea");
        // The layout keeps its designed size inside the scroll area.
        QCOMPARE(client->size(), QSize(1035, 644));
        // Makes sure there is something to scroll: with a viewport as wide as the layout, the
        // checks below would prove little.
        QVERIFY(scroll->viewport()->width() < 1035);
        auto* pages = w.child<QTabWidget>("NeuronPageControl");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // Lets the newly chosen page be laid out and shown before visibility and positions are
            // read.
            QApplication::processEvents();
            for (QWidget* c : pages->currentWidget()->findChildren<QWidget*>()) {
                if (!c->isVisible() || c->focusPolicy() == Qt::NoFocus)
                    continue;
                scroll->ensureWidgetVisible(c, 0, 0);
                const QRect shown(c->mapTo(scroll->viewport(), QPoint(0, 0)), c->size());
                // A control larger than the viewport can never lie wholly inside it, so it is let
                // through.
                QVERIFY2(scroll->viewport()->rect().contains(shown) || c->width() > scroll->viewport()->width()
                             || c->height() > scroll->viewport()->height(),
                         qPrintable(c->objectName()));
            }
        }
        // Scrolled to the far corner, the client area's edge is in view.
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // With a viewport 1000 wide the bar's maximum is 35, and the client's right edge maps to
        // 1035 - 35 = 1000, the viewport's own width. The height works the same way.
        QCOMPARE(client->mapTo(scroll->viewport(), QPoint(1035, 644)),
                 QPoint(scroll->viewport()->width(), scroll->viewport()->height()));
    }

    void everyWindowOpensInsideTheScreen()
    {
        Window w = makeWindow();
        for (const char* item : {"MenuRecordSpikes", "MenuTuningCurves", "MenuMapReceptiveField", "MenuGratingsAndFlicker",
                                 "MenuShowComparison", "MenuUserGuide"})
            w.child<QAction>(item)->trigger();
        QApplication::processEvents();
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !top->isWindow())
                continue;
            ++windows;
            QVERIFY2(available().contains(top->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(top->windowTitle()).arg(top->x()).arg(top->y()).arg(top->width()).arg(top->height())));
        }
        // The main window and one for each of the six actions. Without the count, an action that
        // opened nothing would go unnoticed.
        QCOMPARE(windows, 7);
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

int main(int argc, char** argv)
{
    const QSize screen = testScreen();
    return runOnLargeScreen<SmallScreensTest>(argc, argv, screen.width(), screen.height());
}
#include "tst_small_screens.moc"
