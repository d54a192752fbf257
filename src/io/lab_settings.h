#pragma once
// The program's second settings file, "mirelto.ini" beside "neuron.ini": everything the
// laboratory's windows remember (recording, rig, view, window placement). neuron.ini keeps
// its own layout untouched; what it has no keys for lives here.
//
// Read once at start-up and written once at closing through the atomic save. A missing
// or unreadable file, and any key that is missing, does not convert or lies outside its
// range, reads as its default; writing replaces whatever was there. Numbers are written
// with a full stop in the shortest form that reads back to the same value, whatever the
// locale.
#include "core/picture/field_pixels.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace mirelto {

struct LabSettings {
    // Recording
    double timeUnitMs = 1;
    double refractoryMs = 0;
    // Tuning curves: how many pixels of the picture make one degree of visual angle.
    double pixelsPerDegree = 100;
    // View
    bool liveResponse = false;
    // The field's pictures in colours that stay apart under colour-vision deficiencies.
    bool colourBlindSafe = false;
    // A light palette of high contrast, larger fonts and thicker lines for a projector.
    bool projectorMode = false;
    // The language chosen under View > Language ("en", "de", ...: io/language/catalogues.h);
    // empty for the system's. Written only when chosen, so that a file of a program that
    // never offered a choice stays as it was.
    QString language;
    // The main window's normal geometry and whether it was maximised; none until it closed once.
    std::optional<QRect> windowGeometry;
    bool windowMaximized = false;
    // The mystery cell the window shows, as its file's bytes (io/mystery_file.h); empty
    // when it shows an ordinary neuron. neuron.ini never holds a hidden value.
    QByteArray mysteryCell;
    static constexpr qsizetype MaxMysteryCellBytes = 1024 * 1024;
    // When the last wrong passwords for it were given (milliseconds since the epoch, UTC,
    // oldest first), so that the wait after them outlasts a restart.
    std::vector<qint64> wrongPasswordTimes;
    static constexpr std::size_t MaxWrongPasswordTimes = 16;

    static constexpr double MinPixelsPerDegree = 1, MaxPixelsPerDegree = 10000;
    // The farthest a window's corner and the largest its sides are read: beyond it no
    // screen's, and a hand-edited file cannot make the window huge.
    static constexpr int MaxWindowExtent = 100000;

    friend bool operator==(const LabSettings&, const LabSettings&) = default;
};

// The field's colours the settings choose.
inline const pixels::FieldPalette& fieldPaletteOf(const LabSettings& s)
{
    return s.colourBlindSafe ? pixels::ColourBlindSafePalette : pixels::StandardPalette;
}

// "<settings folder>/mirelto.ini"; empty when the folder cannot be created.
QString labSettingsFilePath();
// The language the settings file chooses (LabSettings::language), read before the window
// exists to load the catalogue: it creates no folder, and a missing or unreadable file
// chooses none (empty).
QString storedUiLanguage();

// A file that cannot be read (a folder, a FIFO, a device, a broken encoding) or that holds
// bytes but none of the file's sections reads as the defaults with error saying why: the
// caller should then leave the file alone.
LabSettings readLabSettings(const QString& path, QString* error = nullptr);
// The same from the file's text (what readLabSettings does once the file is read), and
// the text writeLabSettings writes.
LabSettings parseLabSettings(const QString& text);
QString labSettingsText(const LabSettings& s);
// Returns false with an error naming the file and the reason; an empty path writes
// nothing and succeeds.
bool writeLabSettings(const QString& path, const LabSettings& s, QString* error);

} // namespace mirelto
