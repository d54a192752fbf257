// Moving and resizing the stimulus with the mouse on the picture.
#include "app_fixture.h"
#include "user_input.h"

#include "ui/picture_view.h"

#include <QMouseEvent>
#include <QRadioButton>

using namespace mirelto;
using namespace mirelto::testing;

namespace {
// The default stimulus: centre (250, 220), radius 36.
constexpr int cx = 250, cy = 220;

// A move names no changed button, and held says what is down during it. The default is therefore a
// hover, which arms moving or resizing, while drag() passes the left button.
void move(QWidget* w, QPoint pos, Qt::MouseButtons held = {}) { sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held); }
void press(QWidget* w, QPoint pos) { sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
// The released button is already missing from the held set, as in a real Qt release event.
void release(QWidget* w, QPoint pos) { sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, {}); }
void drag(QWidget* w, QPoint pos) { move(w, pos, Qt::LeftButton); }
// Sends no move of its own, so the zone found by the last move() decides whether the click moves
// or resizes the disc.
void click(QWidget* w, QPoint pos)
{
    press(w, pos);
    release(w, pos);
}
} // namespace

// Plays hover, press, drag and release on the output picture and checks the model, the editors,
// the cursor and the preview. Picture rows grow downwards while offsets grow upwards around (250,
// 250): a pointer at (x, y) stands for X offset x - 250 and Y offset 250 - y, so the default
// centre (250, 220) is the offset (0, 30).
class PointerTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Isolated before the window is built, so that start-up already works with the test's own
        // configuration.
        config_ = std::make_unique<IsolatedConfig>();
        w_ = makeWindow();
        // The pointer acts on the stimulus only while this page is current;
        // otherPagesIgnoreThePointer() checks the opposite case.
        w_.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w_.child<QWidget>("StimulusTabSheet"));
        pic_ = w_.child<PictureView>("OutputImage");
    }
    void cleanup()
    {
        // The window goes first, while its isolated configuration still exists. pic_ must not be
        // used from here until the next init().
        w_ = {};
        config_.reset();
    }

    void clickInsideMovesTheCentre_data()
    {
        QTest::addColumn<bool>("grating");
        QTest::newRow("disc") << false;
        QTest::newRow("grating behaves like the disc") << true;
    }
    void clickInsideMovesTheCentre()
    {
        QFETCH(bool, grating);
        if (grating)
            w_.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
        // About 14 pixels from the centre, well inside radius 36.
        move(pic_, QPoint(260, 230));
        QCOMPARE(pic_->cursor().shape(), Qt::SizeAllCursor);
        click(pic_, QPoint(260, 230));
        // 260 - 250 = 10 and 250 - 230 = 20.
        QCOMPARE(w_.m().P.StimulusXOffset, 10.0);
        QCOMPARE(w_.m().P.StimulusYOffset, 20.0);
        QCOMPARE(w_.track("StimulusXOffsetTrackBar")->value(), 10);
        QCOMPARE(w_.edit("StimulusYOffsetEdit")->text(), QStringLiteral("20"));
        // The click ends with the computed stimulus on show, not a preview, and the mode is
        // dropped although the pointer now stands on the new centre.
        QCOMPARE(pic_->picture(), w_.pics().StimulusImage);
        QCOMPARE(pic_->cursor().shape(), Qt::ArrowCursor);
    }

    void rimResizesAndStaysArmedOutside()
    {
        // 30 pixels out already counts as the rim of radius 36.
        move(pic_, QPoint(cx + 30, cy));
        QCOMPARE(pic_->cursor().shape(), Qt::SizeHorCursor);
        // Out here the cursor falls back to the arrow but the resize mode stays, so the click
        // takes the distance 100 as the radius.
        move(pic_, QPoint(cx + 100, cy));
        QCOMPARE(pic_->cursor().shape(), Qt::ArrowCursor);
        click(pic_, QPoint(cx + 100, cy));
        QCOMPARE(w_.m().P.RadiusOfStimulus, 100.0);
        QCOMPARE(w_.track("RadiusOfStimulusTrackBar")->value(), 100);
    }

    void leavingFromInsideKeepsMoveArmed()
    {
        move(pic_, QPoint(cx + 5, cy));
        move(pic_, QPoint(cx + 120, cy + 40)); // no movement reported on the rim
        click(pic_, QPoint(cx + 120, cy + 40));
        // 370 - 250 = 120 and 250 - 260 = -10.
        QCOMPARE(w_.m().P.StimulusXOffset, 120.0);
        QCOMPARE(w_.m().P.StimulusYOffset, -10.0);
    }

    void dragPlacesTheCentreUnderThePointer()
    {
        move(pic_, QPoint(cx + 5, cy + 5));
        press(pic_, QPoint(cx + 5, cy + 5));
        drag(pic_, QPoint(cx + 8, cy + 5)); // the first preview locks the move
        drag(pic_, QPoint(cx + 30, cy));    // so crossing the rim does not arm resizing
        drag(pic_, QPoint(300, 300));
        // The preview: a white disc around the pointer on a copy of the field picture.
        QCOMPARE(pic_->picture().pixelColor(300, 300), QColor(255, 255, 255));
        // The old centre is about 94 pixels from the pointer, outside the previewed disc of radius
        // 36, so the field must show there.
        QCOMPARE(pic_->picture().pixelColor(cx, cy), w_.pics().ReceptiveFieldImage.pixelColor(cx, cy));
        release(pic_, QPoint(300, 300));
        // The grip 5 pixels off the centre is not carried along: 300 - 250 = 50 and 250 - 300 =
        // -50.
        QCOMPARE(w_.m().P.StimulusXOffset, 50.0);
        QCOMPARE(w_.m().P.StimulusYOffset, -50.0);
    }

    void resizeDragPreviewsAroundTheCentre()
    {
        move(pic_, QPoint(cx + 33, cy));
        press(pic_, QPoint(cx + 33, cy));
        drag(pic_, QPoint(cx + 60, cy));
        // A preview of radius 60 covers the point 50 pixels out but not the one at 70.
        QCOMPARE(pic_->picture().pixelColor(cx + 50, cy), QColor(255, 255, 255));
        QCOMPARE(pic_->picture().pixelColor(cx + 70, cy), w_.pics().ReceptiveFieldImage.pixelColor(cx + 70, cy));
        drag(pic_, QPoint(cx + 10, cy)); // inside, but resizing is locked
        release(pic_, QPoint(cx + 10, cy));
        QCOMPARE(w_.m().P.RadiusOfStimulus, 10.0);
    }

    void smallDiscHasNoInnerZone()
    {
        // At radius 5 even the centre counts as rim, and straight on the vertical the cursor is
        // the up-down one.
        w_.track("RadiusOfStimulusTrackBar")->setValue(5);
        move(pic_, QPoint(cx, cy));
        QCOMPARE(pic_->cursor().shape(), Qt::SizeVerCursor);
    }

    void releaseBeyondTheEdgeIsClampedByTheTrackBar()
    {
        move(pic_, QPoint(cx, cy));
        // 600 - 250 = 350 lies beyond the end of the track bar, which stops at 250 and brings the
        // offset back to that value.
        w_->OutputImageMouseUp(Qt::LeftButton, {}, 600, cy);
        QCOMPARE(w_.m().P.StimulusXOffset, 250.0);
        QCOMPARE(w_.track("StimulusXOffsetTrackBar")->value(), 250);
        // The track bar already stands at 250: it does not move and the offset stays.
        w_->OutputImageMouseMove({}, 250 + 250, cy);
        w_->OutputImageMouseUp(Qt::LeftButton, {}, 600, cy);
        QCOMPARE(w_.m().P.StimulusXOffset, 350.0);
        QVERIFY(w_.log->errors.isEmpty());
    }

    void resizeToTheSameRadiusStillRecomputes()
    {
        move(pic_, QPoint(cx + 36, cy));
        // The bar already stands at 36, so setting it again emits no valueChanged. Raising the
        // flag by hand shows that the release recomputes without that signal.
        w_.s().StimulusOutdated = true;
        click(pic_, QPoint(cx + 36, cy));
        QCOMPARE(w_.m().P.RadiusOfStimulus, 36.0);
        QVERIFY(!w_.s().StimulusOutdated);
    }

    void otherPagesIgnoreThePointer()
    {
        w_.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w_.child<QWidget>("ReceptiveFieldTabSheet"));
        // Taken after the page change, so that only the pointer could make a difference.
        const QImage shown = pic_->picture();
        move(pic_, QPoint(cx, cy));
        click(pic_, QPoint(cx + 5, cy));
        QCOMPARE(w_.m().P.StimulusXOffset, 0.0);
        QCOMPARE(pic_->picture(), shown);
    }

    void rimCursorFollowsTheAngle_data()
    {
        // dx and dy run from the pointer to the centre, and the angle in the row names is measured
        // from straight below the centre. For example, (10, -28) puts the pointer at (240, 248),
        // about 20 degrees off the vertical and so below pi/6. Each point lies about 30 pixels
        // out, on the rim of radius 36.
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("shape");
        QTest::newRow("straight above: dx 0") << 0 << 30 << int(Qt::SizeVerCursor);
        QTest::newRow("a just below pi/6") << 10 << -28 << int(Qt::SizeVerCursor);
        QTest::newRow("pi/4") << 21 << -21 << int(Qt::SizeBDiagCursor);
        QTest::newRow("pi/2") << 30 << 0 << int(Qt::SizeHorCursor);
        QTest::newRow("3 pi/4") << 21 << 21 << int(Qt::SizeFDiagCursor);
        QTest::newRow("above 5 pi/6") << 10 << 28 << int(Qt::SizeVerCursor);
    }
    void rimCursorFollowsTheAngle()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, shape);
        move(pic_, QPoint(cx - dx, cy - dy));
        QCOMPARE(int(pic_->cursor().shape()), shape);
    }

private:
    // Declared before w_, so it is also destroyed after it.
    std::unique_ptr<IsolatedConfig> config_;
    Window w_;
    PictureView* pic_ = nullptr;
};

QTEST_MAIN(PointerTest)
#include "tst_pointer.moc"
