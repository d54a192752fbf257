#pragma once
// The model's computations written the plain way: one pass over every pixel with its own
// square roots, exponential and cosine, a comparison sort of the delays, and the PSTH as
// a loop over every position for every point. Slow, and obviously what is meant: the
// fast algorithms are compared against these (tests) and timed against them (bench).
#include "core/chain/neuron_model.h"
#include "render/pictures.h"

#include <QChar>
#include <cstdint>

namespace mirelto::literal {

// Radius, MaximalDelay, RadialProfile, DelayMap, ResponseMap and pics.ReceptiveFieldImage,
// drawn through setPixelColor when P.GraphicsEngine is 2 and byte by byte otherwise.
// Expects valid parameters (Speed and Period not 0).
void receptiveField(NeuronModel& m, Pictures& pics);

// StimulusMap and pics.StimulusImage (a copy of pics.ReceptiveFieldImage, lit pixels brightened).
// Expects a positive size for the grating.
void stimulus(NeuronModel& m, Pictures& pics);

// ShortestCoveredDelay; true when a lit pixel has a positive delay.
bool coverage(NeuronModel& m);

// std::stable_sort of the delays with the pixel indices moved along, then the ordered
// response and stimulus and FirstFieldPoint.
void prepare(NeuronModel& m);

PSTHTiming timing(const NeuronModel& m);

// The ordered field as plain arrays of `count` positions.
struct OrderedField {
    const double* delay = nullptr;
    const double* response = nullptr;
    const double* stimulus = nullptr;
    std::int32_t count = 0;
    std::int32_t firstFieldPoint = 0;
};

// Fills out[0 .. PSTHPointCount) point by point, each point a loop over every position;
// heldResponse is read and updated as the model's HeldResponse.
void series(const OrderedField& field, double timeScale, double spontaneousActivity, const PSTHTiming& t,
            double& heldResponse, double* out);
// The same on a model's ordered arrays; also sets Timing and TurnOffSignalPSTHResponse.
void series(NeuronModel& m, const PSTHTiming& t);

double windowAverage(const NeuronModel& m);

// Field, stimulus, coverage, ordering, timing and series in one go, as one PSTH run.
PSTHTiming psthRun(NeuronModel& m, Pictures& pics);

// The two charts painted straight onto their 24-bit pictures, step by step.
void psthChart(const NeuronModel& m, const PSTHTiming& t, QChar decimalSeparator, Pictures& pics);
void experimentChart(const NeuronModel& m, QChar decimalSeparator, Pictures& pics);

} // namespace mirelto::literal
