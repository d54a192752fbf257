// The reverse-correlation window: a run gives the model's own numbers, its strips and
// charts show them, a mystery cell keeps its kernel hidden, bad input starts nothing, and
// Stop and closing end a run cleanly.
#include "app_fixture.h"

#include "app/noise/reverse_correlation_window.h"
#include "core/noise/reverse_correlation.h"
#include "render/noise_pictures.h"
#include "ui/plot/plot_export.h"
#include "ui/scaled_picture.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cctype>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Opens the window through its menu entry, as a user would. It is looked up among the main
// window's children, so it belongs to that tree and a test must not delete it or use it after w
// has gone.
ReverseCorrelationWindow* openWindow(const Window& w)
{
    // The lookup follows trigger() at once, with no event loop between, so the action has to
    // create and show the window before it returns.
    w.child<QAction>("MenuReverseCorrelation")->trigger();
    auto* r = w->findChild<ReverseCorrelationWindow*>();
    if (!r || !r->isVisible())
        qFatal("the reverse-correlation window did not open");
    return r;
}

// Finds a control by both type and object name. A missing one aborts the whole test program
// through qFatal, so callers can use the pointer without a check of their own.
template <class T> T* in(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control named %s", name);
    return c;
}

// Clicks Run and keeps events flowing until the run is over, for at most two minutes. True means
// just that nothing is running: a run refused at the click also gives true, so the caller still
// has to look at the messages and the result.
bool runToEnd(ReverseCorrelationWindow* r)
{
    in<QPushButton>(r, "RunButton")->click();
    return QTest::qWaitFor([&] { return !r->running(); }, 120000);
}

} // namespace

// Each test makes its TestIsolation before its Window. Locals are destroyed in reverse order, so
// the window is gone before the isolation around it ends; keep that order in new tests.
class TestReverseCorrelation : public QObject {
    Q_OBJECT
private slots:
    void runShowsTheModelsNumbers()
    {
        TestIsolation iso;
        Window w = makeWindow();
        auto* r = openWindow(w);
        QCOMPARE(r->windowTitle(), QStringLiteral("Reverse correlation - Mirelto"));
        in<QLineEdit>(r, "LengthEdit")->setText(QStringLiteral("30"));
        in<QLineEdit>(r, "BlockEdit")->setText(QStringLiteral("20"));
        in<QComboBox>(r, "DistributionCombo")->setCurrentIndex(1);
        QVERIFY(runToEnd(r));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        QVERIFY(r->result().has_value());

        // The same numbers as the model computes for the main window's neuron.
        auto m = std::make_unique<NeuronModel>();
        // The expected numbers come from a second model that takes over the window's parameters,
        // so working them out does not touch the model behind the window.
        m->P = w.m().P;
        // Fields not set here keep their defaults, so the boxes the test leaves alone must stand
        // at those same defaults. The block of 20, the Gaussian choice and the length are set on
        // both sides.
        NoiseStimulus s;
        s.block = 20;
        s.distribution = NoiseDistribution::Gaussian;
        ReverseCorrelationSettings settings;
        // The length box counts seconds and the settings count milliseconds: 30 in the box is
        // 30000 here.
        settings.durationMs = 30000;
        const ReverseCorrelation expected = reverseCorrelation(*m, s, settings);
        // The containers are compared with ==, without tolerance, so the window's run must do the
        // same arithmetic in the same order as this direct call.
        QCOMPARE(r->result()->sta, expected.sta);
        QCOMPARE(r->result()->kernel, expected.kernel);
        QCOMPARE(r->result()->spikes, expected.spikes);

        // Three lags side by side, each the field's grid of blocks.
        const QImage strip = in<ScaledPicture>(r, "StaStrip")->picture();
        // The side of one block in pixels is worked out from the picture. Integer division drops a
        // remainder, so the next check fails if the height is not a whole number of blocks.
        const int cell = strip.height() / expected.grid.rows;
        QCOMPARE(strip.height(), expected.grid.rows * cell);
        // Three panels, one for each lag, with a gap of 6 pixels between neighbours and so two
        // gaps in all.
        QCOMPARE(strip.width(), 3 * expected.grid.columns * cell + 2 * 6);
        QCOMPARE(in<ScaledPicture>(r, "KernelStrip")->picture().size(), strip.size());
        // The middle pixel of the block at the field's centre in the lag 0 panel. firstColumn is
        // the leftmost column's signed index, so a firstColumn of -12 with cells of 10 pixels
        // gives cx = 12 * 10 + 5 = 125. topRow counts the rows above the centre in the same way.
        const int cx = (-expected.grid.firstColumn) * cell + cell / 2, cy = expected.grid.topRow * cell + cell / 2;
        QVERIFY(!in<ScaledPicture>(r, "GrowthChart")->picture().isNull());
        QVERIFY(!in<ScaledPicture>(r, "NonlinearityChart")->picture().isNull());
        // The slice through the centre row: the STA strip's centre row, lag by lag.
        const QImage slice = in<ScaledPicture>(r, "XtSlice")->picture();
        QCOMPARE(slice.size(), QSize(expected.grid.columns * cell, 3 * cell));
        // In the strip the panel of lag l starts at l * (columns * cell + 6). In the slice the
        // lags are rows stacked without gaps, so the same block lies at height l * cell + cell /
        // 2.
        for (int l = 0; l < 3; ++l)
            QCOMPARE(slice.pixel(cx, l * cell + cell / 2), strip.pixel(l * (expected.grid.columns * cell + 6) + cx, cy));
        QVERIFY(!in<ScaledPicture>(r, "TimeCourses")->picture().isNull());
        // The default cell's centre is ON: green in the kernel's and the STA's lag 0.
        const QImage kernel = in<ScaledPicture>(r, "KernelStrip")->picture();
        QVERIFY(qGreen(kernel.pixel(cx, cy)) > 0 && qRed(kernel.pixel(cx, cy)) == 0);
        QVERIFY(qGreen(strip.pixel(cx, cy)) > 0 && qRed(strip.pixel(cx, cy)) == 0);
        // In the colour-blind safe colours the ON centre turns orange, as the field does.
        w.child<QAction>("MenuColourBlindSafe")->trigger();
        // The picture is fetched again without a new run: switching the colours must redraw the
        // strips from the result already held.
        const QImage safe = in<ScaledPicture>(r, "KernelStrip")->picture();
        QVERIFY(qRed(safe.pixel(cx, cy)) > qBlue(safe.pixel(cx, cy)) && qGreen(safe.pixel(cx, cy)) > 0);
        // The action is a toggle, so a second trigger must bring back the first picture pixel for
        // pixel.
        w.child<QAction>("MenuColourBlindSafe")->trigger();
        QCOMPARE(in<ScaledPicture>(r, "KernelStrip")->picture(), kernel);
        QVERIFY2(r->correlationText().contains(QStringLiteral("Correlation of STA and kernel")),
                 qPrintable(r->correlationText()));

        // Save...: each file holds what the run computed.
        QTemporaryDir dir;
        // The number is the file type picked in the save dialog. The names have no extension, and
        // the files are read back below as .csv and .png, so saving has to add the one that goes
        // with the type.
        const std::pair<const char*, int> files[] = {{"sta", 1}, {"spikes", 2}, {"frames", 3}, {"strips", 4}};
        for (const auto& [name, entry] : files) {
            // The answer is queued before the click because the dialog asks for it while the click
            // is being handled.
            w.log->answers.push_back({dir.filePath(QString::fromLatin1(name)), entry, {}});
            in<QPushButton>(r, "SaveButton")->click();
        }
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        // Gives the lines that begin with a digit, which leaves out headings and blank lines. A
        // file that cannot be opened gives an empty list, so the size checks below fail instead of
        // the reading. The cast is needed because isdigit is undefined for negative char values.
        const auto rows = [&](const char* file) {
            QFile f(dir.filePath(QString::fromLatin1(file)));
            if (!f.open(QIODevice::ReadOnly))
                return QStringList();
            QStringList data;
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.isEmpty() && std::isdigit(static_cast<unsigned char>(line[0])))
                    data << QString::fromLatin1(line.trimmed());
            return data;
        };
        const QStringList sta = rows("sta.csv");
        QCOMPARE(sta.size(), static_cast<qsizetype>(expected.sta.size()));
        // Column 3 holds the STA and column 4 the kernel, in the order of the result's arrays.
        // Checking the first row of one and the last row of the other catches a shifted or cut
        // file.
        QCOMPARE(sta[0].split(',')[3].toDouble(), expected.sta[0]);
        QCOMPARE(sta.last().split(',')[4].toDouble(), expected.kernel.back());
        QCOMPARE(rows("spikes.csv").size(), static_cast<qsizetype>(expected.spikeCount));
        // One row for each block of each frame, so 10 frames of a 100-block grid would give 1000
        // rows.
        QCOMPARE(rows("frames.csv").size(), static_cast<qsizetype>(expected.frames * expected.grid.cells()));
        QCOMPARE(QImage(dir.filePath(QStringLiteral("strips.png"))).size(), r->drawing().size);
    }

    void theCurveGrowsAsTheRunGoes()
    {
        TestIsolation iso;
        Window w = makeWindow();
        auto* r = openWindow(w);
        in<QLineEdit>(r, "LengthEdit")->setText(QStringLiteral("1200"));
        auto* chart = in<ScaledPicture>(r, "GrowthChart");
        in<QPushButton>(r, "RunButton")->click();
        // The wait ends at the first drawn curve or at the end of the run, so a run that never
        // draws does not use up the whole time-out. The next check tells the two apart.
        QVERIFY(QTest::qWaitFor([&] { return !chart->picture().isNull() || !r->running(); }, 120000));
        QVERIFY2(r->running(), "the curve was not drawn before the run ended");
        // The full curve of this run has 20 points, so fewer than 20 shows that the curve was
        // caught while still growing.
        QVERIFY(!r->growingCurve().empty() && r->growingCurve().size() < 20u);
        QVERIFY(QTest::qWaitFor([&] { return !r->running(); }, 120000));
        QVERIFY(r->result().has_value());

        // What came as the run went is the core's curve, and the chart at the end draws it.
        auto m = std::make_unique<NeuronModel>();
        m->P = w.m().P;
        ReverseCorrelationSettings settings;
        settings.durationMs = 1200000;
        const std::vector<CorrelationPoint> expected = reverseCorrelation(*m, NoiseStimulus{}, settings).growth;
        // Compares the points field by field and exactly. The sizes come first because this form
        // of std::equal would read past the end of a shorter b.
        const auto same = [](const std::vector<CorrelationPoint>& a, const std::vector<CorrelationPoint>& b) {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& p, const auto& q) {
                       return p.minutes == q.minutes && p.correlation == q.correlation;
                   });
        };
        QCOMPARE(expected.size(), 20u);
        QVERIFY(same(r->growingCurve(), expected));
        QVERIFY(same(r->result()->growth, expected));
        std::vector<double> minutes, correlation;
        for (const CorrelationPoint& p : expected) {
            minutes.push_back(p.minutes);
            correlation.push_back(p.correlation);
        }
        const QImage finished = chart->picture();
        // The finished chart must equal a fresh drawing from the core's points, so size and axis
        // captions have to match the window's as well.
        QCOMPARE(finished, lineChart(minutes, correlation, {360, 220}, QStringLiteral("minutes recorded"),
                                     QStringLiteral("correlation")));

        // A run stopped half-way takes its curve with it: the last completed run's stays.
        in<QLineEdit>(r, "LengthEdit")->setText(QStringLiteral("3600"));
        in<QPushButton>(r, "RunButton")->click();
        // The chart already shows the finished curve, so a picture that differs from it is the
        // sign that the new run has begun to draw.
        QVERIFY(QTest::qWaitFor([&] { return chart->picture() != finished || !r->running(); }, 120000));
        QVERIFY(r->running() && !r->growingCurve().empty());
        in<QPushButton>(r, "StopButton")->click();
        QVERIFY(QTest::qWaitFor([&] { return !r->running(); }, 30000));
        // While the second run went on, growingCurve() held its points. After Stop both it and the
        // chart must be back at the completed run's curve.
        QVERIFY(same(r->growingCurve(), expected));
        QCOMPARE(chart->picture(), finished);
    }

    void aMysteryCellKeepsItsKernelHidden()
    {
        TestIsolation iso;
        Window w = makeWindow();
        w.m().P.FieldHidden = true;
        auto* r = openWindow(w);
        in<QLineEdit>(r, "LengthEdit")->setText(QStringLiteral("5"));
        in<QPushButton>(r, "RunButton")->click();
        // Not even while it runs: the curve would tell how like the hidden kernel the STA is.
        while (r->running()) {
            QTest::qWait(5);
            QVERIFY(in<ScaledPicture>(r, "GrowthChart")->picture().isNull());
        }
        QVERIFY(r->kernelHidden());
        // The STA and its slice come from the recorded spikes and may be shown. The kernel strip,
        // the growth curve and the time courses would give the hidden kernel away and stay empty.
        QVERIFY(!in<ScaledPicture>(r, "StaStrip")->picture().isNull());
        QVERIFY(in<ScaledPicture>(r, "KernelStrip")->picture().isNull());
        QVERIFY(in<ScaledPicture>(r, "GrowthChart")->picture().isNull());
        QVERIFY(in<ScaledPicture>(r, "TimeCourses")->picture().isNull());
        QVERIFY(!in<ScaledPicture>(r, "XtSlice")->picture().isNull());
        QVERIFY(!r->correlationText().contains(QStringLiteral("Correlation of")));
    }

    void badInputStartsNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");
        // The last column is a piece of the expected message, matched with its case. Text that is
        // no number and a number out of range are worded differently, hence "Recording length" for
        // the empty box and "recording length" for 3601.
        QTest::newRow("block 0") << "BlockEdit" << "0" << "Block size";
        QTest::newRow("block text") << "BlockEdit" << "ten" << "Block size";
        QTest::newRow("frame") << "FrameEdit" << "0.2" << "frame duration";
        QTest::newRow("contrast") << "ContrastEdit" << "2" << "contrast";
        // One more than 3600, a length that other tests here run with.
        QTest::newRow("length") << "LengthEdit" << "3601" << "recording length";
        QTest::newRow("length text") << "LengthEdit" << "" << "Recording length";
        QTest::newRow("lags") << "LagsEdit" << "101" << "Lags";
        QTest::newRow("seed") << "NoiseSeedEdit" << "-1" << "Noise seed";
    }
    void badInputStartsNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, says);
        TestIsolation iso;
        Window w = makeWindow();
        auto* r = openWindow(w);
        in<QLineEdit>(r, box.toLatin1().constData())->setText(text);
        in<QPushButton>(r, "RunButton")->click();
        // Checked straight after the click without waiting, so input has to be refused before any
        // run begins.
        QVERIFY(!r->running());
        QCOMPARE(w.log->messages.size(), 1);
        QVERIFY2(w.log->messages[0].contains(says), qPrintable(w.log->messages[0]));
        QVERIFY(!r->result().has_value());
    }

    void stopAndCloseEndARun()
    {
        TestIsolation iso;
        Window w = makeWindow();
        auto* r = openWindow(w);
        // An hour of recording in blocks of 2 keeps the run going long enough for Stop and close
        // to meet it half-way.
        in<QLineEdit>(r, "LengthEdit")->setText(QStringLiteral("3600"));
        in<QLineEdit>(r, "BlockEdit")->setText(QStringLiteral("2"));
        in<QPushButton>(r, "RunButton")->click();
        QVERIFY(r->running());
        in<QPushButton>(r, "StopButton")->click();
        // Stop only asks the run to end, so the test waits for it. A stopped run leaves no partial
        // result.
        QVERIFY(QTest::qWaitFor([&] { return !r->running(); }, 30000));
        QVERIFY(!r->result().has_value());
        QVERIFY2(r->status().contains(QStringLiteral("stopped")), qPrintable(r->status()));
        in<QPushButton>(r, "RunButton")->click();
        QVERIFY(r->running());
        // Unlike Stop, close() is checked with no wait after it: the run must have ended by the
        // time it returns.
        r->close();
        QVERIFY(!r->running());
        QVERIFY(!r->result().has_value());
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestReverseCorrelation)
#include "tst_reverse_correlation.moc"
