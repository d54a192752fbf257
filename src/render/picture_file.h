#pragma once
// Pictures as files: what io's exports need of Qt Gui, so that io itself does without.
#include "io/export.h"

#include <QImage>
#include <QString>

namespace mirelto {

// image with every pixel repeated as a factor x factor block (nearest neighbour, exact);
// factor 1 gives image itself. A null picture for a factor below 1 or a size beyond what a
// picture can hold.
QImage enlargeByBlocks(const QImage& image, int factor);

// Saves image to path with its extension replaced by the format's one, through a
// temporary file renamed into place. JPEG: quality 75, baseline, colour. Returns the
// written path, or an empty string with error set (naming the file and the reason).
QString savePicture(const QImage& image, const QString& path, PictureFormat f, QString* error);

} // namespace mirelto
