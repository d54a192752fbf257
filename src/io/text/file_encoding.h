#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace mirelto {

// A file's bytes as UTF-8 would have them, for every reader of text files: a UTF-8
// byte-order mark dropped, UTF-16 (marked, or unmarked when the text begins with ASCII)
// converted; any other bytes come back as they are, line ends included. nullopt with why
// set (naming the encoding) for UTF-32 or broken UTF-16.
std::optional<QByteArray> decodedFileBytes(const QByteArray& bytes, QString* why);

} // namespace mirelto
