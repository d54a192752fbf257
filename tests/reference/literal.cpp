/*
 * Runs the model one pixel and one sample at a time, from the field maps to the PSTH series, and
 * paints the pictures and charts that go with it. psthRun shows the order the steps rely on:
 * field, stimulus, coverage, sorting by delay, timing, series. They hand results on through the
 * NeuronModel, whose maps are indexed column by column, and the stimulus picture is painted over a
 * copy of the field picture. The chart functions only read the model, so the series they plot must
 * be filled beforehand.
 */
#include "reference/literal.h"

#include "io/text/number_form.h"
#include "core/params/numeric.h"

#include <QFontMetrics>
#include <QPainter>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace mirelto::literal {

namespace {
constexpr int W = NeuronModel::PictureWidth;
constexpr int H = NeuronModel::PictureHeight;
constexpr int N = NeuronModel::PixelCount;

// The raw writes below depend on this byte layout and size. A fresh QImage holds uninitialised
// pixels, so the caller has to paint it before reading any.
void ensureBGR888(QImage& image)
{
    if (image.format() != QImage::Format_BGR888 || image.width() != W || image.height() != H)
        image = QImage(W, H, QImage::Format_BGR888);
}
} // namespace

void receptiveField(NeuronModel& m, Pictures& pics)
{
    // Turns path length into phase: the cosine completes one cycle over a length of Period *
    // Speed.
    const double k = 2 * Pi / (m.P.Period * m.P.Speed);
    const double d2 = m.P.DistanceToSoma * m.P.DistanceToSoma;
    for (int i = 0; i < W; ++i) {
        const int x = W / 2 - i;
        m.RadialProfile[i] = std::cos(k * std::sqrt(x * x + d2));
    }
    // The radius is where the profile, followed outwards from the centre column, flips sign for
    // the second time. previousSign starts at 0, so the centre itself counts as the first change
    // and the second real flip is the third. With no such flip before the edge the radius stays 0
    // and only the centre pixel belongs to the field.
    double radius = 0;
    int previousSign = 0, changes = 0;
    for (int i = W / 2; i < W; ++i) {
        const int sign = m.RadialProfile[i] < 0 ? -1 : 1;
        if (sign != previousSign) {
            ++changes;
            if (changes > 2) {
                radius = std::fabs(W / 2.0 - i);
                break;
            }
        }
        previousSign = sign;
    }
    // The delay at the rim, the longest path in the field; timing() derives both signal durations
    // from it.
    m.MaximalDelay = std::sqrt(radius * radius + d2) / m.P.Speed;
    m.P.RadiusOfReceptiveField = radius;

    ensureBGR888(pics.ReceptiveFieldImage);
    const bool canvas = m.P.GraphicsEngine == 2;
    for (int y = 0; y < H; ++y) {
        uchar* row = pics.ReceptiveFieldImage.scanLine(y);
        for (int x = 0; x < W; ++x) {
            // The maps run down columns while scanLine runs along rows, so the two indices must
            // not be mixed.
            const int idx = x * H + y;
            const int dx = W / 2 - x;
            const int dy = H / 2 - y;
            const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            if (r <= radius) {
                const double l = std::sqrt(r * r + d2);
                m.DelayMap[idx] = l / m.P.Speed;
                m.ResponseMap[idx] = std::exp(-l * m.P.ExponentialDecay) * std::cos(k * l);
            } else {
                // A delay of 0 marks a pixel outside the field; coverage() and prepare() look for
                // delays above 0.
                m.DelayMap[idx] = 0.0;
                m.ResponseMap[idx] = 0.0;
            }
            // Colours saturate at a response of 0.1 either way: 0.05 gives v = 0.5 and green 127,
            // while -0.05 gives the same in red.
            double v = 10 * m.ResponseMap[idx];
            if (v > 1)
                v = 1;
            if (v < -1)
                v = -1;
            int red = 0, green = 0, blue = 0;
            if (v < 0)
                red = floorToInt32(v * -255);
            else
                green = floorToInt32(v * 255);
            if (std::fabs(r - radius) <= 1) {
                red = 0;
                green = 0;
                blue = 255;
            }
            if (canvas) {
                pics.ReceptiveFieldImage.setPixelColor(x, y, QColor(red, green, blue));
            } else {
                row[x * 3 + 0] = static_cast<uchar>(blue);
                row[x * 3 + 1] = static_cast<uchar>(green);
                row[x * 3 + 2] = static_cast<uchar>(red);
            }
        }
    }
    // The ordered arrays were built from the previous maps; prepare() has to run again before
    // series().
    m.PSTHPrepared = false;
}

void stimulus(NeuronModel& m, Pictures& pics)
{
    const double radius = m.P.RadiusOfStimulus;
    const double w = 2 * radius;
    // Starts from the field picture, so receptiveField() must have painted it for the current
    // parameters.
    pics.StimulusImage = pics.ReceptiveFieldImage.copy();
    const std::int64_t ox = floorToInt32(m.P.StimulusXOffset);
    const std::int64_t oy = floorToInt32(m.P.StimulusYOffset);
    const double theta = rotationRadians(m.P.StimulusRotationAngle);
    const bool canvas = m.P.GraphicsEngine == 2;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int idx = x * H + y;
            // A positive X offset moves the stimulus right and a positive Y offset moves it up,
            // since picture rows count downwards.
            const std::int64_t dx = W / 2 + ox - x;
            const std::int64_t dy = H / 2 - oy - y;
            double value;
            if (m.P.StimulusType == 2) {
                const double u = std::cos(theta) * static_cast<double>(dx) - std::sin(theta) * static_cast<double>(dy);
                // Bands are 2 * radius wide with one centred on the stimulus, and odd bands are
                // dark. Halves round to even in the default rounding mode, so edges go to the
                // light bands: with radius 12, u = 12 gives 0.5 and band 0, u = 13 gives band 1,
                // and u = 36 gives 1.5 and band 2.
                const double band = std::nearbyint(u / w);
                const bool dark = std::fmod(std::fabs(band), 2.0) == 1.0;
                value = m.P.InvertedStimulus != 0 ? (dark ? 1.0 : 0.0) : (dark ? 0.0 : 1.0);
            } else {
                // Offsets near the 32-bit limits make each square about 2^62; their sum can pass
                // the signed 64-bit range but fits the unsigned one.
                const std::uint64_t n = static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy);
                const bool inside = std::sqrt(static_cast<double>(n)) <= radius;
                value = m.P.InvertedStimulus != 0 ? (inside ? 0.0 : 1.0) : (inside ? 1.0 : 0.0);
            }
            m.StimulusMap[idx] = value;
            if (value > 0) {
                if (canvas) {
                    QColor c = pics.StimulusImage.pixelColor(x, y);
                    c.setRed(std::min(c.red() + 200, 255));
                    pics.StimulusImage.setPixelColor(x, y, c);
                    c = pics.StimulusImage.pixelColor(x, y);
                    c.setGreen(std::min(c.green() + 200, 255));
                    pics.StimulusImage.setPixelColor(x, y, c);
                    c = pics.StimulusImage.pixelColor(x, y);
                    c.setBlue(std::min(c.blue() + 200, 255));
                    pics.StimulusImage.setPixelColor(x, y, c);
                } else {
                    uchar* p = pics.StimulusImage.scanLine(y) + x * 3;
                    for (int ch = 0; ch < 3; ++ch)
                        p[ch] = static_cast<uchar>(std::min(p[ch] + 200, 255));
                }
            }
        }
    }
    m.PSTHPrepared = false;
}

bool coverage(NeuronModel& m)
{
    // max() doubles as the "nothing found" mark: if no stimulated pixel has a positive delay, the
    // stored delay becomes 0 and the result is false.
    double shortest = std::numeric_limits<double>::max();
    for (int i = 0; i < N; ++i)
        if (m.StimulusMap[i] > 0 && m.DelayMap[i] > 0 && m.DelayMap[i] < shortest)
            shortest = m.DelayMap[i];
    if (shortest == std::numeric_limits<double>::max()) {
        m.ShortestCoveredDelay = 0;
        return false;
    }
    m.ShortestCoveredDelay = shortest;
    return true;
}

void prepare(NeuronModel& m)
{
    std::iota(m.DelayOrder.begin(), m.DelayOrder.end(), 0);
    // Stability keeps pixels of equal delay in index order. This fixes the order in which series()
    // adds them, and floating-point sums depend on that order in their last bits.
    std::stable_sort(m.DelayOrder.begin(), m.DelayOrder.end(),
                     [&](std::int32_t a, std::int32_t b) { return m.DelayMap[a] < m.DelayMap[b]; });
    for (int i = 0; i < N; ++i) {
        const int p = m.DelayOrder[i];
        m.OrderedDelay[i] = m.DelayMap[p];
        m.OrderedResponse[i] = m.ResponseMap[p] * m.StimulusMap[p];
        m.OrderedStimulus[i] = m.StimulusMap[p];
    }
    // Skips the leading points with a delay of 0 or below; stays 0 if no delay is positive.
    m.FirstFieldPoint = 0;
    for (int i = 0; i < N; ++i)
        if (m.OrderedDelay[i] > 0) {
            m.FirstFieldPoint = i;
            break;
        }
    m.PSTHPrepared = true;
}

PSTHTiming timing(const NeuronModel& m)
{
    // On and off periods are equally long. A MaximalDelay of 10 with a TimeScale of 0.5 gives 60
    // on, 120 in total, turn-off at sample 120 and 240 computed samples, unless PSTHPointCount
    // caps them.
    PSTHTiming t;
    t.SignalOnDuration = 6.0 * m.MaximalDelay;
    t.SignalTotalDuration = 2.0 * t.SignalOnDuration;
    t.TurnOffSignalPSTHResponse = floorToInt32(t.SignalOnDuration / m.P.TimeScale);
    t.ComputedPointCount = floorToInt32(t.SignalTotalDuration / m.P.TimeScale);
    if (t.ComputedPointCount >= NeuronModel::PSTHPointCount)
        t.ComputedPointCount = NeuronModel::PSTHPointCount;
    return t;
}

// Each sample is summed afresh over the points whose delay has passed. Take responses 3 at delay 1
// and -1 at delay 2, with a step of 1 and 12 on: samples 1 and 2 are 3 and 2, the value holds at 2
// to sample 12, then 13 and 14 fall to -1 and 0.
void series(const OrderedField& f, double timeScale, double spontaneousActivity, const PSTHTiming& t,
            double& heldResponse, double* out)
{
    std::fill(out, out + NeuronModel::PSTHPointCount, 0.0);
    for (int j = 1; j < t.ComputedPointCount; ++j) {
        const double time = static_cast<double>(j) * timeScale;
        if (time <= t.SignalOnDuration) {
            for (int k = f.firstFieldPoint; k < f.count; ++k)
                if (f.stimulus[k] > 0 && f.delay[k] <= time)
                    out[j] = out[j] + f.response[k];
            // The last on-sample is what the off period subtracts from. If no step falls within
            // the on period, the caller's earlier value is used.
            heldResponse = out[j];
        } else {
            out[j] = heldResponse;
            for (int k = f.firstFieldPoint; k < f.count; ++k)
                if (f.stimulus[k] > 0 && f.delay[k] <= time - t.SignalOnDuration)
                    out[j] = out[j] - f.response[k];
        }
    }
    // Added last, so heldResponse excludes it; sample 0 and those past the computed count end up
    // at exactly this level.
    for (int j = 0; j < NeuronModel::PSTHPointCount; ++j)
        out[j] = out[j] + spontaneousActivity;
}

// Reads the arrays prepare() filled, and also leaves the held response, the timing and the
// turn-off sample in the model.
void series(NeuronModel& m, const PSTHTiming& t)
{
    OrderedField f;
    f.delay = m.OrderedDelay.data();
    f.response = m.OrderedResponse.data();
    f.stimulus = m.OrderedStimulus.data();
    f.count = N;
    f.firstFieldPoint = m.FirstFieldPoint;
    series(f, m.P.TimeScale, m.P.SpontaneousActivity, t, m.HeldResponse, m.PSTHSeries.data());
    m.Timing = t;
    m.P.TurnOffSignalPSTHResponse = t.TurnOffSignalPSTHResponse;
}

double windowAverage(const NeuronModel& m)
{
    // PSTHEnd is exclusive, and both bounds must lie within the series. An empty window divides 0
    // by 0 and yields NaN.
    double sum = 0;
    for (int j = m.P.PSTHBegin; j < m.P.PSTHEnd; ++j)
        sum += m.PSTHSeries[j];
    return sum / static_cast<double>(m.P.PSTHEnd - m.P.PSTHBegin);
}

PSTHTiming psthRun(NeuronModel& m, Pictures& pics)
{
    receptiveField(m, pics);
    stimulus(m, pics);
    // The result is not needed here: with nothing covered, the series simply stays at the
    // spontaneous activity.
    coverage(m);
    prepare(m);
    const PSTHTiming t = timing(m);
    series(m, t);
    return t;
}

namespace {

// Text with its top-left corner at (x, y), black, on white when opaque.
void textAt(QPainter& p, int x, int y, const QString& s, bool opaque)
{
    const QFontMetrics fm = p.fontMetrics();
    if (opaque)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), QColor(255, 255, 255));
    p.setPen(QColor(0, 0, 0));
    // drawText places the baseline, so the ascent is added to make y the top edge.
    p.drawText(x, y + fm.ascent(), s);
}

void beginChart(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = p.font();
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.fillRect(0, 0, 500, 500, QColor(255, 255, 255));
}

void chartAxes(QPainter& p, int y0)
{
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawLine(35, y0, 500, y0);
    p.drawLine(500, y0, 480, y0 + 5);
    p.drawLine(500, y0, 480, y0 - 5);
    p.drawLine(35, 0, 35, 500);
    p.drawLine(35, 0, 30, 20);
    p.drawLine(35, 0, 40, 20);
}

void chartLabels(QPainter& p, double max, double min, double scale, int y0, int tickWidth, QChar sep)
{
    textAt(p, 25, y0 - 15, QStringLiteral("0"), true);
    const int yMax = y0 - floorToInt32(max * scale);
    textAt(p, 5, yMax - 15, numberform::formatReal(roundToDecimals(max, 4), sep), true);
    // textAt leaves a one-pixel pen behind, so the tick width is set again after each label.
    p.setPen(QPen(QColor(0, 0, 0), tickWidth));
    p.drawLine(30, yMax, 40, yMax);
    const int yMin = y0 - floorToInt32(min * scale);
    textAt(p, 5, yMin - 15, numberform::formatReal(roundToDecimals(min, 4), sep), true);
    p.setPen(QPen(QColor(0, 0, 0), tickWidth));
    p.drawLine(30, yMin, 40, yMin);
}

// Fits the values into 430 pixels and finds the row of zero; values must not be empty. For max 3
// and min -1 the scale is 107.5 and y0 is 322 + 35 = 357, which puts the peak at row 35 and the
// minimum at 465.
void scaleOf(const std::vector<double>& values, double& max, double& min, double& scale, int& y0)
{
    max = *std::max_element(values.begin(), values.end());
    min = *std::min_element(values.begin(), values.end());
    // Keeps the zero line within the span when all values are positive.
    if (min > 0)
        min = 0;
    const double span = max - min;
    // A series flat at zero would otherwise divide by zero; its axis goes to row 460.
    if (span <= 1e-10) {
        scale = 1;
        y0 = (500 - 70) + 30;
    } else {
        scale = (500 - 70) / span;
        y0 = floorToInt32(scale * max) + 35;
    }
}

} // namespace

void psthChart(const NeuronModel& m, const PSTHTiming& t, QChar sep, Pictures& pics)
{
    ensureBGR888(pics.PSTHImage);
    double max, min, scale;
    int y0;
    scaleOf(m.PSTHSeries, max, min, scale, y0);
    QPainter p(&pics.PSTHImage);
    beginChart(p);
    int previousY = y0;
    for (int j = 1; j < 500; ++j) {
        const int x = 35 + j;
        const int y = y0 - floorToInt32(m.PSTHSeries[j] * scale);
        // Same test as in series(), so the yellow bars are exactly the on-samples. The bar comes
        // before the black curve, which would otherwise be overdrawn in this column.
        p.setPen(QPen(j * m.P.TimeScale <= t.SignalOnDuration ? QColor(255, 255, 0) : QColor(128, 128, 128), 1));
        p.drawLine(x, y0, x, y);
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.drawLine(x - 1, previousY, x, y);
        previousY = y;
    }
    p.setPen(QPen(QColor(192, 192, 192), 1));
    p.drawLine(35 + t.TurnOffSignalPSTHResponse, 0, 35 + t.TurnOffSignalPSTHResponse, 500);
    textAt(p, 35 + t.TurnOffSignalPSTHResponse - 15, y0 + 5,
           numberform::formatReal(roundToDecimals(t.SignalOnDuration, 2), sep), false);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    p.drawLine(35 + t.ComputedPointCount, 0, 35 + t.ComputedPointCount, 500);
    textAt(p, 35 + t.ComputedPointCount - 15, y0 + 5,
           numberform::formatReal(roundToDecimals(t.SignalTotalDuration, 2), sep), false);
    chartAxes(p, y0);
    chartLabels(p, max, min, scale, y0, 2, sep);
}

void experimentChart(const NeuronModel& m, QChar sep, Pictures& pics)
{
    ensureBGR888(pics.ExperimentImage);
    double max, min, scale;
    int y0;
    scaleOf(m.ExperimentSeries, max, min, scale, y0);
    const double radius = m.P.RadiusOfReceptiveField;
    const double sx = radius > 1e-5 ? 500 / radius : 1;
    // Neighbouring samples lie floor(sx) or floor(sx) + 1 pixels apart, so stepping back by the
    // larger leaves no gap. With radius 80, sx is 6.25 and the step 7: sample 4 at x = 60 starts
    // at 53, where sample 3 lies, and sample 5 at 66 starts at 59, overlapping by one pixel.
    const int stepBack = floorToInt32(sx) + 1;
    QPainter p(&pics.ExperimentImage);
    beginChart(p);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    int previousY = y0;
    for (int i = 1; i < 500; ++i) {
        const int y = y0 - floorToInt32(m.ExperimentSeries[i] * scale);
        const int x = floorToInt32(i * sx) + 35;
        p.drawLine(x - stepBack, previousY, x, y);
        previousY = y;
    }
    chartAxes(p, y0);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    textAt(p, 500 - 25, y0 + 5, numberform::formatReal(roundToDecimals(radius, 2), sep), false);
    chartLabels(p, max, min, scale, y0, 1, sep);
}

} // namespace mirelto::literal
