#pragma once
// The pixels of the receptive field's picture and of the stimulus over it, as rows of
// blue, green, red bytes: what the desktop's pictures and the browser's canvas are both
// made of, so that they are the same picture byte for byte.
#include "core/chain/neuron_model.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirelto::pixels {

constexpr int Width = NeuronModel::PictureWidth;
constexpr int Height = NeuronModel::PictureHeight;
constexpr int BytesPerPixel = 3;
constexpr std::size_t RowBytes = static_cast<std::size_t>(Width) * BytesPerPixel;
// Largest squared distance of a pixel from the centre: dx and dy run from -249 to 250.
constexpr int MaxN = (Width / 2) * (Width / 2) + (Height / 2) * (Height / 2);
constexpr int BrightenStep = 200;

// The colours of a field picture, each as blue, green, red bytes: an ON or OFF point at
// full strength, and the ring at the field's edge. A point of strength v (0..1) gets
// floor(v x channel) in each channel.
struct FieldPalette {
    unsigned char on[3], off[3], ring[3];
    friend bool operator==(const FieldPalette&, const FieldPalette&) = default;
};
// Green ON, red OFF, a blue ring: the field's own picture.
inline constexpr FieldPalette StandardPalette{{0, 255, 0}, {0, 0, 255}, {255, 0, 0}};
// Orange ON and blue OFF (from the colour-blind-safe set of Okabe and Ito) and a gray
// ring: ON and OFF stay apart under red-green and blue-yellow deficiencies alike, lit by
// the stimulus they become pale yellow and pale cyan rather than both white, and the
// ring, having no hue, differs from both for every eye.
inline constexpr FieldPalette ColourBlindSafePalette{{0, 159, 230}, {178, 114, 0}, {160, 160, 160}};

// Scratch for fieldColours: a colour per squared distance, MaxN + 1 entries of 3 bytes.
inline std::vector<unsigned char> colourTable() { return std::vector<unsigned char>(std::size_t(MaxN + 1) * 3, 0); }

// The colour of every squared distance a pixel has and that f's table holds: ON and OFF
// (both saturating at a tenth of the full weight), the ring within one pixel of the
// radius, in the palette's colours.
void fieldColours(const FieldByDistance& f, std::vector<unsigned char>& colourN,
                  const FieldPalette& palette = StandardPalette);

// The field's picture into `rows` (Height rows of `stride` >= RowBytes bytes, top row
// first) from a colour table filled by fieldColours for the same f: black where no
// squared distance up to `limit` reaches.
void drawField(const std::vector<unsigned char>& colourN, std::int64_t limit, unsigned char* rows, std::size_t stride);

// The limit drawField takes for f.
std::int64_t fieldLimit(const FieldByDistance& f);

// Each byte raised by BrightenStep, capped at 255.
void brighten(unsigned char* bytes, std::size_t count);

// Brightens every pixel of `rows` that the stimulus map (pixel (x, y) at x * Height + y)
// lights.
void brightenWhereLit(const std::vector<double>& stimulusMap, unsigned char* rows, std::size_t stride);

} // namespace mirelto::pixels
