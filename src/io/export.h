#pragma once
#include <QByteArray>
#include <QChar>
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
// "i, value\r\n" for every point (Save PSTH data) and "i\t value\r\n" (clipboard).
QByteArray psthFileText(const std::vector<double>& series, QChar separator);
QString psthClipboardText(const std::vector<double>& series, QChar separator);
// Writes psthFileText to path with ".txt" forced; returns the written path or empty with error.
QString savePSTHData(const std::vector<double>& series, const QString& path, QChar separator, QString* error);

} // namespace mirelto
