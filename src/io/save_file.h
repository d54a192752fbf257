#pragma once
#include <QByteArray>
#include <QString>

class QSaveFile;

namespace mirelto {

// "Cannot write "<path>": <reason>", the one wording of a failed write.
QString cannotWriteMessage(const QString& path, const QString& reason);

// Finishes a QSaveFile opened for writing: renames it into place, or removes the
// temporary file and returns false with the reason. Flushes first: QSaveFile::commit()
// does not notice a failure of its own final flush (QTBUG-75077) and would rename a
// truncated file over the old one.
bool finishSaveFile(QSaveFile& file, QString* reason);

// Writes bytes to path through a temporary file renamed into place; on failure the old
// file stays as it was and error names the file and the reason.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

} // namespace mirelto
