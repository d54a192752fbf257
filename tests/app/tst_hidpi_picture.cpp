// The picture on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2): every picture pixel an
// exact block of device pixels whenever the shown size makes that a whole number, also once
// the picture has grown, and the pointer placed in the picture's coordinates.
#include "app_fixture.h"
#include "large_screen.h"
#include "user_input.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

void resizeClientArea(const Window& w, QSize client)
{
    w->resize(client.width(), client.height() + w->menuBar()->height());
    QTRY_COMPARE_WITH_TIMEOUT(w->centralWidget()->size(), client, 2000);
    QApplication::processEvents();
}

// A pointer event at a logical position, which at ratio 2 may fall between two pixels.
void pointer(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class HiDpiPictureTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void deviceBlocks_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("side");    // logical
        QTest::addColumn<int>("devicePixels"); // per picture pixel; 0: not whole
        QTest::newRow("designed size") << QSize(1035, 644) << 500 << 2;
        QTest::newRow("grown to 750") << QSize(1285, 894) << 750 << 3;
        QTest::newRow("grown to 1000") << QSize(1535, 1144) << 1000 << 4;
        QTest::newRow("grown to 700") << QSize(1235, 844) << 700 << 0;
    }
    void deviceBlocks()
    {
        QFETCH(QSize, client);
        QFETCH(int, side);
        QFETCH(int, devicePixels);
        Window w = makeWindow();
        QCOMPARE(w->devicePixelRatio(), 2);
        resizeClientArea(w, client);
        auto* view = w.child<PictureView>("OutputImage");
        QCOMPARE(view->width(), side);
        // The PSTH chart: its one-pixel lines and text show every misplaced row.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("PSTHTabSheet"));
        QApplication::processEvents();
        QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(2 * side, 2 * side));
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        shot.setDevicePixelRatio(1); // compared pixel for pixel
        const QImage picture = w.pics().PSTHImage.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(view->picture().convertToFormat(QImage::Format_RGB32), picture);
        if (devicePixels > 0) {
            QCOMPARE(shot, picture.scaled(picture.size() * devicePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        } else {
            // Between whole numbers the picture is blended, not pixels doubled at random:
            // colours that the picture does not hold appear where its pixels meet.
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    colours.insert(picture.pixel(x, y));
            int blended = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    blended += colours.contains(shot.pixel(x, y)) ? 0 : 1;
            QVERIFY(blended > 100);
        }
    }

    void stimulusMovedAndResizedWithThePointer()
    {
        Window w = makeWindow();
        resizeClientArea(w, QSize(1285, 894)); // 1.5 logical, 3 device pixels per picture pixel
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        auto* view = w.child<PictureView>("OutputImage");
        auto at = [](double x, double y) { return QPointF(x * 1.5, y * 1.5); };
        // Half a device pixel in: still the same picture pixel.
        pointer(view, QEvent::MouseMove, at(255, 222) + QPointF(0.5, 0.5), Qt::NoButton, {});
        QCOMPARE(view->cursor().shape(), Qt::SizeAllCursor);
        pointer(view, QEvent::MouseButtonPress, at(255, 222), Qt::LeftButton, Qt::LeftButton);
        pointer(view, QEvent::MouseMove, at(300, 300), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(view->picture().pixelColor(300, 300), QColor(255, 255, 255));
        pointer(view, QEvent::MouseButtonRelease, at(310, 330) + QPointF(1, 1), Qt::LeftButton, {});
        QCOMPARE(w.m().P.StimulusXOffset, 60.0);
        QCOMPARE(w.m().P.StimulusYOffset, -80.0);
        pointer(view, QEvent::MouseMove, at(340, 330), Qt::NoButton, {});
        QCOMPARE(view->cursor().shape(), Qt::SizeHorCursor);
        pointer(view, QEvent::MouseButtonPress, at(340, 330), Qt::LeftButton, Qt::LeftButton);
        pointer(view, QEvent::MouseMove, at(387, 330) - QPointF(0.5, 0), Qt::NoButton, Qt::LeftButton);
        pointer(view, QEvent::MouseButtonRelease, at(387, 330) - QPointF(0.5, 0), Qt::LeftButton, {});
        QCOMPARE(w.m().P.RadiusOfStimulus, 76.0); // 386.67 picture pixels: floor
        QCOMPARE(view->picture(), w.pics().StimulusImage);
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    return runOnLargeScreen<HiDpiPictureTest>(argc, argv, 5000, 3200);
}
#include "tst_hidpi_picture.moc"
