/*
 * Turns one moment of a stimulus into a gray picture, by one of three paths: flat background while
 * the stimulus is off, a stored pattern times a factor while it stands still, or rows computed
 * afresh while it moves. The stored pattern lives in the object together with the stimulus and
 * scale it was made for, so drawing changes the object and two threads must not share one.
 */
#include "render/time_stimulus_picture.h"

#include "core/chain/neuron_model.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

constexpr int W = NeuronModel::PictureWidth, H = NeuronModel::PictureHeight;

// Two NaNs count as equal here; with plain == a NaN in any field would rebuild the pattern on
// every frame. A field that shapes the pattern but is not compared would leave an old pattern in
// use.
bool sameStimulus(const TimeStimulus& a, const TimeStimulus& b)
{
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.form == b.form && a.wave == b.wave && a.motion == b.motion && same(a.contrast, b.contrast)
        && same(a.x, b.x) && same(a.y, b.y) && same(a.radius, b.radius) && same(a.inner, b.inner)
        && same(a.sf, b.sf) && same(a.phaseDeg, b.phaseDeg) && same(a.orientationDeg, b.orientationDeg)
        && same(a.aperture, b.aperture) && same(a.width, b.width) && same(a.length, b.length)
        && same(a.flickerHz, b.flickerHz) && same(a.tf, b.tf) && same(a.onsetMs, b.onsetMs)
        && same(a.durationMs, b.durationMs) && same(a.speed, b.speed);
}

} // namespace

QImage TimeStimulusPicture::draw(const StimulusFrame& frame, double tauMs)
{
    QImage shown(W, H, QImage::Format_RGB32);
    // A contrast of 0.5 with factor 1 gives 128.5 + 63.5 = 192, or 0xffc0c0c0.
    auto put = [&shown](int y, const double* contrast, double factor) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        // qRgb(g, g, g) for a gray of 0..255, with luminance() inlined: a call per pixel
        // cost as much as the gray.
        for (int x = 0; x < W; ++x)
            line[x] = 0xff000000u | static_cast<QRgb>(luminance(contrast[x] * factor)) * 0x010101u;
    };
    if (!frame.on(tauMs)) {
        shown.fill(QColor(Background, Background, Background));
    } else if (!frame.moves()) {
        // The pattern at the onset (where the wave in time is 1) times the wave: the
        // pattern is made once per stimulus.
        if (!sameStimulus(patternStimulus_, frame.stimulus()) || patternPpd_ != frame.pixelsPerDegree()
            || pattern_.empty()) {
            pattern_.assign(static_cast<std::size_t>(W) * H, 0.0);
            for (int y = 0; y < H; ++y)
                frame.row(y, 0.0, &pattern_[static_cast<std::size_t>(y) * W]);
            patternStimulus_ = frame.stimulus();
            patternPpd_ = frame.pixelsPerDegree();
        }
        const double factor = frame.temporalFactor(tauMs);
        for (int y = 0; y < H; ++y)
            put(y, &pattern_[static_cast<std::size_t>(y) * W], factor);
    } else {
        // One row's buffer is enough, since nothing is kept between frames. The rows are already
        // taken at tauMs, hence the factor of 1.0.
        std::vector<double> line(W);
        for (int y = 0; y < H; ++y) {
            frame.row(y, tauMs, line.data());
            put(y, line.data(), 1.0);
        }
    }
    if (fieldRadius_ && std::isfinite(*fieldRadius_) && *fieldRadius_ > 0) {
        // Drawn last, to lie over the pattern. The painter's scope ends before the image is
        // returned.
        QPainter p(&shown);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 160, 255), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(W / 2.0, H / 2.0), *fieldRadius_, *fieldRadius_);
    }
    return shown;
}

} // namespace mirelto
