#include "io/text/file_encoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(FileEncoding)
};

} // namespace

std::optional<QByteArray> decodedFileBytes(const QByteArray& bytes, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<QByteArray> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // UTF-32's marks begin as UTF-16's do, so they are told apart first.
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)) || bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return refuse(Text::tr("it is in UTF-32, which the program does not read; save it as UTF-8"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    bool little = bytes.startsWith("\xFF\xFE"), big = bytes.startsWith("\xFE\xFF");
    qsizetype skip = (little || big) ? 2 : 0;
    // An editor may write UTF-16 without a mark; our files begin with an ASCII letter or
    // sign, which in UTF-16 is one NUL beside one byte, twice over.
    if (!little && !big && bytes.size() >= 4) {
        const auto ascii = [](char c) { return c > 0 && c < 0x7F; };
        little = ascii(bytes[0]) && bytes[1] == 0 && ascii(bytes[2]) && bytes[3] == 0;
        big = bytes[0] == 0 && ascii(bytes[1]) && bytes[2] == 0 && ascii(bytes[3]);
    }
    if (!little && !big)
        return bytes;
    const char* name = little ? "UTF-16 little-endian" : "UTF-16 big-endian";
    if ((bytes.size() - skip) % 2 != 0)
        return refuse(Text::tr("it reads as %1 but ends in half a character").arg(QLatin1String(name)));
    QStringDecoder decode(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                          QStringConverter::Flag::Stateless);
    const QString text = decode(bytes.mid(skip));
    // The decoder lets a surrogate without its partner through.
    bool paired = true;
    for (qsizetype i = 0; paired && i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            paired = false;
    }
    if (decode.hasError() || !paired)
        return refuse(Text::tr("it reads as %1 but holds a broken character").arg(QLatin1String(name)));
    return text.toUtf8();
}

} // namespace mirelto
