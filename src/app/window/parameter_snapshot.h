#pragma once
#include "core/params/parameters.h"

#include <QString>
#include <vector>

namespace mirelto {

// The parameters as the window shows them: the model's values, each editor's text and
// track bar, and which results were computed from them. Undo and redo put such a
// snapshot back as a whole (WindowServices::restoreParameters).
struct ParameterSnapshot {
    struct Bar {
        int minimum = 0, maximum = 0, position = 0;
        bool operator==(const Bar&) const = default;
    };
    ModelParameters params;
    std::vector<QString> texts; // one per editor, in the editors' order
    std::vector<Bar> bars;      // one per editor
    bool fieldComputed = false, stimulusComputed = false, psthComputed = false;
};

// Whether two parameter sets differ in anything a user sets: the values the computations
// write back (the field's radius, the PSTH's turn-off point) and the drawing mode, which
// comes from the settings only, are left out.
inline bool sameUserParameters(ModelParameters a, ModelParameters b)
{
    for (ModelParameters* p : {&a, &b}) {
        p->RadiusOfReceptiveField = 0;
        p->TurnOffSignalPSTHResponse = 0;
        p->GraphicsEngine = 0;
    }
    return a == b;
}

} // namespace mirelto
