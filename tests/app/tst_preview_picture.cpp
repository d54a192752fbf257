// The stimulus disc preview on the output picture: however the previews follow each other,
// the picture (and what the view paints of it) must equal a fresh copy of the field picture
// with the disc drawn on it.
#include "app_fixture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <functional>
#include <vector>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

QImage fieldWithDisc(const QImage& field, const QRectF& box, int penWidth)
{
    QImage out = field.copy();
    QPainter p(&out);
    p.setPen(QPen(QColor(0, 0, 0), penWidth));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(box.normalized());
    return out;
}

// The disc of the size and offset editors: radius R around the stimulus centre.
QRectF editorDisc(const ModelParameters& p)
{
    const double r = p.RadiusOfStimulus, x = p.StimulusXOffset, y = p.StimulusYOffset;
    return QRectF(QPointF(std::floor(250 + x - r), std::floor(250 - y + r)),
                  QPointF(std::floor(250 + x + r), std::floor(250 - y - r)));
}

// What the view puts on the screen for the picture's area.
QImage shownPicture(PictureView* view)
{
    return view->grab(QRect(0, 0, 500, 500)).toImage().convertToFormat(QImage::Format_RGB32);
}

void dragPointer(QWidget* view, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(view->mapToGlobal(pos)), Qt::NoButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(view, &e);
}

} // namespace

class PreviewPictureTest : public QObject {
    Q_OBJECT
private slots:
    void init() { config_ = std::make_unique<IsolatedConfig>(); }
    void cleanup() { config_.reset(); }

    void everyPreviewEqualsAFreshDrawing()
    {
        const SeparatorOverride dot;
        Window w = makeWindow();
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        PictureView* view = w.child<PictureView>("OutputImage");
        // Start-up moves the range track bars, whose markers leave the 2-pixel pen set.
        const int penWidth = 2;
        auto editorStep = [&](const char* track, int value) {
            return [&w, track, value] { w.track(track)->setValue(value); };
        };
        struct Step {
            const char* what;
            std::function<void()> act;
            bool disc; // false: the picture is not a preview; only the screen is compared
        };
        const std::vector<Step> steps = {
            {"grow", editorStep("RadiusOfStimulusTrackBar", 80), true},
            {"shrink inside the earlier disc", editorStep("RadiusOfStimulusTrackBar", 20), true},
            {"grow again", editorStep("RadiusOfStimulusTrackBar", 140), true},
            {"move right, partly off the picture", editorStep("StimulusXOffsetTrackBar", 250), true},
            {"move down, partly off the picture", editorStep("StimulusYOffsetTrackBar", -250), true},
            {"larger than the picture", editorStep("RadiusOfStimulusTrackBar", 600), true},
            {"a single point", editorStep("RadiusOfStimulusTrackBar", 0), true},
            {"range markers replace the picture", editorStep("PSTHendTrackBar", 20), false},
            {"disc after the markers", editorStep("RadiusOfStimulusTrackBar", 60), true},
            {"disc over a new field picture",
             [&] {
                 const QImage before = w.pics().ReceptiveFieldImage;
                 QLineEdit* e = w.edit("DistanceToSomaEdit");
                 e->setText(QStringLiteral("30"));
                 QTest::keyClick(e, Qt::Key_Return);
                 QVERIFY(w.pics().ReceptiveFieldImage != before);
                 w.track("RadiusOfStimulusTrackBar")->setValue(61);
             },
             true},
            {"stimulus page shows the stimulus", [&] { w->CreateStimulusButtonClick(); }, false},
            {"disc after the stimulus picture", editorStep("StimulusXOffsetTrackBar", -40), true},
        };
        for (const Step& s : steps) {
            s.act();
            if (QTest::currentTestFailed())
                return;
            if (s.disc)
                QVERIFY2(view->picture() == fieldWithDisc(w.pics().ReceptiveFieldImage, editorDisc(w.m().P), penWidth),
                         s.what);
            QVERIFY2(shownPicture(view) == view->picture().convertToFormat(QImage::Format_RGB32), s.what);
        }

        // The pointer's move preview: a disc of the stimulus radius around the pointer.
        const QPoint centre(250 + int(std::floor(w.m().P.StimulusXOffset)),
                            250 - int(std::floor(w.m().P.StimulusYOffset)));
        const double r = std::floor(w.m().P.RadiusOfStimulus);
        dragPointer(view, centre, {}); // enter move mode
        for (const QPoint& to : {QPoint(100, 100), QPoint(-30, 480), QPoint(130, 110)}) {
            dragPointer(view, to, Qt::LeftButton);
            const QRectF box(QPointF(to.x() - r, to.y() - r), QPointF(to.x() + r, to.y() + r));
            QVERIFY(view->picture() == fieldWithDisc(w.pics().ReceptiveFieldImage, box, penWidth));
            QVERIFY(shownPicture(view) == view->picture().convertToFormat(QImage::Format_RGB32));
        }
    }

    void everyExperimentStepShowsItsDisc()
    {
        const SeparatorOverride dot;
        Window w = makeWindow();
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        // Off-centre offsets first: the run moves the disc back to the centre.
        w.track("StimulusXOffsetTrackBar")->setValue(-120);
        PictureView* view = w.child<PictureView>("OutputImage");
        int checked = 0, wrong = 0, wrongOnScreen = 0;
        // Connected after the window's own handler, so it sees the picture that step drew.
        connect(w.track("RadiusOfStimulusTrackBar"), &QSlider::valueChanged, view, [&] {
            ++checked;
            if (view->picture() != fieldWithDisc(w.pics().ReceptiveFieldImage, editorDisc(w.m().P), 2))
                ++wrong;
            if (shownPicture(view) != view->picture().convertToFormat(QImage::Format_RGB32))
                ++wrongOnScreen;
        });
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QVERIFY(w->lastExperiment() && w->lastExperiment()->completed);
        QCOMPARE(checked, 107); // to radius 0, then one move after each of the 106 steps
        QCOMPARE(wrong, 0);
        QCOMPARE(wrongOnScreen, 0);
        QCOMPARE(view->picture(), w.pics().ExperimentImage);
        QCOMPARE(shownPicture(view), w.pics().ExperimentImage.convertToFormat(QImage::Format_RGB32));
    }

    void overlaysOnAnyPicture_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("24-bit, as the model draws") << QImage::Format_BGR888;
        QTest::newRow("32-bit opaque") << QImage::Format_RGB32;
        QTest::newRow("with transparency") << QImage::Format_ARGB32;
    }
    void overlaysOnAnyPicture()
    {
        QFETCH(QImage::Format, format);
        QImage base(120, 90, format);
        for (int y = 0; y < base.height(); ++y)
            for (int x = 0; x < base.width(); ++x)
                base.setPixelColor(x, y, QColor((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255, 128 + (x & 127)));
        const bool opaque = !base.hasAlphaChannel();
        PictureView view;
        view.resize(base.size());
        auto ring = [](QRect box) {
            return [box](QPainter& p) {
                p.setPen(QPen(QColor(0, 0, 0), 2));
                p.setBrush(QColor(255, 255, 255));
                p.drawEllipse(box);
            };
        };
        auto expected = [&](QRect box) {
            QImage out = base.copy();
            QPainter p(&out);
            ring(box)(p);
            return out;
        };
        auto check = [&](QRect box, const char* what) {
            QVERIFY2(view.picture() == expected(box), what);
            if (opaque)
                QVERIFY2(view.grab(base.rect()).toImage().convertToFormat(QImage::Format_RGB32) ==
                             view.picture().convertToFormat(QImage::Format_RGB32),
                         what);
        };
        const QRect big(10, 5, 80, 70), small(50, 40, 12, 9), edge(90, 60, 60, 60);
        for (QRect box : {big, small, edge, big}) {
            view.showOverlay(base, box.adjusted(-3, -3, 3, 3), ring(box));
            check(box, "one overlay after another");
        }
        // Someone draws on the picture itself: the next overlay must not keep that drawing.
        {
            QPainter p(&view.picture());
            p.fillRect(QRect(0, 0, 120, 90), QColor(1, 2, 3));
        }
        view.grab(); // and it reaches the screen
        view.showOverlay(base, small.adjusted(-3, -3, 3, 3), ring(small));
        check(small, "after drawing on the picture");
        // The base changes in place: the next overlay shows the new base.
        base.setPixelColor(0, 0, QColor(9, 9, 9));
        base.setPixelColor(119, 89, QColor(9, 9, 9));
        view.showOverlay(base, small.adjusted(-3, -3, 3, 3), ring(small));
        check(small, "after the base changed");
        // Another picture in between, then the overlay again.
        view.showCopyOf(QImage(120, 90, format));
        view.showOverlay(base, edge.adjusted(-3, -3, 3, 3), ring(edge));
        check(edge, "after another picture");
    }

private:
    std::unique_ptr<IsolatedConfig> config_;
};

QTEST_MAIN(PreviewPictureTest)
#include "tst_preview_picture.moc"
