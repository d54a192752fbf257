// The table over kept results follows its store row by row, and shows the summary in the
// program's number form.
#include "io/text/number_form.h"
#include "ui/kept_results_store.h"
#include "ui/plot/kept_results_model.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace mirelto;

namespace {

// Checks the table model by driving its store and reading back cells and signals. Each test fills
// a KeptResults store with small made-up curves, builds a KeptResultsModel on it, then changes one
// side and looks at the other: store changes must arrive as row signals and new texts, edits made
// through the model must land in the store. The store is declared before the model, so it outlives
// the model that follows it.
KeptResult curve(std::vector<double> y, double decay = 0.05)
{
    KeptResult r;
    r.params.ExponentialDecay = decay;
    for (std::size_t i = 0; i < y.size(); ++i)
        r.x.push_back(static_cast<double>(i));
    // Moved only after the loop, which still needs y.size() to number the x values 0, 1, 2 and so
    // on.
    r.y = std::move(y);
    return r;
}

// Reads the display role, so the comparisons are with the text a view would paint and not with the
// number behind it.
QString text(const QAbstractItemModel& m, int row, int column) { return m.index(row, column).data().toString(); }

} // namespace

class KeptResultsModelTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheStoreRowByRow()
    {
        KeptResults store(ResultKind::sizeTuning());
        KeptResultsModel model(store);
        // Rechecks the model's consistency at every change it signals, so a wrong row range fails
        // here even where no line below looks at it.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        for (double decay : {0.05, 0.1, 0.2, 0.3})
            QCOMPARE(store.keep(curve({30, 40, 35}, decay)), QString());
        QCOMPARE(inserted.size(), 4);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 8);
        // Row 2 was kept with a decay of 0.2 and is compared with row 0, which has 0.05.
        QCOMPARE(text(model, 2, KeptResultsModel::Differs), QStringLiteral("ExponentialDecay 0.05 \u2192 0.2"));

        // A removal keeps what views hold on the other rows (a selection, an open editor).
        const QPersistentModelIndex last = model.index(3, KeptResultsModel::Label);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        store.remove({0, 2});
        // One rowsRemoved signal covers one contiguous range, so taking out rows 0 and 2 needs
        // two.
        QCOMPARE(removed.size(), 2);
        QCOMPARE(resets.size(), 0);
        // Two rows above it went, so the index moves from row 3 to row 1, while its label stays
        // "Run 4": labels do not follow the row number.
        QCOMPARE(last.row(), 1);
        QCOMPARE(last.data().toString(), QStringLiteral("Run 4"));
        // The first result went: the others are compared with the new first one.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(text(model, 1, KeptResultsModel::Differs), QStringLiteral("ExponentialDecay 0.1 \u2192 0.3"));

        // Drops the signals of the removal, so that the count of 2 below is one for the rename and
        // one for the visibility.
        changed.clear();
        QCOMPARE(store.rename(1, QStringLiteral("wide")), QString());
        store.setVisible(0, false);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(last.data().toString(), QStringLiteral("wide"));
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        store.clear();
        // Clearing is announced as a reset, unlike the removal above, which had to leave this
        // count at 0.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 0);
    }

    void ticksAndEditsGoToTheStore()
    {
        KeptResults store(ResultKind::psth());
        KeptResultsModel model(store);
        QCOMPARE(model.columnCount(), 1); // a PSTH has no summary
        QCOMPARE(store.keep(curve({1, 2})), QString());
        QCOMPARE(store.keep(curve({3, 4})), QString());
        QSignalSpy refused(&model, &KeptResultsModel::refused);
        const QModelIndex first = model.index(0, 0);

        QVERIFY(model.setData(first, Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(!store.at(0).visible);
        // The store keeps the name without the blanks and the tab around it.
        QVERIFY(model.setData(first, QStringLiteral("  early\t"), Qt::EditRole));
        QCOMPARE(labelOf(store.at(0)), QStringLiteral("early"));
        // The second result already goes by "PSTH 2", and a blank name is no name: both are turned
        // down, leave "early" in place and emit refused once each.
        for (const QString& taken : {QStringLiteral("PSTH 2"), QStringLiteral(" ")}) {
            QVERIFY(!model.setData(first, taken, Qt::EditRole));
            QCOMPARE(labelOf(store.at(0)), QStringLiteral("early"));
        }
        QCOMPARE(refused.size(), 2);
        QVERIFY(refused[0][0].toString().contains(QStringLiteral("PSTH 2")));
    }

    void suppressionIndexIsARatio()
    {
        KeptResults store(ResultKind::sizeTuning());
        KeptResultsModel model(store);
        QCOMPARE(store.keep(curve({30, 40, 35})), QString());
        const auto s = summaryOf(store.at(0));
        // Both the summary and its index may be absent, so they are tested before the index is
        // dereferenced below.
        QVERIFY(s && s->suppressionIndex);
        const QString shown = text(model, 0, KeptResultsModel::SuppressionIndex);
        QVERIFY2(!shown.contains(QLatin1Char('%')), qPrintable(shown));
        QCOMPARE(shown, numberform::formatReal(*s->suppressionIndex, numberform::decimalSeparator(), 4));
        QCOMPARE(model.headerData(KeptResultsModel::Peak, Qt::Horizontal).toString(), QStringLiteral("Peak (spikes/s)"));
    }

    void summaryInTheProgramsNumberForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown"); // with a full stop
        // Expected texts are written with a full stop; the test swaps in the separator it is
        // trying out.
        QTest::newRow("a million") << 1e6 << "1E6";
        QTest::newRow("seven digits") << 1234567.0 << "1.235E6"; // four significant digits
        QTest::newRow("small") << 0.000012346 << "0.00001235";
        // What is left of a cancellation is 0 beside the curve's scale (here the index's, 1).
        QTest::newRow("a residue") << 6.7e-17 << "0";
        QTest::newRow("negative") << -0.5 << "-0.5";
        QTest::newRow("zero") << 0.0 << "0";
    }

    void summaryInTheProgramsNumberForm()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        // A failed QCOMPARE returns from the function at once, so the override is lifted by a
        // guard; otherwise it would leak into the rows that follow.
        const auto restore = qScopeGuard([] { numberform::setDecimalSeparatorOverride(std::nullopt); });
        for (QChar separator : {QChar('.'), QChar(',')}) {
            numberform::setDecimalSeparatorOverride(separator);
            // A new store for each separator keeps the curve under test in row 0.
            KeptResults store(ResultKind::sizeTuning());
            KeptResultsModel model(store);
            // One radius: the value is the peak, the final and the trough at once.
            QCOMPARE(store.keep(curve({value})), QString());
            QString expected = shown;
            // With a comma, "1.235E6" becomes "1,235E6"; texts without a fraction, such as "1E6",
            // stay as they are.
            expected.replace(QLatin1Char('.'), separator);
            for (int column : {KeptResultsModel::Peak, KeptResultsModel::Final, KeptResultsModel::Trough})
                QCOMPARE(text(model, 0, column), expected);
        }
    }
};

QTEST_MAIN(KeptResultsModelTest)
#include "tst_kept_results_model.moc"
