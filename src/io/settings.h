#pragma once
#include "core/params/parameters.h"
#include <QString>
#include <cstdint>

namespace mirelto {

class IniFile;

// The values the settings file and parameter files carry besides ModelParameters.
struct StoredState {
    ModelParameters params;
    std::int32_t activePage = 1;
};

// "<GenericConfigLocation>/Pelmorin/Mirelto/" created with all missing levels; empty
// when it cannot be created. The file is settingsFolder() + "neuron.ini".
QString settingsFolder();
QString settingsFilePath(); // empty when the folder cannot be created

// Reads the 18 settings keys from an already loaded file into s (each key missing or
// not converting keeps the default given in `defaults`). With readGraphicsEngine false
// (parameter files) "linux_graphics_engine" is not read.
void readStoredKeys(const IniFile& ini, StoredState& s, const StoredState& defaults, bool readGraphicsEngine);

// Reads the settings file at path into s; a missing file or an empty path leaves every
// value at its default (true). A file that cannot be read (a folder, a FIFO, a device, a
// broken encoding) or that holds something else (bytes but none of the settings'
// sections) leaves every value at its default too, and returns false with error saying
// why: the caller should then leave the file alone.
bool readSettings(const QString& path, StoredState& s, QString* error = nullptr);

// Applies the compare rule to ini and writes the keys whose value changed (a missing
// key is written when its value differs from its default or its compare value).
void applySettingsKeys(IniFile& ini, const StoredState& s);
// Loads path, applies the keys, saves. Returns false with a message naming the file and
// the reason when it cannot be written. An empty path writes nothing and returns true.
// When no value changed an existing file is left byte for byte as it was; an existing
// file that cannot be read is not replaced (false).
bool writeSettings(const QString& path, const StoredState& s, QString* error);

// ---- Neuron parameter files ----
// The values the writer takes from the window (texts already converted to numbers).
struct ParameterFileValues {
    double radiusOfReceptiveField = 0, exponentialDecay = 0, distanceToSoma = 0, speed = 0, period = 0;
    bool circular = true, grating = false;
    double radiusOfStimulus = 0, xOffset = 0, yOffset = 0, rotation = 0;
    std::int32_t inverted = 0;
    double spontaneousActivity = 0, timeScale = 0;
};
// Writes the writer's keys (plus "StimulusType" and "StimulusRotationAngle" so that a
// saved neuron loads back as saved) into the file at path, keeping its other content.
// A non-finite value, or a file that exists but cannot be read, writes nothing (false).
bool writeParameterFile(const QString& path, const ParameterFileValues& v, QString* error);
// Reads the 17 reader keys (defaults: ModelDefaults, page 1; GraphicsEngine is kept).
// Where "StimulusType" or "StimulusRotationAngle" is missing or does not convert, falls
// back to "GratingStimulus" (non-zero means type 2) and "RotationOfStimulus". Returns
// false with error set (s is then untouched) when the file is missing or cannot be read,
// and when it holds none of a parameter file's sections (an empty file, a picture, a
// program: notOfItsKind is then set). An empty path reads as an empty file, and so is
// refused.
bool readParameterFile(const QString& path, StoredState& s, QString* error, bool* notOfItsKind = nullptr);

} // namespace mirelto
