#pragma once
#include "core/params/parameters.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mirelto {

class Stimulus;

// Timing of one PSTH run, derived from MaximalDelay and TimeScale.
struct PSTHTiming {
    double SignalOnDuration = 0;    // 6 * MaximalDelay
    double SignalTotalDuration = 0; // 2 * SignalOnDuration
    std::int32_t TurnOffSignalPSTHResponse = 0; // Floor(SignalOnDuration / TimeScale)
    std::int32_t ComputedPointCount = 0;        // Floor(SignalTotalDuration / TimeScale), at most 1024
};

// All model state: parameters, working flags and the per-pixel maps (the pictures drawn
// from them are the renderer's). The window owns exactly one. Pixel (x, y) is element
// x * PictureHeight + y of every per-pixel array. Arrays are allocated once by the
// constructor and never resized.
struct NeuronModel {
    static constexpr int PictureWidth = 500;
    static constexpr int PictureHeight = 500;
    static constexpr int PixelCount = PictureWidth * PictureHeight;
    static constexpr int PSTHPointCount = 1024;
    static constexpr int ExperimentPointCount = 1024;
    static constexpr int ChartMargin = 35; // PSTH point i is drawn at x = ChartMargin + i

    NeuronModel();

    ModelParameters P;                 // the parameters (names as in the field list)
    // The stimulus StimulusMap was last lit by (none before the first); shared between
    // copies, as it never changes.
    std::shared_ptr<const Stimulus> CurrentStimulus;

    // Working state
    std::int32_t ExperimentIndex = 0; // the step an experiment is at
    bool PSTHPrepared = false;
    double MaximalDelay = 0;
    double HeldResponse = 0;      // last signal-ON point; kept between runs
    double ShortestCoveredDelay = 0;
    std::int32_t FirstFieldPoint = 0;
    PSTHTiming Timing;            // of the last PSTH run

    std::vector<double> RadialProfile;   // PictureWidth
    std::vector<double> DelayMap;        // per pixel, pixel layout (never reordered)
    std::vector<double> ResponseMap;     // per pixel
    std::vector<double> StimulusMap;     // per pixel, 1.0 lit / 0.0 dark
    std::vector<std::int32_t> DelayOrder;   // positions -> pixel index, ascending delay
    std::vector<double> OrderedDelay;       // DelayMap in DelayOrder
    std::vector<double> OrderedResponse;    // ResponseMap * StimulusMap in DelayOrder
    std::vector<double> OrderedStimulus;    // StimulusMap in DelayOrder
    std::vector<double> PSTHSeries;         // PSTHPointCount
    std::vector<double> ExperimentSeries;   // ExperimentPointCount

    // Private to the fast algorithms (caches keyed on their inputs); not part of any result.
    // Outputs changed by a caller are noticed: the next run puts them back or recomputes.
    struct Cache;
    std::shared_ptr<Cache> cache;
};

// ---- Receptive field -----------------------------------------------------------------
// Computes the radius R (written to P.RadiusOfReceptiveField), MaximalDelay, RadialProfile,
// DelayMap and ResponseMap from P.DistanceToSoma, P.Speed, P.Period and P.ExponentialDecay
// (a change of P.GraphicsEngine computes afresh too, so that its picture is drawn again).
// Sets PSTHPrepared false. Does not touch flags or controls.
// Throws ModelError, changing nothing, when Speed or Period is 0, a parameter is not a
// finite number or a value overflows. A run with the inputs of the last one reuses its
// result; the outputs are the same as those of a fresh run.
void computeReceptiveField(NeuronModel& m);

// The field by squared distance n = dx^2 + dy^2 from the centre (dx = 250 - x,
// dy = 250 - y), what its picture is drawn from: every pixel of it depends on n alone.
struct FieldByDistance {
    // Distinct for every freshly computed field of any model; 0 when the model holds no
    // computed field (none yet, or the last one failed).
    std::uint64_t generation = 0;
    double radius = 0;              // R
    std::int64_t tableLimit = 0;    // `response` holds every n <= tableLimit that a pixel has
    const double* response = nullptr; // per n: the response weight, 0 outside the field
};
// Valid until the model's next field computation.
FieldByDistance fieldByDistance(const NeuronModel& m);

// A zero PSTHSeries (the table is the window's, the picture the renderer's).
void clearPSTH(NeuronModel& m);

// ---- Stimulus ------------------------------------------------------------------------
// Lays the stimulus the parameters describe (stimulusOf(P)) over the field: fills
// StimulusMap with its contrast at the onset. Sets CurrentStimulus and PSTHPrepared false.
// Throws ModelError, changing nothing, for a grating of radius 0 (or bars too narrow to
// compute), or a size, offset or rotation that is not a finite number.
void computeStimulus(NeuronModel& m);
// The same for a stimulus of any form.
void layStimulus(NeuronModel& m, std::shared_ptr<const Stimulus> stimulus);

// ---- PSTH ----------------------------------------------------------------------------
// Coverage test: sets ShortestCoveredDelay (0 when no lit pixel has a positive delay)
// and returns whether any lit pixel has a positive delay.
bool coverageTest(NeuronModel& m);
// Orders the pixels by delay (DelayOrder, OrderedDelay, OrderedResponse, OrderedStimulus,
// FirstFieldPoint) and sets PSTHPrepared. Equal delays keep the pixels in index order (the
// order of a stable sort). Throws ModelError, changing nothing, for a DelayMap holding a
// value that is not a finite number.
void preparePSTH(NeuronModel& m);
// Timing from MaximalDelay and P.TimeScale; throws ModelError for a TimeScale that is
// not a positive finite number.
PSTHTiming psthTiming(const NeuronModel& m);
// Zeroes PSTHSeries, computes points 1..ComputedPointCount-1 (updating HeldResponse),
// adds P.SpontaneousActivity to all points. The response to a CurrentStimulus that is
// constant while the signal is on (or to none: the maps alone) is summed from the ordered
// arrays; that of any other is the sum over the field's points from FirstFieldPoint on of
// their response times the contrast that reaches the soma, point by point, with
// HeldResponse the last signal-ON point's. Stores the timing in m.Timing and sets
// P.TurnOffSignalPSTHResponse. Bit-identical to the literal O(pixels x points) loops.
// Throws ModelError, changing nothing, when a point overflows, when TimeScale or
// SpontaneousActivity is not finite (or TimeScale not positive), for more than 1024
// points or a FirstFieldPoint outside the picture.
void computePSTHSeries(NeuronModel& m, const PSTHTiming& t);
// Average of PSTHSeries[P.PSTHBegin .. P.PSTHEnd-1]. Throws ModelError for an empty
// window, one that ends before it begins, one that reaches outside the 1024 points, or an
// average that overflows.
double psthWindowAverage(const NeuronModel& m);
// The refusals of psthWindowAverage for the window [begin, end), without a series; lets a
// caller refuse a window before starting work that would average it.
void checkAveragingWindow(std::int32_t begin, std::int32_t end);

} // namespace mirelto
