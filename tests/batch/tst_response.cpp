// mirelto-batch run --stimulus ... --response: the numbers of the model's own response
// computation, read back bit for bit, with the harmonics of a stimulus that repeats; bad
// values refused as input (exit 2) with nothing written.
#include "batch/batch_process.h"
#include "core/time/response_trace.h"
#include "io/results_csv.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// A file that cannot be opened comes back as an empty array, just as an empty file does, so the
// failure shows up later when the caller looks for the column line.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Finds a value among the comment lines of the file. The '=' is part of what is matched, so F1
// does not stop at F1_phase_deg or F1_over_F0. A missing key and a value that does not parse both
// give -1e300, which then fails the comparison with the model's number.
double comment(const QByteArray& csv, const char* key)
{
    // The value starts after "# ", the key and '=', hence 3 plus the key's length: index 5 for F1.
    // Splitting at '\n' leaves a '\r' at the end of the line, which trimmed() takes off before
    // parsing.
    for (const QByteArray& line : csv.split('\n'))
        if (line.startsWith(QByteArray("# ") + key + '='))
            return parseCsvReal(QString::fromLatin1(line.mid(3 + std::strlen(key)).trimmed())).value_or(-1e300);
    return -1e300;
}

// Compares the bytes, not the values: 0.0 and -0.0 differ here, and a NaN equals a NaN of the same
// bits. No tolerance hides a digit lost in the text.
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

class BatchResponseTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row. Assigning a new folder deletes the old one with its
    // r.csv, so a row that expects no output file cannot trip over one from an earlier row.
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        params_ = folder_->filePath(QStringLiteral("neuron.txt"));
        writeText(params_, "[ReceptiveField]\nDistanceToSoma=20\n");
    }

    void sameNumbersAsTheModel_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<bool>("periodic");
        QTest::newRow("dark spot") << "spot:radius=30:contrast=-1" << false;
        // At 4 Hz a cycle lasts 250 ms, so the 900 ms of the grating hold 3.6 cycles and end
        // inside the 1000 ms that are sampled.
        QTest::newRow("drifting grating") << "grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift:duration_ms=900" << true;
        QTest::newRow("moving bar") << "bar:width=10:length=150:speed=20" << false;
    }
    void sameNumbersAsTheModel()
    {
        QFETCH(QString, spec);
        QFETCH(bool, periodic);
        const QString out = folder_->filePath(QStringLiteral("r.csv"));
        // The duration and step given here must stay equal to those set in ResponseSampling below,
        // or the two traces differ in length or in times.
        const Result r = batch({QStringLiteral("run"), params_, QStringLiteral("--stimulus"), spec,
                                QStringLiteral("--response"), out, QStringLiteral("--duration-ms"), QStringLiteral("1000"),
                                QStringLiteral("--step-ms"), QStringLiteral("0.5")});
        QCOMPARE(r.code, 0);
        const QByteArray csv = fileBytes(out);
        // The leading newline pins the column line to the start of a line, and the text checks
        // that it ends in "\r\n".
        QVERIFY(csv.contains("\ntime_ms,rate\r\n"));

        NeuronModel m;
        // Repeats the one value that init() writes to neuron.txt. The other parameters stay at the
        // model's defaults on both sides, so a value added to the file must be added here too.
        m.P.DistanceToSoma = 20;
        ResponseSampling s;
        s.durationMs = 1000;
        s.stepMs = 0.5;
        const ResponseTrace trace = computeResponse(m, parseTimeStimulus(spec.toStdString()), s);
        const auto lines = rows(csv);
        // Checked before the loop, because j indexes both the rows of the file and the vectors of
        // the trace.
        QCOMPARE(lines.size(), qsizetype(trace.rate.size()));
        for (qsizetype j = 0; j < lines.size(); ++j) {
            QVERIFY(same(*parseCsvReal(QString::fromLatin1(lines[j][0])), trace.timeMs[j]));
            QVERIFY2(same(*parseCsvReal(QString::fromLatin1(lines[j][1])), trace.rate[j]), lines[j][1].constData());
        }
        // Works both ways: a grating that repeats must have the F1 line, and a spot or bar must
        // not.
        QCOMPARE(csv.contains("# F1="), periodic);
        if (periodic) {
            const Harmonics h = harmonics(trace);
            QVERIFY(same(comment(csv, "F0"), h.F0));
            QVERIFY(same(comment(csv, "F1"), h.F1));
            QVERIFY(same(comment(csv, "F1_phase_deg"), h.F1PhaseDeg));
            QVERIFY(same(comment(csv, "F2"), h.F2));
            QVERIFY(same(comment(csv, "F1_over_F0"), h.F1OverF0));
        }
    }

    void badValuesAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("contrast") << QStringList{"--stimulus", "spot:contrast=-1.2"} << "contrast -1.2 lies outside its range -1 to 1";
        QTest::newRow("spatial frequency") << QStringList{"--stimulus", "grating:sf=51"} << "0 to 50";
        // A cycle at 100 Hz lasts 10 ms, and a step of 3 ms takes about 3.3 samples of it, below
        // the 4 that are needed.
        QTest::newRow("undersampled") << QStringList{"--stimulus", "grating:tf=100:motion=drift", "--step-ms", "3"} << "fewer than 4 samples a cycle";
        // Half a millisecond above the upper bound, so a limit that was rounded to whole
        // milliseconds would show.
        QTest::newRow("too long") << QStringList{"--stimulus", "spot", "--duration-ms", "60000.5"} << "0 to 60000";
        QTest::newRow("not a number") << QStringList{"--stimulus", "bar:width=wide"} << "\"wide\" is not a finite number";
        QTest::newRow("unknown form") << QStringList{"--stimulus", "star"} << "Unknown stimulus form";
        QTest::newRow("no stimulus") << QStringList{} << "--response needs --stimulus";
    }
    void badValuesAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const QString out = folder_->filePath(QStringLiteral("r.csv"));
        // The row's options follow a complete --response request, so the last row, which adds
        // nothing, is a response without a stimulus.
        const Result r = batch(QStringList{QStringLiteral("run"), params_, QStringLiteral("--response"), out} + args);
        QCOMPARE(r.code, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(says), r.err.constData());
        // Even an empty file would fail here: the values have to be refused before the output is
        // opened.
        QVERIFY(!QFile::exists(out));
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString params_;
};

QTEST_GUILESS_MAIN(BatchResponseTest)
#include "tst_response.moc"
