#pragma once
// The model's private part, for the core's computations only: the grid geometry shared by
// all models and the per-model cache (NeuronModel::Cache) behind the fast algorithms.
// Nothing here is part of any result; every output that a cached path produces is the one
// a fresh computation would produce.
#include "core/chain/neuron_model.h"

#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <utility>
#include <vector>

namespace mirelto {
namespace grid {

constexpr int W = NeuronModel::PictureWidth;
constexpr int H = NeuronModel::PictureHeight;
constexpr int HalfW = W / 2;
constexpr int HalfH = H / 2;
constexpr int Pixels = NeuronModel::PixelCount;
// Largest squared distance of a pixel from the centre: dx and dy run from -249 to 250.
constexpr int MaxN = HalfW * HalfW + HalfH * HalfH;
constexpr int BytesPerPixel = 3;

// Everything about the 500 x 500 grid that does not depend on any parameter.
struct Geometry {
    std::vector<std::int32_t> pixelN;   // per pixel index: dx^2 + dy^2 from the centre
    std::vector<std::int32_t> presentN; // the distinct values of pixelN, ascending
    std::vector<std::int32_t> byN;      // pixel indices ordered by (n, index)
    std::vector<std::int32_t> nStart;   // byN[nStart[n] .. nStart[n+1]) have pixelN == n; MaxN + 2 entries
};
const Geometry& geometry();

// floor(sqrt(v)) for v >= 0, exact.
std::int64_t isqrt(std::int64_t v);

} // namespace grid

struct NeuronModel::Cache {
    Cache();

    // ---- Receptive field: the inputs of the last fresh run and copies of its outputs.
    bool fieldValid = false;
    double keyDistanceToSoma = 0, keySpeed = 0, keyPeriod = 0, keyDecay = 0;
    std::int32_t keyEngine = 0;
    std::uint64_t fieldGeneration = 0; // of every fresh field, unique among all models' fields
    double fieldRadius = 0;            // R, a whole number
    std::int64_t fieldR2 = 0;          // R * R: pixel with n <= fieldR2 lies inside
    std::int64_t fieldTableLimit = 0;  // tables below are valid for present n <= this
    double fieldMaximalDelay = 0;
    std::vector<double> fieldProfile;  // RadialProfile
    // The maps are 0 outside the field; only the field's part is kept, column by column:
    // rows fieldFirst[x] .. fieldLast[x] of column x (none when first > last) start at
    // fieldOffset[x] of the copies.
    std::vector<std::int32_t> fieldFirst, fieldLast, fieldOffset;
    std::vector<double> fieldDelay;    // DelayMap inside the field
    std::vector<double> fieldResponse; // ResponseMap inside the field

    // Per distinct n: delay and response (0 outside). The field's maps are these values
    // spread over the pixels, 0 outside the field.
    std::vector<double> delayN, responseN;
    std::vector<double> profileScratch;

    // ---- Ordering by delay of the field of generation orderGeneration. Usually the delay
    // grows strictly with n and the order is the geometry's (simpleOrder); otherwise it is
    // kept in order / orderedDelay.
    bool orderValid = false;
    std::uint64_t orderGeneration = 0;
    bool simpleOrder = false;
    std::vector<std::int32_t> order;
    std::vector<double> orderedDelay;
    std::int32_t firstFieldPoint = 0;
    std::vector<std::int32_t> rankN;   // per n: rank of its delay among the distinct delays
    std::vector<std::int32_t> rankCount;
    std::vector<std::pair<double, std::int32_t>> keyScratch;   // (delay, n) per present n
    std::vector<std::pair<double, std::int32_t>> pixelScratch; // (delay, index) per pixel

    // ---- Stimulus: one byte per pixel (the grating's scratch), one bit per pixel (the
    // PSTH's lookup)
    std::vector<unsigned char> litScratch;
    std::vector<std::uint64_t> litBits;

    // ---- PSTH
    std::vector<double> litDelay, litWeight; // lit positions from FirstFieldPoint on
    std::vector<double> seriesScratch;

    // ---- What the chain last ran (neuron_chain.cpp): the inputs of each step, so that a
    // step whose inputs did not change is not run again.
    struct ChainStamp {
        bool field = false, stimulus = false;
        std::uint64_t fieldGeneration = 0;
        double distanceToSoma = 0, speed = 0, period = 0, decay = 0;
        std::int32_t fieldEngine = 0;
        std::uint64_t stimulusKey[5] = {};
        std::int32_t stimulusType = 0, inverted = 0, stimulusEngine = 0;
        // The coverage of the stimulus stamped above, once a request has needed it.
        bool coverage = false;
        bool covered = false;
        double shortestCoveredDelay = 0;
    } chain;

};

// Painting code (the toolkit's raster and font code) can leave the upper halves
// of the AVX registers in use; the plain SSE code of this library then runs several times
// slower on some processors until they are cleared. Every computation clears them first.
inline void clearUpperVectorState()
{
#if defined(__x86_64__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper");
#endif
}

// Whether a map holds exactly the field's part `saved` and +0.0 elsewhere, bit for bit;
// and putting it back.
bool mapIsField(const NeuronModel::Cache& c, const std::vector<double>& map, const std::vector<double>& saved);
void restoreField(const NeuronModel::Cache& c, std::vector<double>& map, const std::vector<double>& saved);

// Whether a vector holds exactly the bits of `saved` (same length assumed).
template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& saved)
{
    return std::memcmp(a.data(), saved.data(), saved.size() * sizeof(T)) == 0;
}

// The model's cache, created if a caller replaced it with nothing.
NeuronModel::Cache& modelCache(NeuronModel& m);
// Gives m a cache of its own when it shares one with a copy: a model copied for a worker
// thread must not write into the cache the original's thread computes with.
void ownCache(NeuronModel& m);

// Throws ModelError when an array no longer has the length the constructor gave it,
// so that no computation reads or writes past its end.
void requireArrays(const NeuronModel& m);

// The PSTH series (PSTHPointCount points, spontaneous activity added) of the lit pixels
// from FirstFieldPoint on, given in the delay order with their delays and weights; what
// computePSTHSeries computes, shared so that a caller that finds the lit pixels its own
// way performs the same additions in the same order. heldResponse is the response held
// from the previous run and receives the new one. Throws ModelError, leaving heldResponse
// as it was, when a point overflows.
void seriesOfLitPixels(const double* delay, const double* weight, std::size_t lit, bool ascending,
                       const PSTHTiming& t, double timeScale, double spontaneous, double& heldResponse, double* series);
// The average of series[begin .. end), refused as psthWindowAverage refuses it.
double seriesWindowAverage(const double* series, std::int32_t begin, std::int32_t end);

// The pixels (indices, ascending) that computeStimulus lights for a circular spot that is
// not inverted, of this radius at these offsets.
void spotPixels(double xOffset, double yOffset, double radius, std::vector<std::int32_t>& pixels);

} // namespace mirelto
