#pragma once
#include <QByteArray>
#include <QString>

namespace mirelto {

// "Cannot write "<path>": <reason>", the one wording of a failed write.
QString cannotWriteMessage(const QString& path, const QString& reason);

// One output of the program, written so that a failure loses nothing:
//  - a regular file, new or existing, also behind symbolic links, is written to an
//    unnamed file in the folder of the link's final target (where the file system has
//    none, a named temporary file) and, once complete, renamed over it: the old file
//    stays whole until the new one is, the links stay links, and a program ended while
//    it writes, by any signal, leaves no temporary file behind;
//  - an existing device, FIFO or socket (/dev/null, a pipe named on the command line)
//    is written in place: renaming a file over it would destroy it; so is a file this
//    process already has open, reached through /proc (/dev/stdout redirected by a
//    shell), at its end;
//  - "-" is standard output where the caller says so (a command-line tool), and a file
//    called "-" everywhere else.
// Every write, the flush to the disk and the close are checked, and a failure is told
// with the system's reason ("No space left on device"). On failure no temporary file is
// left, and a regular file that did not exist before is not created.
class OutputFile {
public:
    enum class Dash { FileName, StandardOutput };

    explicit OutputFile(QString path, Dash dash = Dash::FileName);
    ~OutputFile(); // discards what is not committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open();
    bool write(const QByteArray& bytes);
    // Puts the written bytes in place (renames a regular file's temporary file over it).
    bool commit();
    // Gives up: the temporary file goes and the old file stays as it was. What a device
    // or standard output has taken cannot be taken back.
    void discard();

    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    // The whole message of the first failure: cannotWriteMessage(path, reason).
    const QString& error() const { return error_; }

private:
    bool fail(int errorNumber);
    bool fail(const QString& reason);
    bool nameUnnamed();

    QString path_;
    Dash dash_;
    int fd_ = -1;
    bool ownsFd_ = false;    // false for standard output
    QByteArray target_;      // the regular file replaced, links followed
    QByteArray temporary_;   // its temporary file while it is written; empty otherwise
    bool unnamed_ = false;   // fd_ is an unnamed file of target_'s folder until commit
    int keptMode_ = -1;      // the replaced file's permission bits
    QString error_;
};

// Writes bytes to path as an OutputFile does; on failure error holds the message.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

} // namespace mirelto
