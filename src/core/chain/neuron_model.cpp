/*
 * Builds the grid tables shared by all models, sizes a model's arrays and its cache, and guards
 * both before use. The geometry is computed once, on first request, and is read-only afterwards;
 * creating a cache requests it. Copying a model copies its cache pointer, so modelCache supplies a
 * missing cache while ownCache splits off a shared one.
 */
#include "core/chain/neuron_model.h"

#include "core/chain/neuron_model_p.h"
#include "core/params/model_error.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirelto {
namespace grid {

namespace {
Geometry buildGeometry()
{
    Geometry g;
    g.pixelN.resize(Pixels);
    std::vector<std::int32_t> count(MaxN + 1, 0);
    for (int x = 0; x < W; ++x) {
        const int dx = HalfW - x;
        for (int y = 0; y < H; ++y) {
            const int dy = HalfH - y;
            const int n = dx * dx + dy * dy;
            g.pixelN[x * H + y] = n;
            ++count[n];
        }
    }
    // Running totals turn the counts into start positions. One pixel has n = 0 and four have n =
    // 1, so nStart begins 0, 1, 5 and byN[1..5) holds the pixels at n = 1. The extra last entry
    // closes the range of MaxN.
    g.nStart.assign(MaxN + 2, 0);
    for (int n = 0; n <= MaxN; ++n) {
        g.nStart[n + 1] = g.nStart[n] + count[n];
        if (count[n] > 0)
            g.presentN.push_back(n);
    }
    // Pixels visited in index order land in index order within their n.
    g.byN.resize(Pixels);
    // A write cursor per n, copied so that nStart itself stays intact; the closing total is left
    // out because no n starts there.
    std::vector<std::int32_t> next(g.nStart.begin(), g.nStart.end() - 1);
    for (int idx = 0; idx < Pixels; ++idx)
        g.byN[next[g.pixelN[idx]]++] = idx;
    return g;
}
} // namespace

const Geometry& geometry()
{
    static const Geometry g = buildGeometry();
    return g;
}

std::int64_t isqrt(std::int64_t v)
{
    if (v <= 0)
        return 0;
    // The double estimate can be off by rounding for large v, so the two loops settle it in
    // integers: 24 gives 4, since 16 <= 24 < 25.
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (s > 0 && s * s > v)
        --s;
    while ((s + 1) * (s + 1) <= v)
        ++s;
    return s;
}

} // namespace grid

NeuronModel::Cache::Cache()
{
    const auto& g = grid::geometry();
    fieldProfile.assign(grid::W, 0.0);
    fieldFirst.assign(grid::W, 0);
    // Last = -1 with first = 0 marks every column as empty until a field is stored.
    fieldLast.assign(grid::W, -1);
    fieldOffset.assign(grid::W, 0);
    fieldDelay.assign(grid::Pixels, 0.0);
    fieldResponse.assign(grid::Pixels, 0.0);
    delayN.assign(grid::MaxN + 1, 0.0);
    responseN.assign(grid::MaxN + 1, 0.0);
    profileScratch.assign(grid::W, 0.0);
    order.assign(grid::Pixels, 0);
    orderedDelay.assign(grid::Pixels, 0.0);
    rankN.assign(grid::MaxN + 1, 0);
    rankCount.assign(g.presentN.size() + 2, 0);
    keyScratch.resize(g.presentN.size() + 1);
    pixelScratch.resize(grid::Pixels);
    litScratch.assign(grid::Pixels, 0);
    litBits.assign(grid::Pixels / 64 + 1, 0);
    litDelay.assign(grid::Pixels, 0.0);
    litWeight.assign(grid::Pixels, 0.0);
    seriesScratch.assign(NeuronModel::PSTHPointCount, 0.0);
}

NeuronModel::Cache& modelCache(NeuronModel& m)
{
    if (!m.cache)
        m.cache = std::make_shared<NeuronModel::Cache>();
    return *m.cache;
}

void ownCache(NeuronModel& m)
{
    // The replacement starts empty, not as a copy, so this model computes its field afresh while
    // the other holders keep the old results. A null cache is left for modelCache to create.
    if (m.cache && m.cache.use_count() > 1)
        m.cache = std::make_shared<NeuronModel::Cache>();
}

void requireArrays(const NeuronModel& m)
{
    const bool ok = m.RadialProfile.size() == std::size_t(NeuronModel::PictureWidth)
        && m.DelayMap.size() == std::size_t(NeuronModel::PixelCount)
        && m.ResponseMap.size() == std::size_t(NeuronModel::PixelCount)
        && m.StimulusMap.size() == std::size_t(NeuronModel::PixelCount)
        && m.DelayOrder.size() == std::size_t(NeuronModel::PixelCount)
        && m.OrderedDelay.size() == std::size_t(NeuronModel::PixelCount)
        && m.OrderedResponse.size() == std::size_t(NeuronModel::PixelCount)
        && m.OrderedStimulus.size() == std::size_t(NeuronModel::PixelCount)
        && m.PSTHSeries.size() == std::size_t(NeuronModel::PSTHPointCount)
        && m.ExperimentSeries.size() == std::size_t(NeuronModel::ExperimentPointCount);
    if (!ok)
        throw ModelError(ErrorCode::ArraysDamaged);
}

NeuronModel::NeuronModel()
    : RadialProfile(PictureWidth, 0.0)
    , DelayMap(PixelCount, 0.0)
    , ResponseMap(PixelCount, 0.0)
    , StimulusMap(PixelCount, 0.0)
    , DelayOrder(PixelCount, 0)
    , OrderedDelay(PixelCount, 0.0)
    , OrderedResponse(PixelCount, 0.0)
    , OrderedStimulus(PixelCount, 0.0)
    , PSTHSeries(PSTHPointCount, 0.0)
    , ExperimentSeries(ExperimentPointCount, 0.0)
    , cache(std::make_shared<Cache>())
{
}

FieldByDistance fieldByDistance(const NeuronModel& m)
{
    const NeuronModel::Cache* c = m.cache.get();
    if (!c || !c->fieldValid)
        return {};
    // The response pointer refers into the cache's own table, so it must not outlive that cache.
    return {c->fieldGeneration, c->fieldRadius, c->fieldTableLimit, c->responseN.data()};
}

void clearPSTH(NeuronModel& m)
{
    requireArrays(m);
    std::fill(m.PSTHSeries.begin(), m.PSTHSeries.end(), 0.0);
}

} // namespace mirelto
