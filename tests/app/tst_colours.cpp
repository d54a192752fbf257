// View > "Colour-blind safe colours": the field and stimulus pictures, their copies and the
// legend change colours at once, without a computation; the choice is kept in mirelto.ini;
// and switched off, every picture is byte for byte the field's own again.
#include "app_fixture.h"

#include "io/lab_settings.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>

using namespace mirelto;
using namespace mirelto::testing;

class ColoursTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void theChoiceRecoloursAndIsKept()
    {
        {
            Window w = makeWindow();
            auto* safe = w.child<QAction>("MenuColourBlindSafe");
            QVERIFY(safe->isCheckable() && !safe->isChecked());
            const QImage field = w.pics().ReceptiveFieldImage.copy(), stimulus = w.pics().StimulusImage.copy();
            QCOMPARE(field.pixelColor(250, 250), QColor(0, 255, 0)); // the ON centre, green
            const auto before = w.m().P;
            int computations = 0;
            connect(&w->services(), &WindowServices::computationEnded, this, [&] { ++computations; });

            safe->setChecked(true);
            QCOMPARE(w.pics().ReceptiveFieldImage.pixelColor(250, 250), QColor(230, 159, 0)); // orange
            QVERIFY(w.pics().StimulusImage != stimulus);
            QCOMPARE(w.child<QLabel>("Label8")->text(), QStringLiteral("ON field (orange)"));
            QCOMPARE(w.child<QLabel>("Label9")->text(), QStringLiteral("OFF field (blue)"));
            QCOMPARE(w.child<QLabel>("Label10")->text(), QStringLiteral("end of field (gray)"));
            QCOMPARE(w.child<QWidget>("Shape2")->palette().color(QPalette::Window), QColor(230, 159, 0));
            // Copies follow the choice; nothing was computed again.
            w->MenuCopyNeuronFieldImageClick();
            QCOMPARE(QGuiApplication::clipboard()->image().pixelColor(250, 250), QColor(230, 159, 0));
            QCOMPARE(computations, 0);
            QVERIFY(w.m().P == before);

            safe->setChecked(false);
            QCOMPARE(w.pics().ReceptiveFieldImage, field);
            QCOMPARE(w.pics().StimulusImage, stimulus);
            QCOMPARE(w.child<QLabel>("Label8")->text(), QStringLiteral("ON field (green)"));
            safe->setChecked(true);
            QVERIFY(w->close());
        }
        QVERIFY(readLabSettings(labSettingsFilePath()).colourBlindSafe);
        // The next start draws in the chosen colours from its first picture.
        Window w = makeWindow();
        QVERIFY(w.child<QAction>("MenuColourBlindSafe")->isChecked());
        QCOMPARE(w.pics().ReceptiveFieldImage.pixelColor(250, 250), QColor(230, 159, 0));
        QCOMPARE(w.child<QLabel>("Label8")->text(), QStringLiteral("ON field (orange)"));
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
