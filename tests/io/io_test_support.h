#pragma once
// Helpers shared by the io tests: isolated folders, the decimal separator, whole-file
// reads and a file size limit that makes writes fail even for root.
#include "io/text/number_form.h"
#include "support/test_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace iotest {

// The text in the encodings an editor may save it in, each with the name it is known by.
struct Encoded {
    const char* name;
    QByteArray bytes;
};

inline QByteArray utf16(const QByteArray& ascii, bool little, bool marked)
{
    QByteArray out = marked ? (little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) : QByteArray();
    for (char c : ascii)
        out += little ? QByteArray(1, c) + '\0' : QByteArray(1, '\0') + c;
    return out;
}

inline std::vector<Encoded> encodings(const QByteArray& lf)
{
    QByteArray crlf = lf, cr = lf;
    crlf.replace("\n", "\r\n");
    cr.replace('\n', '\r');
    return {{"LF", lf},
            {"CR LF", crlf},
            {"lone CR", cr},
            {"byte-order mark", "\xEF\xBB\xBF" + lf},
            {"byte-order mark and CR LF", "\xEF\xBB\xBF" + crlf},
            {"UTF-16 LE", utf16(lf, true, true)},
            {"UTF-16 BE", utf16(crlf, false, true)},
            {"UTF-16 LE without a mark", utf16(cr, true, false)},
            {"UTF-16 BE without a mark", utf16(lf, false, false)}};
}

using SeparatorGuard = mirelto::testing::SeparatorOverride;
using mirelto::testing::readAll;
using mirelto::testing::writeAll;

inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Limits the size of files this process may write, so that a write past `bytes` fails
// with EFBIG (SIGXFSZ is ignored for the whole test run, see main).
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long previousSoft_ = 0;
};

// True when a folder's permissions keep this process out (not so for root).
bool permissionsApply(const QString& readOnlyFolder);

// A named pipe and a thread that reads it to the end. If the writer never opens the pipe
// (a program that replaced it by a file), finish() lets the thread go rather than hang.
class FifoReader {
public:
    explicit FifoReader(const QString& path) : path_(QFile::encodeName(path)), spare_(path_ + ".spare")
    {
        made_ = ::mkfifo(path_.constData(), 0600) == 0 && ::link(path_.constData(), spare_.constData()) == 0;
        if (made_)
            thread_ = std::thread([this] {
                const int fd = ::open(spare_.constData(), O_RDONLY);
                char buffer[4096];
                ssize_t n;
                while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
                    received_.append(buffer, n);
                if (fd >= 0)
                    ::close(fd);
            });
    }
    ~FifoReader() { finish(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool made() const { return made_; }
    // Everything written to the pipe, once the writer is done with it.
    QByteArray finish()
    {
        if (thread_.joinable()) {
            // A reader still waiting for a writer gets one that writes nothing.
            const int fd = ::open(spare_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            thread_.join();
            ::unlink(spare_.constData());
        }
        return received_;
    }

private:
    QByteArray path_, spare_;
    bool made_ = false;
    std::thread thread_;
    QByteArray received_;
};

} // namespace iotest
