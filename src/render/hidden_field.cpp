#include "render/hidden_field.h"

#include <QFont>
#include <QPainter>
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
    QImage image = grayPicture();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(220);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(225, 225, 225));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("?"));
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
