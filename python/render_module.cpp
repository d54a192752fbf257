// mirelto._render: the pictures of mirelto._core's models. The package imports it on the
// first picture asked for only, as it loads Qt Gui, which no computation needs.
#include <pybind11/pybind11.h>

#include "picture_painter.h"
#include "io/text/messages.h"
#include "render/pictures.h"

#include <QImage>

#include <cstring>
#include <exception>

namespace py = pybind11;
using namespace mirelto;

namespace {

constexpr int W = NeuronModel::PictureWidth;
constexpr int H = NeuronModel::PictureHeight;

// A picture (BGR in memory) as rows of RGB pixels.
void copyPicture(const QImage& image, std::uint8_t* out)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < H; ++y)
        std::memcpy(out + static_cast<std::size_t>(y) * W * 3, rgb.constScanLine(y), static_cast<std::size_t>(W) * 3);
}

template <typename Draw>
bool drawn(std::string* error, Draw draw)
{
    try {
        draw();
        return true;
    } catch (const std::exception& e) {
        *error = errorText(e).toStdString();
    } catch (...) {
        *error = "the picture could not be drawn";
    }
    return false;
}

bool fieldPicture(const NeuronModel& m, std::uint8_t* rgb, std::string* error)
{
    return drawn(error, [&] {
        Pictures p;
        drawReceptiveField(m, p);
        copyPicture(p.ReceptiveFieldImage, rgb);
    });
}

bool stimulusPicture(const NeuronModel& m, std::uint8_t* rgb, std::string* error)
{
    return drawn(error, [&] {
        Pictures p;
        drawReceptiveField(m, p);
        drawStimulus(m, p);
        copyPicture(p.StimulusImage, rgb);
    });
}

const python::PicturePainter Painter{&fieldPicture, &stimulusPicture};

} // namespace

PYBIND11_MODULE(_render, mod)
{
    mod.doc() = "The pictures of mirelto's models; imported by the package when a picture is first asked for.";
    mod.attr("painter") = py::capsule(&Painter, python::PicturePainterName);
}
