#pragma once
// Helpers shared by the io tests: isolated folders, the decimal separator, whole-file
// reads and a file size limit that makes writes fail even for root.
#include "model/number_form.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace iotest {

// Sets the separator for one test and puts the previous one back.
class SeparatorGuard {
public:
    explicit SeparatorGuard(QChar separator) { mirelto::numberform::setDecimalSeparatorOverride(separator); }
    ~SeparatorGuard() { mirelto::numberform::setDecimalSeparatorOverride(std::nullopt); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;
};

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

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

} // namespace iotest
