// The two charts: the PSTH as bars over time, and the experiment's average rate against
// the stimulus radius. Lines are aliased; text is placed by its top-left corner.
#include "neuron_model.h"

#include "model_cache.h"
#include "model_error.h"
#include "number_form.h"
#include "numeric.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mirelto {
namespace {

constexpr int S = NeuronModel::PictureWidth; // the charts are square
constexpr int Margin = NeuronModel::ChartMargin;

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Gray(128, 128, 128);
const QColor Silver(192, 192, 192);

// Coordinates of far-off values are clamped before they reach the painter, whose fixed
// point arithmetic cannot hold the whole 32-bit range. Everything beyond the clamp is
// clipped anyway; a line's visible part only moves if both its ends lie within a few
// thousand pixels of the picture, which the clamp leaves untouched.
constexpr std::int64_t CoordinateLimit = 1'000'000;
int coordinate(std::int64_t v) { return static_cast<int>(std::clamp(v, -CoordinateLimit, CoordinateLimit)); }

class Chart {
public:
    // Paints on `canvas`; finish() copies the result into `picture`.
    Chart(QImage& canvas, QImage& picture) : canvas_(canvas), picture_(picture), painter_(&canvas)
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = painter_.font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter_.setFont(font);
        // Text needs the application's fonts; without a GUI application (a console tool)
        // the chart is drawn without its labels instead of failing.
        canWriteText_ = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    }

    void fillWhite() { painter_.fillRect(0, 0, S, S, White); }

    void pen(const QColor& colour, int width) { painter_.setPen(QPen(colour, width)); }

    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        painter_.drawLine(coordinate(x1), coordinate(y1), coordinate(x2), coordinate(y2));
    }

    // Black text with its top-left corner at (x, y); on a white box when `opaque`.
    void text(std::int64_t x, std::int64_t y, const QString& s, bool opaque)
    {
        if (!canWriteText_)
            return;
        const QFontMetrics metrics = painter_.fontMetrics();
        const QRect box(coordinate(x), coordinate(y), metrics.horizontalAdvance(s), metrics.height());
        if (opaque)
            painter_.fillRect(box, White);
        const QPen saved = painter_.pen();
        painter_.setPen(Black);
        painter_.drawText(box.left(), box.top() + metrics.ascent(), s);
        painter_.setPen(saved);
    }

    void finish()
    {
        painter_.end();
        ensurePicture(picture_);
        for (int y = 0; y < S; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(canvas_.constScanLine(y));
            uchar* to = picture_.scanLine(y);
            for (int x = 0; x < S; ++x, to += 3) {
                to[0] = static_cast<uchar>(qBlue(from[x]));
                to[1] = static_cast<uchar>(qGreen(from[x]));
                to[2] = static_cast<uchar>(qRed(from[x]));
            }
        }
    }

private:
    QImage& canvas_;
    QImage& picture_;
    QPainter painter_;
    bool canWriteText_ = false;
};

QImage& canvasOf(NeuronModel& m)
{
    QImage& canvas = modelCache(m).chartCanvas;
    if (canvas.format() != QImage::Format_RGB32 || canvas.width() != S || canvas.height() != S)
        canvas = QImage(S, S, QImage::Format_RGB32);
    return canvas;
}

struct VerticalScale {
    double max = 0;
    double min = 0;
    double scale = 1;
    std::int64_t zeroRow = 0;
    std::int64_t row(double v) const { return zeroRow - floorToInt32(v * scale); }
};

VerticalScale verticalScale(const std::vector<double>& values, const char* what)
{
    for (const double v : values)
        if (!std::isfinite(v))
            throw ModelError(std::string("The ") + what + " holds a value that is not a finite number.");
    VerticalScale vs;
    vs.max = *std::max_element(values.begin(), values.end());
    vs.min = *std::min_element(values.begin(), values.end());
    if (vs.min > 0)
        vs.min = 0;
    const double span = vs.max - vs.min;
    if (span <= 1e-10) {
        vs.scale = 1;
        vs.zeroRow = (S - 70) + 30;
    } else {
        vs.scale = (S - 70) / span;
        vs.zeroRow = static_cast<std::int64_t>(floorToInt32(vs.scale * vs.max)) + 35;
    }
    return vs;
}

void axes(Chart& chart, std::int64_t y0)
{
    chart.pen(Black, 2);
    chart.line(Margin, y0, S, y0);
    chart.line(S, y0, S - 20, y0 + 5);
    chart.line(S, y0, S - 20, y0 - 5);
    chart.line(Margin, 0, Margin, S);
    chart.line(Margin, 0, 30, 20);
    chart.line(Margin, 0, 40, 20);
}

// "0" at the zero row, Max and Min with their ticks.
void valueLabels(Chart& chart, const VerticalScale& vs, int tickWidth, QChar separator)
{
    chart.text(25, vs.zeroRow - 15, QStringLiteral("0"), true);
    for (const double v : {vs.max, vs.min}) {
        const std::int64_t y = vs.row(v);
        chart.text(5, y - 15, numberform::formatReal(roundToDecimals(v, 4), separator), true);
        chart.pen(Black, tickWidth);
        chart.line(30, y, 40, y);
    }
}

} // namespace

void drawPSTHChart(NeuronModel& m, const PSTHTiming& t, QChar decimalSeparator)
{
    requireArrays(m);
    const VerticalScale vs = verticalScale(m.PSTHSeries, "PSTH");
    Chart chart(canvasOf(m), m.PSTHImage);
    chart.fillWhite();

    const std::int64_t y0 = vs.zeroRow;
    std::int64_t previousY = y0;
    for (int j = 1; j < S; ++j) {
        const std::int64_t x = Margin + j;
        const std::int64_t y = vs.row(m.PSTHSeries[j]);
        chart.pen(static_cast<double>(j) * m.P.TimeScale <= t.SignalOnDuration ? Yellow : Gray, 1);
        chart.line(x, y0, x, y);
        chart.pen(Black, 1);
        chart.line(x - 1, previousY, x, y);
        previousY = y;
    }

    chart.pen(Silver, 1);
    const std::pair<std::int32_t, double> markers[] = {{t.TurnOffSignalPSTHResponse, t.SignalOnDuration},
                                                        {t.ComputedPointCount, t.SignalTotalDuration}};
    for (const auto& [point, time] : markers) {
        const std::int64_t x = Margin + static_cast<std::int64_t>(point);
        chart.line(x, 0, x, S);
        chart.text(x - 15, y0 + 5, numberform::formatReal(roundToDecimals(time, 2), decimalSeparator), false);
    }

    axes(chart, y0);
    valueLabels(chart, vs, 2, decimalSeparator);
    chart.finish();
}

void drawExperimentChart(NeuronModel& m, QChar decimalSeparator)
{
    requireArrays(m);
    const double radius = m.P.RadiusOfReceptiveField;
    if (!std::isfinite(radius))
        throw ModelError("The radius of the receptive field is not a finite number.");
    const VerticalScale vs = verticalScale(m.ExperimentSeries, "experiment's series");
    Chart chart(canvasOf(m), m.ExperimentImage);
    chart.fillWhite();

    const std::int64_t y0 = vs.zeroRow;
    const double sx = radius > 1e-5 ? S / radius : 1;
    const std::int64_t stepBack = static_cast<std::int64_t>(floorToInt32(sx)) + 1;
    chart.pen(Black, 1);
    std::int64_t previousY = y0;
    for (int i = 1; i < S; ++i) {
        const std::int64_t y = vs.row(m.ExperimentSeries[i]);
        const std::int64_t x = static_cast<std::int64_t>(floorToInt32(static_cast<double>(i) * sx)) + Margin;
        chart.line(x - stepBack, previousY, x, y);
        previousY = y;
    }

    axes(chart, y0);
    chart.pen(Black, 1);
    chart.text(S - 25, y0 + 5, numberform::formatReal(roundToDecimals(radius, 2), decimalSeparator), false);
    valueLabels(chart, vs, 1, decimalSeparator);
    chart.finish();
}

} // namespace mirelto
