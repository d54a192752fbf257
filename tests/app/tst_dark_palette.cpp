// A dark desktop theme: the window's legend and labels and the laboratory's plots stay
// readable (their text stands out from what is behind it), and the model's pictures keep
// their colours.
#include "app_fixture.h"
#include "text_contrast.h"

#include <QAction>
#include <QChartView>
#include <QStyleFactory>
#include <cmath>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Colours set without naming a group apply to the active, inactive and disabled groups alike, so
// disabled text is light as well.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test, so every window the tests make starts out with this style
    // and palette. Fusion paints from the palette, whereas a native style may take colours from
    // the platform.
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void legendAndLabelsStandOut()
    {
        Window w = makeWindow();
        const QColor window = w->palette().color(QPalette::Window);
        // Shows that the dark palette reached the window, since the contrast checks could also
        // pass on a light one. The lightness of (45, 45, 48) is about 46.
        QVERIFY(window.lightness() < 80);
        for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                                 "Label10", "RadiusOfReceptiveFieldEdit_Label", "ExponentialDecayEdit_Label"}) {
            auto* label = w.child<QLabel>(name);
            QVERIFY2(textContrast(label) >= 4.5, name);
        }
        // The squares keep the colours they explain, and the pictures theirs.
        const QImage square = w.child<QWidget>("Shape2")->grab().toImage();
        // The expected green is a fixed colour, so a square that took its fill from the palette
        // would fail.
        QCOMPARE(square.pixelColor(9, 9), QColor(0, 128, 0));
        // Images in different formats compare as unequal, so both sides are converted to one.
        // Sizes must match too, so the view has to show the picture unscaled and without a frame.
        const QImage shown = w.child<PictureView>("OutputImage")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, w.pics().ReceptiveFieldImage.convertToFormat(QImage::Format_RGB32));
    }

    void laboratoryPlotsStandOut()
    {
        Window w = makeWindow();
        w.child<QAction>("MenuKeepPSTH")->trigger();
        w.child<QAction>("MenuShowComparison")->trigger();
        w.child<QAction>("MenuRecordSpikes")->trigger();
        QApplication::processEvents();
        // Lookup goes through the object tree, so these separate windows are found only as
        // descendants of the main window.
        QWidget* comparison = w->findChild<QWidget*>(QStringLiteral("ComparisonWindow"));
        QWidget* recording = w->findChild<QWidget*>(QStringLiteral("RecordingWindow"));
        QVERIFY(comparison && recording);
        // Keeps the event loop running for a while, so that pending layout and painting can finish
        // before contrast is measured.
        QTest::qWait(50);
        for (QChartView* chart : comparison->findChildren<QChartView*>()) {
            if (!chart->isVisible())
                continue;
            QVERIFY2(textContrast(chart) >= 4.5, qPrintable(chart->objectName()));
        }
        QVERIFY(textContrast(recording->findChild<QWidget*>(QStringLiteral("SpikePlot"))) >= 4.5);
        // A hidden or empty label shows no text to measure, so it is passed over.
        for (QLabel* label : recording->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(textContrast(label) >= 4.5, qPrintable(label->text()));
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(DarkPaletteTest)
#include "tst_dark_palette.moc"
