// mirelto-batch making mystery cells for a teacher: one from a parameter file, or a
// class's set with its answer key; the password never on the command line.
#include "core/chain/neuron_chain.h"
#include "batch/batch_process.h"
#include "io/mystery_file.h"
#include "io/settings.h"
#include "core/chain/neuron_model.h"
#include "core/chain/simulation.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// The runner with bytes on its standard input.
Result batchWithInput(const QStringList& args, const QByteArray& input)
{
    // Like batch(), but with input. A crash is reported as code -1, which matches none of the exit
    // codes expected in this file.
    QProcess p;
    p.setProcessEnvironment(scriptEnvironment());
    // The command may be a program with leading arguments: its first entry is started and the rest
    // go before args.
    p.start(batchCommand().front(), batchCommand().mid(1) + args);
    p.write(input);
    // Ends the input. Without this a runner that reads up to the end of its input would wait until
    // the time limit.
    p.closeWriteChannel();
    // The limit is five minutes, in milliseconds. qFatal ends the whole test program, as there is
    // no result to return.
    if (!p.waitForFinished(300000))
        qFatal("mirelto-batch did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), p.readAllStandardError()};
}

// The smallest count the runner accepts, as text for --iterations, to keep the tests quick. The
// refusal test shows that 5 is too few.
const QString Fast = QString::number(MysteryCell::MinIterations);

} // namespace

// The order of the slots matters: the first test leaves cell.txt, which the second uses as a cell
// made already, and the second expects no key.csv, which the third creates.
class BatchMysterySetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        ParameterFileValues v;
        const ModelParameters d;
        // Filled by position, so the order must follow the fields of ParameterFileValues. The
        // values 0.073 and 23 are the ones looked for in the finished cell.
        v = {d.RadiusOfReceptiveField, 0.073, 23, d.Speed, d.Period, true, false, d.RadiusOfStimulus,
             d.StimulusXOffset, d.StimulusYOffset, d.StimulusRotationAngle, 0, d.SpontaneousActivity, d.TimeScale};
        QString error;
        QVERIFY2(writeParameterFile(path("teacher.txt"), v, &error), qPrintable(error));
        // The Windows line end and the second line are there to be dropped: the password is the
        // first line without its carriage return.
        writeText(path("pw"), "owl and lark\r\nsecond line\n");
    }

    void makesOneCellWithThePasswordOfItsFileOrStandardInput()
    {
        // The first pass reads the password from the file and writes cell.txt; the second reads it
        // from standard input, named by "-", and writes piped.txt.
        for (const bool standardInput : {false, true}) {
            const QString out = path(standardInput ? "piped.txt" : "cell.txt");
            const QStringList args{QStringLiteral("mystery"), path("teacher.txt"), out, QStringLiteral("--hint"),
                                   QStringLiteral("Ask about the surround"), QStringLiteral("--hide-stimulus"),
                                   QStringLiteral("--password-file"), standardInput ? QStringLiteral("-") : path("pw"),
                                   QStringLiteral("--iterations"), Fast};
            const Result r = standardInput ? batchWithInput(args, "owl and lark\n") : batch(args);
            QVERIFY2(r.code == 0, r.err.constData());
            bool isMystery = false;
            QString error;
            const auto cell = loadMysteryFile(out, &isMystery, &error);
            QVERIFY2(cell, qPrintable(error));
            QVERIFY(mysteryPasswordMatches(cell->cell, QStringLiteral("owl and lark")));
            // A carriage return left on the password would make it one that the teacher could not
            // type, so this form must not match.
            QVERIFY(!mysteryPasswordMatches(cell->cell, QStringLiteral("owl and lark\r")));
            QCOMPARE(cell->cell.hint, QStringLiteral("Ask about the surround"));
            QVERIFY(cell->cell.stimulusHidden);
            QCOMPARE(cell->cell.teacher.DistanceToSoma, 23.0);
            QCOMPARE(cell->cell.teacher.ExponentialDecay, 0.073);
            // The values come back through loadMysteryFile, while the file's text does not name
            // the parameter.
            QVERIFY(!readAll(out).contains("DistanceToSoma"));
        }
    }

    void refusesWhatItCannotDoAndWritesNothing()
    {
        // A file that is not empty but whose first line is.
        writeText(path("empty-pw"), "\n");
        writeText(path("long-pw"), QByteArray(5000, 'x'));
        const QString cell = path("cell.txt"); // made above: a mystery cell
        // The message is a piece of text that standard error must contain beside the exit code, so
        // that a case cannot pass by failing for another reason.
        struct Case {
            const char* what;
            QStringList args;
            int code;
            const char* message;
        };
        const QString pw = path("pw");
        const QString out = path("refused.txt");
        // Code 2 stands for a command line that is wrong in itself, such as a missing option or a
        // count of 0. Code 3 stands for a file that cannot be used, such as a missing password
        // file or a cell given as the parameters.
        const Case cases[] = {
            {"no password", {"mystery", path("teacher.txt"), out, "--hint", "h"}, 2, "--password-file"},
            {"password typed", {"mystery", path("teacher.txt"), out, "--hint", "h", "--password", "secret"}, 2, "--password-file"},
            {"empty password", {"mystery", path("teacher.txt"), out, "--hint", "h", "--password-file", path("empty-pw")}, 3, "empty"},
            {"password too long", {"mystery", path("teacher.txt"), out, "--hint", "h", "--password-file", path("long-pw")}, 3, "longer"},
            {"missing password file", {"mystery", path("teacher.txt"), out, "--hint", "h", "--password-file", path("none")}, 3, "none"},
            {"no hint", {"mystery", path("teacher.txt"), out, "--password-file", pw}, 2, "--hint"},
            {"a cell of a cell", {"mystery", cell, out, "--hint", "h", "--password-file", pw, "--iterations", Fast}, 3, "mystery cell already"},
            {"too few iterations", {"mystery", path("teacher.txt"), out, "--hint", "h", "--password-file", pw, "--iterations", "5"}, 2, "--iterations"},
            {"no cells", {"mystery-set", "--count", "0", "--seed", "1", "--out", path("set0"), "--answers", path("k0.csv"), "--password-file", pw}, 2, "--count"},
            {"no seed", {"mystery-set", "--count", "2", "--out", path("set0"), "--answers", path("k0.csv"), "--password-file", pw}, 2, "--seed"},
            {"key among the cells", {"mystery-set", "--count", "2", "--seed", "1", "--out", dir_.path(), "--answers", path("key.csv"), "--password-file", pw}, 2, "answer key"},
        };
        for (const Case& c : cases) {
            const Result r = batch(c.args);
            QVERIFY2(r.code == c.code, qPrintable(QStringLiteral("%1: %2 %3").arg(c.what).arg(r.code).arg(r.err.constData())));
            QVERIFY2(r.err.contains(c.message), qPrintable(QStringLiteral("%1: %2").arg(c.what, r.err.constData())));
            // One case types this word as its password, and the refusal must not repeat it.
            QVERIFY2(!r.err.contains("secret"), c.what);
            // Checked after each case, so the first one to write any of these files is the one
            // named.
            QVERIFY2(!QFile::exists(out) && !QFile::exists(path("k0.csv")) && !QFile::exists(path("key.csv")), c.what);
        }
    }

    void makesAClassSetWithAKeyTheModelConfirms()
    {
        // The key lies beside the folder "class" and not in it, as a key among the cells is
        // refused.
        const QString key = path("key.csv");
        const Result r = batch({QStringLiteral("mystery-set"), QStringLiteral("--count"), QStringLiteral("10"),
                                QStringLiteral("--seed"), QStringLiteral("42"), QStringLiteral("--out"), path("class"),
                                QStringLiteral("--answers"), key, QStringLiteral("--password-file"), path("pw"),
                                QStringLiteral("--iterations"), Fast});
        QVERIFY2(r.code == 0, r.err.constData());
        const QList<QByteArray> lines = readAll(key).split('\n');
        // Splitting at the line feed leaves the carriage return on each line. The header is
        // compared with it; the rows below are trimmed first.
        QCOMPARE(lines.first(), QByteArray("cell,polarity,centre_radius,field_radius,optimal_radius\r"));
        QCOMPARE(lines.size(), 12); // the header, ten cells, nothing after the last line end
        QCOMPARE(QDir(path("class")).entryList(QDir::Files).size(), 10);
        QSet<QByteArray> polarities, centres;
        QList<ModelParameters> fields;
        for (int i = 1; i <= 10; ++i) {
            const QList<QByteArray> row = lines[i].trimmed().split(',');
            QCOMPARE(row.size(), 5);
            // The first column is a file name within the output folder.
            const QString file = path("class") + QLatin1Char('/') + QString::fromUtf8(row[0]);
            const QByteArray bytes = readAll(file);
            QVERIFY(!bytes.contains("polarity") && !bytes.contains("centre_radius"));
            bool isMystery = false;
            QString error;
            const auto cell = loadMysteryFile(file, &isMystery, &error);
            QVERIFY2(cell, qPrintable(error));
            QVERIFY(mysteryPasswordMatches(cell->cell, QStringLiteral("owl and lark")));
            // Puts the hidden field back into the cell's parameters, so the neuron can be computed
            // below.
            const ModelParameters teacher = revealedParameters(cell->cell, cell->state.params);
            // Each cell is compared with all those before it and must differ from each in at least
            // one of these four values.
            for (const ModelParameters& other : fields)
                QVERIFY(other.DistanceToSoma != teacher.DistanceToSoma || other.Speed != teacher.Speed ||
                        other.Period != teacher.Period || other.ExponentialDecay != teacher.ExponentialDecay);
            fields << teacher;
            polarities << row[1];
            centres << row[2];

            // The key against the field and the experiment page, not the code that wrote it.
            NeuronModel m;
            m.P = teacher;
            NeuronChain(m).response();
            // Reads the field on the horizontal line from the picture's centre to the right. The
            // map is stored column by column, hence x times the height plus y. The radius is not
            // checked against the picture's width.
            const auto weight = [&](int radius) {
                const int x = NeuronModel::PictureWidth / 2 + radius, y = NeuronModel::PictureHeight / 2;
                return m.ResponseMap[std::size_t(x) * NeuronModel::PictureHeight + y];
            };
            const bool on = weight(0) > 0;
            QCOMPARE(row[1], QByteArray(on ? "ON" : "OFF"));
            const int centre = row[2].toInt();
            // The centre's radius is the first pixel whose sign is no longer the centre's. For an
            // ON cell with radius 12, weight(11) is above zero and weight(12) is not.
            QVERIFY((weight(centre - 1) > 0) == on && (weight(centre) > 0) != on);
            QCOMPARE(row[3].toDouble(), m.P.RadiusOfReceptiveField);
            // The best spot of the centre's sign fills the centre, ON or OFF: its edge is the
            // last pixel of the centre or the first of the surround.
            const double optimal = row[4].toDouble();
            // With a centre of 12, an optimal radius from 11 to 12 passes.
            QVERIFY2(centre - 1 <= optimal && optimal <= centre, lines[i].constData());
        }
        // Ten cells must include both polarities; a set of one kind alone would fail here.
        QCOMPARE(polarities, (QSet<QByteArray>{"ON", "OFF"}));
        // At least eight different radii among ten cells, so up to two repeats are allowed.
        QVERIFY2(centres.size() >= 8, "the centres are of many sizes");

        // The same seed draws the same cells; another seed others.
        const auto keyOf = [&](const char* seed, const char* name) {
            // Both calls write their cells to class2, apart from the first set, but each has a key
            // file of its own. Only the keys are compared.
            const QString file = path(name);
            const Result again = batch({QStringLiteral("mystery-set"), QStringLiteral("--count"), QStringLiteral("10"),
                                        QStringLiteral("--seed"), QLatin1String(seed), QStringLiteral("--out"),
                                        path("class2"), QStringLiteral("--answers"), file,
                                        QStringLiteral("--password-file"), path("pw"), QStringLiteral("--iterations"), Fast});
            return again.code == 0 ? readAll(file) : QByteArray("failed: ") + again.err;
        };
        // Compared byte for byte, so the order of the cells and the written digits must repeat
        // too, not just the values.
        QCOMPARE(keyOf("42", "same.csv"), readAll(key));
        QVERIFY(keyOf("43", "other.csv") != readAll(key));
    }

    void helpNamesTheCommands()
    {
        const Result r = batch({QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        // The help asked for goes to standard output with code 0, unlike the refusals above, which
        // go to standard error.
        QVERIFY(r.out.contains("mirelto-batch mystery PARAMS OUT --hint TEXT"));
        QVERIFY(r.out.contains("mystery-set --count N --seed S --out DIR --answers KEY.csv"));
    }

private:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Shared by all the tests of the class and removed with its contents when the test object is
    // destroyed.
    QTemporaryDir dir_;
};

QTEST_MAIN(BatchMysterySetTest)
#include "tst_mystery_set.moc"
