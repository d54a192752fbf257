// The tuning window and the batch runner write the same file for a curve measured by the
// harmonics of spike trains: F1 with its standard error, F0 and F2 beside it, from the same
// trials and seed. A stopped run writes the points it measured, each as the full run has it.
#include "app/app_fixture.h"
#include "batch/batch_process.h"

#include "app/compare/comparison_feature.h"
#include "app/lab/tuning_window.h"
#include "core/tuning/tuning_registry.h"
#include "ui/kept_results_store.h"
#include "ui/plot/kept_results_plot.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// A control that is missing or of another type ends the whole test process through qFatal, so
// callers use the returned pointer unchecked.
template <class T> T* in(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control named %s", name);
    return c;
}

// A file that cannot be opened reads as empty, just like an empty one, so a caller has to check
// the contents before comparing two results.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The file without its second line, the date and time it was written.
QByteArray withoutDate(const QByteArray& csv)
{
    // For "a\nb\nc" first is 1: left(2) keeps "a\n" and mid(4) keeps "c". Text without a line feed
    // gives -1 here and comes back whole.
    const qsizetype first = csv.indexOf('\n');
    return csv.left(first + 1) + csv.mid(csv.indexOf('\n', first + 1) + 1);
}

// The temporal-frequency curve with spikes set up in the window: 3 trials from seed 5.
TuningWindow* harmonicWithSpikes(const Window& w, const QString& points)
{
    w.child<QAction>("MenuTuningCurves")->trigger();
    auto* t = w->findChild<TuningWindow*>();
    if (!t || !t->isVisible())
        qFatal("the tuning window did not open");
    auto* vary = in<QComboBox>(t, "VaryCombo");
    // Chosen by the item's data, so rewording or reordering the list does not change what the test
    // measures.
    vary->setCurrentIndex(vary->findData(QStringLiteral("temporal-frequency")));
    // The range, trials and seed repeat what batchCurve passes and must change together with it.
    // The log spacing that batchCurve asks for is not set here, so the window has to arrive at it
    // by itself.
    in<QLineEdit>(t, "FromEdit")->setText(QStringLiteral("1"));
    in<QLineEdit>(t, "ToEdit")->setText(QStringLiteral("300"));
    in<QLineEdit>(t, "PointsEdit")->setText(points);
    in<QRadioButton>(t, "WithSpikesRadio")->setChecked(true);
    in<QSpinBox>(t, "TrialsBox")->setValue(3);
    in<QLineEdit>(t, "SeedEdit")->setText(QStringLiteral("5"));
    return t;
}

QByteArray exported(const Window& w, TuningWindow* t, const QString& path)
{
    // The path is queued before the click, because the file is read as soon as click() returns.
    w.log->answers.push_back({path, 1});
    in<QPushButton>(t, "ExportTuningDataButton")->click();
    return readAll(path);
}

QByteArray batchCurve(const QString& params, const QString& points, const QString& out)
{
    // Both places are filled by one arg call, so a "%1" inside the path is not replaced in turn.
    // Six points give "temporal-frequency:1:300:6:log=" and then the path.
    const Result r = batch({QStringLiteral("run"), params, QStringLiteral("--tuning"),
                            QStringLiteral("temporal-frequency:1:300:%1:log=%2").arg(points, out),
                            QStringLiteral("--with-spikes"), QStringLiteral("3"), QStringLiteral("--seed"),
                            QStringLiteral("5")});
    // A failed run only prints its error text; it is the caller's check of the returned contents
    // that fails the test.
    if (r.code != 0)
        qWarning("%s", r.err.constData());
    return readAll(out);
}

} // namespace

class TuningWindowBatchTest : public QObject {
    Q_OBJECT
private slots:
    void harmonicCurveWithSpikesIsBatchsFile()
    {
        TestIsolation iso;
        QTemporaryDir folder;
        const QString params = folder.filePath(QStringLiteral("neuron.txt"));
        // An OFF centre, so that the file's centre line is not merely the default's.
        writeText(params, "[ReceptiveField]\nDistanceToSoma=40\n");
        Window w = makeWindow();
        // Starts from the window's own parameters and changes only the key that neuron.txt sets,
        // so both sides simulate the same neuron.
        ModelParameters p = w.m().P;
        p.DistanceToSoma = 40;
        w->services().applyParameters(p);
        TuningWindow* t = harmonicWithSpikes(w, QStringLiteral("6"));
        in<QPushButton>(t, "RunButton")->click();
        // qWaitFor keeps the event loop turning while it waits, for at most 60 seconds.
        QVERIFY(QTest::qWaitFor([t] { return !t->running(); }, 60000));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        QVERIFY(t->lastRun() && t->lastRun()->result.completed && t->lastRun()->harmonic);

        const QByteArray expected = batchCurve(params, QStringLiteral("6"), folder.filePath(QStringLiteral("batch.csv")));
        // Checked before the comparison, since two files that could not be read would both be
        // empty and so compare equal.
        QVERIFY2(expected.contains("temporal_frequency_hz,f1,f0,f2,standard_error\r\n"), expected.constData());
        const QByteArray written = exported(w, t, folder.filePath(QStringLiteral("window.csv")));
        QCOMPARE(withoutDate(written), withoutDate(expected));

        // The curve drawn is F1 with its error bars, and the one kept for comparison is it too.
        const KeptResult& shown = t->shownCurve();
        QCOMPARE(shown.y, t->lastRun()->result.averages);
        QCOMPARE(shown.standardErrors.size(), shown.y.size());
        // Zero is refused as well, so errors that were merely filled in with zeros do not pass.
        QVERIFY(std::all_of(shown.standardErrors.begin(), shown.standardErrors.end(),
                            [](double e) { return std::isfinite(e) && e > 0; }));
        // The test never asks for the curve to be kept: finishing the run must have put exactly
        // one result in the store of this kind.
        const KeptResults& store = w->services().findChild<ComparisonFeature*>()->store(
            ResultKind::of(tuningVariable("temporal-frequency")));
        QCOMPARE(store.size(), 1);
        QCOMPARE(store.at(0).y, shown.y);
        QCOMPARE(store.at(0).standardErrors, shown.standardErrors);
        const PlotTable table = in<KeptResultsPlot>(t, "TuningPlot")->table();
        QVERIFY(table.headers.contains(QStringLiteral("Standard error")));
    }

    void stoppedHarmonicRunWritesWhatItMeasured()
    {
        TestIsolation iso;
        QTemporaryDir folder;
        const QString params = folder.filePath(QStringLiteral("neuron.txt"));
        writeText(params, "[ReceptiveField]\n");
        Window w = makeWindow();
        TuningWindow* t = harmonicWithSpikes(w, QStringLiteral("1000"));
        in<QPushButton>(t, "RunButton")->click();
        // Stopping only after two points ensures there is something to write, and 1000 points
        // leave the run far from its end.
        QVERIFY(QTest::qWaitFor([t] { return t->shownCurve().x.size() >= 2; }, 60000));
        in<QPushButton>(t, "StopButton")->click();
        // The results are read only once running() is false, as the click need not end the run at
        // once.
        QVERIFY(QTest::qWaitFor([t] { return !t->running(); }, 60000));
        QVERIFY(t->lastRun() && !t->lastRun()->result.completed);
        const std::size_t measured = t->lastRun()->result.pointCount();
        QVERIFY(measured >= 2 && measured < 1000);
        QCOMPARE(t->lastRun()->f0.size(), measured);
        QCOMPARE(t->lastRun()->f2.size(), measured);

        const auto windowRows = rows(exported(w, t, folder.filePath(QStringLiteral("window.csv"))));
        const auto batchRows = rows(batchCurve(params, QStringLiteral("1000"), folder.filePath(QStringLiteral("batch.csv"))));
        QCOMPARE(windowRows.size(), qsizetype(measured));
        QCOMPARE(batchRows.size(), qsizetype(1000));
        // Had 7 points been measured, the window's 7 rows would have to equal the first 7 of the
        // batch's 1000. A point's trials therefore must not depend on whether the run went on
        // after it.
        QCOMPARE(windowRows, batchRows.mid(0, qsizetype(measured)));
    }
};

QTEST_MAIN(TuningWindowBatchTest)
#include "tst_tuning_window.moc"
