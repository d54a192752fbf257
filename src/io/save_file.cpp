#include "save_file.h"

#include <QDir>
#include <QSaveFile>

namespace mirelto {

QString cannotWriteMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

bool finishSaveFile(QSaveFile& file, QString* reason)
{
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    QString reason;
    bool ok = file.open(QIODevice::WriteOnly);
    if (!ok)
        reason = file.errorString();
    else if (file.write(bytes) != bytes.size()) {
        reason = file.errorString();
        file.cancelWriting();
        ok = false;
    } else {
        ok = finishSaveFile(file, &reason);
    }
    if (!ok && error)
        *error = cannotWriteMessage(path, reason);
    return ok;
}

} // namespace mirelto
