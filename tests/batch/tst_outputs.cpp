// Where mirelto-batch writes: a regular file is replaced whole or not at all; a device,
// a named pipe and standard output are written in place and never replaced; a write the
// system refuses is told with its reason; a successful run says nothing.
#include "batch/batch_process.h"
#include "io/io_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace mirelto::testing;

namespace {

const QByteArray Neuron = "[ReceptiveField]\nExponentialDecay=0.05\n";

mode_t kindOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace

class BatchOutputsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh folder for every row: its listing is part of what is checked.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        params_ = folder_->filePath(QStringLiteral("neuron.txt"));
        writeText(params_, Neuron);
    }

    void standardOutput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("-") << QStringLiteral("-");
        QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout");
    }

    void standardOutput()
    {
        QFETCH(QString, name);
        const QString file = folder_->filePath(QStringLiteral("psth.csv"));
        Result r = batch({QStringLiteral("run"), params_, QStringLiteral("--psth"), file});
        QVERIFY2(r.code == 0, r.err.constData());
        const auto expected = rows(readAll(file));
        QCOMPARE(expected.size(), qsizetype(1024));

        r = batch({QStringLiteral("run"), params_, QStringLiteral("--psth"), name});
        QVERIFY2(r.code == 0, r.err.constData());
        QVERIFY(r.out.startsWith("# Mirelto "));
        QCOMPARE(rows(r.out), expected);
        QVERIFY(r.err.isEmpty());

        r = batch({QStringLiteral("sweep"), params_, QStringLiteral("--vary"), QStringLiteral("ExponentialDecay=0.05:0.06:2"),
                   QStringLiteral("--summary"), name, QStringLiteral("--no-header")});
        QVERIFY2(r.code == 0, r.err.constData());
        QCOMPARE(rows(r.out).size(), qsizetype(2));
    }

    // "--psth /dev/stdout >> file": the shell's file gets the output after what it held.
    void standardOutputRedirectedToAFile()
    {
        const QString file = folder_->filePath(QStringLiteral("all.csv"));
        writeText(file, "# earlier runs\n");
        const Result r = batch(QStringList{QStringLiteral("-c"), QStringLiteral("out=$1; shift; exec \"$@\" >> \"$out\""),
                                           QStringLiteral("sh"), file} +
                                   batchCommand() + QStringList{QStringLiteral("run"), params_, QStringLiteral("--psth"), QStringLiteral("/dev/stdout")},
                               scriptEnvironment(), QStringLiteral("sh"));
        QVERIFY2(r.code == 0, r.err.constData());
        const QByteArray all = readAll(file);
        QVERIFY(all.startsWith("# earlier runs\n# Mirelto "));
        QCOMPARE(rows(all).size(), qsizetype(1024));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), (QStringList{QStringLiteral("all.csv"), QStringLiteral("neuron.txt")}));
    }

    // Scratch device nodes: the null device takes everything, the full one refuses with
    // "No space left on device". Written in place, directly or behind a link, and still
    // devices afterwards.
    void devicesAreWrittenInPlace_data()
    {
        QTest::addColumn<unsigned>("minor");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<int>("code");
        QTest::newRow("null") << 3u << false << 0;
        QTest::newRow("null through a link") << 3u << true << 0;
        QTest::newRow("full") << 7u << false << 3;
        QTest::newRow("full through a link") << 7u << true << 3;
    }

    void devicesAreWrittenInPlace()
    {
        QFETCH(unsigned, minor);
        QFETCH(bool, throughLink);
        QFETCH(int, code);
        const QString node = folder_->filePath(QStringLiteral("device"));
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
            QSKIP(qPrintable(QStringLiteral("cannot make a device node here (%1); run as root to test devices")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        QString target = node;
        if (throughLink) {
            target = folder_->filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(QStringLiteral("device"), target));
        }
        const Result r = batch({QStringLiteral("run"), params_, QStringLiteral("--psth"), target,
                                QStringLiteral("--experiment"), folder_->filePath(QStringLiteral("e.csv"))});
        QCOMPARE(r.code, code);
        if (code == 3)
            QCOMPARE(r.err, QByteArray("mirelto-batch: Cannot write \"" + QFile::encodeName(target) +
                                       "\": No space left on device\n"));
        else
            QVERIFY(r.err.isEmpty());
        QCOMPARE(kindOf(node), mode_t(S_IFCHR));
        if (throughLink)
            QCOMPARE(kindOf(target), mode_t(S_IFLNK));
        // Nothing beside it: no temporary file, and the other output is still written.
        QStringList expected{QStringLiteral("device"), QStringLiteral("e.csv"), QStringLiteral("neuron.txt")};
        if (throughLink)
            expected << QStringLiteral("link");
        expected.sort();
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name), expected);
    }

    void namedPipeIsWrittenInPlace()
    {
        const QString fifo = folder_->filePath(QStringLiteral("pipe"));
        iotest::FifoReader reader(fifo);
        QVERIFY(reader.made());
        const Result r = batch({QStringLiteral("run"), params_, QStringLiteral("--psth"), fifo});
        const QByteArray received = reader.finish();
        QVERIFY2(r.code == 0, r.err.constData());
        QCOMPARE(rows(received).size(), qsizetype(1024));
        QCOMPARE(kindOf(fifo), mode_t(S_IFIFO));
    }

    // A full disk, in a small file system of its own (mounting needs root and a mount
    // namespace): the write fails with the system's reason, an old file keeps its bytes,
    // and neither a new file nor a temporary one is left behind.
    void fullDiskLeavesNothingBehind()
    {
        const QString script = QStringLiteral(
            "dir=$1; shift\n"
            "mount -t tmpfs -o size=4k none \"$dir\" 2>/dev/null || exit 77\n"
            "printf old > \"$dir/old.csv\"\n"
            "\"$@\" --psth \"$dir/old.csv\" --experiment \"$dir/new.csv\"\n"
            "code=$?\n"
            "ls -A \"$dir\"; cat \"$dir/old.csv\"\n"
            "exit $code\n");
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        const Result r = batch(QStringList{QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                                           mountPoint.path()} +
                                   batchCommand() + QStringList{QStringLiteral("run"), params_},
                               scriptEnvironment(), QStringLiteral("unshare"));
        if (r.code == 77 || r.code == -1 || r.err.startsWith("unshare"))
            QSKIP("cannot mount a small file system here; run as root to test a full disk");
        QCOMPARE(r.code, 3);
        QCOMPARE(r.out, QByteArray("old.csv\nold"));
        QVERIFY2(r.err.contains("Cannot write \"" + QFile::encodeName(mountPoint.path()) + "/old.csv\": No space left on device"),
                 r.err.constData());
        QVERIFY2(r.err.contains("/new.csv\": No space left on device"), r.err.constData());
    }

    // A command-line tool says nothing when all went well, also where the session names
    // no runtime folder (cron, a bare ssh, a container).
    void quietOnSuccess()
    {
        QProcessEnvironment env = scriptEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const Result r = batch({QStringLiteral("run"), params_, QStringLiteral("--psth"), folder_->filePath(QStringLiteral("p.csv")),
                                QStringLiteral("--picture"), QStringLiteral("psth=") + folder_->filePath(QStringLiteral("p.png"))},
                               env);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, QByteArray());
        QVERIFY(QFileInfo(folder_->filePath(QStringLiteral("p.png"))).size() > 0);
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString params_;

};

QTEST_MAIN(BatchOutputsTest)
#include "tst_outputs.moc"
