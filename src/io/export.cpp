#include "export.h"

#include "io/text/number_form.h"
#include "save_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <cstring>

namespace mirelto {

namespace {

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

} // namespace

QString replaceExtension(const QString& path, const QString& ext)
{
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
    default:
        return {pictureFormatForFilterIndex(index), 1};
    }
}

QImage enlargeByBlocks(const QImage& image, int factor)
{
    if (factor == 1 || image.isNull())
        return image;
    // A picture's side and row must stay within int; QImage refuses larger ones anyway.
    constexpr qint64 MaxSide = 32768;
    if (factor < 1 || qint64(image.width()) * factor > MaxSide || qint64(image.height()) * factor > MaxSide)
        return {};
    const QImage from = image.depth() % 8 == 0 ? image : image.convertToFormat(QImage::Format_ARGB32);
    QImage out(from.width() * factor, from.height() * factor, from.format());
    if (out.isNull())
        return {};
    out.setColorTable(from.colorTable());
    const int bytes = from.depth() / 8;
    const size_t rowBytes = size_t(out.width()) * size_t(bytes);
    for (int y = 0; y < from.height(); ++y) {
        const uchar* s = from.constScanLine(y);
        uchar* first = out.scanLine(y * factor);
        for (int x = 0; x < from.width(); ++x, s += bytes)
            for (int k = 0; k < factor; ++k, first += bytes)
                std::memcpy(first, s, size_t(bytes));
        const uchar* row = out.constScanLine(y * factor);
        for (int k = 1; k < factor; ++k)
            std::memcpy(out.scanLine(y * factor + k), row, rowBytes);
    }
    return out;
}

QString pictureExtension(PictureFormat f)
{
    switch (f) {
    case PictureFormat::Png:
        return QStringLiteral(".png");
    case PictureFormat::Jpeg:
        return QStringLiteral(".jpg");
    case PictureFormat::Bmp:
        break;
    }
    return QStringLiteral(".bmp");
}

QString savePicture(const QImage& image, const QString& path, PictureFormat f, QString* error)
{
    const QString target = replaceExtension(path, pictureExtension(f));
    if (image.isNull()) {
        setError(error, cannotWriteMessage(target, QStringLiteral("there is no picture to save.")));
        return {};
    }
    QByteArray format;
    QImage out;
    switch (f) {
    case PictureFormat::Png:
        format = "png";
        out = image;
        break;
    case PictureFormat::Jpeg:
        // An indexed or grey picture would go out as a one-component JPEG; the pictures
        // are colour, and so is their file.
        format = "jpeg";
        out = image.convertToFormat(QImage::Format_RGB32);
        break;
    case PictureFormat::Bmp:
        // 32-bit pixels give a 24-bit BMP; an indexed picture would give an 8-bit one.
        format = "bmp";
        out = image.convertToFormat(QImage::Format_RGB32);
        break;
    }

    // Encoded whole before the file is touched: a device or a pipe can take the bytes
    // only once, and a picture that cannot be encoded leaves the old file as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (f == PictureFormat::Jpeg) {
        writer.setQuality(75);
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(false);
    }
    if (!writer.write(out)) {
        setError(error, cannotWriteMessage(target, writer.errorString()));
        return {};
    }
    if (!writeFileAtomically(target, bytes, error))
        return {};
    return target;
}

QByteArray psthFileText(const std::vector<double>& series, QChar separator)
{
    QString text;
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
    const QString target = replaceExtension(path, QStringLiteral(".txt"));
    if (!writeFileAtomically(target, psthFileText(series, separator), error))
        return {};
    return target;
}

} // namespace mirelto
