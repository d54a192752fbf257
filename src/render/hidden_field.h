#pragma once
// What a mystery cell shows in place of its receptive field: a neutral gray picture with
// a question mark, and the stimulus lit on the same gray, so that neither the field's
// colours nor its edge can be read off a picture.
#include "core/chain/neuron_model.h"
#include "core/picture/hidden_field_pixels.h"

#include <QImage>

namespace mirelto {

inline constexpr int HiddenFieldGray = pixels::HiddenFieldGray;

// 500 x 500, Format_BGR888 like the field's own picture.
QImage hiddenFieldPicture();
// The stimulus of m's StimulusMap over the gray, lit pixels brightened as on the field.
QImage hiddenStimulusPicture(const NeuronModel& m);

} // namespace mirelto
