#include "render/hidden_field.h"

#include "core/picture/field_pixels.h"
#include "core/picture/hidden_field_pixels.h"

#include <algorithm>

namespace mirelto {

namespace {

QImage grayPicture()
{
    QImage image(NeuronModel::PictureWidth, NeuronModel::PictureHeight, QImage::Format_BGR888);
    image.fill(QColor(HiddenFieldGray, HiddenFieldGray, HiddenFieldGray));
    return image;
}

} // namespace

QImage hiddenFieldPicture()
{
    QImage image(NeuronModel::PictureWidth, NeuronModel::PictureHeight, QImage::Format_BGR888);
    // The gray and its mark have no hue: the byte order does not matter.
    pixels::drawHiddenField(image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
    return image;
}

QImage hiddenStimulusPicture(const NeuronModel& m)
{
    QImage image = grayPicture();
    const int w = NeuronModel::PictureWidth, h = NeuronModel::PictureHeight;
    if (m.StimulusMap.size() < static_cast<std::size_t>(w) * h)
        return image;
    // The same wash towards white as the field's own stimulus picture.
    const int lit = std::min(HiddenFieldGray + 200, 255);
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < w; ++x)
            if (m.StimulusMap[static_cast<std::size_t>(x) * h + y] > 0)
                std::fill_n(row + 3 * x, 3, static_cast<uchar>(lit));
    }
    return image;
}

} // namespace mirelto
