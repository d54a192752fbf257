#pragma once
// Mystery cells: a neuron parameter file whose receptive field (and, if the teacher
// chose, stimulus) is kept from the students who open it.
//
// The file has the layout of every parameter file, with the values that are not hidden
// in the clear and no hidden key at all, and one more section, first (so that a file cut
// short is still known for what it was), its check line last in the file:
//
//   [Mystery]
//   Version=1
//   Hint=<the hint, UTF-8, base64>
//   HideStimulus=0|1
//   ScrambleSalt=<16 bytes, hex>
//   Values=<the hidden values, scrambled, base64>
//   PasswordSalt=<16 bytes, hex>
//   Iterations=<PBKDF2 iterations>
//   PasswordHash=<PBKDF2-HMAC-SHA256 of the password, 32 bytes, hex>
//   [Stimulus] ... [PSTH] ...
//   Digest=<SHA-256 of every byte before this line, hex>
//
// The hidden values are "Key=value" lines in the round-trip number form, XORed with
// SHA-256(ScrambleSalt, block counter). There is no key: anyone who reads this header
// can undo it. It keeps the values off the screen and out of a text editor, nothing more.
// The password is stored only as its salted, slow hash; it guards leaving mystery mode.
// The digest refuses a file that was cut short or edited.
#include "io/settings.h"
#include "core/params/parameters.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace mirelto {

struct MysteryCell {
    static constexpr int FormatVersion = 1;
    static constexpr int DefaultIterations = 200000;
    static constexpr int MinIterations = 10000, MaxIterations = 5000000;
    static constexpr int SaltBytes = 16, HashBytes = 32;
    static constexpr int MaxHintLength = 500;
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    QString hint;
    bool stimulusHidden = false;
    // The teacher's neuron: its field values, and its stimulus where that is hidden too.
    ModelParameters teacher;
    // Kept as read, so that saving the cell again writes the same scrambled values and
    // password hash without asking for the password.
    QByteArray scrambleSalt, scrambled, passwordSalt, passwordHash;
    int iterations = DefaultIterations;

    bool operator==(const MysteryCell&) const = default;
};

// A new cell of the teacher's parameters with fresh random salts; the password must not
// be empty (none then, with error set).
std::optional<MysteryCell> makeMysteryCell(const ModelParameters& teacher, const QString& password, const QString& hint,
                                           bool hideStimulus, QString* error, int iterations = MysteryCell::DefaultIterations);

// Whether the password is the cell's (PBKDF2 again, compared in constant time).
bool mysteryPasswordMatches(const MysteryCell& cell, const QString& password);

// The parameters a student's window computes with: `shown` with the teacher's field, and
// the teacher's stimulus replaced by the default one where that is hidden; FieldHidden set.
ModelParameters mysteryParameters(const MysteryCell& cell, const ModelParameters& shown);
// The teacher's neuron in full, for when the password has been given: `shown` with the
// field and, where it was hidden, the stimulus of the teacher.
ModelParameters revealedParameters(const MysteryCell& cell, const ModelParameters& shown);

// The file's bytes: the values of `shown` that are not hidden in the clear (locale's
// decimal separator, as every parameter file), then the [Mystery] section.
QByteArray mysteryFileBytes(const MysteryCell& cell, const ModelParameters& shown);
bool writeMysteryFile(const QString& path, const MysteryCell& cell, const ModelParameters& shown, QString* error);

// Whether the bytes hold a [Mystery] section: a mystery cell, good or bad.
bool looksLikeMysteryFile(const QByteArray& bytes);

struct LoadedMystery {
    MysteryCell cell;
    StoredState state; // what the file says in the clear; the field keys at their defaults
};
// Reads a mystery file. Anything but an intact one of this version (cut short, edited, a
// key missing or malformed, an iteration count outside the sane range, a hidden value
// missing or not a finite number) gives none and a message naming the problem.
std::optional<LoadedMystery> parseMysteryFile(const QByteArray& bytes, QString* error);

// Reads the file at path (at most MaxFileSize bytes). none with error naming the file;
// `isMystery` says whether the file was a mystery cell at all (false: a plain parameter
// file, or unreadable, left for the caller).
std::optional<LoadedMystery> loadMysteryFile(const QString& path, bool* isMystery, QString* error);

} // namespace mirelto
