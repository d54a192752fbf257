// The tuning-curve and receptive-field map windows: each kind run through the window
// gives the model's numbers bit for bit and lands on its Compare tab; Stop and closing end
// a run cleanly; bad input starts nothing; the map shows and writes what it measured.
#include "ui/kept_results_store.h"
#include "core/tuning/tuning_registry.h"
#include "app_fixture.h"
#include "user_input.h"

#include "app/compare/comparison_feature.h"
#include "app/compare/comparison_window.h"
#include "app/lab/field_map_window.h"
#include "app/lab/lab_run_controls.h"
#include "app/lab/tuning_window.h"
#include "io/lab_settings.h"
#include "io/text/messages.h"
#include "io/results_csv.h"
#include "io/tuning_csv.h"
#include "render/field_map_picture.h"
#include "core/params/model_error.h"
#include "ui/plot/kept_results_plot.h"
#include "ui/scaled_picture.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListView>
#include <QRadioButton>
#include <QSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

// QFETCH and addColumn carry test data in a QVariant, which takes a pointer to this type only once
// it is declared as a metatype. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(const mirelto::TuningVariable*)

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Triggers the menu action and then looks the window up among the main window's children, so it
// also returns an existing window that was closed and is shown again. A missing or hidden window
// aborts the whole test program, which is why callers use the pointer unchecked.
TuningWindow* openTuning(const Window& w)
{
    w.child<QAction>("MenuTuningCurves")->trigger();
    auto* t = w->findChild<TuningWindow*>();
    if (!t || !t->isVisible())
        qFatal("the tuning window did not open");
    return t;
}

// Works as openTuning does, for the map window. The two can be open and running at the same time,
// as closingDuringARunEndsItCleanly needs.
FieldMapWindow* openMap(const Window& w)
{
    w.child<QAction>("MenuMapReceptiveField")->trigger();
    auto* m = w->findChild<FieldMapWindow*>();
    if (!m || !m->isVisible())
        qFatal("the map window did not open");
    return m;
}

// Finds a control by its type and object name at any depth below the window. A wrong name or type
// aborts with the name printed, so the result is never null and can be used in one expression.
template <class T> T* in(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control named %s", name);
    return c;
}

// Uses setText, which does not send the textEdited signal that keystrokes send. Tests about a
// range the user typed therefore go through typeInto instead.
void set(QWidget* window, const char* box, const QString& text) { in<QLineEdit>(window, box)->setText(text); }

// Kinds are matched by the batch name stored as item data, not by the visible caption. Choosing
// the kind already shown changes no index, so the combo box sends no currentIndexChanged; tests
// that choose the same kind again emit activated themselves.
void chooseKind(TuningWindow* t, const TuningVariable* v)
{
    auto* vary = in<QComboBox>(t, "VaryCombo");
    vary->setCurrentIndex(vary->findData(QString::fromUtf8(v->batchName())));
}

// Clicks Run and waits for the run to end.
bool runToEnd(QWidget* window, const std::function<bool()>& running)
{
    // The click returns while an accepted run is still going on, so the wait must keep the event
    // loop turning. A refused run is not running at all and the wait succeeds at once; a true
    // result therefore means ended, not measured, and callers also check the messages or the last
    // run.
    in<QPushButton>(window, "RunButton")->click();
    return QTest::qWaitFor([&] { return !running(); }, 60000);
}

// The file without its second line, the date and time it was written.
QByteArray withoutDate(const QByteArray& csv)
{
    // Keeps everything through the first line break and resumes after the second: "a\nb\nc" has
    // breaks at 1 and 3, so left(2) gives "a\n" and mid(4) gives "c". Two files written at
    // different moments can then be compared byte for byte.
    const int first = csv.indexOf('\n');
    return csv.left(first + 1) + csv.mid(csv.indexOf('\n', first + 1) + 1);
}

// Builds the kind only for the exception it may throw and discards the result. An empty string
// means the model accepts the sweep, so a caller expecting a refusal has to check that the text is
// not empty.
QString refusalOf(const TuningSweep& sweep, const TuningSettings& settings, const ModelParameters& p)
{
    try {
        makeTuningKind(sweep, settings, p);
    } catch (const ModelError& e) {
        return errorText(e);
    }
    return {};
}

// The signal of the centre arrives with its wave turned negative: an OFF centre (R = 175).
ModelParameters offCentre()
{
    ModelParameters p;
    p.DistanceToSoma = 40;
    return p;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data first fills the table that
// the slot of the same name reads row by row. The usual pattern is to drive the window by its
// controls, then repeat the sweep with runTuning or runFieldMap on a separate NeuronModel and
// compare results exactly. State is not shared between slots: each makes its own windows, and
// dialogs are answered from a scripted log that must be filled before the click that opens them.
class TestTuning : public QObject {
    Q_OBJECT
private slots:
    // Each row is one complete run. Between them the rows cover linear and logarithmic spacing,
    // rate and spike measurement, and the default neuron as well as the OFF centre.
    void eachKindRunsAsTheModelRunsIt_data()
    {
        QTest::addColumn<const TuningVariable*>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<int>("trials"); // 0: rate
        QTest::addColumn<bool>("off");
        QTest::newRow("size") << &tuningVariable("size") << "0" << "24" << 25 << false << 0 << false;
        QTest::newRow("spatial frequency, spikes") << &tuningVariable("spatial-frequency") << "0.1" << "10" << 9 << true << 5 << false;
        QTest::newRow("position, OFF centre") << &tuningVariable("position") << "-60" << "60" << 13 << false << 0 << true;
        QTest::newRow("orientation") << &tuningVariable("orientation") << "0" << "180" << 7 << false << 0 << false;
        QTest::newRow("temporal frequency") << &tuningVariable("temporal-frequency") << "1" << "300" << 6 << true << 0 << false;
        QTest::newRow("spatial phase, spikes") << &tuningVariable("spatial-phase") << "0" << "180" << 5 << false << 4 << false;
        QTest::newRow("contrast, spikes") << &tuningVariable("contrast") << "-1" << "1" << 5 << false << 5 << true;
        QTest::newRow("annulus") << &tuningVariable("annulus") << "0" << "100" << 6 << false << 0 << false;
    }
    void eachKindRunsAsTheModelRunsIt()
    {
        QFETCH(const TuningVariable*, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, points);
        QFETCH(bool, logarithmic);
        QFETCH(int, trials);
        QFETCH(bool, off);
        TestIsolation iso;
        Window w = makeWindow();
        // The neuron is changed before the tuning window opens and before the parameters are
        // copied, so the window and the comparison run start from the same values.
        if (off)
            w->services().applyParameters(offCentre());
        // A copy, not a reference: it feeds the model's own run and later shows that the main
        // window's parameters were left alone.
        const ModelParameters params = w.m().P;
        TuningWindow* t = openTuning(w);
        QCOMPARE(t->windowTitle(), QStringLiteral("Tuning curves - Mirelto"));
        // The kind comes first because choosing one puts its default range into the edits, which
        // would overwrite values entered earlier.
        chooseKind(t, kind);
        set(t, "FromEdit", from);
        set(t, "ToEdit", to);
        set(t, "PointsEdit", QString::number(points));
        in<QCheckBox>(t, "LogarithmicCheck")->setChecked(logarithmic);
        // With zero trials the radio buttons stay untouched, so these rows also show that the
        // window measures the rate by default; the expected run then gets no recording settings.
        if (trials > 0) {
            in<QRadioButton>(t, "WithSpikesRadio")->setChecked(true);
            in<QSpinBox>(t, "TrialsBox")->setValue(trials);
        }
        QVERIFY(runToEnd(t, [t] { return t->running(); }));
        // A refused run would also have passed the wait above, so an empty message list is what
        // shows that the input was accepted.
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        QVERIFY(in<QPushButton>(t, "RunButton")->isEnabled());
        QVERIFY(!in<QPushButton>(t, "StopButton")->isEnabled());

        // The model's own run of the same sweep on a model of its own.
        TuningSweep sweep{kind, *numberform::parseReal(from), *numberform::parseReal(to), points, logarithmic};
        std::optional<RecordingSettings> spikes;
        if (trials > 0) {
            // Only the number of trials is set. All other recording settings keep their defaults,
            // so the window has to use the same defaults for the numbers to match.
            spikes = RecordingSettings{};
            spikes->trials = trials;
        }
        NeuronModel m;
        const TuningRun expected = runTuning(m, params, sweep, TuningSettings{}, spikes);
        // The last run is also set after a stopped run, so its presence alone is not enough;
        // completed tells the two apart.
        QVERIFY(t->lastRun() && t->lastRun()->result.completed);
        const ExperimentResult& got = t->lastRun()->result;
        // Exact comparison without a tolerance: the window must do the same arithmetic in the same
        // order as runTuning, not merely come close.
        QVERIFY(sameBits(got.xs, expected.result.xs));
        QVERIFY(sameBits(got.averages, expected.result.averages));
        QVERIFY(sameBits(got.standardErrors, expected.result.standardErrors));
        QCOMPARE(int(got.averages.size()), points);
        QVERIFY(sameBits(t->shownCurve().y, expected.result.averages));
        // Error bars belong to measurements with spikes only. The comparison of two truth values
        // checks both directions: present with trials, absent without.
        QCOMPARE(trials > 0, !t->shownCurve().standardErrors.empty());
        // The main window's pages stay as they were.
        QCOMPARE(w.m().P, params);

        // The summary in words, and the run on its Compare tab with the same summary.
        for (const TuningSummaryField& f : expected.summary)
            QVERIFY2(t->summaryText().contains(translatedText(f.title)), qPrintable(t->summaryText()));
        // A completed run is kept without any further click; stopEndsTheRunAndKeepsNothing checks
        // the opposite wording for a run that was cut short.
        QVERIFY2(t->status().contains(QStringLiteral("Kept for comparison")), qPrintable(t->status()));
        auto* comparison = w->services().findChild<ComparisonFeature*>();
        // Kept results are filed by kind, so the run must turn up in the store of the kind it
        // varied. One entry also shows that it was not kept twice.
        const KeptResults& store = comparison->store(ResultKind::of(*kind));
        QCOMPARE(store.size(), 1);
        QCOMPARE(labelOf(store.at(0)), QStringLiteral("Run 1"));
        QVERIFY(sameBits(store.at(0).y, expected.result.averages));
        ComparisonPage* page = comparison->comparisonWindow()->pageFor(ResultKind::of(*kind));
        QCOMPARE(comparison->comparisonWindow()->tabs()->tabText(comparison->comparisonWindow()->tabs()->indexOf(page)),
                 QString::fromUtf8(kind->caption()));
        QCOMPARE(page->chartView()->drawnCurveCount(), 1);
        // A curve measured by harmonics says so on its axis, in the window and on its tab.
        const QString yTitle = expected.harmonic ? QStringLiteral("F1 (spikes/s)") : QStringLiteral("Average spike frequency");
        // The two plots have different classes, and a braced list in a range-based for needs one
        // element type, hence the casts to the common base QChartView.
        for (QChartView* view : {static_cast<QChartView*>(t->findChild<KeptResultsPlot*>(QStringLiteral("TuningPlot"))),
                                 static_cast<QChartView*>(page->chartView())})
            QCOMPARE(view->chart()->axes(Qt::Vertical).front()->titleText(), yTitle);
        const QAbstractItemModel* table = page->summaryTable()->model();
        // The size kind's table is left out of this column check. For the other kinds summary
        // field i stands in column i + 1, so field 0 is read from column 1.
        if (kind != &tuningVariable("size")) {
            for (std::size_t i = 0; i < expected.summary.size(); ++i) {
                const int column = int(i) + 1;
                QCOMPARE(table->headerData(column, Qt::Horizontal).toString(), translatedText(expected.summary[i].title));
                // A summary value is optional: a field the run could not determine has to give an
                // empty cell, not a zero.
                const auto& v = expected.summary[i].value;
                // Four digits, as the laboratory shows its results.
                QCOMPARE(table->index(0, column).data().toString(),
                         v ? numberform::formatReal(*v, QChar('.'), 4) : QString());
            }
        }
    }

    // Covers three things the window tells the user apart from the curve: the stimulus text, which
    // follows both the main window and the kind; its own CSV export; and the summary, which must
    // vanish when the kind changes.
    void theWindowSaysWhatItMeasuresWithAndForgetsAnotherKindsSummary()
    {
        TestIsolation iso;
        Window w = makeWindow();
        TuningWindow* t = openTuning(w);
        auto* stimulus = in<QLabel>(t, "TuningStimulusLabel");
        QCOMPARE(stimulus->text(),
                 QStringLiteral("the main window's spot of radius 36 px at offsets 0, 30 px; each point sets its stimulus size"));
        // It follows the main window: after the experiment the spot is centred and larger.
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        // The text is read again without reopening the window or choosing a kind, so it has to be
        // refreshed by the change in the main window itself.
        QVERIFY2(stimulus->text().startsWith(QStringLiteral("the main window's spot of radius 106 px at offsets 0, 0 px")),
                 qPrintable(stimulus->text()));
        // A kind measured in time says which stimulus of its own it varies instead.
        chooseKind(t, &tuningVariable("temporal-frequency"));
        QCOMPARE(stimulus->text(), QStringLiteral("a stimulus in time of its own, grating:sf=0.5:tf=1:motion=drift; each "
                                                  "point sets its temporal frequency"));
        chooseKind(t, &tuningVariable("position"));
        QVERIFY(runToEnd(t, [t] { return t->running(); }));
        auto* summary = in<QLabel>(t, "TuningSummary");
        QVERIFY(!summary->text().isEmpty());
        // Its own export writes the run as the batch runner does and reads back.
        const QString path = iso.config.dir.filePath(QStringLiteral("position"));
        // The answer is queued before the click because the save dialog is answered during it. The
        // path has no extension, and the file is read back below with .csv added, so the export
        // must append it.
        w.log->answers.push_back({path, 1});
        in<QPushButton>(t, "ExportTuningDataButton")->click();
        // Only the last part of the offered path is compared, since the folder depends on the
        // machine.
        QCOMPARE(w.log->offered.constLast().fileName.section(QLatin1Char('/'), -1), QStringLiteral("position.csv"));
        QString error;
        const auto back = loadTuningCsv(path + QStringLiteral(".csv"), &error);
        QVERIFY2(back, qPrintable(error));
        // Averages must survive the text file exactly, which requires the CSV to hold enough
        // digits to restore each double.
        QCOMPARE(back->result.averages, t->lastRun()->result.averages);
        chooseKind(t, &tuningVariable("orientation"));
        // The summary describes the position run; left standing beside the orientation kind it
        // would read as a result of that kind.
        QCOMPARE(summary->text(), QString());
    }

    // Runs a sweep, exports it from its Compare tab, empties the store and loads the file again,
    // then compares with a copy taken before. At the end a damaged copy of the same file must
    // leave the store as it was.
    void keptRunsRoundTripThroughTheirFile()
    {
        TestIsolation iso;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sf.csv"));
        Window w = makeWindow();
        TuningWindow* t = openTuning(w);
        chooseKind(t, &tuningVariable("spatial-frequency"));
        set(t, "PointsEdit", QStringLiteral("8"));
        in<QRadioButton>(t, "WithSpikesRadio")->setChecked(true);
        in<QSpinBox>(t, "TrialsBox")->setValue(3);
        QVERIFY(runToEnd(t, [t] { return t->running(); }));
        auto* comparison = w->services().findChild<ComparisonFeature*>();
        KeptResults& store = comparison->store(ResultKind::of(tuningVariable("spatial-frequency")));
        QCOMPARE(store.size(), 1);
        // Copied on purpose: the store is cleared further down, and a reference into it would no
        // longer be valid when the loaded run is compared.
        const KeptResult original = store.at(0);
        // The window's plot shows the curve on its own kind's axes only.
        auto plotted = [t] { return in<KeptResultsPlot>(t, "TuningPlot")->drawnCurveCount(); };
        QCOMPARE(plotted(), 1);
        chooseKind(t, &tuningVariable("position"));
        QCOMPARE(plotted(), 0);
        chooseKind(t, &tuningVariable("spatial-frequency"));
        QCOMPARE(plotted(), 1);
        ComparisonPage* page = comparison->comparisonWindow()->pageFor(ResultKind::of(tuningVariable("spatial-frequency")));
        w.log->answers.push_back({path, 1});
        page->button(QStringLiteral("Export data..."))->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        // The expected text is generated afresh from the last run with a new timestamp, so the
        // date line is removed from both sides before comparing.
        QCOMPARE(withoutDate(readAll(path)), withoutDate(tuningCsv(*t->lastRun(), programAndVersion(), resultsTimestamp())));

        // With the store emptied, the single entry found after loading can only come from the
        // file.
        store.clear();
        w.log->answers.push_back({path, 1});
        // Loading starts on the size tuning page although the file holds a spatial frequency run.
        // The file's own kind decides, so the run must land in its own store and bring its own tab
        // to the front.
        comparison->comparisonWindow()->sizeTuningPage()->button(QStringLiteral("Load data..."))->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        QCOMPARE(store.size(), 1);
        const KeptResult& back = store.at(0);
        // A loaded run is labelled with the file's base name, sf for sf.csv, and not with the
        // numbered label a fresh run receives.
        QCOMPARE(labelOf(back), QStringLiteral("sf"));
        QVERIFY(sameBits(back.x, original.x));
        QVERIFY(sameBits(back.y, original.y));
        QVERIFY(sameBits(back.standardErrors, original.standardErrors));
        // An empty text means no differences: the file carries the neuron's parameters as well as
        // the curve.
        QCOMPARE(parameterDifferences(back.params, original.params, ResultKind::psth()), QString());
        QCOMPARE(comparison->comparisonWindow()->tabs()->currentWidget(), page);
        QVERIFY(!page->summaryTable()->model()->index(0, 1).data().toString().isEmpty());

        // A damaged tuning file is named in the error and changes nothing.
        QFile damaged(dir.filePath(QStringLiteral("bad.csv")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Only a column name in the header is changed, so the numbers are still readable and the
        // refusal must come from checking the header. The file is closed before loading so that
        // all of it has reached the disk.
        damaged.write(readAll(path).replace(",average_spike_frequency", ",rate"));
        damaged.close();
        QVERIFY(!comparison->comparisonWindow()->loadFile(damaged.fileName()));
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY2(w.log->errors[0].contains(QStringLiteral("bad.csv")), qPrintable(w.log->errors[0]));
        QCOMPARE(store.size(), 1);
    }

    // The window and the measure chosen are the run's; its summary names the centre's sign
    // and the window, and a custom window that is no window starts nothing.
    void windowAndMeasureAreTheRunsOwn()
    {
        TestIsolation iso;
        Window w = makeWindow();
        // The OFF centre gives the summary a sign that differs from the default neuron's, so a
        // fixed text could not pass.
        w->services().applyParameters(offCentre());
        const ModelParameters params = w.m().P;
        TuningWindow* t = openTuning(w);
        chooseKind(t, &tuningVariable("size"));
        set(t, "FromEdit", QStringLiteral("0"));
        set(t, "ToEdit", QStringLiteral("90"));
        set(t, "PointsEdit", QStringLiteral("10"));
        in<QRadioButton>(t, "FiringRateRadio")->setChecked(true);
        auto* window = in<QComboBox>(t, "WindowCombo");
        QCOMPARE(window->currentText(), QStringLiteral("Steady response"));
        // The two edits for the window's ends can be used only while the custom choice is
        // selected; before that the ends belong to the preset.
        QVERIFY(!in<QLineEdit>(t, "WindowFromEdit")->isEnabled());
        window->setCurrentIndex(window->findData(QStringLiteral("custom")));
        QVERIFY(in<QLineEdit>(t, "WindowFromEdit")->isEnabled());
        set(t, "WindowFromEdit", QStringLiteral("2"));
        set(t, "WindowToEdit", QStringLiteral("40"));
        QVERIFY(runToEnd(t, [t] { return t->running(); }));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));

        NeuronModel m;
        // The same choice written out for the model: a custom window from 2 to 40 ms, the firing
        // rate as the measure, and the time unit of default lab settings.
        const LabMeasurement custom{{WindowChoice::Custom, 2, 40}, RateMeasure::FiringRate, LabSettings{}.timeUnitMs};
        const TuningRun expected =
            runTuning(m, params, {&tuningVariable("size"), 0, 90, 10, false}, TuningSettings{}, std::nullopt, {}, custom);
        QVERIFY(t->lastRun());
        QVERIFY(sameBits(t->lastRun()->result.averages, expected.result.averages));
        QCOMPARE(expected.centreSign, -1);
        QVERIFY2(t->summaryText().contains(QStringLiteral("Centre: OFF")), qPrintable(t->summaryText()));
        QVERIFY2(t->summaryText().contains(QStringLiteral("Window: custom, 2 to 40 ms")), qPrintable(t->summaryText()));

        set(t, "WindowToEdit", QStringLiteral("1"));
        in<QPushButton>(t, "RunButton")->click();
        // The window now runs from 2 to 1 ms, which ends before it begins. The list was empty
        // after the first run, so exactly one message shows that the refusal was reported once.
        QCOMPARE(w.log->messages.size(), 1);
        QVERIFY2(w.log->messages[0].contains(QStringLiteral("end after it begins")), qPrintable(w.log->messages[0]));
        QVERIFY(!t->running());
    }

    // A new user's size tuning of mystery cell A at the window's defaults: an OFF centre,
    // best at the radius where its hidden field's weight changes sign, 99.5 pixels, and a
    // window that keeps the cell's delays to itself.
    void mysteryCellShowsItsCentre()
    {
        TestIsolation iso;
        Window w = makeWindow();
        // The file dialog opens while the menu action is being triggered, so its answer has to be
        // waiting by then.
        w.log->answers.push_back({QStringLiteral(MIRELTO_CELLS_DIR "/mystery-cell-a.txt"), 1});
        w.child<QAction>("menuLoadNeuronParameters")->trigger();
        QVERIFY(w->services().fieldHidden());
        TuningWindow* t = openTuning(w);
        chooseKind(t, &tuningVariable("size"));
        QVERIFY(runToEnd(t, [t] { return t->running(); }));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        QVERIFY(t->lastRun());
        QCOMPARE(t->lastRun()->centreSign, -1);
        const QString summary = t->summaryText();
        QVERIFY2(summary.contains(QStringLiteral("Centre: OFF")), qPrintable(summary));
        // The line break right after the words matters: it shows that no range in milliseconds
        // follows. The next check extends this to the whole summary, because a time there would
        // give away something of a hidden cell.
        QVERIFY2(summary.contains(QStringLiteral("Window: steady response\n")), qPrintable(summary));
        QVERIFY2(!summary.contains(QStringLiteral(" ms")), qPrintable(summary));
        std::optional<double> optimal;
        // The value is looked up by its key and not by its position or title. If the key is absent
        // the optional stays empty and the check below fails before it is dereferenced.
        for (const TuningSummaryField& f : t->lastRun()->summary)
            if (std::string_view(f.key) == "optimal_radius")
                optimal = f.value;
        QVERIFY(optimal);
        // The tolerance is one pixel either way, so radii from 98.5 to 100.5 pass.
        QVERIFY2(std::fabs(*optimal - 99.5) <= 1, qPrintable(QString::number(*optimal)));
    }

    // Rows with a literal message are refused while the text is being read; rows with an empty one
    // hold valid numbers that the model itself turns down, and the test asks the model for the
    // wording.
    void badInputStartsNothing_data()
    {
        QTest::addColumn<const TuningVariable*>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("points");
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<QString>("message"); // empty: the model's own refusal
        QTest::newRow("from not a number") << &tuningVariable("size") << "abc" << "10" << "5" << false
                                           << "From: \"abc\" is not a number.";
        QTest::newRow("one point") << &tuningVariable("orientation") << "0" << "180" << "1" << false
                                   << "Points: Please enter value from 2 to 1000";
        QTest::newRow("points not whole") << &tuningVariable("orientation") << "0" << "180" << "2.5" << false
                                          << "Points: Please enter value from 2 to 1000";
        // At the default 100 pixels per degree the highest frequency the picture can show is 100 /
        // 2 = 50 cycles per degree, so a sweep up to 60 goes too far.
        QTest::newRow("too fine a frequency") << &tuningVariable("spatial-frequency") << "1" << "60" << "5" << true << "";
        QTest::newRow("log from zero") << &tuningVariable("position") << "0" << "50" << "5" << true << "";
        QTest::newRow("ends exchanged") << &tuningVariable("orientation") << "90" << "0" << "5" << false << "";
        QTest::newRow("beyond the picture") << &tuningVariable("position") << "-400" << "0" << "5" << false << "";
    }
    void badInputStartsNothing()
    {
        QFETCH(const TuningVariable*, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, points);
        QFETCH(bool, logarithmic);
        QFETCH(QString, message);
        TestIsolation iso;
        Window w = makeWindow();
        TuningWindow* t = openTuning(w);
        chooseKind(t, kind);
        set(t, "FromEdit", from);
        set(t, "ToEdit", to);
        set(t, "PointsEdit", points);
        in<QCheckBox>(t, "LogarithmicCheck")->setChecked(logarithmic);
        if (message.isEmpty()) {
            // value() throws when the text is not a number, so a row such as "abc" must bring its
            // own message and never reach this branch.
            message = refusalOf({kind, numberform::parseReal(from).value(), numberform::parseReal(to).value(),
                                 points.toInt(), logarithmic},
                                TuningSettings{}, w.m().P);
            // Without this check a sweep that the model accepts would leave the expected message
            // empty and the row would test nothing useful.
            QVERIFY(!message.isEmpty());
        }
        in<QPushButton>(t, "RunButton")->click();
        // Compares the whole list, so a second message or a different wording fails too.
        QCOMPARE(w.log->messages, QStringList{message});
        QVERIFY(!t->running());
        QVERIFY(!t->lastRun());
        QVERIFY(t->shownCurve().x.empty());
        if (kind == &tuningVariable("spatial-frequency"))
            QVERIFY2(message.contains(QStringLiteral("50")), qPrintable(message)); // P / 2 at 100 pixels per degree
    }

    // Uses 1000 points so that the run is still under way when Stop is clicked, then checks that
    // the part already measured is correct but is not offered for comparison.
    void stopEndsTheRunAndKeepsNothing()
    {
        TestIsolation iso;
        Window w = makeWindow();
        TuningWindow* t = openTuning(w);
        chooseKind(t, &tuningVariable("position"));
        set(t, "FromEdit", QStringLiteral("-200"));
        set(t, "ToEdit", QStringLiteral("200"));
        set(t, "PointsEdit", QStringLiteral("1000"));
        in<QPushButton>(t, "RunButton")->click();
        // Checked directly after the click, with no event loop in between: the run must already
        // count as running and the buttons must already have changed over.
        QVERIFY(t->running());
        QVERIFY(!in<QPushButton>(t, "RunButton")->isEnabled());
        QVERIFY(in<QPushButton>(t, "StopButton")->isEnabled());
        // Waits for at least two points so that Stop meets a run in the middle and there is a
        // curve to compare.
        QVERIFY(QTest::qWaitFor([t] { return t->shownCurve().x.size() >= 2; }, 20000));
        in<QPushButton>(t, "StopButton")->click();
        QVERIFY(QTest::qWaitFor([t] { return !t->running(); }, 20000));
        // A stopped run remains available as the last run, marked as not completed; only the store
        // refuses it.
        QVERIFY(t->lastRun() && !t->lastRun()->result.completed);
        const std::size_t measured = t->lastRun()->result.pointCount();
        QVERIFY(measured >= 2 && measured < 1000);
        QVERIFY2(t->status().contains(QStringLiteral("not kept")), qPrintable(t->status()));
        QVERIFY(w->services().findChild<ComparisonFeature*>()->store(ResultKind::of(tuningVariable("position"))).empty());
        // What was measured is what the model measures at those points.
        NeuronModel m;
        // The callback ends the model's run after the same number of points. With 3 measured,
        // steps 0 and 1 return true (1 < 3, 2 < 3) and step 2 returns false (3 < 3), which leaves
        // three points. The full sweep of 1000 is still passed in, so that each point falls at the
        // same position.
        const auto expected = runTuning(m, w.m().P, {&tuningVariable("position"), -200, 200, 1000, false}, TuningSettings{},
                                        std::nullopt, [&](std::int32_t step, const ExperimentPoint&, int) {
                                            return std::size_t(step) + 1 < measured;
                                        });
        QVERIFY(sameBits(t->lastRun()->result.averages, expected.result.averages));
    }

    void closingDuringARunEndsItCleanly()
    {
        // Declared outside the inner block so that the isolated settings outlive the window, which
        // may still use them while it is being destroyed.
        TestIsolation iso;
        {
            Window w = makeWindow();
            TuningWindow* t = openTuning(w);
            chooseKind(t, &tuningVariable("orientation"));
            set(t, "PointsEdit", QStringLiteral("1000"));
            in<QPushButton>(t, "RunButton")->click();
            QVERIFY(QTest::qWaitFor([t] { return !t->shownCurve().x.empty(); }, 20000));
            t->close();
            // Checked without waiting: close itself has to end the run, not merely ask for it to
            // end later.
            QVERIFY(!t->running());
            QVERIFY(in<QPushButton>(t, "RunButton")->isEnabled());
            QTest::qWait(50); // nothing more of the run arrives
            QVERIFY(t->shownCurve().x.size() < 1000);
            // A run ended by closing is treated like one ended by Stop and does not reach the
            // store.
            QVERIFY(w->services().findChild<ComparisonFeature*>()->store(ResultKind::of(tuningVariable("orientation"))).empty());

            // Again, and the main window closes this time, both windows running.
            openTuning(w);
            // The pointer from before is used again: closing hid the tuning window without
            // destroying it, and it must be able to start another run.
            in<QPushButton>(t, "RunButton")->click();
            FieldMapWindow* map = openMap(w);
            set(map, "SpacingEdit", QStringLiteral("2"));
            set(map, "SpotRadiusEdit", QStringLiteral("1"));
            // A spacing of 2 with a spot of radius 1 makes a dense map, so this run is still going
            // on when the main window closes.
            in<QPushButton>(map, "RunButton")->click();
            QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
            QVERIFY(t->running() && map->running());
            w->close();
        } // the window and its features go while the runs go on (the sanitizer build watches)
    }

    void pixelsPerDegreeIsALabSetting()
    {
        TestIsolation iso;
        {
            Window w = makeWindow();
            TuningWindow* t = openTuning(w);
            auto* ppd = in<QDoubleSpinBox>(t, "PixelsPerDegreeBox");
            QCOMPARE(ppd->value(), 100.0);
            // Set before the sweep is tried, because the limit checked below is derived from it:
            // 40 / 2 = 20, so an upper end of 25 is refused although the default setting would
            // allow it.
            ppd->setValue(40);
            chooseKind(t, &tuningVariable("spatial-frequency"));
            // The highest frequency the picture shows follows: P / 2 = 20.
            set(t, "ToEdit", QStringLiteral("25"));
            in<QPushButton>(t, "RunButton")->click();
            QCOMPARE(w.log->messages.size(), 1);
            QVERIFY2(w.log->messages[0].contains(QStringLiteral("20")), qPrintable(w.log->messages[0]));
            w->close();
        }
        const QString lab = iso.config.dir.path() + QStringLiteral("/Pelmorin/Mirelto/mirelto.ini");
        // The file is read only after the first window is gone, so the value must have been
        // written by then. The second window below shares the same isolated settings and shows
        // that it is also read back at start.
        QCOMPARE(readLabSettings(lab).pixelsPerDegree, 40.0);
        Window w = makeWindow();
        QCOMPARE(in<QDoubleSpinBox>(openTuning(w), "PixelsPerDegreeBox")->value(), 40.0);
    }

    // The defaults follow the main window's neuron after the window has opened, as the
    // main window recomputes; a range the user typed stays theirs until they choose
    // another kind.
    void defaultRangeFollowsTheMainWindow()
    {
        TestIsolation iso;
        Window w = makeWindow();
        TuningWindow* t = openTuning(w);
        chooseKind(t, &tuningVariable("position"));
        // Reads the radius anew at each call. The copies first and second hold its value at the
        // two distances, so no radius has to be written into the test.
        auto radius = [&w] { return QString::number(w.m().P.RadiusOfReceptiveField); };
        auto to = [t] { return in<QLineEdit>(t, "ToEdit")->text(); };
        const QString first = radius();
        QCOMPARE(to(), first);
        // Goes through the edit and the Return key as a user would, because the recomputation this
        // starts is what the tuning window has to follow.
        auto typeDistance = [&w](const QString& text) {
            QLineEdit* e = w.edit("DistanceToSomaEdit");
            typeInto(e, text);
            QTest::keyClick(e, Qt::Key_Return);
        };
        typeDistance(QStringLiteral("40"));
        const QString second = radius();
        QVERIFY(second != first);
        QCOMPARE(in<QLineEdit>(t, "FromEdit")->text(), QLatin1Char('-') + second);
        QCOMPARE(to(), second);
        // One point for each whole pixel from -R to R: a radius of 175 gives 2 * 175 + 1 = 351
        // points.
        QCOMPARE(in<QLineEdit>(t, "PointsEdit")->text(), QString::number(2 * w.m().P.RadiusOfReceptiveField + 1));

        typeInto(in<QLineEdit>(t, "ToEdit"), QStringLiteral("12"));
        // A distance of 18 brings the first radius back, as the check after choosing the size kind
        // relies on. Until then the range must not move: typing one end protects the other end
        // too, so From still shows the second radius.
        typeDistance(QStringLiteral("18"));
        QCOMPARE(to(), QStringLiteral("12"));
        QCOMPARE(in<QLineEdit>(t, "FromEdit")->text(), QLatin1Char('-') + second);
        // Choosing another kind drops the typed range, and from here on the defaults follow the
        // main window again, as the next change of distance shows.
        chooseKind(t, &tuningVariable("size"));
        QCOMPARE(to(), first);
        typeDistance(QStringLiteral("40"));
        QCOMPARE(to(), second);
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
    }

    // Shown again or its kind chosen again, the window takes the neuron's defaults as they
    // are now, unless the user typed or ticked their own; a hidden field's radius never
    // shows in them.
    void defaultRangeRefreshesWhenShownOrChosenAgain()
    {
        // Builds the window without a main window, giving it only dialogs and a parameter source.
        // Both locals are captured by reference and so must be declared before the window, to be
        // destroyed after it.
        ScriptedDialogs dialogs;
        ModelParameters p;
        p.RadiusOfReceptiveField = 100;
        TuningWindow::Context c;
        c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
        // Returns the current value of p at each call. Changing p sends no signal, so the window
        // can notice it only when it is shown or a kind is chosen, which is exactly what is
        // tested.
        c.parameters = [&p] { return p; };
        TuningWindow t(std::move(c));
        t.show();
        chooseKind(&t, &tuningVariable("position"));
        auto to = [&t] { return in<QLineEdit>(&t, "ToEdit")->text(); };
        auto* vary = in<QComboBox>(&t, "VaryCombo");
        QCOMPARE(to(), QStringLiteral("100"));
        // The range's unit follows the kind.
        QCOMPARE(in<QLabel>(&t, "RangeUnitLabel")->text(), QStringLiteral("pixels"));
        chooseKind(&t, &tuningVariable("spatial-frequency"));
        QCOMPARE(in<QLabel>(&t, "RangeUnitLabel")->text(), QStringLiteral("cycles per degree"));
        chooseKind(&t, &tuningVariable("position"));

        p.RadiusOfReceptiveField = 60;
        t.hide();
        t.show();
        QCOMPARE(to(), QStringLiteral("60"));
        p.RadiusOfReceptiveField = 80;
        // Setting the same index would send nothing, so the test sends activated, the signal the
        // combo box gives when the user picks an entry, even the current one.
        emit vary->activated(vary->currentIndex());
        QCOMPARE(to(), QStringLiteral("80"));

        p.FieldHidden = true;
        emit vary->activated(vary->currentIndex());
        const QString hidden = to();
        // Had the default still followed the radius, it would read 80 here. After the next change
        // it must stay the same text, because a default that moved would reveal the hidden radius.
        QVERIFY(hidden != QStringLiteral("80"));
        p.RadiusOfReceptiveField = 30;
        t.hide();
        t.show();
        QCOMPARE(to(), hidden);
        p.FieldHidden = false;

        // The user's own entries: a typed end, or the scale ticked by a click.
        for (bool typed : {true, false}) {
            // Switching to another kind and back clears what the previous pass typed or ticked, so
            // both passes begin with the default of 30.
            chooseKind(&t, &tuningVariable("orientation"));
            chooseKind(&t, &tuningVariable("position"));
            QCOMPARE(to(), QStringLiteral("30"));
            auto* log = in<QCheckBox>(&t, "LogarithmicCheck");
            if (typed)
                typeInto(in<QLineEdit>(&t, "ToEdit"), QStringLiteral("12"));
            else
                QTest::mouseClick(log, Qt::LeftButton, {}, log->rect().center());
            p.RadiusOfReceptiveField = 90;
            t.hide();
            t.show();
            emit vary->activated(vary->currentIndex());
            // In the second pass only the scale was ticked, yet the end stays at 30 and does not
            // become 90: ticking the box makes the whole range the user's, just as typing does.
            QCOMPARE(to(), typed ? QStringLiteral("12") : QStringLiteral("30"));
            QCOMPARE(log->isChecked(), !typed);
            // Restores the radius for the next pass, which expects 30 as its starting default.
            p.RadiusOfReceptiveField = 30;
        }
        QVERIFY(dialogs.log->messages.isEmpty());
    }

    // The map measures over the window and by the measure the window holds, and says so.
    void mapTakesTheChosenWindowAndMeasure()
    {
        TestIsolation iso;
        Window w = makeWindow();
        FieldMapWindow* map = openMap(w);
        set(map, "SpacingEdit", QStringLiteral("25"));
        auto* window = in<QComboBox>(map, "WindowCombo");
        window->setCurrentIndex(window->findData(QStringLiteral("psth")));
        in<QRadioButton>(map, "FiringRateRadio")->setChecked(true);
        QVERIFY(runToEnd(map, [map] { return map->running(); }));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        NeuronModel m;
        LabMeasurement page;
        // Names the PSTH page's window by choice and leaves its ends to the defaults; the status
        // text below shows them as 0 to 9 ms.
        page.window.choice = WindowChoice::Psth;
        page.measure = RateMeasure::FiringRate;
        // The 5 is the spot radius the window offers by default, which this test leaves alone; 25
        // is the spacing entered above. The arguments in between are left empty, so the
        // measurement settings are the only departure from a plain map.
        const FieldMap expected = runFieldMap(m, w.m().P, MapSettings{5, 25}, std::nullopt, {}, page);
        QVERIFY(map->map());
        QVERIFY(sameBits(map->map()->response, expected.response));
        QVERIFY2(map->status().contains(QStringLiteral("Window: the PSTH page's window, 0 to 9 ms")), qPrintable(map->status()));
    }

    void mapShowsAndWritesWhatItMeasured()
    {
        TestIsolation iso;
        Window w = makeWindow();
        w->services().applyParameters(offCentre());
        FieldMapWindow* map = openMap(w);
        QCOMPARE(map->windowTitle(), QStringLiteral("Receptive field map - Mirelto"));
        QCOMPARE(in<QLineEdit>(map, "SpotRadiusEdit")->text(), QStringLiteral("5"));
        QCOMPARE(in<QLineEdit>(map, "SpacingEdit")->text(), QStringLiteral("10"));
        set(map, "SpacingEdit", QStringLiteral("15"));
        QVERIFY(runToEnd(map, [map] { return map->running(); }));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        QVERIFY(map->map() && map->map()->completed);

        NeuronModel m;
        // Computed without measurement settings, so it also shows that the window's default
        // measurement is the model's default.
        const FieldMap expected = runFieldMap(m, w.m().P, MapSettings{5, 15});
        QVERIFY(sameBits(map->map()->response, expected.response));
        QCOMPARE(map->map()->xs, expected.xs);
        QVERIFY(map->correlationText().contains(numberform::formatReal(*expected.correlation, QChar('.'), 4)));
        // Both pictures, the same square; the OFF centre is red in both.
        const QImage measured = in<ScaledPicture>(map, "MeasuredMap")->picture();
        const QImage field = in<ScaledPicture>(map, "TrueField")->picture();
        // The second argument is the spacing, which makes one map position a square of 15 by 15
        // picture pixels; the width checked below is the number of columns times 15.
        QCOMPARE(measured, fieldMapPicture(expected, 15));
        QCOMPARE(measured.size(), field.size());
        QCOMPARE(field.size().width(), expected.columns * 15);
        for (const QImage& picture : {measured, field}) {
            // The middle pixel lies in the centre of the field. Red without green stands for an
            // OFF centre in these pictures; the last check of this test finds the reverse for an
            // ON centre.
            const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            QVERIFY2(centre.red() > 0 && centre.green() == 0, qPrintable(centre.name()));
        }
        // Hidden, the field is a plain grey picture of the same size.
        map->setTrueFieldHidden(true);
        const QImage hidden = in<ScaledPicture>(map, "TrueField")->picture();
        QCOMPARE(hidden.size(), field.size());
        // Samples a corner and the middle, which differ in a picture of the field. The size stays
        // the same, so hiding does not shift the layout.
        QCOMPARE(hidden.pixel(0, 0), hidden.pixel(hidden.width() / 2, hidden.height() / 2));
        map->setTrueFieldHidden(false);

        QTemporaryDir dir;
        // Three answers are queued for three clicks and used in order. The number is the chosen
        // filter entry: the second name has no extension, so its entry 2 is what makes the file a
        // PNG.
        w.log->answers.push_back({dir.filePath(QStringLiteral("map.csv")), 1});
        w.log->answers.push_back({dir.filePath(QStringLiteral("map")), 2}); // the PNG entry
        w.log->answers.push_back({dir.filePath(QStringLiteral("map.svg")), 1});
        for (int i = 0; i < 3; ++i)
            in<QPushButton>(map, "SaveMapButton")->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        QCOMPARE(w.log->filters.last(), FieldMapWindow::saveFilter());
        QCOMPARE(withoutDate(readAll(dir.filePath(QStringLiteral("map.csv")))),
                 withoutDate(fieldMapCsv(*map->map(), programAndVersion(), resultsTimestamp())));
        QVERIFY(readAll(dir.filePath(QStringLiteral("map.csv"))).contains("x,y,response"));
        // QImage is null when a file is missing or cannot be decoded, so this checks both the
        // added extension and the content.
        QVERIFY(!QImage(dir.filePath(QStringLiteral("map.png"))).isNull());
        const QByteArray svg = readAll(dir.filePath(QStringLiteral("map.svg")));
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("Measured map"));

        // Settings out of range: the model's message, nothing started.
        set(map, "SpacingEdit", QStringLiteral("0"));
        in<QPushButton>(map, "RunButton")->click();
        QCOMPARE(w.log->messages.size(), 1);
        QVERIFY(!map->running());
        // A refused run must not disturb the map already shown, which is still the OFF centre's.
        QVERIFY(sameBits(map->map()->response, expected.response));

        // Another neuron in the main window: the next map's true field is its own, not the
        // one kept from the run before.
        w->services().applyParameters(ModelParameters{});
        set(map, "SpacingEdit", QStringLiteral("15"));
        QVERIFY(runToEnd(map, [map] { return map->running(); }));
        // The parameters are read again from the main window, since they were replaced after the
        // first map was computed.
        const FieldMap onCentre = runFieldMap(m, w.m().P, MapSettings{5, 15});
        QVERIFY(sameBits(map->map()->response, onCentre.response));
        const QImage next = in<ScaledPicture>(map, "TrueField")->picture();
        QCOMPARE(next.width(), onCentre.columns * 15);
        // The true field must have been drawn anew for the new neuron; the colour check that
        // follows confirms that its centre is now ON.
        QVERIFY(next != field);
        const QColor centre = next.pixelColor(next.width() / 2, next.height() / 2);
        QVERIFY2(centre.red() == 0 && centre.green() > 0, qPrintable(centre.name()));
    }
};

// Supplies main with the application object that widgets need and runs the slots. The moc output
// is included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTuning)
#include "tst_tuning.moc"
