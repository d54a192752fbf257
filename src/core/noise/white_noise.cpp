// Built with floating-point contraction off (src/CMakeLists.txt), so that no compiler fuses
// a product and a sum here and every machine draws the same Gaussian bits.
#include "core/noise/white_noise.h"
#include "core/spikes/mix64.h"

#include "core/params/model_error.h"
#include "core/params/translate_noop.h"
#include "core/params/number_form.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace mirelto {
namespace {

std::uint64_t frameKey(std::uint64_t seed, std::int64_t frame)
{
    return mix64(mix64(seed) ^ static_cast<std::uint64_t>(frame));
}

std::uint64_t blockKey(int i, int j)
{
    return mix64((static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32)
                 | static_cast<std::uint64_t>(static_cast<std::uint32_t>(j)));
}

// Draw a of a block in a frame: the binary sign is draw 0's top bit; the Gaussian's
// attempts take draws 2k and 2k + 1.
std::uint64_t draw(std::uint64_t key, std::uint64_t a) { return mix64(key + a * 0x9e3779b97f4a7c15ULL); }

// -1 <= u < 1 in steps of 2^-52: exact.
double signedUniform(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-52 - 1.0; }

// The natural logarithm of 0 < s < 1 from its binary exponent and the series
// ln m = 2 (t + t^3/3 + t^5/5 + ...), t = (m - 1)/(m + 1), m in [sqrt(1/2), sqrt(2)):
// |t| < 0.172, so 12 terms leave less than 1e-18. Only operations IEEE rounds exactly.
double portableLog(double s)
{
    int e = 0;
    double m = std::frexp(s, &e); // exact: s = m 2^e, m in [1/2, 1)
    if (m < 0.70710678118654752) {
        m *= 2;
        e -= 1;
    }
    // 1 / (2k + 1), each rounded as IEEE division rounds it (at compile time: the same bits).
    static constexpr double Inverse[12] = {1.0,        1.0 / 3.0,  1.0 / 5.0,  1.0 / 7.0,  1.0 / 9.0,  1.0 / 11.0,
                                           1.0 / 13.0, 1.0 / 15.0, 1.0 / 17.0, 1.0 / 19.0, 1.0 / 21.0, 1.0 / 23.0};
    const double t = (m - 1) / (m + 1);
    const double t2 = t * t;
    double sum = Inverse[11];
    for (int k = 10; k >= 0; --k)
        sum = Inverse[k] + t2 * sum;
    constexpr double Ln2 = 0.693147180559945309417;
    return 2 * t * sum + static_cast<double>(e) * Ln2;
}

// Marsaglia's polar method on a pair's own draws: two independent standard normal numbers.
struct NormalPair {
    double first = 0, second = 0;
};
NormalPair gaussianPair(std::uint64_t key)
{
    for (std::uint64_t k = 0; k < 64; ++k) {
        const double u = signedUniform(draw(key, 2 * k));
        const double v = signedUniform(draw(key, 2 * k + 1));
        const double s = u * u + v * v;
        if (s > 0 && s < 1) {
            const double f = std::sqrt(-2 * portableLog(s) / s);
            return {u * f, v * f};
        }
    }
    return {}; // 64 rejections in a row: less likely than 1e-42
}

double clipped(const NoiseStimulus& s, double z)
{
    const double c = s.contrast * z;
    return c > 1 ? 1.0 : c < -1 ? -1.0 : c;
}

// Gaussian blocks come in pairs along a row: blocks 2k and 2k + 1 of row j take the two
// numbers of the pair (k, j).
int pairOf(int i) { return i >> 1; } // arithmetic: floor(i / 2)

// Binary signs come 64 blocks of a row to a draw: block i of row j is bit i mod 64 of the
// word for the blocks floor(i / 64) of that row.
int wordOf(int i) { return i >> 6; } // arithmetic: floor(i / 64)
int bitOf(int i) { return i & 63; }
double binaryContrast(const NoiseStimulus& s, std::uint64_t word, int i)
{
    return ((word >> bitOf(i)) & 1) ? s.contrast : -s.contrast;
}

int floorDiv(std::int64_t a, int b)
{
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return static_cast<int>(q);
}

[[noreturn]] void notWhole(const char* name, std::string_view text, std::int64_t lo, std::int64_t hi)
{
    throw ModelError(ErrorCode::NoiseValueNotWhole, {std::string(name), std::string(text), lo, hi});
}

// A whole number lo..hi written in decimal digits alone.
std::int64_t readWhole(const char* name, std::string_view text, std::int64_t lo, std::uint64_t hi)
{
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v > hi
        || static_cast<std::int64_t>(v) < lo)
        notWhole(name, text, lo, static_cast<std::int64_t>(hi));
    return static_cast<std::int64_t>(v);
}

void requireRange(const char* name, double v, double lo, double hi)
{
    if (!std::isfinite(v))
        throw ModelError(ErrorCode::TimeValueNotFinite, {std::string(name)});
    if (v < lo || v > hi)
        throw ModelError(ErrorCode::NoiseValueOutsideRange, {std::string(name), v, lo, hi});
}

} // namespace

void checkNoise(const NoiseStimulus& s)
{
    if (s.block < NoiseLimits::MinBlock || s.block > NoiseLimits::MaxBlock)
        notWhole(MIRELTO_TRANSLATE_NOOP("ModelValue", "block size (pixels)"), std::to_string(s.block), NoiseLimits::MinBlock, NoiseLimits::MaxBlock);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "frame duration (ms)"), s.frameMs, NoiseLimits::MinFrameMs, NoiseLimits::MaxFrameMs);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "contrast"), s.contrast, NoiseLimits::MinContrast, NoiseLimits::MaxContrast);
    if (s.seed > NoiseLimits::MaxSeed)
        throw ModelError(ErrorCode::SeedRange);
}

bool isNoiseText(const std::string& text) { return std::string_view(text).substr(0, text.find(':')) == "noise"; }

NoiseStimulus parseNoise(const std::string& text)
{
    std::string_view rest(text);
    const auto first = rest.find(':');
    if (rest.substr(0, first) != "noise")
        throw ModelError(ErrorCode::TimeFormUnknown, {std::string(rest.substr(0, first))});
    NoiseStimulus s;
    while (first != std::string_view::npos) {
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon + 1);
        const std::string_view part = rest.substr(0, rest.find(':'));
        const auto eq = part.find('=');
        if (eq == std::string_view::npos || eq == 0)
            throw ModelError(ErrorCode::TimePartNotKeyValue, {std::string(part)});
        const std::string key(part.substr(0, eq));
        const std::string_view value = part.substr(eq + 1);
        if (key == "distribution") {
            if (value == "binary")
                s.distribution = NoiseDistribution::Binary;
            else if (value == "gaussian")
                s.distribution = NoiseDistribution::Gaussian;
            else
                throw ModelError(ErrorCode::TimeChoiceUnknown, {key, std::string(value), std::string("binary, gaussian")});
        } else if (key == "block") {
            s.block = static_cast<int>(readWhole(MIRELTO_TRANSLATE_NOOP("ModelValue", "block size (pixels)"), value, NoiseLimits::MinBlock,
                                                 static_cast<std::uint64_t>(NoiseLimits::MaxBlock)));
        } else if (key == "seed") {
            s.seed = static_cast<std::uint64_t>(readWhole(MIRELTO_TRANSLATE_NOOP("ModelValue", "seed"), value, 0, NoiseLimits::MaxSeed));
        } else if (key == "frame_ms" || key == "contrast") {
            const std::optional<double> v = numbers::parseReal(value, '.');
            if (!v || value.empty() || value.front() == '+' || value.front() == ' ' || !std::isfinite(*v))
                throw ModelError(ErrorCode::TimeTextNotANumber, {key, std::string(value)});
            (key == "frame_ms" ? s.frameMs : s.contrast) = *v;
        } else {
            throw ModelError(ErrorCode::TimeKeyUnknown, {std::string("noise"), key});
        }
    }
    checkNoise(s);
    return s;
}

std::string noiseText(const NoiseStimulus& s)
{
    return "noise:block=" + std::to_string(s.block) + ":frame_ms=" + numbers::shortestReal(s.frameMs)
           + ":contrast=" + numbers::shortestReal(s.contrast)
           + ":distribution=" + (s.distribution == NoiseDistribution::Binary ? "binary" : "gaussian")
           + ":seed=" + std::to_string(s.seed);
}

double noiseContrast(const NoiseStimulus& s, std::int64_t frame, int i, int j)
{
    const std::uint64_t key = frameKey(s.seed, frame);
    if (s.distribution == NoiseDistribution::Binary)
        return binaryContrast(s, draw(key ^ blockKey(wordOf(i), j), 0), i);
    const NormalPair z = gaussianPair(key ^ blockKey(pairOf(i), j));
    return clipped(s, (i & 1) ? z.second : z.first);
}

double NoiseGrid::xOf(int column) const
{
    const int i = firstColumn + column;
    return static_cast<double>(i) * block - block / 2 + (block - 1) / 2.0;
}

double NoiseGrid::yOf(int row) const
{
    const int j = topRow - row;
    return static_cast<double>(j) * block - block / 2 + (block - 1) / 2.0;
}

int noiseBlockOf(std::int64_t offset, int block) { return floorDiv(offset + block / 2, block); }

NoiseGrid pictureNoiseGrid(int block)
{
    // Picture columns 0..499 are offsets -250..249, rows 0..499 offsets 250..-249 (up).
    NoiseGrid g;
    g.block = block;
    g.firstColumn = noiseBlockOf(-250, block);
    g.columns = noiseBlockOf(249, block) - g.firstColumn + 1;
    g.topRow = noiseBlockOf(250, block);
    g.rows = g.topRow - noiseBlockOf(-249, block) + 1;
    return g;
}

NoiseFrameMaker::NoiseFrameMaker(const NoiseStimulus& s, const NoiseGrid& g) : s_(s)
{
    // The draws a row's blocks share (64 binary signs, or 2 Gaussian numbers), made once.
    const bool binary = s.distribution == NoiseDistribution::Binary;
    const auto shared = [&](int i) { return binary ? wordOf(i) : pairOf(i); };
    for (int r = 0; r < g.rows; ++r) {
        const int j = g.topRow - r;
        for (int c = 0; c < g.columns; ++c) {
            const int i = g.firstColumn + c;
            if (c == 0 || shared(i) != shared(i - 1))
                keys_.push_back(blockKey(shared(i), j));
            cells_.push_back({static_cast<std::uint32_t>(keys_.size() - 1),
                              static_cast<std::uint32_t>(binary ? bitOf(i) : (i & 1))});
        }
    }
}

void NoiseFrameMaker::fill(std::int64_t frame, double* out) const
{
    const std::uint64_t key = frameKey(s_.seed, frame);
    if (s_.distribution == NoiseDistribution::Gaussian) {
        pairs_.resize(keys_.size());
        for (std::size_t p = 0; p < keys_.size(); ++p) {
            const NormalPair z = gaussianPair(key ^ keys_[p]);
            pairs_[p] = {clipped(s_, z.first), clipped(s_, z.second)};
        }
        for (const Cell& cell : cells_)
            *out++ = cell.bit ? pairs_[cell.word].second : pairs_[cell.word].first;
        return;
    }
    words_.resize(keys_.size());
    for (std::size_t w = 0; w < keys_.size(); ++w)
        words_[w] = draw(key ^ keys_[w], 0);
    // The bits are random, so a branch on them would be mispredicted half the time.
    const double c = s_.contrast;
    for (const Cell& cell : cells_)
        *out++ = (2.0 * static_cast<double>((words_[cell.word] >> cell.bit) & 1) - 1.0) * c;
}

std::vector<double> noiseFrames(const NoiseStimulus& s, const NoiseGrid& g, std::int64_t start, std::int64_t count)
{
    checkNoise(s);
    const auto maxFrame = static_cast<double>(NoiseLimits::MaxFrame);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "first frame"), static_cast<double>(start), 0, maxFrame);
    requireRange(MIRELTO_TRANSLATE_NOOP("ModelValue", "frame count"), static_cast<double>(count), 0, maxFrame - static_cast<double>(start));
    const auto cells = static_cast<std::int64_t>(g.cells());
    if (cells > 0 && count > NoiseLimits::MaxValues / cells)
        throw ModelError(ErrorCode::NoiseTooManyValues, {count, cells, NoiseLimits::MaxValues});
    std::vector<double> out(static_cast<std::size_t>(count * cells));
    const NoiseFrameMaker maker(s, g);
    for (std::int64_t n = 0; n < count; ++n)
        maker.fill(start + n, out.data() + n * cells);
    return out;
}

} // namespace mirelto
