// A bar moved step by step between event passes must show what a repaint of the whole bar
// shows, whichever part of it was repainted.
#include "ui/progress_steps.h"

#include <QApplication>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace mirelto;

namespace {

// Records the area of every paint event the bar gets.
class PaintAreas : public QObject {
public:
    QList<QRect> areas;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            areas << static_cast<QPaintEvent*>(e)->region().boundingRect();
        return false;
    }
};

struct Scene {
    QTabWidget window;
    QProgressBar* bar;
    explicit Scene(QStyle* style)
    {
        // As in the main window: a bar on a tab page.
        auto* page = new QWidget;
        window.addTab(page, QStringLiteral("Page"));
        bar = new QProgressBar(page);
        bar->setGeometry(0, 100, 496, 20);
        bar->setRange(0, 100);
        if (style) {
            window.setStyle(style);
            bar->setStyle(style);
        }
        window.resize(520, 180);
        window.show();
    }
    // Checked by the test itself: a failed check inside a constructor would only leave
    // the constructor, and the test would go on with a scene that is not on screen.
    bool exposed()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QCoreApplication::processEvents();
        return true;
    }
    // What the window's backing store holds where the bar is.
    QImage shown() const
    {
        const QPoint at = bar->mapTo(&window, QPoint(0, 0));
        return window.screen()->grabWindow(window.winId(), at.x(), at.y(), bar->width(), bar->height()).toImage();
    }
};

} // namespace

class TestProgressSteps : public QObject {
    Q_OBJECT
private slots:
    void stepsShowWhatAWholeRepaintShows_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("fusion") << QStringLiteral("Fusion") << QString();
        QTest::newRow("fusion, value as text") << QStringLiteral("Fusion") << QStringLiteral("%v of %m");
        QTest::newRow("windows") << QStringLiteral("Windows") << QString();
    }
    void stepsShowWhatAWholeRepaintShows()
    {
        QFETCH(QString, style);
        QFETCH(QString, text);
        std::unique_ptr<QStyle> owned(QStyleFactory::create(style));
        QVERIFY(owned);
        Scene s(owned.get());
        QVERIFY(s.exposed());
        if (!text.isEmpty())
            s.bar->setFormat(text);
        PaintAreas paints;
        s.bar->installEventFilter(&paints);
        // Up to the end and back, by one, then by larger steps.
        QList<int> values;
        for (int v = 0; v <= 100; ++v)
            values << v;
        for (int v = 99; v >= 0; v -= 7)
            values << v;
        for (int v : values) {
            setProgressForNextPaint(s.bar, v);
            QCOMPARE(s.bar->value(), v);
            QCoreApplication::processEvents();
            const QImage stepped = s.shown();
            s.bar->repaint();
            QCOMPARE(stepped, s.shown());
        }
        s.bar->removeEventFilter(&paints);
        // Fusion's bar is repainted around what changed; any other style as a whole.
        const bool partial = std::any_of(paints.areas.begin(), paints.areas.end(),
                                         [&](const QRect& r) { return r.width() < s.bar->width() / 2; });
        QCOMPARE(partial, style == QLatin1String("Fusion"));
    }
};

QTEST_MAIN(TestProgressSteps)
#include "tst_progress_steps.moc"
