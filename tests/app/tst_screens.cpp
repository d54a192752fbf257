// The window on today's screens: every page tab in sight, a window that grows with its
// picture (exact blocks at whole factors, smooth between, the pointer mapped through the
// scale), its place kept in mirelto.ini, and the View menu's pages and full screen.
#include "app_fixture.h"
#include "large_screen.h"
#include "user_input.h"

#include "app/window_extras/window_placement.h"
#include "app/window/window_reflow.h"
#include "io/lab_settings.h"
#include "ui/page_tabs.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Sizes the window so that its client area is client.
void resizeClientArea(const Window& w, QSize client)
{
    // The main window's height includes its menu bar, so that is added to leave the central widget
    // exactly the size asked for.
    w->resize(client.width(), client.height() + w->menuBar()->height());
    // The new size may arrive later through the event loop, hence the retry. On a time-out the
    // macro records the failure and returns from this helper alone, and the calling test goes on.
    QTRY_COMPARE_WITH_TIMEOUT(w->centralWidget()->size(), client, 2000);
    QApplication::processEvents();
}

// The smallest view coordinate that shows picture coordinate m at side pixels for 500.
int viewCoordinate(int m, int side) { return int((qint64(m) * side + 499) / 500); }

// Both sides of a comparison are brought to RGB32, so that a difference in format or alpha does
// not count as a difference in the picture.
QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The fast transformation takes the nearest pixel without blending. At a side of 1000 each picture
// pixel becomes a block of 2 by 2 equal pixels.
QImage nearest(const QImage& picture, int side)
{
    return picture.convertToFormat(QImage::Format_RGB32).scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Qt Test calls init and cleanup around each test function and each data row, so every case starts
// with fresh settings. Windows are locals of the tests and are gone before cleanup ends the
// isolation.
class ScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void everyTabInSightAtTheDesignedSize()
    {
        Window w = makeWindow();
        auto* pages = w.child<PageControl>("NeuronPageControl");
        PageTabBar* bar = pages->pageTabBar();
        QCOMPARE(pages->width(), 506);
        // The tool buttons inside a tab bar are its scroll arrows. Were one visible, some tabs
        // would be out of sight.
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            QVERIFY(!arrow->isVisible());
        const QStringList whole = {QStringLiteral("Receptive field"), QStringLiteral("Stimulus"), QStringLiteral("About")};
        // Qt owns the interface it returns, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(accessible);
        int right = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const QString caption = pages->tabText(i);
            const QRect tab = bar->tabRect(i);
            QVERIFY2(bar->rect().contains(tab) && tab.width() > 20, qPrintable(caption));
            // QRect::right() is the last pixel inside the tab, so this lets neighbours share one
            // pixel column but no more.
            QVERIFY2(tab.left() >= right, qPrintable(caption)); // side by side, in their order
            right = tab.right();
            // The short captions stay whole; the long ones give way.
            QCOMPARE(bar->isTabElided(i), !whole.contains(caption));
            // Shortening is for the eye alone: the accessible name keeps the full caption, asked
            // for directly and through the accessibility tree.
            QCOMPARE(bar->accessibleTabName(i), caption);
            QAccessibleInterface* tabItem = accessible->child(i);
            QVERIFY(tabItem);
            QCOMPARE(tabItem->text(QAccessible::Name), caption);
            const QString tip = bar->shownToolTip(i);
            if (bar->isTabElided(i)) {
                // A shortened tab's tip starts with the full caption, then an empty line, then the
                // page's own tip. A whole tab shows the page's tip alone.
                QVERIFY2(tip.startsWith(caption + QStringLiteral("\n\n")), qPrintable(tip));
                QVERIFY(tip.endsWith(pages->tabToolTip(i))); // the page's own tip stays under it
                // A help event sent by hand stands in for resting the pointer on the tab, so the
                // test need not wait for the hover delay.
                QHelpEvent hover(QEvent::ToolTip, tab.center(), bar->mapToGlobal(tab.center()));
                QApplication::sendEvent(bar, &hover);
                QTRY_COMPARE(QToolTip::text(), tip);
                // The tip is hidden before the next tab, so that its text cannot be taken for the
                // next one's.
                QToolTip::hideText();
            } else {
                QCOMPARE(tip, pages->tabToolTip(i));
            }
        }
        // A wide window leaves room for every caption.
        resizeClientArea(w, QSize(1800, 900));
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(!bar->isTabElided(i), qPrintable(pages->tabText(i)));
    }

    void windowGrowsFromItsDesignedSize()
    {
        Window w = makeWindow();
        // Smaller, the client area keeps its layout and scrolls (tst_small_screens).
        QCOMPARE(w.child<QWidget>("ClientArea")->minimumSize(), QSize(1035, 644));
        resizeClientArea(w, QSize(1700, 1300));
        // At the designed size a 500 picture sits in 1035 by 644, which leaves 535 beside it and
        // 144 below and above. Here the height decides: 1300 - 144 = 1156, while the width would
        // allow 1700 - 535 = 1165.
        const int side = WindowReflow::pictureSide(QSize(1700, 1300));
        QCOMPARE(side, 1156);
        QCOMPARE(w.child<QWidget>("OutputImage")->geometry(), QRect(8, 8, side, side));
        // The legend keeps its arrangement under the picture; the pages take the rest.
        QCOMPARE(w.child<QWidget>("Label2")->pos(), QPoint(8, 525 + side - 500));
        QCOMPARE(w.child<QWidget>("Shape4")->pos(), QPoint(280, 616 + side - 500));
        // The pages start 21 right of the picture's side and end 8 short of the window's edge:
        // left 1177, width 515, height 1271. With a side of 500 in 1035 by 644 the same sums give
        // the designed 521, 506 and 615.
        QCOMPARE(w.child<QWidget>("NeuronPageControl")->geometry(), QRect(side + 21, 8, 1700 - 8 - side - 21, 1300 - 29));
        QCOMPARE(w.child<QWidget>("AboutMemo")->size(), QSize(1700 - 8 - side - 21 - 20, 1300 - 29 - 20));
        QCOMPARE(w.child<QWidget>("ResetNeuronButton")->geometry(), QRect(3, 552, 280, 32));
        // The track bars take the wider page's extra width.
        QCOMPARE(w.track("PeriodTrackBar")->geometry(), QRect(3, 416, 492 + 1700 - 8 - side - 21 - 506, 46));
        // Back to the designed size, everything is where it was.
        resizeClientArea(w, QSize(1035, 644));
        QCOMPARE(w.child<QWidget>("OutputImage")->geometry(), QRect(8, 8, 500, 500));
        QCOMPARE(w.child<QWidget>("NeuronPageControl")->geometry(), QRect(521, 8, 506, 615));
        QCOMPARE(w.child<QWidget>("Label2")->pos(), QPoint(8, 525));
        QCOMPARE(w.track("PeriodTrackBar")->geometry(), QRect(3, 416, 492, 46));
    }

    void pictureScalesExactlyAndThePointerFollows_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("side");
        // The sides follow from the smaller of width - 535 and height - 144. For 1300 by 900 that
        // is the smaller of 765 and 756, a scale of 1.512, which is the case that needs blending.
        QTest::newRow("1:1") << QSize(1035, 644) << 500;
        QTest::newRow("twice") << QSize(1535, 1144) << 1000;
        QTest::newRow("three times") << QSize(2035, 1644) << 1500;
        QTest::newRow("fractional") << QSize(1300, 900) << 756;
    }
    void pictureScalesExactlyAndThePointerFollows()
    {
        QFETCH(QSize, client);
        QFETCH(int, side);
        Window w = makeWindow();
        resizeClientArea(w, client);
        auto* view = w.child<PictureView>("OutputImage");
        QCOMPARE(view->size(), QSize(side, side));
        // On the stimulus page the view shows StimulusImage and the pointer moves the stimulus,
        // which the rest of the test relies on.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        QApplication::processEvents();

        // What is shown: exact blocks at a whole factor, a blend between.
        const QImage shot = grabbed(view);
        const QImage picture = w.pics().StimulusImage.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(side, side));
        if (side % 500 == 0) {
            QCOMPARE(shot, nearest(picture, side));
        } else {
            int blended = 0;
            // One pixel in three each way is enough of a sample and keeps the loop short.
            for (int y = 0; y < side; y += 3) {
                for (int x = 0; x < side; x += 3) {
                    // Each screen pixel lies within its four nearest picture pixels' colours.
                    const double u = (x + 0.5) * 500 / side - 0.5, v = (y + 0.5) * 500 / side - 0.5;
                    // u and v are the pixel's centre carried back into the picture. At the edge
                    // they fall outside: with a side of 756, x = 0 gives u of about -0.17, whose
                    // floor of -1 is clamped to 0.
                    const int x0 = std::clamp(int(std::floor(u)), 0, 499), y0 = std::clamp(int(std::floor(v)), 0, 499);
                    const int x1 = std::min(x0 + 1, 499), y1 = std::min(y0 + 1, 499);
                    const QRgb s = shot.pixel(x, y);
                    const QRgb n[] = {picture.pixel(x0, y0), picture.pixel(x1, y0), picture.pixel(x0, y1), picture.pixel(x1, y1)};
                    // The three colour channels are checked one by one, since a blend lies between
                    // its sources in each channel. One step either way is allowed for rounding.
                    for (int shift : {16, 8, 0}) {
                        auto channel = [shift](QRgb c) { return int((c >> shift) & 0xFF); };
                        int lo = 255, hi = 0;
                        for (QRgb c : n) {
                            lo = std::min(lo, channel(c));
                            hi = std::max(hi, channel(c));
                        }
                        QVERIFY2(channel(s) >= lo - 1 && channel(s) <= hi + 1, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    }
                    // Nearest-pixel scaling would pass the range check too. A colour that equals
                    // none of the four neighbours can come only from blending, so these are
                    // counted to show that the scaling is smooth.
                    if (std::none_of(std::begin(n), std::end(n), [&](QRgb c) { return c == s; }))
                        ++blended;
                }
            }
            QVERIFY(blended > 100);
        }

        // Every picture coordinate is reached from the view, by floor division.
        for (int m = 0; m < 500; ++m) {
            // v is the first view pixel of picture pixel m, so the pixel before it must still
            // belong to m - 1. With a side of 756, m = 1 gives v = (756 + 499) / 500 = 2; 2 maps
            // back to 1 and 1 maps back to 0.
            const int v = viewCoordinate(m, side);
            QCOMPARE(view->toPicture(QPointF(v, v)), QPoint(m, m));
            QCOMPARE(view->toPicture(QPointF(v - 1, v - 1)), QPoint(m - 1, m - 1));
        }
        // Points outside the view are not clamped. -0.5 must give -1, where cutting off the
        // fraction would give 0, and twice the side gives 1000.
        QCOMPARE(view->toPicture(QPointF(-0.5, side * 2)), QPoint(-1, 1000));

        // Pointer placement gives what it gives at 1:1 for the same picture coordinates.
        auto at = [&](int mx, int my) { return QPoint(viewCoordinate(mx, side), viewCoordinate(my, side)); };
        sendMouse(view, QEvent::MouseMove, at(280, 220), Qt::NoButton, {}); // on the rim, right of the centre
        QCOMPARE(view->cursor().shape(), Qt::SizeHorCursor);
        // Inside the disc and away from the rim the pointer offers moving instead of resizing.
        sendMouse(view, QEvent::MouseMove, at(255, 222), Qt::NoButton, {});
        QCOMPARE(view->cursor().shape(), Qt::SizeAllCursor);
        sendMouse(view, QEvent::MouseButtonPress, at(255, 222), Qt::LeftButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseMove, at(300, 300), Qt::NoButton, Qt::LeftButton);
        // The drag preview: a white disc around the pointer, shown through the scale.
        QCOMPARE(view->picture().pixelColor(300, 300), QColor(255, 255, 255));
        QCOMPARE(grabbed(view).pixelColor(at(300, 300)), QColor(255, 255, 255));
        sendMouse(view, QEvent::MouseButtonRelease, at(310, 330), Qt::LeftButton, {});
        // The stimulus centre goes to the release point, although the press was a little off the
        // centre. Offsets count from the picture's middle at 250, with y upwards: 310 - 250 = 60
        // and 250 - 330 = -80.
        QCOMPARE(w.m().P.StimulusXOffset, 60.0);
        QCOMPARE(w.m().P.StimulusYOffset, -80.0);
        // Resizing from the rim, released outside: the radius reaches the release point.
        sendMouse(view, QEvent::MouseMove, at(310 + 30, 330), Qt::NoButton, {});
        QCOMPARE(view->cursor().shape(), Qt::SizeHorCursor);
        // The centre is now (310, 330) and the radius still 30, so (340, 330) lies on the rim and
        // the press starts a resize.
        sendMouse(view, QEvent::MouseButtonPress, at(340, 330), Qt::LeftButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseMove, at(310 + 77, 330), Qt::NoButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, at(310 + 77, 330), Qt::LeftButton, {});
        QCOMPARE(w.m().P.RadiusOfStimulus, 77.0);
        // After the release the drag preview must be gone and the view back on the model's own
        // picture.
        QCOMPARE(view->picture(), w.pics().StimulusImage);
    }

    void placeIsKeptInTheSecondSettingsFile()
    {
        QFile neuronIni(isolation_->config.iniPath());
        QByteArray neuronText;
        {
            Window w = makeWindow();
            // The block ends the window's life before the files are read, and close() comes first
            // because that is when the place is saved.
            w->setGeometry(QRect(40, 50, 1600, 1000));
            QApplication::processEvents();
            w->close();
            QVERIFY(neuronIni.open(QIODevice::ReadOnly));
            neuronText = neuronIni.readAll();
            neuronIni.close();
        }
        LabSettings kept = readLabSettings(labSettingsFilePath());
        QCOMPARE(kept.windowGeometry, std::optional(QRect(40, 50, 1600, 1000)));
        QVERIFY(!kept.windowMaximized);
        // The neuron's settings file must hold nothing of the window's place, which belongs to the
        // lab settings file alone.
        QVERIFY(!neuronText.contains("Width") && !neuronText.contains("Maximized"));
        {
            Window w = makeWindow();
            QCOMPARE(w->geometry(), QRect(40, 50, 1600, 1000));
            // The picture has to be laid out for the restored size, not for the designed one.
            QCOMPARE(w.child<QWidget>("OutputImage")->width(), WindowReflow::pictureSide(w->centralWidget()->size()));
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
            w->close();
        }
        kept = readLabSettings(labSettingsFilePath());
        QVERIFY(kept.windowMaximized);
        // Closing while maximized keeps the last normal rectangle beside the flag. Saving the
        // maximized size instead would leave nothing to go back to.
        QCOMPARE(kept.windowGeometry, std::optional(QRect(40, 50, 1600, 1000)));
        {
            Window w = makeWindow();
            QVERIFY(w->isMaximized());
            // The window opened maximized, so the normal rectangle has to come from the file for
            // this to bring it back.
            w->showNormal();
            QTRY_COMPARE(w->geometry(), QRect(40, 50, 1600, 1000));
            w->close();
        }
        // A place on a screen that has gone comes back onto the one that is there.
        kept.windowGeometry = QRect(5000, -3000, 1200, 800);
        kept.windowMaximized = false;
        QString error;
        // The place is written straight into the file, and the next window reads it as if an
        // earlier session had left it.
        QVERIFY(writeLabSettings(labSettingsFilePath(), kept, &error));
        Window w = makeWindow();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(w->geometry()), qPrintable(QStringLiteral("%1,%2").arg(w->x()).arg(w->y())));
        // The size fits the screen, so the window may be moved but must not shrink.
        QCOMPARE(w->size(), QSize(1200, 800));
    }

    void placedOntoAScreen_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("inside stays") << QRect(100, 100, 1200, 800) << QRect(100, 100, 1200, 800);
        // The right edge would be at 2200 on a screen 1920 wide, so the window moves left to 1920
        // - 1200 = 720 and keeps its size.
        QTest::newRow("beyond the right edge moves in") << QRect(1000, 100, 1200, 800) << QRect(720, 100, 1200, 800);
        QTest::newRow("above the top moves down") << QRect(100, -500, 1200, 800) << QRect(100, 0, 1200, 800);
        QTest::newRow("larger than the screen fits it") << QRect(-50, -50, 4000, 3000) << QRect(0, 0, 1920, 1040);
        // The size is raised to the minimum of 1035 by 670, and the corner stays because the
        // larger window still fits.
        QTest::newRow("never below the minimum") << QRect(10, 10, 300, 200) << QRect(10, 10, 1035, 670);
        // The centre, at x = 2700, is on the second screen, which ends at 1920 + 1280 = 3200. The
        // window would reach 3250, so it moves left by 50.
        QTest::newRow("centre on the second screen") << QRect(2150, 100, 1100, 700) << QRect(2100, 100, 1100, 700);
        // The centre (2100, 1300) is on neither screen, so the overlap decides: 420 by 140 on the
        // first against 780 by 180 on the second. On the second it moves up to 1080 - 800 = 280.
        QTest::newRow("between the screens: the larger overlap") << QRect(1500, 900, 1200, 800)
                                                                 << QRect(1920, 280, 1200, 800);
        QTest::newRow("on no screen: the first") << QRect(9000, 9000, 1200, 800) << QRect(720, 240, 1200, 800);
    }
    void placedOntoAScreen()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, placed);
        const QList<QRect> screens = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1080)};
        QCOMPARE(placeOnScreens(saved, screens, QSize(1035, 670)), placed);
        // With no screens to go by the rectangle comes back unchanged, even where it is smaller
        // than the minimum.
        QCOMPARE(placeOnScreens(saved, {}, QSize(1035, 670)), saved);
    }

    void viewMenuSwitchesPagesAndFullScreen()
    {
        Window w = makeWindow();
        // Window shortcuts work only in the active window, so it is made active before any key is
        // sent.
        w->activateWindow();
        QApplication::setActiveWindow(w.form.get());
        auto* pages = w.child<QTabWidget>("NeuronPageControl");
        // The key's digit and the page number are not the same thing: Ctrl+4 gives number 3 and
        // Ctrl+3 gives 4. The order matters as well, since About has to follow a page whose number
        // it can be seen to keep.
        const struct {
            Qt::Key key;
            const char* page;
            int number; // ActivePageNumber afterwards
        } keys[] = {
            {Qt::Key_2, "StimulusTabSheet", 2},
            {Qt::Key_4, "PSTHTabSheet", 3},
            {Qt::Key_3, "CircularStimulusOfVariableRadiusExperimentTabSheet", 4},
            {Qt::Key_5, "AboutTabSheet", 4}, // About keeps the page number
            {Qt::Key_1, "ReceptiveFieldTabSheet", 1},
        };
        for (const auto& k : keys) {
            QTest::keyClick(w.form.get(), k.key, Qt::ControlModifier);
            QCOMPARE(pages->currentWidget()->objectName(), QLatin1String(k.page));
            QCOMPARE(w.s().ActivePageNumber, k.number);
        }
        // Also while a text box has the focus: the shortcut is not typed into it.
        QLineEdit* speed = w.edit("SpeedEdit");
        // A focused text box is offered the key first, so this shows that the box lets Ctrl+2
        // through to the window.
        focus(speed);
        const QString text = speed->text();
        QTest::keyClick(speed, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("StimulusTabSheet"));
        QCOMPARE(speed->text(), text);
        QCOMPARE(w.s().ActivePageNumber, 2);
        QCOMPARE(w.child<PictureView>("OutputImage")->picture(), w.pics().StimulusImage);

        auto* fullScreen = w.child<QAction>("MenuFullScreen");
        QCOMPARE(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
        QTest::keyClick(w.form.get(), Qt::Key_F11);
        // The window system may change the state a little later, so each switch is awaited before
        // the menu's check mark is read.
        QTRY_VERIFY(w->isFullScreen());
        QVERIFY(fullScreen->isChecked());
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        QTRY_VERIFY(!w->isFullScreen());
        QVERIFY(!fullScreen->isChecked());
        // Full screen entered from the menu must be left by F11 just as if F11 had started it,
        // since both work the same action.
        fullScreen->trigger();
        QTRY_VERIFY(w->isFullScreen());
        QTest::keyClick(w.form.get(), Qt::Key_F11);
        QTRY_VERIFY(!w->isFullScreen());
        // Esc outside full screen is no shortcut of the window's.
        QVERIFY(!w.child<QShortcut>("LeaveFullScreen")->isEnabled());
    }

private:
    // Held by pointer so that init can build a new one for each test, and a member because the
    // test of the saved place needs its ini path.
    std::unique_ptr<TestIsolation> isolation_;
};

// The tests ask for client areas of up to 2035 by 1644, so they start through runOnLargeScreen and
// not through QTEST_MAIN.
int main(int argc, char** argv) { return runOnLargeScreen<ScreensTest>(argc, argv); }
#include "tst_screens.moc"
