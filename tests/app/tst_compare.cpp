// Results leaving the main window and sitting side by side in the comparison window.
#include "ui/kept_results_store.h"
#include "compare_support.h"
#include "core/experiment/tuning_run.h"
#include "core/tuning/tuning_registry.h"

#include "app/compare/comparison_feature.h"
#include "app/compare/comparison_window.h"
#include "app/compare/lab_report.h"
#include "ui/plot/kept_results_model.h"
#include "io/results_csv.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QChart>
#include <QClipboard>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <cstring>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Builds a result without running an experiment. The x values are the indices 0, 1, 2 and so on,
// so the third y belongs to radius 2. Only two parameters are set, which keeps the differences the
// summary lists predictable. The label stays empty for the store to fill in.
KeptResult curve(double decay, std::vector<double> y, int inverted = 0)
{
    KeptResult r;
    r.params.ExponentialDecay = decay;
    r.params.InvertedStimulus = inverted;
    // The x values are filled in before y is moved away, because the loop needs its size.
    for (std::size_t i = 0; i < y.size(); ++i)
        r.x.push_back(static_cast<double>(i));
    r.y = std::move(y);
    return r;
}

// A separator would appear as an empty text, so the lists compared with this also fix where
// separators stand.
QStringList actionTexts(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->text();
    return out;
}

// Counts the curves as drawn, fits included: two results of which one has a fit give three.
int shownCurves(const ComparisonPage* page) { return page->chartView()->drawnCurveCount(); }

QListView* resultList(const ComparisonPage* page)
{
    // A null pointer would crash in the caller, so the test stops here with a message that says
    // what was not found.
    auto* list = page->findChild<QListView*>(QStringLiteral("KeptResultsList"));
    if (!list)
        qFatal("no list of kept results");
    return list;
}

// What the list shows in row `row` (its label), and what a user's tick or edit there does.
QString listed(const ComparisonPage* page, int row)
{
    return resultList(page)->model()->index(row, 0).data().toString();
}
int listedCount(const ComparisonPage* page) { return resultList(page)->model()->rowCount(); }
// Goes through the model's check state, as the view does, and returns whether the model accepted
// the change, so callers can verify it.
bool tick(const ComparisonPage* page, int row, bool ticked)
{
    QAbstractItemModel* m = resultList(page)->model();
    return m->setData(m->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
// As a user does it: the label's editor opened in the list, the text typed, Return.
void renameInList(const ComparisonPage* page, int row, const QString& text)
{
    // The editor exists only after edit() has opened it, so it is looked up next. Its old text is
    // selected so that the typed one replaces it. Qt's delegate commits on Return through the
    // event loop; without the call to processEvents() the store would still hold the old label
    // when the test looks.
    QListView* list = resultList(page);
    const QModelIndex index = list->model()->index(row, 0);
    list->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(index));
    if (!editor)
        qFatal("no label editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}
// The space bar on the current row, as a user ticks or unticks it.
void toggleInList(const ComparisonPage* page, int row)
{
    // The key acts on the current row, so the row has to be made current first. This also selects
    // it, which a later removal of selected rows has to take into account.
    QListView* list = resultList(page);
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Space);
}

// The model behind the summary table, with one row for each kept result. Column 0 holds the label
// and the last column the differences from the first result. When fits are shown their columns
// come before the differences, so a fixed number for the last column holds only without them.
QAbstractItemModel* summary(const ComparisonPage* page)
{
    auto* table = page->findChild<QTableView*>(QStringLiteral("SizeTuningSummary"));
    if (!table)
        qFatal("no size-tuning summary");
    return table->model();
}
QString cell(const ComparisonPage* page, int row, int column) { return summary(page)->index(row, column).data().toString(); }

} // namespace

class CompareTest : public QObject {
    Q_OBJECT
private slots:
    // A new configuration for each test and each data row, released after the windows, which are
    // locals of the tests.
    void init() { config_ = std::make_unique<IsolatedConfig>(); }
    void cleanup() { config_.reset(); }

    void menusSitWhereTheyBelong()
    {
        Window w = makeWindow(false);
        const QStringList file = actionTexts(w.child<QMenu>("MenuFile"));
        // Only the end of the File and Edit menus is fixed here, so entries above may change. The
        // menu bar and the Compare menu are compared whole.
        QCOMPARE(file.mid(file.size() - 6),
                 (QStringList{QStringLiteral("Save experiment image"), QStringLiteral("Save experiment data"),
                              QStringLiteral("New session"), QStringLiteral("Open session..."),
                              QStringLiteral("Save session..."), QStringLiteral("Exit")}));
        const QStringList edit = actionTexts(w.child<QMenu>("MenuEdit"));
        QCOMPARE(edit.mid(edit.size() - 2), (QStringList{QStringLiteral("Copy experiment image to clipboard"),
                                                         QStringLiteral("Copy experiment data to clipboard")}));
        QStringList bar;
        for (const QAction* a : w->menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("View"), QStringLiteral("Experiments"),
                                   QStringLiteral("Compare"), QStringLiteral("Help")}));
        QCOMPARE(actionTexts(feature(w)->menu()),
                 (QStringList{QStringLiteral("Keep PSTH for comparison"), QStringLiteral("Show comparison window"),
                              QStringLiteral("Clear kept results"),
                              QStringLiteral("Undo clear kept results"), QStringLiteral("Lab report...")}));
    }

    void experimentItemsBeforeAndAfterARun()
    {
        // With a comma as the decimal separator, the copied data has to follow the setting, while
        // the saved CSV is compared with the experiment's own.
        const SeparatorOverride separator(QChar(','));
        Window w = makeWindow();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("curve"));
        // A known text on the clipboard reveals a copy that writes something although no
        // experiment has run.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        for (const char* item : {"MenuSaveExperimentImage", "MenuSaveExperimentData", "MenuCopyExperimentImage",
                                 "MenuCopyExperimentData"}) {
            // An answer is laid out for a file dialog that must not open. If it is still there
            // after the click, no file was asked for. It is then removed, so that the count is one
            // again for the next item.
            w.log->answers.push_back({path, 1});
            trigger(w, item);
            // value() returns an empty string for an index outside the list, so a missing message
            // fails the comparison and does not end the program.
            QCOMPARE(w.log->messages.value(w.log->messages.size() - 1), QStringLiteral("No experiment has completed yet."));
            QCOMPARE(w.log->answers.size(), std::size_t(1)); // no file was asked for
            w.log->answers.clear();
        }
        QCOMPARE(w.log->messages.size(), 4);
        QVERIFY(iotest_entries(dir.path()).isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));

        // The click returns with the run done, so its result can be read on the next line.
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QVERIFY(w->lastExperiment());
        const ExperimentResult& run = *w->lastExperiment();

        // The name is given without an extension, and the file is then opened with .csv added, as
        // the chosen filter asks.
        w.log->answers.push_back({path, 1});
        trigger(w, "MenuSaveExperimentData");
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        QCOMPARE(w.log->filters.last(), QStringLiteral("CSV file (*.csv)|*.csv|"));
        QFile csv(path + QStringLiteral(".csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The expected bytes are produced a moment later than the file, so their times of writing
        // can differ. That line is cut from both before they are compared.
        QByteArray written = csv.readAll();
        // Everything but the time of writing is the experiment's own CSV.
        const QByteArray expected = experimentCsv(run, QStringLiteral("Mirelto 2.6"), QDateTime::currentDateTimeUtc());
        // Removes the second line with its line end. For "one\r\ntwo\r\nthree" it starts at 5,
        // finds the next line end at 8 and removes 8 + 2 - 5 = 5 characters, which leaves
        // "one\r\nthree". The array is taken by value because remove() changes it.
        auto withoutDate = [](QByteArray b) {
            const qsizetype second = b.indexOf("\r\n") + 2;
            return b.remove(second, b.indexOf("\r\n", second) + 2 - second);
        };
        QCOMPARE(withoutDate(written), withoutDate(expected));
        QVERIFY(written.contains("\r\n# PSTHEnd=30\r\n"));

        w.log->answers.push_back({path + QStringLiteral(".jpg"), 1}); // the filter's PNG wins, as for the other pictures
        trigger(w, "MenuSaveExperimentImage");
        QVERIFY(w.log->errors.isEmpty());
        // Both pictures are brought to one format first, so that only colours are compared and not
        // how each image stores its pixels.
        QCOMPARE(QImage(path + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB888),
                 w.pics().ExperimentImage.convertToFormat(QImage::Format_RGB888));

        trigger(w, "MenuCopyExperimentData");
        QCOMPARE(QGuiApplication::clipboard()->text(), experimentClipboardText(run, QChar(',')));
        trigger(w, "MenuCopyExperimentImage");
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
                 w.pics().ExperimentImage.convertToFormat(QImage::Format_RGB888));

        // A file that cannot be written is named in the error and nothing is left behind.
        w.log->answers.push_back({dir.filePath(QStringLiteral("missing/curve.csv")), 1});
        trigger(w, "MenuSaveExperimentData");
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY(w.log->errors[0].contains(QStringLiteral("missing")));
    }

    void eachResultSaysWhereItCameFromAndHowItWasMeasured()
    {
        // Three results from the same parameters and the same sweep: a rate, a count of spikes,
        // and a rate said to come from a file. Any difference the summary names must then come
        // from the way of measuring or from the source.
        Window w = makeWindow();
        const ResultKind kind = ResultKind::of(tuningVariable("orientation"));
        auto m = std::make_unique<NeuronModel>();
        const TuningSweep sweep{&tuningVariable("orientation"), 0, 90, 3, false};
        RecordingSettings spikes;
        spikes.trials = 5;
        KeptResults& store = feature(w)->store(kind);
        QVERIFY(store.keep(keptFromTuning(runTuning(*m, w.m().P, sweep, {}))).isEmpty());
        QVERIFY(store.keep(keptFromTuning(runTuning(*m, w.m().P, sweep, {}, spikes))).isEmpty());
        KeptResult loaded = keptFromTuning(runTuning(*m, w.m().P, sweep, {}));
        // Changed after the run, so that this result differs from the first in its source alone.
        loaded.source = "File curve.csv";
        QVERIFY(store.keep(loaded).isEmpty());
        ComparisonPage* page = feature(w)->comparisonWindow()->pageFor(kind);
        const QAbstractItemModel* model = page->list()->model();
        const QString tip = model->index(1, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(QStringLiteral("From: Tuning curves window")) && tip.contains(QStringLiteral("spikes: 5 trials, seed 1")),
                 qPrintable(tip));
        // The same parameters measured otherwise, or from elsewhere, differ.
        const auto* table = page->summaryTable()->model();
        // The differences are in the last column, found by count so that the number of columns
        // before it does not matter.
        const int differs = table->columnCount() - 1;
        const QString second = table->index(1, differs).data().toString(), third = table->index(2, differs).data().toString();
        // Each row is compared with the first result, whose value stands left of the arrow: a rate
        // there, spikes here.
        QVERIFY2(second.startsWith(QStringLiteral("measured: rate; window: steady response")) && second.contains(QStringLiteral("→ spikes: 5 trials")),
                 qPrintable(second));
        // The whole text is compared, which shows that nothing besides the source is reported.
        QCOMPARE(third, QStringLiteral("source: Tuning curves window → File curve.csv"));
    }

    void fitsAreShownOnRequestAndReported()
    {
        Window w = makeWindow();
        auto m = std::make_unique<NeuronModel>();
        KeptResults& store = feature(w)->store(ResultKind::sizeTuning());
        // The first result is a real tuning run, which brings a fit. The second is made by hand
        // and has none, so the page has to cope with both at once.
        QVERIFY(store.keep(keptFromTuning(runTuning(*m, w.m().P, {&tuningVariable("size"), 1, 60, 60, false}, {}))).isEmpty());
        QVERIFY(store.keep(curve(0.05, {30, 50, 62, 45, 46})).isEmpty()); // as the experiment page keeps it
        trigger(w, "MenuShowComparison");
        ComparisonPage* page = feature(w)->comparisonWindow()->sizeTuningPage();
        // The check box exists only on pages whose kind has a fit to show; orientation has none
        // here.
        QVERIFY(!feature(w)->comparisonWindow()->pageFor(ResultKind::of(tuningVariable("orientation")))->showFitsCheck());
        const int columns = summary(page)->columnCount();
        QCOMPARE(shownCurves(page), 2);

        // Looks only at visible markers, since a legend may keep the marker of a series that is
        // not shown.
        auto fitNamed = [page] {
            for (QLegendMarker* m : page->chartView()->chart()->legend()->markers())
                if (m->isVisible() && m->label() == QStringLiteral("Difference-of-Gaussians fit"))
                    return true;
            return false;
        };
        QVERIFY(!fitNamed());
        page->showFitsCheck()->setChecked(true);
        // Six columns of fit values appear. The count is taken relative to the one before, which
        // is also what it has to return to when the box is cleared.
        QCOMPARE(summary(page)->columnCount(), columns + 6);
        QCOMPARE(shownCurves(page), 3); // the run's fit; the page's curve has none
        QVERIFY(fitNamed()); // the legend names the dashed lines
        QVERIFY(cell(page, 0, 8).contains(QStringLiteral(" px (")));
        // The result without a fit shows a dash, so its row cannot be mistaken for one with a
        // value of zero.
        QCOMPARE(cell(page, 1, 8), QStringLiteral("\u2014"));
        // The differences stay last.
        QVERIFY(cell(page, 1, summary(page)->columnCount() - 1).endsWith(QStringLiteral("source: Tuning curves window \u2192 Experiment page")));

        // The report takes the page's own summary model, and so has the fit columns while the box
        // is ticked. Its results are pointers into the store; nothing is kept or removed before
        // the report has been made, so they still point to the same results.
        ReportTab tab;
        tab.kind = store.kind();
        tab.summary = page->model();
        tab.results = {&store.at(0), &store.at(1)};
        const QString html = labReportHtml({tab}, QStringLiteral("Mirelto"), QDateTime(), true);
        QVERIFY(html.contains(QStringLiteral("<th>Fit rc (95 % interval)</th>")));

        page->showFitsCheck()->setChecked(false);
        QCOMPARE(summary(page)->columnCount(), columns);
        QCOMPARE(shownCurves(page), 2);
        QVERIFY(!fitNamed());
    }

    void completedRunsAreKeptStoppedOnesNot()
    {
        Window w = makeWindow();
        ComparisonFeature* f = feature(w);
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QCOMPARE(f->sizeTuning().size(), 1);
        const KeptResult& kept = f->sizeTuning().at(0);
        QCOMPARE(labelOf(kept), QStringLiteral("Run 1"));
        // Compared bit for bit: keeping a run must not round its values or compute them again.
        QVERIFY(sameBits(kept.y, w->lastExperiment()->averages));
        QCOMPARE(kept.x.front(), 0.0);
        QCOMPARE(parameterDifferences(kept.params, w->lastExperiment()->params, ResultKind::psth()), QString());

        // The experiment runs inside the click and returns only when it ends, so a stop has to
        // come from within. The progress bar's signal offers that moment; the stop is asked for
        // when the experiment's index is 5.
        connect(w.child<QProgressBar>("ExperimentProgressBar"), &QProgressBar::valueChanged, this, [&](int) {
            if (w.m().ExperimentIndex == 5)
                w->StopCircularStimulusOfVariableRadiusExperimentButtonClick();
        });
        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        // A stopped run is still the last experiment, but marked as not completed. The store
        // therefore stays at one result, and the user gets no message about it.
        QVERIFY(w->lastExperiment() && !w->lastExperiment()->completed);
        QCOMPARE(f->sizeTuning().size(), 1);
        QVERIFY(w.log->messages.isEmpty());
    }

    void psthIsKeptUpToTheLimit()
    {
        Window w = makeWindow();
        // The value is written into the model directly, and the next call brings the controls in
        // line with it.
        w.m().P.TimeScale = 0.15; // more points than the main window's chart shows
        w->ApplyParametersToControls();
        ComparisonFeature* f = feature(w);
        trigger(w, "MenuKeepPSTH");
        QVERIFY(w.log->messages.isEmpty());
        QCOMPARE(f->psth().size(), 1);
        const KeptResult& kept = f->psth().at(0);
        QCOMPARE(labelOf(kept), QStringLiteral("PSTH 1"));
        const auto n = static_cast<std::size_t>(w.m().Timing.ComputedPointCount);
        // Makes sure that the test tests something: with no more points than the chart shows, a
        // result cut to the chart's length would look complete.
        QVERIFY(n > 464);
        QVERIFY(sameBits(kept.y, std::vector<double>(w.m().PSTHSeries.begin(), w.m().PSTHSeries.begin() + long(n))));
        // Times are index times step: 501 points at 0.15 would end at 500 * 0.15 = 75.
        QCOMPARE(kept.x[n - 1], double(n - 1) * w.m().P.TimeScale);
        QCOMPARE(kept.signalOnDuration, w.m().Timing.SignalOnDuration);

        // Starts at 1 because one PSTH is kept already, so the loop fills the store exactly to its
        // limit without a message.
        for (int i = 1; i < MaxKeptResults; ++i)
            trigger(w, "MenuKeepPSTH");
        QCOMPARE(f->psth().size(), MaxKeptResults);
        QVERIFY(w.log->messages.isEmpty());
        // One more than fits: the number kept does not change, and a single message names the
        // limit, 32.
        trigger(w, "MenuKeepPSTH");
        QCOMPARE(f->psth().size(), MaxKeptResults);
        QCOMPARE(w.log->messages.size(), 1);
        QVERIFY(w.log->messages[0].contains(QStringLiteral("32")));

        trigger(w, "MenuClearKept");
        QVERIFY(f->psth().empty());
    }

    void signalOnPeriodsAreShaded()
    {
        Window w = makeWindow(false);
        ComparisonFeature* f = feature(w);
        // Two flat results at 10 spikes/s with a spontaneous level of 5 and signals of 30 and 60.
        // The level 7.5 then lies midway between the lines, where only shading can colour a pixel.
        for (double on : {30.0, 60.0}) {
            KeptResult p;
            p.params.SpontaneousActivity = 5;
            p.signalOnDuration = on;
            for (int j = 0; j < 100; ++j) {
                p.x.push_back(j);
                p.y.push_back(10);
            }
            QCOMPARE(f->psth().keep(std::move(p)), QString());
        }
        trigger(w, "MenuShowComparison");
        ComparisonPage* page = f->comparisonWindow()->psthPage();
        // The page is brought to the front and events are handled first, so that the chart has its
        // final layout before positions in it are asked for.
        f->comparisonWindow()->tabs()->setCurrentWidget(page);
        QCoreApplication::processEvents();
        QStringList named;
        for (QLegendMarker* m : page->chartView()->chart()->legend()->markers())
            if (m->isVisible())
                named << m->label();
        // Both results have a shaded period, but the legend explains the shading once.
        QCOMPARE(named.count(QStringLiteral("Signal ON")), 1);

        // Between the curves and the spontaneous level, away from the grid: under both
        // periods, under the longer one only, under none. On the screen and enlarged.
        for (int scale : {1, 2}) {
            // The position goes from chart values to the scene and is then multiplied by the
            // scale, because the enlarged picture has that many more pixels each way. A coloured
            // pixel means that a line or some text was hit; it returns -1, and the order of values
            // checked below then fails.
            const QImage image = page->plotImage(scale);
            auto grey = [&](double t) {
                const QPointF at = page->chartView()->chart()->mapToScene(page->chartView()->chart()->mapToPosition(QPointF(t, 7.5))) * scale;
                const QRgb c = image.pixel(at.toPoint());
                if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                    return -1;
                return qRed(c);
            };
            // Time 15 lies in both periods, 45 only in the one that ends at 60, and 75 in neither.
            // Shading adds up, so the first must be darkest, the second lighter and the third pure
            // white.
            const int both = grey(15), one = grey(45), none = grey(75);
            QVERIFY2(0 < both && both < one && one < none && none == 255,
                     qPrintable(QStringLiteral("%1 %2 %3 at %4x").arg(both).arg(one).arg(none).arg(scale)));
            // Even from row to row: the shading is filled in bands of rows.
            const QPointF high = page->chartView()->chart()->mapToScene(page->chartView()->chart()->mapToPosition(QPointF(45, 7.9))) * scale;
            const QPointF low = page->chartView()->chart()->mapToScene(page->chartView()->chart()->mapToPosition(QPointF(45, 7.1))) * scale;
            // The stretch has to be tall enough to cross several of those bands; otherwise an
            // uneven seam could lie outside it. Pixel rows grow downwards, hence low minus high.
            QVERIFY(low.y() - high.y() > 60);
            for (int y = int(high.y()); y <= int(low.y()); ++y)
                QCOMPARE(image.pixel(int(high.x()), y), image.pixel(high.toPoint()));
        }
        // Hiding the longer period's result leaves one band.
        QVERIFY(tick(page, 1, false));
        // A new picture, since the earlier one does not follow the chart. Row 1 is the result with
        // the period of 60: without it time 45 turns white, while 15 is still inside the other
        // period.
        const QImage image = page->plotImage(1);
        auto value = [&](double t) {
            return qRed(image.pixel((page->chartView()->chart()->mapToScene(page->chartView()->chart()->mapToPosition(QPointF(t, 7.5)))).toPoint()));
        };
        QVERIFY(value(15) < 255);
        QCOMPARE(value(45), 255);
    }

    void listSummaryAndPlot()
    {
        // The expected texts below are written with a point, whatever the system's own setting is.
        const SeparatorOverride separator(QChar('.'));
        Window w = makeWindow(false);
        ComparisonFeature* f = feature(w);
        // The curves are chosen for their summaries: the first peaks at 62 and ends at 46, the
        // second differs in one parameter, and the third never rises above its first value, 30.
        QCOMPARE(f->sizeTuning().keep(curve(0.05, {30, 50, 62, 45, 46})), QString());
        QCOMPARE(f->sizeTuning().keep(curve(0.1, {30, 70, 55})), QString());
        QCOMPARE(f->sizeTuning().keep(curve(0.05, {30, 20, 10, 25}, 1)), QString());
        trigger(w, "MenuShowComparison");
        ComparisonWindow* cw = f->comparisonWindow();
        QVERIFY(cw->isVisible());
        QCOMPARE(cw->windowTitle(), QStringLiteral("Compare results - Mirelto"));
        QStringList tabs;
        for (int i = 0; i < cw->tabs()->count(); ++i)
            tabs << cw->tabs()->tabText(i);
        QCOMPARE(tabs, (QStringList{QStringLiteral("Size tuning"), QStringLiteral("Spatial frequency"),
                                    QStringLiteral("Position"), QStringLiteral("Orientation"),
                                    QStringLiteral("Temporal frequency"), QStringLiteral("Spatial phase"),
                                    QStringLiteral("Contrast"), QStringLiteral("Annulus"), QStringLiteral("PSTH"),
                                    QStringLiteral("Response")}));
        ComparisonPage* page = cw->sizeTuningPage();
        QCOMPARE(page->chartView()->accessibleName(), QStringLiteral("Size tuning plot"));
        QCOMPARE(cw->psthPage()->chartView()->accessibleName(), QStringLiteral("PSTH plot"));
        for (const char* caption : {"Export plot...", "Copy plot", "Export data...", "Copy data", "Load data...", "Remove", "Clear"}) {
            // Buttons are found by their caption, so changing a caption breaks this lookup as well
            // as the check of the accessible name.
            QPushButton* b = page->button(QString::fromLatin1(caption));
            QVERIFY2(b, caption);
            QCOMPARE(b->accessibleName(), b->text());
        }
        QCOMPARE(listedCount(page), 3);
        QCOMPARE(shownCurves(page), 3);

        // Summary: values of the summary function, the index as a ratio, differences named.
        QCOMPARE(summary(page)->rowCount(), 3);
        // The expected cells come from the summary function itself, so this part checks which
        // value goes into which column, not the arithmetic. curve() leaves the spontaneous level
        // at its default, so the 30 passed here has to agree with that default.
        const auto s = summarizeSizeTuning({30, 50, 62, 45, 46}, 0, 30);
        QCOMPARE(cell(page, 0, 1), numberform::formatReal(s->optimalRadius));
        QCOMPARE(cell(page, 0, 2), numberform::formatReal(s->peak));
        QCOMPARE(cell(page, 0, 3), numberform::formatReal(s->final));
        QCOMPARE(cell(page, 0, 5), numberform::formatReal(s->trough));
        QCOMPARE(cell(page, 0, 6), QStringLiteral("0.5")); // (62 - 46) / (62 - 30), a ratio as everywhere
        // Each row names what differs from the first result, with the first one's value left of
        // the arrow.
        QCOMPARE(cell(page, 1, 7), QStringLiteral("ExponentialDecay 0.05 \u2192 0.1"));
        QCOMPARE(cell(page, 2, 7), QStringLiteral("InvertedStimulus 0 \u2192 1"));
        // The highest value, 30, only equals the spontaneous level. The ratio would divide by 30 -
        // 30 = 0, so the cell stays empty.
        QCOMPARE(cell(page, 2, 6), QString()); // the peak does not exceed the spontaneous level
        // The pointer at 1.2 takes the nearest measured point, radius 1, and reports the value
        // there, 70, not one interpolated between points.
        QCOMPARE(page->chartView()->hoverText(1, 1.2), QStringLiteral("Run 2: radius 1 px, average spike frequency 70 spikes/s"));

        // Labels are edited in place; a taken one is refused and put back.
        renameInList(page, 1, QStringLiteral("strong decay"));
        QCOMPARE(labelOf(f->sizeTuning().at(1)), QStringLiteral("strong decay"));
        QCOMPARE(cell(page, 1, 0), QStringLiteral("strong decay"));
        // "Run 1" belongs to the first row. The refusal has to leave the old label in the store
        // and in the list, and to tell the user once.
        renameInList(page, 1, QStringLiteral("Run 1"));
        QCOMPARE(labelOf(f->sizeTuning().at(1)), QStringLiteral("strong decay"));
        QCOMPARE(listed(page, 1), QStringLiteral("strong decay"));
        QCOMPARE(w.log->messages.size(), 1);
        // Unticking hides the curve; removing takes the selected ones.
        toggleInList(page, 0);
        // Unticking only marks the result as hidden: it stays in the store and in the list, and
        // one curve fewer is drawn.
        QVERIFY(!f->sizeTuning().at(0).visible);
        QCOMPARE(shownCurves(page), 2);
        QListView* list = resultList(page);
        // The old selection is cleared because the space bar helper left row 0 current and
        // selected. Adding to it would make Remove take two results instead of one.
        list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
        page->button(QStringLiteral("Remove"))->click();
        QCOMPARE(f->sizeTuning().size(), 2);
        QCOMPARE(listedCount(page), 2);
        QCOMPARE(summary(page)->rowCount(), 2);
        page->button(QStringLiteral("Clear"))->click();
        QVERIFY(f->sizeTuning().empty());
        QCOMPARE(shownCurves(page), 0);

        // The open window follows what is kept and cleared elsewhere.
        QCOMPARE(f->sizeTuning().keep(curve(0.2, {30, 40})), QString());
        // List, summary and plot are each checked, since all three have to follow a store that
        // changed without the page's doing.
        QCOMPARE(listedCount(page), 1);
        QCOMPARE(summary(page)->rowCount(), 1);
        QCOMPARE(shownCurves(page), 1);
        trigger(w, "MenuClearKept");
        QCOMPARE(listedCount(page), 0);
        QCOMPARE(summary(page)->rowCount(), 0);
        QCOMPARE(shownCurves(page), 0);
    }

    // An extension typed by the user decides the format; without one the chosen filter entry does.
    // Entries count from 1: in these rows 1 is SVG, 2 is PDF, and 4 and 5 are PNG at two and four
    // times the size. A scale of 0 marks formats without a size in pixels, for which that check is
    // skipped.
    void plotFilesFollowTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("scale");
        QTest::newRow("svg typed") << "plot.svg" << 3 << "plot.svg" << QByteArray("<?xml") << 0;
        // The extension is recognised in capitals too, and the file keeps the name as typed.
        QTest::newRow("pdf typed") << "plot.PDF" << 1 << "plot.PDF" << QByteArray("%PDF") << 0;
        QTest::newRow("png typed, 2x entry") << "plot.png" << 4 << "plot.png" << QByteArray("\x89PNG") << 2;
        // The typed PNG wins over the SVG entry, and as that entry names no enlargement, the
        // picture has the size shown on the screen.
        QTest::newRow("png typed, svg entry") << "plot.png" << 1 << "plot.png" << QByteArray("\x89PNG") << 1;
        QTest::newRow("no extension, pdf entry") << "plot" << 2 << "plot.pdf" << QByteArray("%PDF") << 0;
        QTest::newRow("no extension, 4x entry") << "plot" << 5 << "plot.png" << QByteArray("\x89PNG") << 4;
    }

    void plotFilesFollowTheExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QFETCH(int, scale);
        Window w = makeWindow(false);
        ComparisonFeature* f = feature(w);
        QCOMPARE(f->sizeTuning().keep(curve(0.05, {30, 50, 62, 45, 40})), QString());
        trigger(w, "MenuShowComparison");
        ComparisonPage* page = f->comparisonWindow()->sizeTuningPage();
        QTemporaryDir dir;
        w.log->answers.push_back({dir.filePath(name), filter});
        page->button(QStringLiteral("Export plot..."))->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        QCOMPARE(w.log->filters.last(), plotFileFilter());
        // The folder must hold this one file and nothing else, which also catches a doubled
        // extension or a leftover temporary file.
        QCOMPARE(iotest_entries(dir.path()), QStringList{written});
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(start));
        // The picture covers the visible part of the chart, so its size is that of the viewport
        // times the scale.
        if (scale > 0)
            QCOMPARE(QImage::fromData(bytes).size(), page->chartView()->viewport()->size() * scale);
        // An SVG is text, so the axis title can be looked for in it; in the other formats it
        // cannot be found this way.
        if (start == "<?xml")
            QVERIFY(bytes.contains("Stimulus radius (pixels)"));
    }

    void plotAndDataFailuresNameTheFile()
    {
        Window w = makeWindow(false);
        ComparisonFeature* f = feature(w);
        QCOMPARE(f->sizeTuning().keep(curve(0.05, {30, 50})), QString());
        trigger(w, "MenuShowComparison");
        ComparisonPage* page = f->comparisonWindow()->sizeTuningPage();
        QTemporaryDir dir;
        // The folder "gone" is never made, so both exports fail on opening their file. Each has to
        // report one error with the path in it.
        for (const char* button : {"Export plot...", "Export data..."}) {
            w.log->answers.push_back({dir.filePath(QStringLiteral("gone/plot.svg")), 1});
            page->button(QString::fromLatin1(button))->click();
        }
        QCOMPARE(w.log->errors.size(), 2);
        for (const QString& e : w.log->errors)
            QVERIFY2(e.contains(QStringLiteral("gone")), qPrintable(e));
        // The failed exports must not create the folder either, nor leave part of a file beside
        // it.
        QVERIFY(iotest_entries(dir.path()).isEmpty());
    }

    void dataSurvivesARestartAndHostileFilesChangeNothing()
    {
        const SeparatorOverride separator(QChar(','));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.csv"));
        // Copies, not references: the window that owns the results is gone when the loaded ones
        // are compared with them.
        std::vector<KeptResult> originals;
        {
            Window w = makeWindow();
            ComparisonFeature* f = feature(w);
            // Thirds have no short decimal form. They come back bit for bit only if the file holds
            // enough digits.
            QCOMPARE(f->sizeTuning().keep(curve(0.05, {30.1, 1.0 / 3, 62})), QString());
            QCOMPARE(f->sizeTuning().keep(curve(0.1, {31, 2.0 / 3})), QString());
            QCOMPARE(f->sizeTuning().keep(curve(0.2, {1})), QString());
            trigger(w, "MenuKeepPSTH");
            trigger(w, "MenuShowComparison");
            ComparisonPage* page = f->comparisonWindow()->sizeTuningPage();
            // The third curve is hidden, so the file holds two, and only two originals are
            // remembered.
            QVERIFY(tick(page, 2, false)); // only what is shown is exported
            w.log->answers.push_back({dir.filePath(QStringLiteral("kept")), 1});
            page->button(QStringLiteral("Export data..."))->click();
            QVERIFY(w.log->errors.isEmpty());
            originals = {f->sizeTuning().at(0), f->sizeTuning().at(1)};
            page->button(QStringLiteral("Copy data"))->click();
            // The copied table has tabs between columns, which leaves the comma free as decimal
            // separator: 30.1 becomes 30,1.
            QVERIFY(QGuiApplication::clipboard()->text().startsWith(
                QStringLiteral("label\tradius\taverage_spike_frequency\r\nRun 1\t0\t30,1\r\n")));
            // The PSTH tab's export reads back into the PSTH tab.
            w.log->answers.push_back({dir.filePath(QStringLiteral("psth.csv")), 1});
            f->comparisonWindow()->psthPage()->button(QStringLiteral("Export data..."))->click();
            QVERIFY(w.log->errors.isEmpty());
        }

        // The second window stands for the next start of the program. It begins without kept
        // results: the one kept here and the two loaded make the three counted below.
        Window w = makeWindow(false);
        ComparisonFeature* f = feature(w);
        trigger(w, "MenuShowComparison");
        ComparisonWindow* cw = f->comparisonWindow();
        QCOMPARE(f->sizeTuning().keep(curve(0.3, {5, 6})), QString()); // "Run 1" taken: the loaded one is renamed
        w.log->answers.push_back({path, 1});
        cw->sizeTuningPage()->button(QStringLiteral("Load data..."))->click();
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        QCOMPARE(f->sizeTuning().size(), 3);
        // Only the label that is taken gets a number added; "Run 2" was free and stays as it was.
        QCOMPARE(labelOf(f->sizeTuning().at(1)), QStringLiteral("Run 1 (2)"));
        QCOMPARE(labelOf(f->sizeTuning().at(2)), QStringLiteral("Run 2"));
        for (int i = 0; i < 2; ++i) {
            // Shifted by one, because index 0 is the result that was kept before the file was
            // loaded.
            const KeptResult& back = f->sizeTuning().at(i + 1);
            QVERIFY(sameBits(back.y, originals[std::size_t(i)].y));
            QVERIFY(sameBits(back.x, originals[std::size_t(i)].x));
            QCOMPARE(parameterDifferences(back.params, originals[std::size_t(i)].params, ResultKind::psth()), QString());
        }
        QCOMPARE(summary(cw->sizeTuningPage())->rowCount(), 3);
        // No tab is chosen beforehand: the file's contents decide that it is a PSTH, and the
        // window brings that page to the front.
        QVERIFY(cw->loadFile(dir.filePath(QStringLiteral("psth.csv"))));
        QCOMPARE(f->psth().size(), 1);
        QCOMPARE(cw->tabs()->currentWidget(), cw->psthPage());

        // Hostile and foreign files: a message, and both tabs exactly as they were.
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray good = original.readAll();
        // Four kinds of damage: a value that is not a number, a file cut four bytes short, a quote
        // that is never closed, and bytes that are no text at all. The first relies on the value
        // 62 ending a line of the exported file; without it the replacement would change nothing,
        // and the load would succeed.
        const QByteArray hostile[] = {
            QByteArray(good).replace(",62\r\n", ",nan\r\n"),
            good.left(good.size() - 4),
            QByteArray("label,radius,average_spike_frequency\r\n\"Run 1,0,30\r\n"),
            QByteArray(4096, '\xff'),
        };
        for (const QByteArray& bytes : hostile) {
            const QString bad = dir.filePath(QStringLiteral("bad.csv"));
            // The same name is used for each case, so the old content is cut off first. The file
            // is closed before it is loaded, because otherwise some bytes might still be in the
            // buffer.
            QFile out(bad);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
            out.close();
            // Cleared for each file, so that the count of one below belongs to this file alone.
            w.log->errors.clear();
            QVERIFY(!cw->loadFile(bad));
            QCOMPARE(w.log->errors.size(), 1);
            QVERIFY2(w.log->errors[0].contains(QStringLiteral("bad.csv")), qPrintable(w.log->errors[0]));
            // A load that fails halfway must not leave the results it had already read, so the
            // stores and the list are counted again after each file.
            QCOMPARE(f->sizeTuning().size(), 3);
            QCOMPARE(f->psth().size(), 1);
            QCOMPARE(listedCount(cw->sizeTuningPage()), 3);
        }
        // More than fit: refused whole.
        for (int i = 0; i < 28; ++i)
            QCOMPARE(f->sizeTuning().keep(curve(0.05, {1})), QString());
        // Now 3 + 28 = 31 results are kept and one place is free, but the file holds two. Neither
        // is taken, so a file is loaded either completely or not at all.
        w.log->errors.clear();
        QVERIFY(!cw->loadFile(path));
        QCOMPARE(f->sizeTuning().size(), MaxKeptResults - 1);
        QCOMPARE(w.log->errors.size(), 1);
    }

private:
    static QStringList iotest_entries(const QString& folder)
    {
        // Hidden entries are listed too, so a temporary file left behind by a failed write shows
        // up in the comparisons.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    std::unique_ptr<IsolatedConfig> config_;
};

QTEST_MAIN(CompareTest)
#include "tst_compare.moc"
