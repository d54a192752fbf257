#include "io_test_support.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace iotest {

FileSizeLimit::FileSizeLimit(long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previousSoft_);
    setrlimit(RLIMIT_FSIZE, &limit);
}

bool permissionsApply(const QString& readOnlyFolder)
{
    return access(readOnlyFolder.toLocal8Bit().constData(), W_OK) != 0;
}

} // namespace iotest

int main(int argc, char** argv)
{
    // A write past RLIMIT_FSIZE must fail with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The application object sets the C library's locale from the environment, as the
    // program does, so the tests see what the program sees.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
