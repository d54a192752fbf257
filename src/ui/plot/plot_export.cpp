/*
 * Draws a plot, given as a size and a drawing function, into the bytes of an SVG, PDF or PNG file
 * and saves them. The typed name and the filter entry decide format, scale and path. Each format
 * then runs the same drawing function on its own painter, with a target covering the whole page or
 * image. The picture is finished in memory before anything is written, and an empty result stands
 * for failure until writePlot turns it into a message.
 */
#include "ui/plot/plot_export.h"

#include "io/export.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "ui/busy_cursor.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QCoreApplication>
#include <QSvgGenerator>
#include <algorithm>
#include <new>

namespace mirelto {

// Label and pattern pairs, split by bars. Their order fixes the entry numbers 1 to 5 that
// plotFileChoice reads, so the two must change together.
const QString& plotFileFilter()
{
    // Made at the first save, long after the catalogues were installed.
    static const QString filter = QCoreApplication::translate("FileFilter", "SVG image (*.svg)") + QStringLiteral("|*.svg|") +
                                  QCoreApplication::translate("FileFilter", "PDF document (*.pdf)") + QStringLiteral("|*.pdf|") +
                                  QCoreApplication::translate("FileFilter", "PNG image (*.png)") + QStringLiteral("|*.png|") +
                                  QCoreApplication::translate("FileFilter", "PNG image, twice the size (*.png)") +
                                  QStringLiteral("|*.png|") +
                                  QCoreApplication::translate("FileFilter", "PNG image, four times the size (*.png)") +
                                  QStringLiteral("|*.png|");
    return filter;
}

PlotFileChoice plotFileChoice(const QString& fileName, int filterIndex)
{
    PlotFileChoice out;
    // An index outside the list falls to the nearest entry: 0 counts as SVG, 9 as the largest PNG.
    const int entry = std::clamp(filterIndex, 1, 5);
    const int entryScale = entry == 4 ? 2 : entry == 5 ? 4 : 1;
    // Lower case, so that "plot.SVG" counts as an SVG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    out.path = fileName;
    if (suffix == QLatin1String("svg")) {
        out.format = PlotFormat::Svg;
    } else if (suffix == QLatin1String("pdf")) {
        out.format = PlotFormat::Pdf;
    } else if (suffix == QLatin1String("png")) {
        out.format = PlotFormat::Png;
        // With the SVG or PDF entry chosen, a typed ".png" gets scale 1.
        out.scale = entryScale;
    } else {
        // "tuning" with entry 4 becomes a PNG at scale 2 with the extension ".png".
        out.format = entry == 1 ? PlotFormat::Svg : entry == 2 ? PlotFormat::Pdf : PlotFormat::Png;
        out.scale = entryScale;
        out.path = replaceExtension(fileName, entry == 1   ? QStringLiteral(".svg")
                                              : entry == 2 ? QStringLiteral(".pdf")
                                                           : QStringLiteral(".png"));
    }
    return out;
}

PlotDrawing viewDrawing(const QGraphicsView& view)
{
    PlotDrawing plot;
    plot.size = view.viewport()->size();
    plot.title = view.accessibleName();
    // Size and title are fixed now, but the scene is read when the drawing runs. The scene
    // rectangle is stretched to fill the target, without keeping its proportions.
    plot.draw = [&view](QPainter& painter, const QRectF& target) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        view.scene()->render(&painter, target, view.sceneRect(), Qt::IgnoreAspectRatio);
    };
    return plot;
}

QImage plotImage(const PlotDrawing& plot, int scale)
{
    // A plot of 600 by 400 at scale 2 gives 1200 by 800 pixels, and the plot is drawn anew at that
    // size, not enlarged from a smaller picture.
    const QSize size = plot.size * scale;
    if (size.isEmpty() || !plot.draw)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new image's pixels are uninitialised, so the ground must be filled before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!painter.isActive())
        return {};
    plot.draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QByteArray plotSvg(const PlotDrawing& plot)
{
    if (plot.size.isEmpty() || !plot.draw)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(plot.size);
    // With the view box equal to the size, one unit of the drawing is one pixel of the plot.
    svg.setViewBox(QRect(QPoint(0, 0), plot.size));
    svg.setResolution(96); // the file's physical size is the plot's size on a common screen
    svg.setTitle(plot.title);
    svg.setDescription(programAndVersion());
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    plot.draw(painter, QRectF(QPointF(0, 0), QSizeF(plot.size)));
    // The generator completes the document when the painter ends, so the bytes are read only after
    // this.
    painter.end();
    return bytes;
}

QByteArray plotPdf(const PlotDrawing& plot)
{
    if (plot.size.isEmpty() || !plot.draw)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(programAndVersion());
    pdf.setTitle(plot.title);
    // One page the plot's size: a screen pixel is 0.75 point at 96 dots per inch.
    pdf.setResolution(96);
    // A plot of 800 by 600 pixels gets a page of 600 by 450 points, which at 96 dots per inch is
    // 800 by 600 device units again. The exact match keeps the page from snapping to a standard
    // paper size.
    pdf.setPageSize(QPageSize(QSizeF(plot.size) * 0.75, QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Without margins the writer's width and height cover the whole page, so the target below does
    // too.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    plot.draw(painter, QRectF(0, 0, pdf.width(), pdf.height()));
    painter.end();
    return bytes;
}

namespace {

// The scale counts for PNG alone. A failed PNG save returns nothing, even if some bytes had
// reached the buffer.
QByteArray plotBytes(const PlotDrawing& plot, const PlotFileChoice& choice)
{
    if (choice.format == PlotFormat::Svg)
        return plotSvg(plot);
    if (choice.format == PlotFormat::Pdf)
        return plotPdf(plot);
    const QImage image = plotImage(plot, choice.scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

// error must not be null: the failure branches write to it unchecked.
QString writePlot(const PlotDrawing& plot, const PlotFileChoice& choice, QString* error)
{
    const BusyCursor busy;
    QByteArray bytes;
    try {
        bytes = plotBytes(plot, choice);
    } catch (const std::bad_alloc&) {
        *error = cannotWriteMessage(choice.path, QCoreApplication::translate("PlotExport", "there is not enough memory to draw the plot"));
        return {};
    }
    // The drawing functions report failure only by an empty result, so it is caught here, before a
    // file is touched.
    if (bytes.isEmpty()) {
        *error = cannotWriteMessage(choice.path, QCoreApplication::translate("PlotExport", "the plot could not be drawn"));
        return {};
    }
    if (!writeFileAtomically(choice.path, bytes, error))
        return {};
    return choice.path;
}

} // namespace mirelto
