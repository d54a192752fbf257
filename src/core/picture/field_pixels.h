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

// Scratch for fieldColours: a colour per squared distance, MaxN + 1 entries of 3 bytes.
inline std::vector<unsigned char> colourTable() { return std::vector<unsigned char>(std::size_t(MaxN + 1) * 3, 0); }

// The colour of every squared distance a pixel has and that f's table holds: green ON,
// red OFF (both saturating at a tenth of the full weight), the blue ring within one pixel
// of the radius.
void fieldColours(const FieldByDistance& f, std::vector<unsigned char>& colourN);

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
