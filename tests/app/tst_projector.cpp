// View > "Projector mode": a light palette in which every text of every window stands out
// at 4.5 : 1 or more, larger fonts and thicker plot lines in the laboratory's windows, the
// main window maximised with its pictures' pixels untouched; kept in mirelto.ini, and off,
// everything as it was.
#include "app_fixture.h"
#include "large_screen.h"
#include "text_contrast.h"

#include "io/lab_settings.h"
#include "ui/plot/plot_items.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Every visible control of the window that shows text of its own.
QList<QWidget*> textWidgets(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() < 8 || w->height() < 8)
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const auto* edit = qobject_cast<QLineEdit*>(w);
        if ((label && !label->text().isEmpty() && label->pixmap().isNull()) || (button && !button->text().isEmpty())
            || (edit && !edit->text().isEmpty()))
            out << w;
    }
    return out;
}

} // namespace

class ProjectorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void everyTextStandsOutAndTheModeIsKept()
    {
        {
            Window w = makeWindow();
            const QPalette before = QApplication::palette();
            const QFont mainFont = w->font();
            const QImage field = w.pics().ReceptiveFieldImage.copy();
            for (const char* item : {"MenuTuningCurves", "MenuShowComparison", "MenuRecordSpikes"})
                w.child<QAction>(item)->trigger();
            QApplication::processEvents();
            QWidget* tuning = w->findChild<QWidget*>(QStringLiteral("TuningWindow"));
            QVERIFY(tuning);
            const double ownSize = tuning->font().pointSizeF();

            w.child<QAction>("MenuProjectorMode")->setChecked(true);
            QTRY_VERIFY(w->isMaximized());
            QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(255, 255, 255));
            QCOMPARE(tuning->font().pointSizeF(), ownSize * 1.5);
            QCOMPARE(w->font(), mainFont); // the main window's layout is made for its fonts
            QCOMPARE(curvesLineScale(), 2.0);
            QCOMPARE(w.pics().ReceptiveFieldImage, field);
            QApplication::processEvents();
            int checked = 0;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible())
                    continue;
                for (QWidget* t : textWidgets(top)) {
                    ++checked;
                    QVERIFY2(textContrast(t) >= 4.5,
                             qPrintable(QStringLiteral("%1 in %2").arg(t->objectName(), top->windowTitle())));
                }
            }
            QVERIFY2(checked > 40, qPrintable(QString::number(checked))); // four windows' worth
            // A window opened now takes the mode up as it is shown.
            w.child<QAction>("MenuMapReceptiveField")->trigger();
            QApplication::processEvents();
            QWidget* map = w->findChild<QWidget*>(QStringLiteral("FieldMapWindow"));
            QVERIFY(map);
            QCOMPARE(map->font().pointSizeF(), mainFont.pointSizeF() * 1.5);

            w.child<QAction>("MenuProjectorMode")->setChecked(false);
            QCOMPARE(QApplication::palette(), before);
            QCOMPARE(tuning->font().pointSizeF(), ownSize);
            QCOMPARE(curvesLineScale(), 1.0);
            QTRY_VERIFY(!w->isMaximized());
            w.child<QAction>("MenuProjectorMode")->setChecked(true);
            QVERIFY(w->close());
            w.child<QAction>("MenuProjectorMode")->setChecked(false);
        }
        QVERIFY(readLabSettings(labSettingsFilePath()).projectorMode);
        Window w = makeWindow();
        QVERIFY(w.child<QAction>("MenuProjectorMode")->isChecked());
        QTRY_COMPARE(QApplication::palette().color(QPalette::Window), QColor(255, 255, 255));
        w.child<QAction>("MenuProjectorMode")->setChecked(false);
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

int main(int argc, char** argv) { return runOnLargeScreen<ProjectorTest>(argc, argv); }
#include "tst_projector.moc"
