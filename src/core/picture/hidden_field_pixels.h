#pragma once
// What a mystery cell shows in place of its receptive field: a neutral gray with a light
// question mark, so that neither the field's colours nor its edge can be read off it; the
// stimulus over a hidden field is lit on the plain gray. The desktop's picture and the
// browser's canvas are both made of these bytes.
#include <cstddef>

namespace mirelto::pixels {

inline constexpr int HiddenFieldGray = 160;
// The question mark's lightest pixels.
inline constexpr int HiddenMarkLight = 225;

// The hidden field's picture into `rows` (Height rows of `stride` >= RowBytes bytes, blue,
// green, red, top row first): the gray with its question mark.
void drawHiddenField(unsigned char* rows, std::size_t stride);

} // namespace mirelto::pixels
