#pragma once
#include "core/experiment/field_map.h"
#include "core/picture/field_pixels.h"

#include <QImage>

namespace mirelto {

// The map as a picture, `cell` pixels per grid point: ON (R > 0) and OFF in the palette's
// colours (green and red unless chosen otherwise), black where R is 0 or not measured,
// each scaled to the largest |R| as the field's picture is. An empty picture for an empty
// map or a cell outside 1..64.
QImage fieldMapPicture(const FieldMap& map, int cell, const pixels::FieldPalette& palette = pixels::StandardPalette);

} // namespace mirelto
