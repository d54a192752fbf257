/*
 * Chooses names and formats for exported pictures and turns a PSTH series into text for a file or
 * the clipboard. The picture functions only map a filter index to a format, scale and extension.
 * savePSTHData ties the text side together: it settles the target name, formats the series and
 * hands the bytes to writeFileAtomically.
 */
#include "export.h"

#include "io/text/number_form.h"
#include "save_file.h"

#include <QFileInfo>

namespace mirelto {

QString replaceExtension(const QString& path, const QString& ext)
{
    // Only the part after the last slash is searched for a dot: "run.1/cell" with ".txt" gives
    // "run.1/cell.txt", and "a.b.par" gives "a.b.txt".
    const QString name = QFileInfo(path).fileName();
    const QString folder = path.left(path.size() - name.size());
    const qsizetype dot = name.lastIndexOf(QChar('.'));
    // A leading dot marks a hidden file, not an extension: ".cell" becomes ".cell.txt".
    const QString base = dot > 0 ? name.left(dot) : name;
    return folder + base + ext;
}

PictureFormat pictureFormatForFilterIndex(int index)
{
    switch (index) {
    case 1:
        return PictureFormat::Png;
    case 2:
        return PictureFormat::Jpeg;
    default:
        return PictureFormat::Bmp;
    }
}

PictureChoice pictureChoiceForFilterIndex(int index)
{
    switch (index) {
    case 4:
        return {PictureFormat::Png, 2};
    case 5:
        return {PictureFormat::Png, 4};
    // Entries 1 to 3 keep their plain meaning at scale 1, and so does an unknown index, which ends
    // up as BMP.
    default:
        return {pictureFormatForFilterIndex(index), 1};
    }
}

QString pictureExtension(PictureFormat f)
{
    switch (f) {
    case PictureFormat::Png:
        return QStringLiteral(".png");
    case PictureFormat::Jpeg:
        return QStringLiteral(".jpg");
    // Without a default label, compilers can warn when a new format is not handled here.
    case PictureFormat::Bmp:
        break;
    }
    return QStringLiteral(".bmp");
}

QByteArray psthFileText(const std::vector<double>& series, QChar separator)
{
    QString text;
    // An estimate of 24 characters a line to limit reallocation; longer lines still fit, as the
    // string grows.
    text.reserve(static_cast<qsizetype>(series.size()) * 24);
    for (std::size_t i = 0; i < series.size(); ++i) {
        text += numberform::formatInt(static_cast<std::int64_t>(i));
        text += QLatin1String(", ");
        text += numberform::formatReal(series[i], separator);
        text += QLatin1String("\r\n");
    }
    // Digits, signs, 'E' and the separator: one byte each.
    return text.toLatin1();
}

QString psthClipboardText(const std::vector<double>& series, QChar separator)
{
    QString text;
    text.reserve(static_cast<qsizetype>(series.size()) * 24);
    for (std::size_t i = 0; i < series.size(); ++i) {
        text += numberform::formatInt(static_cast<std::int64_t>(i));
        text += QLatin1String("\t ");
        text += numberform::formatReal(series[i], separator);
        text += QLatin1String("\r\n");
    }
    return text;
}

QString savePSTHData(const std::vector<double>& series, const QString& path, QChar separator, QString* error)
{
    // The file written may differ from the one asked for, so callers should report the returned
    // path. An empty result means the write failed.
    const QString target = replaceExtension(path, QStringLiteral(".txt"));
    if (!writeFileAtomically(target, psthFileText(series, separator), error))
        return {};
    return target;
}

} // namespace mirelto
