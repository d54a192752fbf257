#include "render/picture_file.h"

#include "io/save_file.h"

#include <QCoreApplication>
#include <QBuffer>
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

QString savePicture(const QImage& image, const QString& path, PictureFormat f, QString* error)
{
    const QString target = replaceExtension(path, pictureExtension(f));
    if (image.isNull()) {
        setError(error, cannotWriteMessage(target, QCoreApplication::translate("PictureFile", "there is no picture to save.")));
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

} // namespace mirelto
