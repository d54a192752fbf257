#pragma once
#include "core/chain/neuron_model.h"
#include "render/pictures.h"
#include "support/test_support.h"

#include <QImage>
#include <array>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace mirelto::testing {

using Rgb = std::array<int, 3>;

// Colour of pixel (x, y) of a BGR888 picture, read from its bytes.
inline Rgb rgbAt(const QImage& image, int x, int y)
{
    const uchar* p = image.constScanLine(y) + x * 3;
    return {p[2], p[1], p[0]};
}

inline bool sameBytes(const QImage& a, const QImage& b)
{
    if (a.format() != b.format() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 3) != 0)
            return false;
    return true;
}


// A model with the pictures drawn from it, side by side as the window keeps them.
struct PicturedModel : NeuronModel, Pictures {
    using NeuronModel::cache;
};

// Models are large and share their cache when copied, so tests hold them by pointer.
inline std::unique_ptr<PicturedModel> newModel() { return std::make_unique<PicturedModel>(); }

// The field and the stimulus computed and drawn, as the window's buttons do it.
inline void fieldAndPicture(PicturedModel& m)
{
    computeReceptiveField(m);
    drawReceptiveField(m, m);
}
inline void stimulusAndPicture(PicturedModel& m)
{
    computeStimulus(m);
    drawStimulus(m, m);
}

// The receptive field's parameters in one row of a table.
struct FieldParams {
    double distanceToSoma = 18;
    double decay = 0.05;
    double speed = 11;
    double period = 13;
    friend std::ostream& operator<<(std::ostream& os, const FieldParams& p)
    {
        return os << "D=" << p.distanceToSoma << " decay=" << p.decay << " speed=" << p.speed
                  << " period=" << p.period;
    }
};

inline void setField(NeuronModel& m, const FieldParams& p)
{
    m.P.DistanceToSoma = p.distanceToSoma;
    m.P.ExponentialDecay = p.decay;
    m.P.Speed = p.speed;
    m.P.Period = p.period;
}

struct StimulusParams {
    std::int32_t type = 1;
    double radius = 36;
    double xOffset = 0;
    double yOffset = 30;
    double angle = 0;
    std::int32_t inverted = 0;
    friend std::ostream& operator<<(std::ostream& os, const StimulusParams& p)
    {
        return os << "type=" << p.type << " radius=" << p.radius << " offset=(" << p.xOffset << ", " << p.yOffset
                  << ") angle=" << p.angle << " inverted=" << p.inverted;
    }
};

inline void setStimulus(NeuronModel& m, const StimulusParams& p)
{
    m.P.StimulusType = p.type;
    m.P.RadiusOfStimulus = p.radius;
    m.P.StimulusXOffset = p.xOffset;
    m.P.StimulusYOffset = p.yOffset;
    m.P.StimulusRotationAngle = p.angle;
    m.P.InvertedStimulus = p.inverted;
}

// One PSTH run of the model's functions, in the order the window calls them.
inline PSTHTiming psthRun(PicturedModel& m)
{
    fieldAndPicture(m);
    stimulusAndPicture(m);
    coverageTest(m);
    preparePSTH(m);
    const PSTHTiming t = psthTiming(m);
    computePSTHSeries(m, t);
    return t;
}

} // namespace mirelto::testing
