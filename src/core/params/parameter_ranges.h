#pragma once
// What the parameter editors accept, without any widget: the window's editors and the
// batch runner check a typed value against the same ranges.
#include "core/chain/neuron_model.h"

#include <string_view>

namespace mirelto {

// A value v is accepted when min <= v * scale <= max; the editor's track bar runs from
// min to max, one step being 1 / scale.
struct ParameterRange {
    int min, max, scale;
};

namespace ranges {
inline constexpr ParameterRange RadiusOfReceptiveField{0, 150, 1}; // computed, never typed
inline constexpr ParameterRange ExponentialDecay{0, 1000, 1000};
inline constexpr ParameterRange DistanceToSoma{0, 50, 1};
inline constexpr ParameterRange Speed{0, 26, 1};
inline constexpr ParameterRange Period{0, 15, 1};
inline constexpr ParameterRange RadiusOfStimulus{0, NeuronModel::PictureWidth * 6 / 5, 1};
inline constexpr ParameterRange StimulusXOffset{-(NeuronModel::PictureWidth / 2), NeuronModel::PictureWidth / 2, 1};
inline constexpr ParameterRange StimulusYOffset{-(NeuronModel::PictureHeight / 2), NeuronModel::PictureHeight / 2, 1};
inline constexpr ParameterRange StimulusRotationAngle{0, 180, 1};
// The averaging window's bars are 0 .. TurnOffSignalPSTHResponse once a PSTH exists;
// this is their range before that.
inline constexpr ParameterRange PSTHBegin{0, 100, 1};
inline constexpr ParameterRange PSTHEnd{0, 100, 1};
inline constexpr ParameterRange SpontaneousActivity{0, 100, 1};
inline constexpr ParameterRange TimeScale{1, 1000, 1000};
// Chosen with radio buttons and a check box rather than typed.
inline constexpr ParameterRange StimulusType{1, 2, 1};
inline constexpr ParameterRange InvertedStimulus{0, 1, 1};
} // namespace ranges

// The range of a settings key (as findParameterKey names them, any letter case); nullptr
// for an unknown key.
const ParameterRange* parameterRange(std::string_view key);

inline bool inRange(const ParameterRange& r, double v) { return r.min <= v * r.scale && v * r.scale <= r.max; }

// What putting a parameter set into the editors corrects before anything is computed:
// negative field lengths become 1, a spontaneous activity below 0 becomes 0, a time scale
// that is not positive becomes 1, a negative stimulus size 0 and a stimulus type other
// than 1 (circular) or 2 (grating) becomes 1.
void correctAppliedParameters(ModelParameters& p);

// Values read from a file reach the model as the window takes them when it loads that
// file: negative lengths replaced, the stimulus type and inversion made valid. Throws
// ModelError, naming the key (and its value unless it is hidden), for a value outside its
// editor's range. The desktop's readers and the browser's apply it alike.
void applyLoadRules(ModelParameters& p);

} // namespace mirelto
