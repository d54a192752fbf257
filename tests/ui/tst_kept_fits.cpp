// Compare's fits: the summary's fit columns hold the core's fit in the laboratory's number
// form, a curve without a fit shows a dash and says why, and the plot draws over each
// curve the core's model of it.
#include "core/fit/curve_fit.h"
#include "core/tuning/tuning_registry.h"
#include "io/text/messages.h"
#include "io/text/people_number.h"
#include "io/tuning_csv.h"
#include "ui/kept_results_store.h"
#include "ui/plot/kept_fit.h"
#include "ui/plot/kept_results_model.h"
#include "ui/plot/kept_results_plot.h"

#include <QAbstractItemModelTester>
#include <QtTest>
#include <memory>

using namespace mirelto;

namespace {

TuningRun measured(const char* kind, double from, double to, int points, bool log)
{
    TuningSweep s;
    s.variable = findTuningVariable(kind);
    s.from = from;
    s.to = to;
    s.points = points;
    s.logarithmic = log;
    auto m = std::make_unique<NeuronModel>();
    return runTuning(*m, ModelParameters{}, s, TuningSettings{});
}

QString text(const QAbstractItemModel& m, int row, int column, int role = Qt::DisplayRole)
{
    return m.index(row, column).data(role).toString();
}

} // namespace

class KeptFitsTest : public QObject {
    Q_OBJECT
private slots:
    void columnsHoldTheCoresFit()
    {
        KeptResults store(ResultKind::sizeTuning());
        KeptResultsModel model(store);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const TuningRun good = measured("size", 1, 106, 106, false);
        const TuningRun short_ = measured("size", 1, 3, 3, false); // fewer points than parameters
        KeptResult fromPage;                                        // the experiment page keeps no run
        fromPage.x = good.result.xs;
        fromPage.y = keptFromTuning(good).y;
        QVERIFY(store.keepAll({keptFromTuning(good), keptFromTuning(short_), fromPage}).isEmpty());

        // Without fits shown the table is as it was.
        QCOMPARE(model.columnCount(), int(KeptResultsModel::SizeTuningColumns));
        model.setShowFits(true);
        QCOMPARE(model.columnCount(), KeptResultsModel::SizeTuningColumns + 6);
        const int first = model.firstFitColumn();
        QCOMPARE(first, int(KeptResultsModel::Differs));
        QCOMPARE(model.differsColumn(), model.columnCount() - 1);
        QStringList headers;
        for (int c = first; c < model.differsColumn(); ++c)
            headers << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Fit kc (95 % interval)", "Fit rc (95 % interval)", "Fit ks (95 % interval)",
                                       "Fit rs (95 % interval)", QStringLiteral("Fit R\u00b2"), "Fit identifiable"}));

        const DogFit fit = fitDog(fitDataOf(good));
        const FitValue& rc = *fit.find("rc_px");
        const double scale = std::max(std::abs(rc.low), std::abs(rc.high));
        QCOMPARE(text(model, 0, first + 1), QStringLiteral("%1 (%2 to %3)")
                                                 .arg(formatForPeople(rc.value, scale, QStringLiteral("px")),
                                                      formatForPeople(rc.low, scale), formatForPeople(rc.high, scale)));
        QVERIFY(text(model, 0, first + 1).endsWith(QLatin1Char(')')));
        QCOMPARE(text(model, 0, first + 4), formatForPeople(fit.r2));
        QCOMPARE(text(model, 0, first + 5), QStringLiteral("yes"));
        QVERIFY(text(model, 0, first, Qt::ToolTipRole).isEmpty());

        // No fit: a dash in every fit column, and why in the tooltip.
        QString whyShort;
        try {
            fitDog(fitDataOf(short_));
        } catch (const ModelError& e) {
            whyShort = QStringLiteral("No fit: ") + errorText(e);
        }
        QVERIFY(!whyShort.isEmpty());
        for (int c = first; c < model.differsColumn(); ++c) {
            QCOMPARE(text(model, 1, c), QStringLiteral("\u2014"));
            QCOMPARE(text(model, 1, c, Qt::ToolTipRole), whyShort);
            QCOMPARE(text(model, 2, c), QStringLiteral("\u2014"));
            QVERIFY(text(model, 2, c, Qt::ToolTipRole).contains(QStringLiteral("no tuning run")));
        }

        model.setShowFits(false);
        QCOMPARE(model.columnCount(), int(KeptResultsModel::SizeTuningColumns));
    }

    void positionHasItsCentreAndOrientationNoFit()
    {
        KeptResults position(ResultKind::of(tuningVariable("position")));
        KeptResultsModel positions(position);
        positions.setShowFits(true);
        QCOMPARE(positions.columnCount() - 1 - positions.firstFitColumn(), 7); // kc rc ks rs x0 R² identifiable
        QCOMPARE(positions.headerData(positions.firstFitColumn() + 4, Qt::Horizontal).toString(),
                 QStringLiteral("Fit x0 (95 % interval)"));

        KeptResults orientation(ResultKind::of(tuningVariable("orientation")));
        KeptResultsModel orientations(orientation);
        const int before = orientations.columnCount();
        orientations.setShowFits(true);
        QCOMPARE(orientations.columnCount(), before);
        QVERIFY(!keptFitOf(keptFromTuning(measured("orientation", 0, 90, 4, false)),
                           ResultKind::of(tuningVariable("orientation"))).fit);
    }

    // Fits are not stored: a curve read back from its file (as a session holds it) is
    // fitted again to the same numbers, bit for bit.
    void aCurveReadBackFitsAsItWasKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("spatial frequency") << "spatial-frequency"; // the pattern's response and its field
        QTest::newRow("position") << "position";
    }

    void aCurveReadBackFitsAsItWasKept()
    {
        QFETCH(QString, kind);
        const bool sf = kind == QLatin1String("spatial-frequency");
        const TuningRun run = measured(kind.toLatin1().constData(), sf ? 0.1 : -60, sf ? 10 : 60, 41, sf);
        QString error;
        const auto back = parseTuningCsv(tuningCsv(run, QStringLiteral("Mirelto"), QDateTime()), &error);
        QVERIFY2(back, qPrintable(error));
        const ResultKind k = ResultKind::of(*run.sweep.variable);
        const KeptFit kept = keptFitOf(keptFromTuning(run), k), read = keptFitOf(keptFromTuning(*back), k);
        QVERIFY(kept.fit && read.fit);
        QCOMPARE(read.fit->values, kept.fit->values);
        QCOMPARE(read.fit->r2, kept.fit->r2);
        for (const KeptFitColumn& c : keptFitColumns(k))
            QCOMPARE(keptFitText(read, c), keptFitText(kept, c));
    }

    void plotDrawsTheModelOverEachCurve_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("log");
        QTest::newRow("size") << "size" << 1.0 << 106.0 << 106 << false; // kept radii are consecutive
        // The pattern's response is fitted, the plot shows R: the overlay adds the field's half back.
        QTest::newRow("spatial frequency") << "spatial-frequency" << 0.1 << 10.0 << 30 << true;
    }

    void plotDrawsTheModelOverEachCurve()
    {
        QFETCH(QString, kind);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, points);
        QFETCH(bool, log);
        const TuningRun run = measured(kind.toLatin1().constData(), from, to, points, log);
        KeptResults store(ResultKind::of(*run.sweep.variable));
        QVERIFY(store.keep(keptFromTuning(run)).isEmpty());
        KeptResultsPlot plot(store);
        QCOMPARE(plot.drawnCurveCount(), 1);
        plot.setShowFits(true);
        QCOMPARE(plot.drawnCurveCount(), 2);

        const DogFit fit = fitDog(fitDataOf(run));
        const std::vector<QPointF> drawn = plot.drawnFit(0);
        QCOMPARE(drawn.size(), std::size_t(200));
        QCOMPARE(drawn.front().x(), run.result.xs.front());
        QCOMPARE(drawn.back().x(), run.result.xs.back());
        const double offset = run.result.params.SpontaneousActivity +
                              (fit.shape.withMeanLight ? 0 : run.fieldResponse.value_or(0) / 2);
        double worst = 0;
        for (const QPointF& p : drawn)
            worst = std::max(worst, std::abs(p.y() - (fit.at(p.x()) + offset)));
        QCOMPARE(worst, 0.0);
        // Where the fit holds, its curve passes through the points it was fitted to.
        const KeptResult& kept = store.at(0);
        QVERIFY(std::abs(fit.at(kept.x[points / 2]) + offset - kept.y[points / 2]) < 0.05 * std::abs(kept.y[points / 2]) + 2);

        // A fit that cannot be drawn (as from a hostile file) draws nothing rather than NaN.
        DogFit broken = fit;
        broken.values[0] = std::nan("");
        QVERIFY(keptFittedCurve(kept, broken).empty());

        store.setVisible(0, false);
        QCOMPARE(plot.drawnCurveCount(), 0);
        QVERIFY(plot.drawnFit(0).empty());
        store.setVisible(0, true);
        plot.setShowFits(false);
        QCOMPARE(plot.drawnCurveCount(), 1);
    }
};

QTEST_MAIN(KeptFitsTest)
#include "tst_kept_fits.moc"
