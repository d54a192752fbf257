// mirelto-batch and mystery cells: it computes them as the window does, names none of
// their field's values in any file, and refuses a damaged cell with exit code 3.
#include "batch/batch_process.h"
#include "io/mystery_file.h"
#include "core/chain/neuron_model.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace mirelto;
using namespace mirelto::testing;

// Both tests read the one cell written by initTestCase. The damaged copies go to a file of their
// own, so the good cell stays as it was.
class BatchMysteryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // An unusual number on purpose: the outputs are searched for the text "0.0731", which a
        // common value might match by chance.
        teacher_.ExponentialDecay = 0.0731;
        teacher_.DistanceToSoma = 23;
        QString error;
        const auto cell = makeMysteryCell(teacher_, QStringLiteral("pw"), QStringLiteral("hint"), false, &error,
                                          MysteryCell::MinIterations);
        QVERIFY2(cell, qPrintable(error));
        cell_ = path("cell.txt");
        QVERIFY(writeMysteryFile(cell_, *cell, teacher_, &error));
    }

    void computesTheCellAndWritesNoneOfItsField()
    {
        Result r = batch({QStringLiteral("run"), cell_, QStringLiteral("--psth"), path("psth.csv"),
                          QStringLiteral("--experiment"), path("experiment.csv"), QStringLiteral("--spikes"),
                          path("spikes.csv"), QStringLiteral("--picture"), QStringLiteral("field=") + path("field.png")});
        QVERIFY2(r.code == 0, r.err.constData());
        // The same PSTH as the teacher's neuron: the cell is computed, not guessed.
        NeuronModel m;
        // The expected curve is computed here directly from the teacher's parameters, without the
        // cell file or the batch runner.
        m.P = teacher_;
        NeuronChain(m).response();
        const QByteArray psth = readAll(path("psth.csv"));
        // Entry 1 lies one time step of 0.3 after the start, hence the row "0.3,". The closing
        // line end keeps a longer number from matching.
        QVERIFY(psth.contains("0.3," + numberform::shortestReal(m.PSTHSeries[1]).toLatin1() + "\r\n"));
        // Two runs, at 0.2 and 0.3. A sweep writes its parameters by way of another command, so
        // its file is searched as well.
        Result sweep = batch({QStringLiteral("sweep"), cell_, QStringLiteral("--vary"), QStringLiteral("TimeScale=0.2:0.3:2"),
                              QStringLiteral("--experiment"), path("sweep.csv")});
        QVERIFY2(sweep.code == 0, sweep.err.constData());
        for (const char* file : {"psth.csv", "experiment.csv", "spikes.csv", "sweep.csv"}) {
            const QByteArray text = readAll(path(file));
            // An empty file would pass each search for forbidden text below.
            QVERIFY2(!text.isEmpty(), file);
            for (const char* key : {"RadiusOfReceptiveField", "ExponentialDecay", "DistanceToSoma", "Parameter1",
                                    "Parameter2", "0.0731"})
                QVERIFY2(!text.contains(key), qPrintable(QStringLiteral("%1 holds %2").arg(file, key)));
            QVERIFY2(text.contains("SpontaneousActivity="), file); // the other parameters are all there
        }
        const QImage field(path("field.png"));
        // The picture cannot be searched for text, so a pixel is checked for the plain grey
        // instead.
        QCOMPARE(field.pixelColor(5, 5), QColor(160, 160, 160));
    }

    void damagedCellsExitWithThree()
    {
        const QByteArray good = readAll(cell_);
        // One copy is cut in half; the other has a single digit changed and keeps its length, so
        // only its content can give it away.
        const std::pair<const char*, QByteArray> cases[] = {
            {"incomplete", good.left(good.size() / 2)},
            {"changed", QByteArray(good).replace("TimeScale=0.3", "TimeScale=0.4")},
        };
        for (const auto& [problem, bytes] : cases) {
            writeText(path("bad.txt"), bytes);
            Result r = batch({QStringLiteral("run"), path("bad.txt"), QStringLiteral("--psth"), path("bad.csv")});
            QCOMPARE(r.code, 3);
            QVERIFY2(r.err.contains(problem) && r.err.contains("bad.txt"), r.err.constData());
            // Both cases share this path, so neither may have created the file.
            QVERIFY(!QFile::exists(path("bad.csv")));
        }
    }

private:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    ModelParameters teacher_;
    QString cell_;
};

QTEST_MAIN(BatchMysteryTest)
#include "tst_mystery_batch.moc"
