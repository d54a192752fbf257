#pragma once
// What the picture module (mirelto._render) hands the model module (mirelto._core): the
// drawing of a computed model's pictures behind plain function pointers in a capsule, so
// that the model module needs no renderer and computing loads no Qt Gui. Both modules are
// built from the same sources, so the model they share is laid out alike.
#include "core/chain/neuron_model.h"

#include <cstdint>
#include <string>

namespace mirelto::python {

inline constexpr const char* PicturePainterName = "mirelto._render.PicturePainter";

struct PicturePainter {
    // Each draws into PictureHeight rows of PictureWidth RGB pixels; on failure it returns
    // false with the reason in `error`, so that no exception crosses between the modules.
    bool (*field)(const NeuronModel& m, std::uint8_t* rgb, std::string* error);
    bool (*stimulus)(const NeuronModel& m, std::uint8_t* rgb, std::string* error);
};

} // namespace mirelto::python
