// The two charts: the PSTH as bars over time, and the experiment's average rate against
// the stimulus radius. Lines are aliased; text is placed by its top-left corner.
#include "render/pictures.h"

#include "core/experiment/experiment_engine.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "io/text/number_form.h"
#include "render/pictures_p.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLine>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstring>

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
QLine lineOf(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    return QLine(coordinate(x1), coordinate(y1), coordinate(x2), coordinate(y2));
}

// The chart is drawn on the cache's 32-bit canvas (the painter's 24-bit path is many
// times slower and gives the same pixels) and copied into its picture at the end, so a
// chart that fails half way leaves the picture as it was.
class Chart {
public:
    // Starts with a white canvas; bars may be set before painting begins.
    Chart(Pictures::Cache& cache, QImage& picture)
        : canvas_(canvasOf(cache)), picture_(picture), lineLists_(cache.chartLines)
    {
        canvas_.fill(White);
    }

    // A vertical line from (x, yA) to (x, yB), both ends included: what the painter draws
    // for an aliased one-pixel line, written straight into the canvas.
    void bar(std::int64_t x, std::int64_t yA, std::int64_t yB, QRgb colour)
    {
        if (x < 0 || x >= S)
            return;
        const std::int64_t top = std::max<std::int64_t>(0, std::min(yA, yB));
        const std::int64_t bottom = std::min<std::int64_t>(S - 1, std::max(yA, yB));
        uchar* bits = canvas_.bits();
        const qsizetype stride = canvas_.bytesPerLine();
        for (std::int64_t y = top; y <= bottom; ++y)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
    }

    void beginPainting()
    {
        painter_.begin(&canvas_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = painter_.font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter_.setFont(font);
        // Text needs the application's fonts; without a GUI application (a console tool)
        // the chart is drawn without its labels instead of failing.
        canWriteText_ = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    }

    void pen(const QColor& colour, int width) { painter_.setPen(QPen(colour, width)); }

    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        painter_.drawLine(lineOf(x1, y1, x2, y2));
    }

    // An empty list of lines, kept between charts so that it is not allocated again.
    QVector<QLine>& lines()
    {
        QVector<QLine>& list = lineLists_;
        list.clear();
        list.reserve(S);
        return list;
    }
    void drawLines(const QVector<QLine>& list) { painter_.drawLines(list.constData(), int(list.size())); }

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
        clearVectorStateAfterPainting();
        ensurePicture(picture_);
        // 0xffRRGGBB words to blue, green, red bytes: four pixels into three words.
        static_assert(S % 4 == 0);
        for (int y = 0; y < S; ++y) {
            const auto* from = reinterpret_cast<const quint32*>(canvas_.constScanLine(y));
            uchar* to = picture_.scanLine(y);
            for (int x = 0; x < S; x += 4, to += 12) {
                const quint32 p0 = from[x], p1 = from[x + 1], p2 = from[x + 2], p3 = from[x + 3];
                const quint32 w0 = (p0 & 0xffffffu) | (p1 << 24);
                const quint32 w1 = ((p1 >> 8) & 0xffffu) | (p2 << 16);
                const quint32 w2 = ((p2 >> 16) & 0xffu) | (p3 << 8);
                std::memcpy(to, &w0, 4);
                std::memcpy(to + 4, &w1, 4);
                std::memcpy(to + 8, &w2, 4);
            }
        }
    }

private:
    static QImage& canvasOf(Pictures::Cache& cache)
    {
        QImage& canvas = cache.chartCanvas;
        if (canvas.format() != QImage::Format_RGB32 || canvas.width() != S || canvas.height() != S)
            canvas = QImage(S, S, QImage::Format_RGB32);
        return canvas;
    }

    QImage& canvas_;
    QImage& picture_;
    QVector<QLine>& lineLists_;
    QPainter painter_;
    bool canWriteText_ = false;
};

// A chart reads the first S points of its series.
void requireSeries(const std::vector<double>& series, int points)
{
    if (series.size() != std::size_t(points))
        throw ModelError(ErrorCode::ArraysDamaged);
}

struct VerticalScale {
    double max = 0;
    double min = 0;
    double scale = 1;
    std::int64_t zeroRow = 0;
    std::int64_t row(double v) const { return zeroRow - floorToInt32(v * scale); }
};

VerticalScale verticalScale(const std::vector<double>& values, ErrorCode notFinite)
{
    for (const double v : values)
        if (!std::isfinite(v))
            throw ModelError(notFinite);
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

void drawPSTHChart(const NeuronModel& m, const PSTHTiming& t, QChar decimalSeparator, Pictures& p)
{
    requireSeries(m.PSTHSeries, NeuronModel::PSTHPointCount);
    const VerticalScale vs = verticalScale(m.PSTHSeries, ErrorCode::PsthNotFinite);
    Chart chart(pictureCache(p), p.PSTHImage);

    // Each bar is followed by the black line from the previous bar's top to its own. That
    // line covers only the bar's column and the one before, both drawn already, and the
    // black lines overlap each other only in black; so all bars first, then all black
    // lines, gives the same pixels.
    const std::int64_t y0 = vs.zeroRow;
    std::int64_t previousY = y0;
    QVector<QLine>& tops = chart.lines();
    for (int j = 1; j < S; ++j) {
        const std::int64_t x = Margin + j;
        const std::int64_t y = vs.row(m.PSTHSeries[j]);
        chart.bar(x, y0, y, (static_cast<double>(j) * m.P.TimeScale <= t.SignalOnDuration ? Yellow : Gray).rgb());
        tops.append(lineOf(x - 1, previousY, x, y));
        previousY = y;
    }
    chart.beginPainting();
    chart.pen(Black, 1);
    chart.drawLines(tops);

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

void drawExperimentChart(const NeuronModel& m, QChar decimalSeparator, Pictures& p)
{
    requireSeries(m.ExperimentSeries, NeuronModel::ExperimentPointCount);
    const double radius = experimentExtent(m.P);
    if (!std::isfinite(radius))
        throw ModelError(ErrorCode::FieldRadiusNotFiniteForChart);
    const VerticalScale vs = verticalScale(m.ExperimentSeries, ErrorCode::ExperimentSeriesNotFinite);
    Chart chart(pictureCache(p), p.ExperimentImage);
    chart.beginPainting();

    const std::int64_t y0 = vs.zeroRow;
    const double sx = radius > 1e-5 ? S / radius : 1;
    const std::int64_t stepBack = static_cast<std::int64_t>(floorToInt32(sx)) + 1;
    std::int64_t previousY = y0;
    QVector<QLine>& curve = chart.lines();
    for (int i = 1; i < S; ++i) {
        const std::int64_t y = vs.row(m.ExperimentSeries[i]);
        const std::int64_t x = static_cast<std::int64_t>(floorToInt32(static_cast<double>(i) * sx)) + Margin;
        curve.append(lineOf(x - stepBack, previousY, x, y));
        previousY = y;
    }
    chart.pen(Black, 1);
    chart.drawLines(curve);

    axes(chart, y0);
    chart.pen(Black, 1);
    // The axis ends at the field's radius; a mystery cell keeps that to itself.
    if (!m.P.FieldHidden)
        chart.text(S - 25, y0 + 5, numberform::formatReal(roundToDecimals(radius, 2), decimalSeparator), false);
    valueLabels(chart, vs, 1, decimalSeparator);
    chart.finish();
}

} // namespace mirelto
