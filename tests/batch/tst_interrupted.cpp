// A sweep ended from outside, by a signal it may catch or one it may not, leaves the old
// output as it was and nothing beside it; a thread count the memory cannot hold is refused.
#include "batch/batch_process.h"
#include "batch/batch_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/types.h>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Whether the process has a file of `folder` open for writing: the sweep's output, named
// or not, once it is being written.
bool writesInto(qint64 pid, const QString& folder)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget().startsWith(folder + u'/') && !fd.symLinkTarget().endsWith(QLatin1String("neuron.txt")))
            return true;
    return false;
}

} // namespace

class InterruptedTest : public QObject {
    Q_OBJECT
private slots:
    void nothingLeftBehind_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }

    void nothingLeftBehind()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString params = dir.filePath(QStringLiteral("neuron.txt"));
        const QString out = dir.filePath(QStringLiteral("sweep.csv"));
        writeText(params, "[ReceptiveField]\nDistanceToSoma=18\n");
        writeText(out, "the old sweep\n");

        QProcess p;
        p.setProcessEnvironment(scriptEnvironment());
        p.start(batchCommand().front(),
                batchCommand().mid(1) + QStringList{QStringLiteral("sweep"), params, QStringLiteral("--vary"),
                                                    QStringLiteral("DistanceToSoma=10:20:1000000"), QStringLiteral("--jobs"),
                                                    QStringLiteral("2"), QStringLiteral("--psth"), out});
        QVERIFY(p.waitForStarted());
        // Ended while it writes, not before it opened its output.
        QTRY_VERIFY_WITH_TIMEOUT(writesInto(p.processId(), dir.path()), 60000);
        QThread::msleep(200);
        QCOMPARE(::kill(static_cast<pid_t>(p.processId()), signal), 0);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);

        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        QCOMPARE(left, (QStringList{QStringLiteral("neuron.txt"), QStringLiteral("sweep.csv")}));
        QCOMPARE(readAll(out), QByteArray("the old sweep\n"));
    }

    void moreThreadsThanTheMemoryHoldsAreRefused()
    {
        QCOMPARE(batch::affordableJobs(0), 1);
        QCOMPARE(batch::affordableJobs(std::int64_t(1) << 50), 1024);
        const auto available = batch::availableMemoryBytes();
        QVERIFY(available && *available > 0);
        const int affordable = batch::affordableJobs(*available);
        if (affordable >= 1024)
            QSKIP("this machine holds every thread count --jobs accepts");
        QTemporaryDir dir;
        const QString params = dir.filePath(QStringLiteral("neuron.txt"));
        writeText(params, "[ReceptiveField]\nDistanceToSoma=18\n");
        const QString out = dir.filePath(QStringLiteral("e.csv"));
        // Twice what fits, so that memory freed meanwhile does not make it fit.
        const QString jobs = QString::number(std::min(2 * affordable + 2, 1024));
        Result r = testing::batch({QStringLiteral("sweep"), params, QStringLiteral("--vary"), QStringLiteral("DistanceToSoma=10:20:2000"),
                          QStringLiteral("--jobs"), jobs, QStringLiteral("--experiment"), out});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("--jobs " + jobs.toUtf8() + " needs about") && r.err.contains("or fewer"), r.err.constData());
        QVERIFY(!QFileInfo::exists(out));
        // More threads than runs cost nothing: a small sweep takes any count.
        r = testing::batch({QStringLiteral("sweep"), params, QStringLiteral("--vary"), QStringLiteral("DistanceToSoma=10:20:2"),
                   QStringLiteral("--jobs"), QStringLiteral("1024"), QStringLiteral("--experiment"), out});
        QCOMPARE(r.code, 0);
    }
};

QTEST_MAIN(InterruptedTest)
#include "tst_interrupted.moc"
