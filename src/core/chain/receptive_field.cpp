// The receptive field: radius, delay and response maps.
//
// Every per-pixel value depends only on n = dx^2 + dy^2, the pixel's squared distance
// from the centre, so the square roots, exponentials and cosines are taken once per
// distinct n and the pixels are filled from those tables. The expressions per n are
// exactly the per-pixel ones (r = sqrt(n), L = sqrt(r * r + D^2)), so the maps are bit
// for bit those of a pixel-by-pixel pass.
#include "core/chain/neuron_model.h"

#include "core/chain/neuron_model_p.h"
#include "core/params/model_error.h"
#include "core/params/numeric.h"
#include "core/chain/vector_code.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace mirelto {
namespace {

using grid::H;
using grid::HalfH;
using grid::HalfW;
using grid::W;

struct FieldInputs {
    double distanceToSoma;
    double speed;
    double period;
    double decay;
    std::int32_t engine;
};

void requireFinite(double value, ErrorCode code)
{
    if (!std::isfinite(value))
        throw ModelError(code);
}

[[noreturn]] void overflow()
{
    throw ModelError(ErrorCode::FieldOverflow);
}

// Rows of every column that lie inside the field, and where each column's part starts in
// the cache's copies.
void layOutField(NeuronModel::Cache& c)
{
    std::int32_t offset = 0;
    for (int x = 0; x < W; ++x) {
        const std::int64_t dx = HalfW - x;
        const std::int64_t rest = c.fieldR2 - dx * dx;
        c.fieldOffset[x] = offset;
        if (rest < 0) {
            c.fieldFirst[x] = H;
            c.fieldLast[x] = H - 1;
            continue;
        }
        const std::int64_t half = grid::isqrt(rest);
        c.fieldFirst[x] = static_cast<std::int32_t>(std::max<std::int64_t>(0, HalfH - half));
        c.fieldLast[x] = static_cast<std::int32_t>(std::min<std::int64_t>(H - 1, HalfH + half));
        offset += c.fieldLast[x] - c.fieldFirst[x] + 1;
    }
}

// Writes a map into the model (`table` per n inside, 0 outside) and its field's part into
// the cache's copy.
void fillFieldMap(const NeuronModel::Cache& c, const std::vector<double>& table, double* map, double* copy)
{
    for (int x = 0; x < W; ++x) {
        double* column = map + static_cast<std::ptrdiff_t>(x) * H;
        const int first = c.fieldFirst[x];
        const int last = c.fieldLast[x];
        if (first > last) {
            std::fill(column, column + H, 0.0);
            continue;
        }
        std::fill(column, column + first, 0.0);
        std::fill(column + last + 1, column + H, 0.0);
        // dx and -dx give the same n: the column mirrored about the centre is a copy.
        const int mirror = W - x;
        if (x > HalfW && mirror >= 0) {
            const double* source = map + static_cast<std::ptrdiff_t>(mirror) * H;
            std::copy(source + first, source + last + 1, column + first);
        } else {
            // Rows 250 + k and 250 - k give the same n too; row 0 has no partner.
            const std::int64_t dx = HalfW - x;
            for (int y = std::max(first, HalfH); y <= last; ++y) {
                const std::int64_t dy = HalfH - y;
                column[y] = table[static_cast<std::size_t>(dx * dx + dy * dy)];
            }
            for (int y = std::max(first, 1); y < HalfH; ++y)
                column[y] = column[H - y];
            if (first == 0) {
                const std::int64_t dy = HalfH;
                column[0] = table[static_cast<std::size_t>(dx * dx + dy * dy)];
            }
        }
        std::copy(column + first, column + last + 1, copy + c.fieldOffset[x]);
    }
}

// +0.0 throughout, bit for bit (a -0.0 is not what a fresh run writes).
bool allZeroBits(const double* begin, const double* end)
{
    const double* p = begin;
#if MIRELTO_SSE2
    __m128i any[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
    for (; end - p >= 8; p += 8)
        for (int lane = 0; lane < 4; ++lane)
            any[lane] = _mm_or_si128(any[lane], _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * lane)));
    const __m128i all = _mm_or_si128(_mm_or_si128(any[0], any[1]), _mm_or_si128(any[2], any[3]));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_setzero_si128())) != 0xffff)
        return false;
#endif
    std::uint64_t rest = 0;
    for (; p != end; ++p) {
        std::uint64_t bits;
        std::memcpy(&bits, p, sizeof bits);
        rest |= bits;
    }
    return rest == 0;
}

} // namespace

bool mapIsField(const NeuronModel::Cache& c, const std::vector<double>& map, const std::vector<double>& saved)
{
    for (int x = 0; x < W; ++x) {
        const double* column = map.data() + static_cast<std::ptrdiff_t>(x) * H;
        const int first = c.fieldFirst[x];
        const int last = c.fieldLast[x];
        if (first > last) {
            if (!allZeroBits(column, column + H))
                return false;
            continue;
        }
        if (!allZeroBits(column, column + first) || !allZeroBits(column + last + 1, column + H)
            || std::memcmp(column + first, saved.data() + c.fieldOffset[x],
                           sizeof(double) * static_cast<std::size_t>(last - first + 1))
                != 0)
            return false;
    }
    return true;
}

void restoreField(const NeuronModel::Cache& c, std::vector<double>& map, const std::vector<double>& saved)
{
    for (int x = 0; x < W; ++x) {
        double* column = map.data() + static_cast<std::ptrdiff_t>(x) * H;
        const int first = c.fieldFirst[x];
        const int last = c.fieldLast[x];
        if (first > last) {
            std::fill(column, column + H, 0.0);
            continue;
        }
        std::fill(column, column + first, 0.0);
        std::copy(saved.begin() + c.fieldOffset[x], saved.begin() + c.fieldOffset[x] + (last - first + 1),
                  column + first);
        std::fill(column + last + 1, column + H, 0.0);
    }
}

namespace {

// Fields of every model are numbered from one counter, so that a picture drawn from one
// model's field is never taken for another's.
std::atomic<std::uint64_t> fieldCount{0};

void computeFresh(NeuronModel& m, NeuronModel::Cache& c, const FieldInputs& in, double k, double d2)
{
    // Everything is computed and checked before the first output changes, so that an
    // overflow leaves the previous field in place. The tables are overwritten on the way,
    // so the cache is valid again only once the run is through.
    c.fieldValid = false;
    for (int i = 0; i < W; ++i) {
        const int x = HalfW - i;
        const double value = std::cos(k * std::sqrt(static_cast<double>(x * x) + d2));
        if (!std::isfinite(value))
            overflow();
        c.profileScratch[i] = value;
    }

    // The field ends at the first sample after the second true sign change, walking
    // outward from the centre; the first sample counts as a change from nothing.
    double radius = 0;
    int previousSign = 0;
    int changes = 0;
    for (int i = HalfW; i < W; ++i) {
        const int sign = c.profileScratch[i] < 0 ? -1 : 1;
        if (sign != previousSign) {
            ++changes;
            if (changes > 2) {
                radius = std::fabs(W / 2.0 - i);
                break;
            }
        }
        previousSign = sign;
    }

    const double maximalDelay = std::sqrt(radius * radius + d2) / in.speed;
    if (!std::isfinite(maximalDelay))
        overflow();

    const auto& g = grid::geometry();
    const auto whole = static_cast<std::int64_t>(radius);
    const std::int64_t r2 = whole * whole;
    // The ring reaches one pixel beyond R; one more keeps the row ranges simple.
    const std::int64_t limit = std::min<std::int64_t>((whole + 2) * (whole + 2), grid::MaxN);
    for (const std::int32_t n : g.presentN) {
        if (n > limit)
            break;
        const double r = std::sqrt(static_cast<double>(n));
        double delay = 0.0;
        double response = 0.0;
        if (r <= radius) {
            const double l = std::sqrt(r * r + d2);
            delay = l / in.speed;
            response = std::exp(-l * in.decay) * std::cos(k * l);
            if (!std::isfinite(delay) || !std::isfinite(response))
                overflow();
        }
        c.delayN[n] = delay;
        c.responseN[n] = response;
    }

    c.fieldRadius = radius;
    c.fieldR2 = r2;
    c.fieldTableLimit = limit;
    c.fieldMaximalDelay = maximalDelay;

    std::copy(c.profileScratch.begin(), c.profileScratch.end(), m.RadialProfile.begin());
    layOutField(c);
    fillFieldMap(c, c.delayN, m.DelayMap.data(), c.fieldDelay.data());
    fillFieldMap(c, c.responseN, m.ResponseMap.data(), c.fieldResponse.data());

    c.fieldProfile = m.RadialProfile;

    c.keyDistanceToSoma = in.distanceToSoma;
    c.keySpeed = in.speed;
    c.keyPeriod = in.period;
    c.keyDecay = in.decay;
    c.keyEngine = in.engine;
    c.fieldGeneration = ++fieldCount;
    c.fieldValid = true;
}

template <typename T>
void restoreIfChanged(std::vector<T>& output, const std::vector<T>& saved)
{
    if (!sameBits(output, saved))
        std::copy(saved.begin(), saved.end(), output.begin());
}

} // namespace

void computeReceptiveField(NeuronModel& m)
{
    clearUpperVectorState();
    requireArrays(m);
    auto& c = modelCache(m);
    // Run past the chain, this step leaves it nothing it could rely on.
    c.chain.field = c.chain.stimulus = false;
    const FieldInputs in{m.P.DistanceToSoma, m.P.Speed, m.P.Period, m.P.ExponentialDecay, m.P.GraphicsEngine};
    requireFinite(in.distanceToSoma, ErrorCode::FieldInputDistanceNotFinite);
    requireFinite(in.speed, ErrorCode::FieldInputSpeedNotFinite);
    requireFinite(in.period, ErrorCode::FieldInputPeriodNotFinite);
    requireFinite(in.decay, ErrorCode::FieldInputDecayNotFinite);
    if (in.speed == 0 || in.period == 0)
        throw ModelError(ErrorCode::SpeedOrPeriodZero);
    const double product = in.period * in.speed;
    const double k = 2 * Pi / product;
    if (product == 0 || !std::isfinite(k))
        throw ModelError(ErrorCode::SpeedPeriodProductTooSmall);
    const double d2 = in.distanceToSoma * in.distanceToSoma;
    if (!std::isfinite(d2))
        overflow();

    const bool sameInputs = c.fieldValid && c.keyDistanceToSoma == in.distanceToSoma && c.keySpeed == in.speed
        && c.keyPeriod == in.period && c.keyDecay == in.decay && c.keyEngine == in.engine;
    if (sameInputs) {
        // The last run's outputs are what a fresh run would give; put back whatever was
        // changed since, and skip the rest.
        restoreIfChanged(m.RadialProfile, c.fieldProfile);
        if (!mapIsField(c, m.DelayMap, c.fieldDelay))
            restoreField(c, m.DelayMap, c.fieldDelay);
        if (!mapIsField(c, m.ResponseMap, c.fieldResponse))
            restoreField(c, m.ResponseMap, c.fieldResponse);
    } else {
        computeFresh(m, c, in, k, d2);
    }
    m.P.RadiusOfReceptiveField = c.fieldRadius;
    m.MaximalDelay = c.fieldMaximalDelay;
    m.PSTHPrepared = false;
}

} // namespace mirelto
