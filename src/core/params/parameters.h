#pragma once
#include <cstdint>

namespace mirelto {

// Every user-settable value. The member initialisers are the defaults; ModelDefaults
// is a const copy that never changes while the program runs.
struct ModelParameters {
    // Receptive field. RadiusOfReceptiveField is an output of the field computation.
    double RadiusOfReceptiveField = 106;
    double ExponentialDecay = 0.05;
    double DistanceToSoma = 18;
    double Speed = 11;   // shown as "Parameter #1"
    double Period = 13;  // shown as "Parameter #2"
    // Stimulus
    double RadiusOfStimulus = 36;
    double StimulusXOffset = 0;
    double StimulusYOffset = 30;  // positive moves the stimulus up
    std::int32_t StimulusType = 1; // 1 circular, 2 grating
    double StimulusRotationAngle = 0; // degrees
    std::int32_t InvertedStimulus = 0;
    // PSTH
    double SpontaneousActivity = 30;
    double TimeScale = 0.3;
    // Experiment averaging window [PSTHBegin, PSTHEnd)
    std::int32_t PSTHBegin = 0;
    std::int32_t PSTHEnd = 30;
    std::int32_t TurnOffSignalPSTHResponse = 0; // computed by every PSTH run
    std::int32_t GraphicsEngine = 1;            // 2: per-pixel drawing, else direct memory
    // A mystery cell: the program computes with the receptive field's values but never
    // shows or writes them (parameter_keys.h says which keys that is).
    bool FieldHidden = false;

    bool operator==(const ModelParameters&) const = default;
};

inline const ModelParameters ModelDefaults{};

// StimulusType's values as files hold them. Any value but Grating is the circular spot;
// which stimulus form each stands for is decided in one place, stimulusOf.
namespace stimulus_type {
inline constexpr std::int32_t Circular = 1;
inline constexpr std::int32_t Grating = 2;
} // namespace stimulus_type

inline bool isGrating(const ModelParameters& p) { return p.StimulusType == stimulus_type::Grating; }

inline constexpr double Pi = 3.141592653589793;

// The one formula for the grating's rotation in radians: multiply first, then divide.
inline double rotationRadians(double degrees) { return degrees * Pi / 180; }

} // namespace mirelto
