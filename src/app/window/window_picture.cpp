#include "app/window/neuron_unit_p.h"

#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "ui/picture_view.h"
#include "ui/track_bar.h"

#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace mirelto {

using namespace editors;

// ---- The picture ------------------------------------------------------------------------------

void TMireltoMainForm::showPicture(const QImage& image)
{
    // Callers pass the pictures_ member itself, not a copy: shownPicture recognises the field and
    // the stimulus by address, so a copy would be shown as it is even while the field is hidden.
    OutputImage->showCopyOf(shownPicture(image));
}

void TMireltoMainForm::setFieldPalette(const pixels::FieldPalette& palette)
{
    if (pictures_.palette == palette)
        return;
    // Stored before the drawing calls below, which receive the palette as part of pictures_. The
    // legend also comes first, so it is right even when there is no field to draw and the catch
    // returns.
    pictures_.palette = palette;
    const bool safe = palette == pixels::ColourBlindSafePalette;
    // The legend's swatches and words follow the pictures' colours.
    struct Entry {
        const char *shape, *label;
        QColor standard, safeColour;
        const char *standardText, *safeText;
    };
    static const Entry entries[] = {
        {"Shape2", "Label8", QColor(0, 128, 0), QColor(230, 159, 0), QT_TR_NOOP("ON field (green)"), QT_TR_NOOP("ON field (orange)")},
        {"Shape3", "Label9", QColor(255, 0, 0), QColor(0, 114, 178), QT_TR_NOOP("OFF field (red)"), QT_TR_NOOP("OFF field (blue)")},
        {"Shape4", "Label10", QColor(0, 0, 255), QColor(160, 160, 160), QT_TR_NOOP("end of field (blue)"), QT_TR_NOOP("end of field (gray)")},
    };
    for (const Entry& e : entries) {
        if (auto* swatch = findChild<QWidget*>(QString::fromLatin1(e.shape))) {
            QPalette pal = swatch->palette();
            pal.setColor(QPalette::Window, safe ? e.safeColour : e.standard);
            swatch->setPalette(pal);
        }
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(e.label))) {
            label->setText(tr(safe ? e.safeText : e.standardText));
            // Widens the label when the new words need more room and does not narrow it again: a
            // width of 90 with a hint of 110 becomes 110 and stays there.
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        }
    }
    // The field as last computed, and the stimulus over it where that is still the one
    // drawn; nothing is computed again.
    try {
        drawReceptiveField(m_, pictures_);
        if (!state_.StimulusOutdated && !state_.ReceptiveFieldOutdated)
            drawStimulus(m_, pictures_);
    } catch (const ModelError&) {
        return; // no field computed yet: the first drawing takes the colours
    }
    if (state_.ActivePageNumber == 1 && !state_.ReceptiveFieldOutdated)
        showPicture(pictures_.ReceptiveFieldImage);
    else if (state_.ActivePageNumber == 2 && !state_.StimulusOutdated)
        showPicture(pictures_.StimulusImage);
}

// Coordinates far outside the picture only need to stay outside it; keep them small
// enough for the painter's integer geometry.
namespace {
double clampCoordinate(double v) { return std::clamp(v, -100000.0, 100000.0); }
} // namespace

void TMireltoMainForm::drawStimulusPreview()
{
    const double w2 = NeuronModel::PictureWidth / 2, h2 = NeuronModel::PictureHeight / 2;
    const double r = m_.P.RadiusOfStimulus, x = m_.P.StimulusXOffset, y = m_.P.StimulusYOffset;
    // Screen y grows downwards while the offset counts upwards, so y is subtracted. With half
    // sizes of 250, x 10, y 20 and r 30 the corners are (230, 260) and (290, 200); drawDiscPreview
    // puts such reversed corners in order.
    const double x1 = clampCoordinate(floorToInt32(w2 + x - r)), y1 = clampCoordinate(floorToInt32(h2 - y + r));
    const double x2 = clampCoordinate(floorToInt32(w2 + x + r)), y2 = clampCoordinate(floorToInt32(h2 - y - r));
    drawDiscPreview(QPointF(x1, y1), QPointF(x2, y2));
}

void TMireltoMainForm::drawDiscPreview(QPointF corner, QPointF oppositeCorner)
{
    const QRectF disc = QRectF(corner, oppositeCorner).normalized();
    // The outline reaches half its width beyond the box; the rest is margin for rounding.
    const double reach = outputPen_.widthF() / 2 + 2;
    const QRect bounds = disc.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    // The overlay's background is the field's picture, or its gray stand-in.
    OutputImage->showOverlay(shownPicture(pictures_.ReceptiveFieldImage), bounds, [&](QPainter& painter) {
        // The outline is whatever pen the output picture's surface holds.
        painter.setPen(outputPen_);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(disc);
    });
}

void TMireltoMainForm::drawRangeMarkers()
{
    // Starts from the unmarked chart at each call, so the lines of an earlier begin and end
    // disappear instead of piling up during a drag.
    OutputImage->showCopyOf(pictures_.PSTHImage);
    outputPen_ = QPen(QColor(0, 0, 0), 2);
    QPainter painter(&OutputImage->picture());
    painter.setPen(outputPen_);
    for (std::int32_t v : {m_.P.PSTHBegin, m_.P.PSTHEnd}) {
        const double x = clampCoordinate(double(NeuronModel::ChartMargin) + v);
        painter.drawLine(QPointF(x, 0), QPointF(x, NeuronModel::PictureHeight));
    }
}

// ---- Pointer placement -------------------------------------------------------------------------

void TMireltoMainForm::OutputImageMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (NeuronPageControl->currentWidget() != StimulusTabSheet)
        return;
    const std::int64_t cx = NeuronModel::PictureWidth / 2 + std::int64_t(floorToInt32(m_.P.StimulusXOffset));
    const std::int64_t cy = NeuronModel::PictureHeight / 2 - std::int64_t(floorToInt32(m_.P.StimulusYOffset));
    const std::int64_t dx = cx - x, dy = cy - y;
    // The squares are added as unsigned numbers because offsets near the int32 limits give about
    // 2^62 each, and their sum can pass the largest signed 64-bit value.
    pointerDistance_ = std::sqrt(static_cast<double>(static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy)));
    const double r = m_.P.RadiusOfStimulus;
    // For r = 50 a distance up to 40 moves the stimulus, above 40 and up to 50 is the rim that
    // resizes it, and beyond 50 is outside. Below r = 10 there is no move zone, so the whole disc
    // acts as rim.
    if (pointerDistance_ <= r - 10) {
        OutputImage->setCursor(Qt::SizeAllCursor);
        // A resize already under way keeps its mode when the pointer comes inside, so shrinking
        // the disc does not turn into a move. The rim branch protects a running move in the same
        // way.
        if (!resizingStimulus_) {
            moveStimulusMode_ = true;
            resizeStimulusMode_ = false;
        }
    } else if (pointerDistance_ > r) {
        OutputImage->setCursor(Qt::ArrowCursor);
    } else {
        if (!movingStimulus_) {
            moveStimulusMode_ = false;
            resizeStimulusMode_ = true;
        }
        // The angle of the line through the centre and the pointer, from 0 to Pi, chooses the
        // resize arrow. A pointer up and left by 10 each has dx = dy = 10, giving 45 + 90 = 135
        // degrees and the falling diagonal; one level with the centre gives 90 and the horizontal
        // arrow. dx = 0 is set apart to avoid dividing by zero and ends as vertical.
        const double a = dx != 0 ? std::atan(double(dy) / double(dx)) + Pi / 2 : Pi;
        Qt::CursorShape shape = Qt::SizeVerCursor;
        if (a < Pi / 6)
            shape = Qt::SizeVerCursor;
        else if (a < Pi / 3)
            shape = Qt::SizeBDiagCursor;
        else if (a < 2 * Pi / 3)
            shape = Qt::SizeHorCursor;
        else if (a < 5 * Pi / 6)
            shape = Qt::SizeFDiagCursor;
        OutputImage->setCursor(shape);
    }
    if (!buttons.testFlag(Qt::LeftButton))
        return;
    if (moveStimulusMode_) {
        const double rr = floorToInt32(r);
        drawDiscPreview(QPointF(clampCoordinate(x - rr), clampCoordinate(y - rr)),
                        QPointF(clampCoordinate(x + rr), clampCoordinate(y + rr)));
        movingStimulus_ = true;
    } else if (resizeStimulusMode_) {
        const double d = pointerDistance_;
        const double w2 = NeuronModel::PictureWidth / 2, h2 = NeuronModel::PictureHeight / 2;
        const double x1 = clampCoordinate(w2 + floorToInt32(m_.P.StimulusXOffset - d));
        const double y1 = clampCoordinate(h2 - floorToInt32(m_.P.StimulusYOffset - d));
        const double x2 = clampCoordinate(w2 + floorToInt32(m_.P.StimulusXOffset + d));
        const double y2 = clampCoordinate(h2 - floorToInt32(m_.P.StimulusYOffset + d));
        drawDiscPreview(QPointF(x1, y1), QPointF(x2, y2));
        resizingStimulus_ = true;
    }
}

void TMireltoMainForm::OutputImageMouseUp(Qt::MouseButton, Qt::MouseButtons, int x, int y)
{
    if (NeuronPageControl->currentWidget() != StimulusTabSheet)
        return;
    OutputImage->setCursor(Qt::ArrowCursor);
    // Copied first, because the next line clears all four flags for the coming drag.
    const bool wasMove = moveStimulusMode_, wasResize = resizeStimulusMode_;
    moveStimulusMode_ = resizeStimulusMode_ = movingStimulus_ = resizingStimulus_ = false;
    if (wasMove) {
        // The release point becomes the new centre, as in the preview. With half sizes of 250, a
        // release at (300, 200) gives the offsets 50 and 50.
        m_.P.StimulusXOffset = double(x) - NeuronModel::PictureWidth / 2;
        m_.P.StimulusYOffset = double(NeuronModel::PictureHeight / 2) - y;
        editors_[kStimulusXOffset].track->setPosition(floorToInt32(m_.P.StimulusXOffset));
        editors_[kStimulusYOffset].track->setPosition(floorToInt32(m_.P.StimulusYOffset));
    } else if (wasResize) {
        editors_[kRadiusOfStimulus].track->setPosition(floorToInt32(pointerDistance_));
    }
    CreateStimulusButtonClick();
}

} // namespace mirelto
