// A tuning kind of the test's own, registered before any window exists and written
// nowhere else: the batch runner's help and its --tuning option, the tuning CSV and the
// tuning window with its Compare tab must all know it from the registry alone. The help is
// taken from the function the batch runner prints, as a kind can only be registered
// inside this process.
#include "core/chain/neuron_chain.h"
#include "app/app_fixture.h"

#include "app/compare/comparison_feature.h"
#include "app/compare/comparison_window.h"
#include "app/lab/tuning_window.h"
#include "batch/batch_options.h"
#include "batch/batch_tuning.h"
#include "core/chain/simulation.h"
#include "core/params/model_error.h"
#include "core/params/parameter_keys.h"
#include "core/tuning/tuning_registry.h"
#include "io/tuning_csv.h"
#include "ui/kept_results_store.h"

#include <QAction>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <algorithm>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// A spot of the current radius moved straight up from the field's centre.
class SpotHeightKind : public TuningVariable {
public:
    // Every text interface finds the kind by this name: findTuningVariable, the first field of
    // --tuning and the "# kind=" line of the CSV. Changing it means changing the expected texts
    // below as well.
    const char* batchName() const override { return "spot-height"; }
    const char* csvColumn() const override { return "height_px"; }
    const char* axisTitle() const override { return "Height (pixels)"; }
    const char* caption() const override { return "Spot height"; }
    // The window's VaryCombo shows this text, while the tab in the comparison window shows the
    // caption, so the two may differ.
    const char* varyLabel() const override { return "Height of the spot"; }
    const char* unit() const override { return "pixels"; }
    // Printed in parentheses after the name in the batch help, as in "spot-height (pixels above
    // the centre)".
    const char* helpText() const override { return "pixels above the centre"; }
    // The same limits for every setting and model. A sweep from -20 to 20 lies inside them; one
    // from -200 is refused by checkTuningRanges.
    TuningRange range(const TuningSettings&, const ModelParameters&) const override { return {-100, 100}; }
    // Passing this ties the sweep to the kind. Nine points from -40 to 40 lie 10 pixels apart and
    // so include 0, where the window test expects the peak.
    TuningSweep defaultSweep(const TuningRange&, double) const override { return {this, -40, 40, 9, false}; }
    // Sets what stays fixed along the curve; apply then changes the height alone. The
    // point-by-point check in itsCurveIsWrittenAndReadBack makes the same assignments by hand, so
    // both must change together.
    void begin(ModelParameters& p) const override
    {
        p.StimulusType = 1;
        p.InvertedStimulus = 0;
        p.StimulusXOffset = 0;
    }
    void apply(ModelParameters& p, double v, const TuningSettings&) const override { p.StimulusYOffset = v; }
    // Must name each parameter that begin or apply writes, here three from begin and one from
    // apply. A parameter added to either belongs in this list too.
    bool setsParameter(const ParameterKey& k) const override
    {
        using P = ModelParameters;
        // Pointers to members are compared, so it is the field itself that counts and not its name
        // or value. A null member pointer in the key equals none of these.
        return k.real == &P::StimulusXOffset || k.real == &P::StimulusYOffset || k.integer == &P::StimulusType
               || k.integer == &P::InvertedStimulus;
    }
    std::span<const TuningSummaryKey> summaryKeys() const override { return Keys; }
    // Gives one value for each entry of Keys, in the same order. The height returned is a sampled
    // one, with no interpolation between points.
    std::vector<std::optional<double>> summarize(const std::vector<double>& x, const std::vector<double>& y,
                                                 double) const override
    {
        // Without points max_element would return the end iterator, and x[0] would then be read
        // from an empty vector.
        if (y.empty())
            return {};
        // The position of the largest y picks the x of the same index, so x must be at least as
        // long as y. Of equal maxima the first wins: heights -10, 0, 10 with rates 2, 5, 5 give 0.
        return {x[static_cast<std::size_t>(std::max_element(y.begin(), y.end()) - y.begin())]};
    }

private:
    // The first text is the key in the CSV's comment lines, the second the label in the tuning
    // window and the heading in the comparison table.
    static constexpr TuningSummaryKey Keys[] = {{"peak_height_px", "Peak height (pixels)"}};
};

// Not owned here: the object is handed to the registry, and this is the address it returns. It is
// null until initTestCase has run, and the tests compare against it by identity.
const TuningVariable* Kind = nullptr;

// The help with its wrapped lines joined again.
QString unwrapped(QString help) { return help.replace(QLatin1Char('\n') + QString(23, QLatin1Char(' ')), QStringLiteral(" ")); }

} // namespace

// Qt Test calls initTestCase first and the other slots in the order they are declared. The
// registration lasts for the process, so the later slots all work with the one registered object.
class KindRegistryTest : public QObject {
    Q_OBJECT
private slots:
    // A failure here makes Qt Test skip the other slots, which could not run without the kind.
    void initTestCase()
    {
        Kind = &registerTuningVariable(std::make_unique<SpotHeightKind>());
        // A new kind goes to the end of the list. The combo box index 8 and the last place in the
        // help follow from this.
        QCOMPARE(tuningVariables().back(), Kind);
        QCOMPARE(findTuningVariable("spot-height"), Kind);
        // A second kind of a name taken could not be told apart in files.
        QVERIFY_THROWS_EXCEPTION(ModelError, registerTuningVariable(std::make_unique<SpotHeightKind>()));
        // Nor can the command line's KIND:FROM:TO... carry a name with a colon.
        struct Colon final : SpotHeightKind {
            // Only the name differs from the kind already accepted, so the colon is what gets it
            // refused.
            const char* batchName() const override { return "spot:height"; }
        };
        QVERIFY_THROWS_EXCEPTION(ModelError, registerTuningVariable(std::make_unique<Colon>()));
        // Nor could a window, the help or a refusal show a kind without its texts.
        struct NoUnit final : SpotHeightKind {
            // A name not yet taken, so that the refusal cannot come from the check for duplicates.
            const char* batchName() const override { return "spot-depth"; }
            const char* unit() const override { return nullptr; }
        };
        // Written out because the error code is checked too, where QVERIFY_THROWS_EXCEPTION looks
        // only at the type. QFAIL records the failure and returns; it throws nothing that the
        // catch could take.
        try {
            registerTuningVariable(std::make_unique<NoUnit>());
            QFAIL("a kind without a unit was registered");
        } catch (const ModelError& e) {
            QCOMPARE(e.code(), ErrorCode::KindTextMissing);
        }
        // Eight kinds besides this one make nine. The three refused registrations must have left
        // no entry behind.
        QCOMPARE(tuningVariables().size(), std::size_t(9));
    }

    void batchHelpAndOptionKnowTheKind()
    {
        // The help is wrapped with an indent of 23 spaces, so the long sentence can be found only
        // after its lines are joined.
        const QString help = unwrapped(batch::usageText());
        QVERIFY2(help.contains(QStringLiteral("KIND is size (radius, pixels), spatial-frequency (cycles per degree), "
                                              "position (pixels along the line at --position-angle), orientation "
                                              "(degrees), temporal-frequency (Hz; F1 of a drifting grating or a flicker), spatial-phase "
                                              "(degrees; F1 and F2 of a counter-phase grating), contrast (-1 dark to 1 "
                                              "bright; the rate of a flashed spot), annulus (inner radius, pixels, the "
                                              "outer at the field's edge) or spot-height (pixels above the centre); POINTS "
                                              "2 to 1000,")),
                 qPrintable(help));
        // Wrapped under the option as before: no line of the description grows past the others.
        for (const QString& line : batch::tuningKindsHelp().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.size() <= 23 + 79 && line.startsWith(QString(23, QLatin1Char(' '))), qPrintable(line));

        batch::TuningOptions t;
        // The text splits into name, from, to and points, with the output file after the equals
        // sign. The minus of -20 must survive the splitting at colons.
        batch::parseTuningOption(QStringLiteral("--tuning"), QStringLiteral("spot-height:-20:20:5=out.csv"), t);
        QCOMPARE(t.tunings.size(), std::size_t(1));
        QCOMPARE(t.tunings[0].sweep.variable, Kind);
        QCOMPARE(t.tunings[0].sweep.points, 5);
        // The kind's range is checked as any other's.
        batch::TuningOptions far;
        // Parsing accepts -200, as the limits are checked in a separate step that is given the
        // model's parameters. Only that second call is expected to throw.
        batch::parseTuningOption(QStringLiteral("--tuning"), QStringLiteral("spot-height:-200:20:5=out.csv"), far);
        QVERIFY_THROWS_EXCEPTION(batch::UsageError, batch::checkTuningRanges(far, ModelParameters{}, 1));
    }

    void itsCurveIsWrittenAndReadBack()
    {
        NeuronModel m;
        // Seven points from -30 to 30 give the heights -30, -20 and so on up to 30.
        const TuningRun run = runTuning(m, ModelParameters{}, {Kind, -30, 30, 7, false}, TuningSettings{});
        // Each point is the chain's run of the spot at that height.
        for (std::size_t i = 0; i < run.result.xs.size(); ++i) {
            // A fresh model for each height, so that nothing carries over from the point before.
            NeuronModel single;
            single.P = ModelParameters{};
            single.P.StimulusType = 1;
            single.P.InvertedStimulus = 0;
            single.P.StimulusXOffset = 0;
            single.P.StimulusYOffset = run.result.xs[i];
            NeuronChain(single).response();
            // The run's own window is used, so both averages cover the same stretch of the PSTH.
            QCOMPARE(run.result.averages[i], windowValue(single.PSTHSeries.data(), run.window, RateMeasure::Rate));
        }
        const QByteArray csv = tuningCsv(run, QStringLiteral("Mirelto test"), QDateTime());
        // The line ends on both sides pin the whole line: a peak of 0.5 could not pass for the 0
        // expected next.
        QVERIFY(csv.contains("\r\n# kind=spot-height\r\n"));
        QVERIFY(csv.contains("\r\n# peak_height_px=0\r\n"));
        QVERIFY(csv.contains("\r\nheight_px,average_spike_frequency\r\n"));
        QVERIFY(csv.contains("\r\n# window=steady\r\n"));
        QString error;
        const auto back = parseTuningCsv(csv, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->sweep.variable, Kind);
        // Compared bit for bit, so the CSV must write its numbers with enough digits to give back
        // the same doubles.
        QVERIFY(sameBits(back->result.xs, run.result.xs));
        QVERIFY(sameBits(back->result.averages, run.result.averages));
        QCOMPARE(back->summary.size(), std::size_t(1));
        QCOMPARE(back->summary[0].value, std::optional<double>(0));
        // Its summary belongs to the kind: another kind's key is refused.
        QByteArray foreign = csv;
        // Only the key changes and the value 0 stays valid, so the refusal must come from the key.
        foreign.replace("# peak_height_px=0", "# peak_position_px=0");
        QVERIFY(!parseTuningCsv(foreign, &error));
        QVERIFY2(error.contains(QStringLiteral("\"peak_position_px\" is no entry of a spot-height curve")), qPrintable(error));
    }

    void tuningWindowVariesItAndKeepsItOnItsTab()
    {
        TestIsolation iso;
        Window w = makeWindow();
        w.child<QAction>("MenuTuningCurves")->trigger();
        auto* t = w->findChild<TuningWindow*>();
        QVERIFY(t);
        auto* vary = t->findChild<QComboBox*>(QStringLiteral("VaryCombo"));
        QCOMPARE(vary->count(), 9);
        QCOMPARE(vary->itemText(8), QStringLiteral("Height of the spot"));
        // Choosing the kind fills the three fields from its defaultSweep.
        vary->setCurrentIndex(8);
        QCOMPARE(t->findChild<QLineEdit*>(QStringLiteral("FromEdit"))->text(), QStringLiteral("-40"));
        QCOMPARE(t->findChild<QLineEdit*>(QStringLiteral("ToEdit"))->text(), QStringLiteral("40"));
        QCOMPARE(t->findChild<QLineEdit*>(QStringLiteral("PointsEdit"))->text(), QStringLiteral("9"));
        t->findChild<QPushButton*>(QStringLiteral("RunButton"))->click();
        // The run goes on after the click returns. qWaitFor keeps handling events until it ends,
        // for at most 60 seconds.
        QVERIFY(QTest::qWaitFor([&] { return !t->running(); }, 60000));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        QVERIFY(t->lastRun() && t->lastRun()->result.completed);
        QCOMPARE(t->lastRun()->sweep.variable, Kind);
        QVERIFY2(t->summaryText().contains(QStringLiteral("Peak height (pixels): 0")), qPrintable(t->summaryText()));

        auto* comparison = w->services().findChild<ComparisonFeature*>();
        // The same ResultKind leads to the store here and to the page below. The finished run is
        // already in the store without a further step by the test.
        const KeptResults& store = comparison->store(ResultKind::of(*Kind));
        QCOMPARE(store.kind(), ResultKind::of(*Kind));
        QCOMPARE(store.size(), 1);
        ComparisonWindow* window = comparison->comparisonWindow();
        // Its tab comes after today's tuning kinds, before the PSTHs and the responses.
        QCOMPARE(window->tabs()->count(), 11);
        // The nine tuning kinds take tabs 0 to 8, and two more tabs make 11.
        QCOMPARE(window->tabs()->tabText(8), QStringLiteral("Spot height"));
        QCOMPARE(window->tabs()->tabText(9), QStringLiteral("PSTH"));
        QCOMPARE(window->tabs()->tabText(10), QStringLiteral("Response"));
        ComparisonPage* page = window->pageFor(ResultKind::of(*Kind));
        QCOMPARE(window->tabs()->indexOf(page), 8);
        QCOMPARE(page->chartView()->drawnCurveCount(), 1);
        const QAbstractItemModel* table = page->summaryTable()->model();
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Peak height (pixels)"));
        // Row 0 is the one kept run, and column 1 holds the value that summarize returned for it.
        QCOMPARE(table->index(0, 1).data().toString(), QStringLiteral("0"));
    }
};

// Supplies the application object that the windows need. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(KindRegistryTest)
#include "tst_kind_registry.moc"
