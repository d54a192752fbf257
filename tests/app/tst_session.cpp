// A session of kept results: saved and opened as one file, asked about before unsaved
// results would go (Exit, New session, Clear, opening another), a clear that can be undone,
// notes on a result, and the lab report that prints them.
#include "ui/kept_results_store.h"
#include "compare_support.h"
#include "io/text/provenance.h"

#include "app/compare/comparison_feature.h"
#include "app/compare/comparison_window.h"
#include "app/compare/lab_report.h"
#include "app/compare/session_feature.h"
#include "core/tuning/tuning_registry.h"

#include <QAction>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTranslator>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

QStringList labels(const KeptResults& s)
{
    QStringList out;
    for (const KeptResult& r : s.results())
        out << labelOf(r);
    return out;
}

// A PSTH and an experiment's curve, kept as a student keeps them.
void keepTwo(const Window& w)
{
    trigger(w, "MenuKeepPSTH");
    w->CircularStimulusOfVariableRadiusExperimentButtonClick();
    QCOMPARE(feature(w)->psth().size(), 1);
    QCOMPARE(feature(w)->sizeTuning().size(), 1);
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void exitAsksAndASavedSessionComesBack()
    {
        const QString path = isolation_->config.dir.filePath(QStringLiteral("lab1.mirelto-session"));
        {
            Window w = makeWindow();
            SessionFeature& session = feature(w)->session();
            QVERIFY(!session.unsaved());
            w->close(); // nothing kept: no question
            QVERIFY(w.log->unsavedQuestions.isEmpty());
            w->show();
        }
        Window w = makeWindow();
        keepTwo(w);
        feature(w)->psth().setNotes(0, QStringLiteral("Peak at 9 ms.\nSecond line: 100 %"));
        // Cancel keeps the window and every result.
        w.log->unsavedAnswers.push_back(DialogService::Unsaved::Cancel);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(w.log->unsavedQuestions.size(), 1);
        // Save asks for the file, then the window closes.
        w.log->unsavedAnswers.push_back(DialogService::Unsaved::Save);
        w.log->answers.push_back({isolation_->config.dir.filePath(QStringLiteral("lab1")), 1});
        QVERIFY(w->close());
        QVERIFY(readAll(path).startsWith("Mirelto session\n"));

        Window again = makeWindow();
        QVERIFY(feature(again)->session().openSessionFile(path));
        QCOMPARE(labels(feature(again)->psth()), labels(feature(w)->psth()));
        QCOMPARE(feature(again)->psth().at(0).notes, feature(w)->psth().at(0).notes);
        QCOMPARE(feature(again)->sizeTuning().at(0).y, feature(w)->sizeTuning().at(0).y);
        // Just opened, nothing is unsaved.
        QVERIFY(again->close());
        QVERIFY(again.log->unsavedQuestions.isEmpty());
    }

    void clearAsksAndCanBeUndone()
    {
        Window w = makeWindow();
        keepTwo(w);
        QAction* undo = w.form->findChild<QAction*>(QStringLiteral("MenuUndoClearKept"));
        QVERIFY(!undo->isEnabled());
        // Discard clears; the clear can be undone, results, labels and order.
        w.log->unsavedAnswers.push_back(DialogService::Unsaved::Discard);
        trigger(w, "MenuClearKept");
        QCOMPARE(w.log->unsavedQuestions.size(), 1);
        QVERIFY(feature(w)->psth().empty() && feature(w)->sizeTuning().empty());
        QVERIFY(undo->isEnabled());
        trigger(w, "MenuUndoClearKept");
        QCOMPARE(labels(feature(w)->psth()), QStringList{QStringLiteral("PSTH 1")});
        QCOMPARE(labels(feature(w)->sizeTuning()), QStringList{QStringLiteral("Run 1")});
        QVERIFY(!undo->isEnabled());
        // Cancel leaves everything.
        w.log->unsavedAnswers.push_back(DialogService::Unsaved::Cancel);
        trigger(w, "MenuClearKept");
        QCOMPARE(feature(w)->psth().size(), 1);
        // A result kept after a clear ends the undo: it would bring back a mix.
        w.log->unsavedAnswers.push_back(DialogService::Unsaved::Discard);
        trigger(w, "MenuClearKept");
        w->CalculatePeriStimulusTimeHistogramButtonClick();
        trigger(w, "MenuKeepPSTH");
        QVERIFY(!undo->isEnabled());
        // New session asks as well, and starts empty.
        w.log->unsavedAnswers.push_back(DialogService::Unsaved::Discard);
        trigger(w, "MenuNewSession");
        QVERIFY(feature(w)->psth().empty());
        QCOMPARE(w.log->unsavedQuestions.size(), 4);
    }

    void openingAnotherSessionAsksAndABadOneChangesNothing()
    {
        Window w = makeWindow();
        keepTwo(w);
        const QString bad = isolation_->config.dir.filePath(QStringLiteral("bad.mirelto-session"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Mirelto session\nformat=9\n");
        f.close();
        w.log->unsavedAnswers.push_back(DialogService::Unsaved::Discard);
        w.log->answers.push_back({bad, 1});
        trigger(w, "MenuOpenSession");
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY2(w.log->errors.constFirst().contains(QStringLiteral("format 9")), qPrintable(w.log->errors.constFirst()));
        QCOMPARE(feature(w)->psth().size(), 1);
        QCOMPARE(feature(w)->sizeTuning().size(), 1);
    }

    // The report says over which window a curve was measured and of which centre's sign its
    // figures are, as they mean nothing without it.
    void measureNamesTheWindowAndTheCentre()
    {
        ModelParameters off;
        off.Period = 6;
        NeuronModel m;
        LabMeasurement firing;
        firing.measure = RateMeasure::FiringRate;
        const TuningRun run = runTuning(m, off, {&tuningVariable("size"), 0, 20, 3, false}, {}, std::nullopt, {}, firing);
        const QString said = measureDescription(keptFromTuning(run), ResultKind::of(tuningVariable("size")));
        QVERIFY2(said.startsWith(QStringLiteral("firing rate; window: steady response, ")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral(" ms; centre OFF")), qPrintable(said));
    }

    void notesGoIntoTheLabReport()
    {
        Window w = makeWindow();
        keepTwo(w);
        ComparisonWindow* compare = feature(w)->comparisonWindow();
        ComparisonPage* page = compare->psthPage();
        w.log->textAnswers.push_back(QStringLiteral("The rise <b>lags</b> 9 ms & more."));
        page->button(QStringLiteral("Notes..."))->click(); // the only result of the tab
        QCOMPARE(QString::fromStdString(feature(w)->psth().at(0).notes), QStringLiteral("The rise <b>lags</b> 9 ms & more."));

        const QString dir = isolation_->config.dir.path();
        w.log->answers.push_back({dir + QStringLiteral("/report"), 2});
        QVERIFY(feature(w)->session().labReport());
        const QString html = QString::fromUtf8(readAll(dir + QStringLiteral("/report.html")));
        for (const QString& part : {QStringLiteral("<h2>Size tuning</h2>"), QStringLiteral("page-break-before: always\">PSTH</h2>"),
                                    QStringLiteral("PSTH 1"), QStringLiteral("Run 1"),
                                    QStringLiteral("The rise &lt;b&gt;lags&lt;/b&gt; 9 ms &amp; more."),
                                    QStringLiteral("data:image/png;base64,"), QStringLiteral("SpontaneousActivity=30")})
            QVERIFY2(html.contains(part), qPrintable(part));
        w.log->answers.push_back({dir + QStringLiteral("/report"), 1});
        QVERIFY(feature(w)->session().labReport());
        const QByteArray pdf = readAll(dir + QStringLiteral("/report.pdf"));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 20000); // the plots are in it
        // Nothing kept, no report.
        feature(w)->session().newSession();
        QVERIFY(!feature(w)->session().labReport());
        QCOMPARE(w.log->messages.constLast(), QStringLiteral("No result is kept: keep some results for the report first."));
    }

    // In another language the report's words are the catalogue's, written as text (a
    // translation's "&" or "<" does not become markup); the results' labels, notes and
    // parameters stay as they were kept.
    void labReportSpeaksTheCataloguesLanguage()
    {
        class Catalogue : public QTranslator {
        public:
            QString translate(const char*, const char* source, const char*, int) const override
            {
                static const QHash<QString, QString> words = {
                    {QStringLiteral("Lab report"), QStringLiteral("Rapport <de> TP")},
                    {QStringLiteral("Notes:"), QStringLiteral("Notes & remarques :")},
                    {QStringLiteral("%1 plot"), QStringLiteral("graphique %1")},
                    {QStringLiteral("From:"), QStringLiteral("Source :")},
                };
                return words.value(QString::fromUtf8(source));
            }
            bool isEmpty() const override { return false; }
        } catalogue;
        KeptResult r;
        r.label = "A & B";
        r.notes = "mine";
        r.source = RecordingSource;
        r.params.SpontaneousActivity = 30;
        QImage plot(8, 8, QImage::Format_RGB32);
        plot.fill(Qt::white);
        const std::vector<ReportTab> tabs{{ResultKind::psth(), QStringLiteral("PSTH"), plot, nullptr, {&r}}};
        const QDateTime when(QDate(2027, 1, 2), QTime(14, 0), Qt::UTC);
        const QString english = labReportHtml(tabs, QStringLiteral("Mirelto 2.6"), when, false);
        QVERIFY(english.contains(QStringLiteral("<title>Lab report</title>")));
        QVERIFY(english.contains(QStringLiteral("alt=\"PSTH plot\"")));

        QCoreApplication::installTranslator(&catalogue);
        const QString html = labReportHtml(tabs, QStringLiteral("Mirelto 2.6"), when, false);
        QCoreApplication::removeTranslator(&catalogue);
        for (const QString& part :
             {QStringLiteral("<title>Rapport &lt;de&gt; TP</title>"), QStringLiteral("<h1>Rapport &lt;de&gt; TP</h1>"),
              QStringLiteral("alt=\"graphique PSTH\""), QStringLiteral("<h3>A &amp; B</h3>"),
              QStringLiteral("<b>Source :</b> Recording window."), QStringLiteral("<b>Notes &amp; remarques :</b><br>mine"),
              QStringLiteral("SpontaneousActivity=30"), QStringLiteral("<p>Mirelto 2.6, 2027-01-02 14:00</p>")})
            QVERIFY2(html.contains(part), qPrintable(part));
    }

    // A curve on a stimulus in time says in the report what it shows and of what.
    void theReportNamesAStimulusInTime()
    {
        auto m = std::make_unique<NeuronModel>();
        const KeptResult tf = keptFromTuning(
            runTuning(*m, ModelDefaults, {&tuningVariable("temporal-frequency"), 1, 10, 2, true}, {}));
        QCOMPARE(measureDescription(tf, ResultKind::of(tuningVariable("temporal-frequency"))),
                 QStringLiteral("rate, measured by F1; stimulus grating:sf=0.5:tf=1:motion=drift; centre ON"));
        // A contrast curve is a rate over the laboratory's window, as every rate kind is.
        const KeptResult contrast =
            keptFromTuning(runTuning(*m, ModelDefaults, {&tuningVariable("contrast"), -1, 1, 3, false}, {}));
        const QString said = measureDescription(contrast, ResultKind::of(tuningVariable("contrast")));
        QVERIFY2(said.startsWith(QStringLiteral("rate; stimulus spot")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("; window: steady response, ")) && said.endsWith(QStringLiteral("; centre ON")),
                 qPrintable(said));
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
