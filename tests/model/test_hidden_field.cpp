// A mystery cell's picture: the gray with the question mark the desktop used to paint with
// its font, now kept as pixels so that the browser and every machine show it alike. The
// reference is painted here as the desktop painted it; it holds only where that font (the
// one the pixels were taken from) is the one a bold sans-serif resolves to.
#include "core/picture/field_pixels.h"
#include "core/picture/hidden_field_pixels.h"
#include "render/hidden_field.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>

#include <vector>

namespace {

TEST(HiddenField, IsTheQuestionMarkTheDesktopPaintedPixelForPixel)
{
    QImage reference(mirelto::NeuronModel::PictureWidth, mirelto::NeuronModel::PictureHeight, QImage::Format_BGR888);
    reference.fill(QColor(mirelto::HiddenFieldGray, mirelto::HiddenFieldGray, mirelto::HiddenFieldGray));
    QPainter painter(&reference);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(220);
    font.setBold(true);
    painter.setFont(font);
    if (QFontInfo(font).family() != QLatin1String("DejaVu Sans"))
        GTEST_SKIP() << "the mark was taken from DejaVu Sans Bold; this machine paints "
                     << QFontInfo(font).family().toStdString();
    painter.setPen(QColor(mirelto::pixels::HiddenMarkLight, mirelto::pixels::HiddenMarkLight, mirelto::pixels::HiddenMarkLight));
    painter.drawText(reference.rect(), Qt::AlignCenter, QStringLiteral("?"));
    painter.end();

    const QImage picture = mirelto::hiddenFieldPicture();
    ASSERT_EQ(picture.size(), reference.size());
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += picture.pixel(x, y) != reference.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // A mark at all: the gray alone would pass a test of the gray.
    int marked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            marked += qRed(picture.pixel(x, y)) == mirelto::pixels::HiddenMarkLight;
    EXPECT_GT(marked, 1000);
}

TEST(HiddenField, WritesOnlyTheRowsItIsGiven)
{
    // Rows wider than the picture, as a QImage's may be: the padding stays untouched.
    const std::size_t stride = mirelto::pixels::RowBytes + 7;
    std::vector<unsigned char> rows(stride * mirelto::pixels::Height, 1);
    mirelto::pixels::drawHiddenField(rows.data(), stride);
    for (int y = 0; y < mirelto::pixels::Height; ++y)
        for (std::size_t b = mirelto::pixels::RowBytes; b < stride; ++b)
            ASSERT_EQ(rows[std::size_t(y) * stride + b], 1) << "row " << y;
    EXPECT_EQ(rows[0], mirelto::pixels::HiddenFieldGray);
}

} // namespace
