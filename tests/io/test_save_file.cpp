// Where the program's saves write: a regular file is replaced whole, and the links to it
// stay links; a device or a named pipe is written in place, never replaced; a failure
// names the system's reason and leaves nothing behind.
#include "io/save_file.h"
#include "io_test_support.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace mirelto;

namespace {

class OutputFileOnDisk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    static mode_t kindOf(const QString& p)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }
    static mode_t permissionsOf(const QString& p)
    {
        struct stat st;
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
};

} // namespace

TEST_F(OutputFileOnDisk, ReplacesTheFileAtTheEndOfItsLinks)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    ASSERT_TRUE(iotest::writeAll(path("data/real.csv"), "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("data/real.csv")).constData(), 0640), 0);
    // A relative link to a relative link, as a user's shortcuts are made.
    ASSERT_TRUE(QFile::link("data/real.csv", path("first")));
    ASSERT_TRUE(QFile::link("first", path("second")));
    QString error;
    ASSERT_TRUE(writeFileAtomically(path("second"), "new", &error)) << error.toStdString();
    EXPECT_EQ(iotest::readAll(path("data/real.csv")), "new");
    EXPECT_EQ(permissionsOf(path("data/real.csv")), mode_t(0640));
    EXPECT_EQ(kindOf(path("first")), mode_t(S_IFLNK));
    EXPECT_EQ(kindOf(path("second")), mode_t(S_IFLNK));
    EXPECT_EQ(iotest::entries(path("data")), QStringList{"real.csv"});

    // A link to a file not made yet makes the file and keeps the link.
    ASSERT_TRUE(QFile::link("data/later.csv", path("dangling")));
    ASSERT_TRUE(writeFileAtomically(path("dangling"), "made", &error)) << error.toStdString();
    EXPECT_EQ(iotest::readAll(path("data/later.csv")), "made");
    EXPECT_EQ(kindOf(path("dangling")), mode_t(S_IFLNK));
}

// The null device takes everything, the full one refuses every byte.
TEST_F(OutputFileOnDisk, DevicesAreWrittenInPlace)
{
    for (const unsigned minor : {3u, 7u}) {
        const QString node = path(QStringLiteral("device%1").arg(minor));
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
            GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << "); run as root to test devices";
        QString error;
        const bool written = writeFileAtomically(node, QByteArray(100000, 'x'), &error);
        if (minor == 3)
            EXPECT_TRUE(written) << error.toStdString();
        else
            EXPECT_EQ(error, "Cannot write \"" + node + "\": No space left on device");
        EXPECT_EQ(kindOf(node), mode_t(S_IFCHR));
    }
    const QStringList all = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(all, (QStringList{"device3", "device7"}));
}

TEST_F(OutputFileOnDisk, NamedPipeIsWrittenInPlace)
{
    const QString fifo = path("pipe");
    iotest::FifoReader reader(fifo);
    ASSERT_TRUE(reader.made());
    const QByteArray bytes(300000, 'y'); // more than a pipe holds at once
    QString error;
    EXPECT_TRUE(writeFileAtomically(fifo, bytes, &error)) << error.toStdString();
    EXPECT_EQ(reader.finish(), bytes);
    EXPECT_EQ(kindOf(fifo), mode_t(S_IFIFO));
}

// A reader that goes away is a failed write to tell, not a signal that ends the program.
TEST_F(OutputFileOnDisk, ClosedPipeIsAFailedWrite)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const QString name = QStringLiteral("/proc/self/fd/%1").arg(ends[1]);
    OutputFile out(name);
    ASSERT_TRUE(out.open()) << out.error().toStdString();
    ::close(ends[0]);
    EXPECT_FALSE(out.write("lost"));
    EXPECT_EQ(out.error(), "Cannot write \"" + name + "\": Broken pipe");
    out.discard();
    ::close(ends[1]);
}

TEST_F(OutputFileOnDisk, FailuresLeaveNothingBehind)
{
    ASSERT_TRUE(iotest::writeAll(path("kept.csv"), "old"));
    {
        // Given up half-way, as a sweep does when a run's rows cannot be written.
        OutputFile out(path("kept.csv"));
        ASSERT_TRUE(out.open());
        ASSERT_TRUE(out.write("half"));
        OutputFile fresh(path("fresh.csv"));
        ASSERT_TRUE(fresh.open());
        ASSERT_TRUE(fresh.write("half"));
    }
    EXPECT_EQ(iotest::readAll(path("kept.csv")), "old");
    EXPECT_EQ(iotest::entries(dir.path()), QStringList{"kept.csv"});

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing/out.csv", "No such file or directory"},
        {"kept.csv/out.csv", "Not a directory"},
        {"folder", "Is a directory"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(writeFileAtomically(path(c.name), "x", &error)) << c.name;
        EXPECT_EQ(error, "Cannot write \"" + path(c.name) + "\": " + c.reason);
    }
    {
        // A file larger than the system lets this process write.
        const iotest::FileSizeLimit limit(4096);
        QString error;
        EXPECT_FALSE(writeFileAtomically(path("kept.csv"), QByteArray(10000, 'z'), &error));
        EXPECT_EQ(error, "Cannot write \"" + path("kept.csv") + "\": File too large");
    }
    EXPECT_EQ(iotest::readAll(path("kept.csv")), "old");
    EXPECT_EQ(iotest::entries(dir.path()), (QStringList{"folder", "kept.csv"}));
}

// "-" is standard output only where a command-line tool asks for it; elsewhere it is a
// file of that name.
TEST_F(OutputFileOnDisk, DashIsAFileNameUnlessStandardOutputIsAsked)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QString error;
    EXPECT_TRUE(writeFileAtomically(QStringLiteral("-"), "dash", &error)) << error.toStdString();
    QDir::setCurrent(before);
    EXPECT_EQ(iotest::readAll(path("-")), "dash");
}
