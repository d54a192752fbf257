#include "save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

} // namespace
namespace {

// The file a chain of symbolic links ends in, whether or not it exists yet: replacing
// that file keeps the links. The system's own limit on a chain's length. A chain through
// /proc (/dev/stdout is /proc/self/fd/1) names a file this process has open, as a
// shell's redirection: that is not a file to replace, see OutputFile::open.
bool followLinks(QByteArray& path, bool* openByThisProcess, int* errorNumber)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true; // a missing name is created where it is
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), static_cast<std::size_t>(link.size()));
        if (n < 0 || n >= link.size()) {
            *errorNumber = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        link.truncate(n);
        if (link.startsWith("/proc/"))
            *openByThisProcess = true;
        if (link.startsWith('/'))
            path = link;
        else {
            const qsizetype slash = path.lastIndexOf('/');
            path = slash < 0 ? link : path.left(slash + 1) + link;
        }
    }
    *errorNumber = ELOOP;
    return false;
}

// A reader that went away (a closed pipe) is a failed write to report, not a signal
// that ends the program. SIGPIPE is held back for this thread while it writes, and the
// one a failed write raised is taken off before it is let through again.
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~PipeSignalHeld()
    {
        if (raised_ && !sigismember(&old_, SIGPIPE)) {
            const timespec none{};
            while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    void raised() { raised_ = true; }

private:
    sigset_t pipe_, old_;
    bool raised_ = false;
};

// All of the bytes, however the system splits the write; 0 or the system's error.
int writeAll(int fd, const char* data, qsizetype size)
{
    PipeSignalHeld held;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) { // an output left non-blocking by the caller
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, -1);
                continue;
            }
            if (errno == EPIPE)
                held.raised();
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// The permission bits of an existing file; -1 for none.
int keptModeOf(const QByteArray& path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The folder a file is made in, for an unnamed file made there.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Holds back the signals that end a program by default (Ctrl-C, a batch system's time
// limit, a closed terminal) while a finished file is given its name and moved over the
// old one, so that neither step is left half done; they are delivered after.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&ending, s);
        pthread_sigmask(SIG_BLOCK, &ending, &old_);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t old_;
};

QByteArray temporaryName(const QByteArray& target)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + '.';
    for (int i = 0; i < 6; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

} // namespace

QString cannotWriteMessage(const QString& path, const QString& reason)
{
    return Text::tr("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

OutputFile::OutputFile(QString path, Dash dash) : path_(std::move(path)), dash_(dash) {}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::fail(int errorNumber) { return fail(qt_error_string(errorNumber)); }

bool OutputFile::fail(const QString& reason)
{
    if (error_.isEmpty())
        error_ = cannotWriteMessage(path_, reason);
    discard();
    return false;
}

bool OutputFile::open()
{
    discard();
    error_.clear();
    if (dash_ == Dash::StandardOutput && path_ == QLatin1String("-")) {
        fd_ = STDOUT_FILENO;
        ownsFd_ = false;
        return true;
    }
    const QByteArray name = QFile::encodeName(path_);
    if (name.isEmpty() || name.contains('\0'))
        return fail(ENOENT);
    const auto openInPlace = [&](int flags) {
        fd_ = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags);
        if (fd_ < 0)
            return fail(errno);
        ownsFd_ = true;
        return true;
    };
    struct stat st;
    const bool exists = ::stat(name.constData(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return fail(EISDIR);
        if (!S_ISREG(st.st_mode))
            return openInPlace(0);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    target_ = name;
    bool openByThisProcess = false;
    int e = 0;
    if (!followLinks(target_, &openByThisProcess, &e))
        return fail(e);
    // "/dev/stdout >> results.csv": the shell opened the file, truncated or not; the
    // output goes after what it holds rather than replacing it.
    if (openByThisProcess && exists) {
        target_.clear();
        return openInPlace(O_APPEND);
    }
    keptMode_ = keptModeOf(target_);
    // A file with no name until it is complete: whatever ends the program while it is
    // written, a signal that cannot be caught included, leaves nothing behind. Where the
    // file system makes no such file, a named temporary file is the way.
    fd_ = ::open(folderOf(target_).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
        unnamed_ = true;
        ownsFd_ = true;
        if (keptMode_ >= 0)
            (void)::fchmod(fd_, static_cast<mode_t>(keptMode_));
        return true;
    }
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const QByteArray candidate = temporaryName(target_);
        // 0666 less the umask, as any new file gets.
        fd_ = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            temporary_ = candidate;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (fd_ < 0)
        return fail(EEXIST);
    ownsFd_ = true;
    if (keptMode_ >= 0)
        (void)::fchmod(fd_, static_cast<mode_t>(keptMode_)); // as before, where the system lets us
    return true;
}

bool OutputFile::write(const QByteArray& bytes)
{
    if (fd_ < 0)
        return error_.isEmpty() ? fail(EBADF) : false;
    if (const int e = writeAll(fd_, bytes.constData(), bytes.size()))
        return fail(e);
    return true;
}

bool OutputFile::commit()
{
    if (fd_ < 0)
        return error_.isEmpty() ? fail(EBADF) : false;
    if (!ownsFd_) {
        fd_ = -1;
        return true;
    }
    // A full or failing disk may tell only when the data leaves the cache.
    if ((unnamed_ || !temporary_.isEmpty()) && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    if (unnamed_ && !nameUnnamed())
        return false;
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    if (!temporary_.isEmpty()) {
        if (::rename(temporary_.constData(), target_.constData()) != 0)
            return fail(errno);
        temporary_.clear();
    }
    return true;
}

// Links the complete unnamed file under a temporary name and renames that over the
// target (a link cannot replace an existing name): the old file stays whole until then.
bool OutputFile::nameUnnamed()
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    EndingSignalsHeld held;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = temporaryName(target_);
        // Through /proc; without it, directly, which some systems allow only privileged users.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) != 0 &&
            (errno != ENOENT || ::linkat(fd_, "", AT_FDCWD, candidate.constData(), AT_EMPTY_PATH) != 0)) {
            if (errno == EEXIST)
                continue;
            return fail(errno);
        }
        if (::rename(candidate.constData(), target_.constData()) != 0) {
            const int e = errno;
            ::unlink(candidate.constData());
            return fail(e);
        }
        unnamed_ = false;
        return true;
    }
    return fail(EEXIST);
}

void OutputFile::discard()
{
    if (fd_ >= 0 && ownsFd_)
        ::close(fd_);
    fd_ = -1;
    ownsFd_ = false;
    unnamed_ = false;
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    OutputFile file(path);
    const bool ok = file.open() && file.write(bytes) && file.commit();
    if (!ok && error)
        *error = file.error();
    return ok;
}

} // namespace mirelto
