// The fits in the laboratory's windows: ticked, the tuning window draws the fitted curve
// over the data and both windows word the very fit mirelto-batch writes; a curve that
// cannot be pinned down says so, and one without a fit says why.
#include "app_fixture.h"

#include "app/lab/field_map_window.h"
#include "app/lab/fit_panel.h"
#include "app/lab/tuning_window.h"
#include "core/fit/curve_fit.h"
#include "core/tuning/tuning_registry.h"
#include "io/text/number_form.h"
#include "ui/plot/kept_results_plot.h"
#include "ui/plot/plot_export.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Finds a control by object name at any depth below the window. A missing name or a wrong type
// ends the whole test program through qFatal, so callers use the result without a null check.
template <class T> T* in(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control named %s", name);
    return c;
}

// Triggers the menu action and then finds the opened window by its type alone, as a child of the
// main window. It has to be visible as soon as trigger() returns, since no events are awaited
// here. The pointer is good only as long as the main window lives.
template <class W> W* open(const Window& w, const char* action)
{
    w.child<QAction>(action)->trigger();
    auto* t = w->findChild<W*>();
    if (!t || !t->isVisible())
        qFatal("the window did not open");
    return t;
}

// Clicks Run and processes events until the window reports that it is no longer running. A run
// longer than 60 seconds gives false, which is why callers wrap the call in QVERIFY.
bool runToEnd(MeasuringWindow* window)
{
    in<QPushButton>(window, "RunButton")->click();
    return QTest::qWaitFor([&] { return !window->running(); }, 60000);
}

// Only fills in the editors; runToEnd starts the measurement afterwards. The quantity is chosen by
// the combo's item data and not by its shown text, so the words on screen may change freely.
void sweep(TuningWindow* t, const char* kind, const char* from, const char* to, const char* points)
{
    auto* vary = in<QComboBox>(t, "VaryCombo");
    vary->setCurrentIndex(vary->findData(QString::fromLatin1(kind)));
    in<QLineEdit>(t, "FromEdit")->setText(QString::fromLatin1(from));
    in<QLineEdit>(t, "ToEdit")->setText(QString::fromLatin1(to));
    in<QLineEdit>(t, "PointsEdit")->setText(QString::fromLatin1(points));
}

} // namespace

class TestFitWindows : public QObject {
    Q_OBJECT
private slots:
    void tuningWindowDrawsAndWordsTheFit()
    {
        // Declared before the window so that it is destroyed after it: the window still closes
        // inside the isolated surroundings.
        TestIsolation iso;
        Window w = makeWindow();
        auto* t = open<TuningWindow>(w, "MenuTuningCurves");
        sweep(t, "size", "1", "106", "106");
        QVERIFY(runToEnd(t));
        auto* plot = in<KeptResultsPlot>(t, "TuningPlot");
        QCOMPARE(plot->drawnCurveCount(), 1); // unticked, as before
        QVERIFY(!t->fitPanel()->fit());

        // Ticking comes after the run here, and nothing is awaited before the next check, so the
        // fit must be made from the kept run within this call.
        in<QCheckBox>(t, "FitCheck")->setChecked(true);
        QVERIFY(t->fitPanel()->fit());
        // The expected fit comes from the core's own functions on the same run, so the test holds
        // no fitted numbers that a change of the model would make stale.
        const DogFit expected = fitDog(fitDataOf(*t->lastRun()));
        QCOMPARE(t->fitPanel()->fit()->values, expected.values);
        QCOMPARE(plot->drawnCurveCount(), 2);
        const QString text = t->fitPanel()->text();
        const FitValue& rc = *expected.find("rc_px");
        // Four significant digits, as every laboratory window shows its results.
        QVERIFY2(text.contains(QStringLiteral("Centre radius rc: %1 px (95 % interval %2 to %3)")
                                   .arg(numberform::formatReal(rc.value, QChar('.'), 4),
                                        numberform::formatReal(rc.low, QChar('.'), 4),
                                        numberform::formatReal(rc.high, QChar('.'), 4))),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Not identifiable")));

        // The fitted curve passes through the data where the fit is good.
        std::vector<double> fx, fy;
        // Asks for 106 points, as many as the sweep measured, so that one index means the same
        // size in the fitted and the measured curve.
        fittedCurve(expected, *t->lastRun(), 106, fx, fy);
        // The tolerance is 5 % of the measured value plus 5: a measured 100 allows a difference
        // below 10. The fixed part keeps points with a response near zero from demanding an exact
        // match.
        for (std::size_t i : {10u, 30u, 60u})
            QVERIFY(std::abs(fy[i] - t->shownCurve().y[i]) < 0.05 * std::abs(t->shownCurve().y[i]) + 5);

        in<QCheckBox>(t, "FitCheck")->setChecked(false);
        QCOMPARE(plot->drawnCurveCount(), 1);
        QVERIFY(t->fitPanel()->text().isEmpty());
    }

    void wordsForCurvesThatCannotBeFitted()
    {
        TestIsolation iso;
        Window w = makeWindow();
        ModelParameters p = w.m().P;
        p.ExponentialDecay = 0.03;
        w->services().applyParameters(p);
        auto* t = open<TuningWindow>(w, "MenuTuningCurves");
        // Ticked before the run this time, so the fit's words must appear with the run's end and
        // without another click.
        in<QCheckBox>(t, "FitCheck")->setChecked(true);
        sweep(t, "size", "1", "106", "106");
        QVERIFY(runToEnd(t));
        QVERIFY2(t->fitPanel()->text().contains(
                     QStringLiteral("Not identifiable: the centre and surround gains trade off: this curve cannot "
                                    "separate them; measure a wider range or use another curve.")),
                 qPrintable(t->fitPanel()->text()));

        // The box stays ticked from the sweep before, so this run must replace the earlier
        // message. The whole text is compared below, which would catch any remnant of it.
        sweep(t, "orientation", "0", "180", "7");
        QVERIFY(runToEnd(t));
        QCOMPARE(t->fitPanel()->text(),
                 QStringLiteral("No fit: The orientation curve has no difference-of-Gaussians fit."));
        QCOMPARE(in<KeptResultsPlot>(t, "TuningPlot")->drawnCurveCount(), 1);
    }

    void mapWindowWordsItsFit()
    {
        TestIsolation iso;
        Window w = makeWindow();
        auto* map = open<FieldMapWindow>(w, "MenuMapReceptiveField");
        in<QCheckBox>(map, "FitCheck")->setChecked(true);
        QVERIFY(runToEnd(map));
        QVERIFY(map->fitPanel()->fit());
        const DogFit expected = fitDog(fitDataOf(*map->map(), 100));
        QCOMPARE(map->fitPanel()->fit()->values, expected.values);
        // The default cell's centre is at the grid's centre: 0, not a rounding error's digits.
        QVERIFY2(map->fitPanel()->text().contains(QStringLiteral("Centre y0: 0 px (95 % interval -")),
                 qPrintable(map->fitPanel()->text()));

        // The fitted map beside the measured one: the core's model at the grid's points, in
        // the palette chosen, with the same colour where both are strongest (the centre).
        auto* fitted = in<QWidget>(map, "FittedMap");
        QVERIFY(fitted->isVisible());
        const FieldMap model = fittedMap(expected, *map->map());
        QCOMPARE(model.response.size(), map->map()->pointCount());
        const double sign = mapCentreSign(*map->map());
        for (std::size_t i = 0; i < model.response.size(); i += 7)
            QCOMPARE(model.response[i], sign * expected.at(map->map()->xs[i], map->map()->ys[i]));
        auto centre = [](const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); };
        // Kept from before the palette changes: the two centres could also agree if neither
        // picture were redrawn, and only the comparison with this colour shows that the fitted one
        // was.
        const QRgb standard = centre(map->fittedPicture());
        QCOMPARE(standard, centre(map->measuredPicture()));
        w.child<QAction>("MenuColourBlindSafe")->trigger();
        QCOMPARE(centre(map->fittedPicture()), centre(map->measuredPicture()));
        QVERIFY(centre(map->fittedPicture()) != standard);
        // Three pictures of 410 and a gap of 10 make 1240 wide; without the fit, two pictures and
        // the gap make 830.
        QCOMPARE(map->drawing().size, QSize(3 * 410 + 10, 460));

        in<QCheckBox>(map, "FitCheck")->setChecked(false);
        QVERIFY(map->fittedPicture().isNull());
        QVERIFY(!fitted->isVisible());
        QCOMPARE(map->drawing().size, QSize(830, 460)); // the two pictures, as without a fit
    }
};

QTEST_MAIN(TestFitWindows)
#include "tst_fit_windows.moc"
