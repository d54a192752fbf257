#pragma once
#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QString>
#include <vector>

namespace mirelto {

// Replaces the extension of the file's own name (the part from its last dot on) with
// ext (".png"), or appends it; a dot in a folder name is not an extension.
QString replaceExtension(const QString& path, const QString& ext);

enum class PictureFormat { Png, Jpeg, Bmp };
// Filter entry (1-based) of "PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|":
// 1 PNG, 2 JPEG, anything else BMP.
PictureFormat pictureFormatForFilterIndex(int index);
QString pictureExtension(PictureFormat f);

// The same filter with two enlarged PNG entries after the three formats,
// "...|PNG image, twice the size (*.png)|*.png|PNG image, four times the size (*.png)|*.png|":
// 1 PNG, 2 JPEG, 3 BMP, 4 PNG at twice the size, 5 PNG at four times; anything else BMP.
struct PictureChoice {
    PictureFormat format = PictureFormat::Bmp;
    int scale = 1; // every pixel becomes a scale x scale block
    friend bool operator==(const PictureChoice&, const PictureChoice&) = default;
};
PictureChoice pictureChoiceForFilterIndex(int index);
// image with every pixel repeated as a factor x factor block (nearest neighbour, exact);
// factor 1 gives image itself. A null picture for a factor below 1 or a size beyond what a
// picture can hold.
QImage enlargeByBlocks(const QImage& image, int factor);

// Saves image to path with its extension replaced by the format's one, through a
// temporary file renamed into place. JPEG: quality 75, baseline, colour. Returns the
// written path, or an empty string with error set (naming the file and the reason).
QString savePicture(const QImage& image, const QString& path, PictureFormat f, QString* error);

// "i, value\r\n" for every point (Save PSTH data) and "i\t value\r\n" (clipboard).
QByteArray psthFileText(const std::vector<double>& series, QChar separator);
QString psthClipboardText(const std::vector<double>& series, QChar separator);
// Writes psthFileText to path with ".txt" forced; returns the written path or empty with error.
QString savePSTHData(const std::vector<double>& series, const QString& path, QChar separator, QString* error);

} // namespace mirelto
