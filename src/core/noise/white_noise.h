#pragma once
// White noise: a checkerboard of square blocks whose contrasts are drawn afresh every
// frame, binary (+C or -C) or Gaussian (standard deviation C, clipped to -1..1).
//
// Blocks are laid on the picture's offsets from its centre pixel (x to the right, y up,
// as the stimulus offsets): block (0, 0) holds the centre pixel and the offsets
// -floor(b/2) .. b - 1 - floor(b/2) on each axis, block (i, j) those shifted by i b and
// j b. Its centre offset is i b - floor(b/2) + (b - 1) / 2 (b = 10: -0.5, 9.5, ...).
//
// The contrast of block (i, j) in frame n depends on (seed, i, j, n, distribution,
// contrast) alone, through a generator defined here with integer arithmetic and IEEE
// operations that every machine rounds alike (+, -, *, /, sqrt and a logarithm of this
// file's own): frame n is the same whatever the duration or the field. Binary: a
// SplitMix64 hash of (seed, n, j, floor(i / 64)) gives 64 signs, bit i mod 64 block i's;
// Gaussian: Marsaglia's polar method on hashes of (seed, n, j, floor(i / 2)) gives two
// normal numbers, the first block 2k's and the second block 2k + 1's, times C, clipped.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mirelto {

enum class NoiseDistribution { Binary, Gaussian };

struct NoiseStimulus {
    int block = 10;         // pixels
    double frameMs = 10;    // each frame's duration
    double contrast = 1;    // binary: +-C; Gaussian: the standard deviation
    NoiseDistribution distribution = NoiseDistribution::Binary;
    std::uint64_t seed = 1;
};

struct NoiseLimits {
    static constexpr int MinBlock = 1, MaxBlock = 250;
    static constexpr double MinFrameMs = 1, MaxFrameMs = 1000;
    static constexpr double MinContrast = 0.01, MaxContrast = 1;
    static constexpr std::uint64_t MaxSeed = 0x7fffffffffffffffULL;
    // The most block contrasts a caller may ask for at once (8 bytes each: 1 GiB).
    static constexpr std::int64_t MaxValues = std::int64_t{1} << 27;
    // Frame numbers stay exact in a double.
    static constexpr std::int64_t MaxFrame = std::int64_t{1} << 52;
};

// Refuses (ModelError naming the value and its range) a value outside NoiseLimits.
void checkNoise(const NoiseStimulus& s);

// "noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1", any key left out
// taking its default. Throws ModelError naming the part that cannot be taken or the value
// out of range.
NoiseStimulus parseNoise(const std::string& text);
// Whether text names the noise form (its first part is "noise").
bool isNoiseText(const std::string& text);
// The text parseNoise reads back to s.
std::string noiseText(const NoiseStimulus& s);

// The contrast of block (i, j) in frame n >= 0.
double noiseContrast(const NoiseStimulus& s, std::int64_t frame, int i, int j);

// A rectangle of blocks: columns i = firstColumn .. firstColumn + columns - 1 from left to
// right, rows from the top, j = topRow - row.
struct NoiseGrid {
    int block = 10;
    int firstColumn = 0, columns = 0;
    int topRow = 0, rows = 0;

    std::size_t cells() const { return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows); }
    double xOf(int column) const;  // the block's centre offset, pixels right of the centre
    double yOf(int row) const;     // pixels up
};

// The block index along one axis of an offset from the centre pixel.
int noiseBlockOf(std::int64_t offset, int block);
// Every block that holds a pixel of the picture.
NoiseGrid pictureNoiseGrid(int block);

// Frames start .. start + count - 1 of the grid, [frame][row][column]. Throws ModelError
// for a start or count outside 0..MaxFrame, or more than MaxValues contrasts.
std::vector<double> noiseFrames(const NoiseStimulus& s, const NoiseGrid& g, std::int64_t start, std::int64_t count);
// Frames of one grid, one after another: the blocks' part of the generator made once.
class NoiseFrameMaker {
public:
    NoiseFrameMaker(const NoiseStimulus& s, const NoiseGrid& g);
    // Frame n into out (g.cells() values, [row][column]), without checks.
    void fill(std::int64_t frame, double* out) const;

private:
    struct Cell {
        std::uint32_t word, bit;
    };
    NoiseStimulus s_;
    std::vector<std::uint64_t> keys_; // per 64 blocks of a row (binary) or per 2 (Gaussian)
    std::vector<Cell> cells_;         // each block's shared draw, and its place in it
    mutable std::vector<std::uint64_t> words_;
    mutable std::vector<std::pair<double, double>> pairs_;
};

} // namespace mirelto
