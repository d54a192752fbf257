#pragma once
// One way out of the program for every plot: the "Export plot..." choice of format and
// the drawing of a plot into an SVG, a PDF or a PNG at one, two or four times its size
// on the screen, written through the atomic save. It knows nothing of what is plotted:
// anything that draws itself with a QPainter into a rectangle will do.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QGraphicsView;
class QPainter;
class QRectF;

namespace mirelto {

enum class PlotFormat { Svg, Pdf, Png };
struct PlotFileChoice {
    PlotFormat format = PlotFormat::Png;
    int scale = 1;  // PNG only
    QString path;   // with the format's extension
};
// The filter of "Export plot...": SVG, PDF, PNG at 1x, 2x and 4x.
const QString& plotFileFilter();
// The format follows the extension the user typed; a name without a known one takes the
// chosen filter entry's (1-based) format and extension. A typed ".png" keeps the entry's
// scale when the entry is a PNG one.
PlotFileChoice plotFileChoice(const QString& fileName, int filterIndex);

// A plot as it is drawn: stretched into any target rectangle of a painter.
struct PlotDrawing {
    QSize size;    // on the screen, in pixels: the PNG's size at scale 1, the SVG's and PDF's page
    QString title; // the SVG's and the PDF's title
    std::function<void(QPainter& painter, const QRectF& target)> draw;
};
// The view's scene as the view shows it now (antialiased). The view must outlive the drawing.
PlotDrawing viewDrawing(const QGraphicsView& view);

// On a white ground; null when the size is empty or the picture cannot be had.
QImage plotImage(const PlotDrawing& plot, int scale);
// Empty when the plot cannot be drawn.
QByteArray plotSvg(const PlotDrawing& plot);
QByteArray plotPdf(const PlotDrawing& plot);

// Draws the plot in the chosen format and writes it, with the wait cursor on. The
// written path, or empty with error naming the file and the reason, also when the
// memory for the picture runs out. Other exceptions of the drawing pass on.
QString writePlot(const PlotDrawing& plot, const PlotFileChoice& choice, QString* error);

} // namespace mirelto
