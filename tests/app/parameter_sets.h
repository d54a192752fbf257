#pragma once
// Neurons on which the window and the code that computes without it must agree bit for
// bit: the defaults, a grating, an OFF-centre cell and the edge cases of their inputs.
#include "core/params/parameters.h"

#include <QTest>

Q_DECLARE_METATYPE(mirelto::ModelParameters)

namespace mirelto::testing {

// Adds the column "params" and one row per neuron.
inline void addNeuronRows()
{
    QTest::addColumn<ModelParameters>("params");
    ModelParameters p;
    QTest::newRow("defaults") << p;
    p = ModelParameters{};
    p.StimulusType = 2;
    p.StimulusRotationAngle = 30;
    p.RadiusOfStimulus = 60;
    p.PSTHBegin = 40; // exchanged with the end before the experiment
    p.PSTHEnd = 10;
    QTest::newRow("grating") << p;
    p = ModelParameters{};
    p.InvertedStimulus = 1;
    p.ExponentialDecay = 0.1;
    p.DistanceToSoma = 10;
    p.StimulusXOffset = -20;
    QTest::newRow("off_centre") << p;
    p = ModelParameters{};
    p.Speed = 5;
    p.Period = 7;
    p.SpontaneousActivity = 12;
    p.TimeScale = 0.5;
    p.PSTHBegin = 5;
    p.PSTHEnd = 60;
    QTest::newRow("slow_wave_long_window") << p;
    p = ModelParameters{};
    p.RadiusOfStimulus = 36.5; // between the sliders' steps: taken as written
    p.ExponentialDecay = 0.0505;
    p.DistanceToSoma = 18.25;
    QTest::newRow("between_slider_steps") << p;
    p = ModelParameters{};
    p.DistanceToSoma = 10.000000000000002; // shown with 15 digits, computed as shown
    QTest::newRow("more_digits_than_shown") << p;
}

} // namespace mirelto::testing
