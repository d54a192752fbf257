/*
 * Turns the bytes of a parameter file into ModelParameters, in one of two ways. readParameterBytes
 * looks for a [Mystery] header line and hands the bytes to readMystery or to readPlain; both fill
 * the ordinary keys through readStoredKeys, which puts a default where a key is missing or does
 * not parse. The mystery path is strict: it checks the digest, then the format fields, then
 * unmasks the hidden values into the cell's teacher and merges them with the clear ones. Either
 * result goes through applyLoadRules, and a refusal leaves as an exception that carries the file's
 * name.
 */
#include "parameter_file.h"

#include "sha256.h"
#include "web_ini.h"
#include "web_messages.h"

#include "core/params/model_error.h"
#include "core/params/number_form.h"
#include "core/params/parameter_keys.h"
#include "core/params/parameter_ranges.h"
#include "core/params/shortest_real.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace mirelto::web {

namespace {

constexpr std::size_t MaxFileSize = 64 * 1024 * 1024;
constexpr std::size_t MaxMysteryFileSize = 1024 * 1024;
constexpr std::size_t MaxScrambledBytes = 4096;
constexpr int MysteryVersion = 1, MinIterations = 10000, MaxIterations = 5000000, SaltBytes = 16, HashBytes = 32;

// A row has one member pointer set and the other null. readStoredKeys tests real and otherwise
// uses integer untested, so a row with neither would dereference a null member pointer. The file's
// name need not be the member's: Parameter1 fills Speed.
struct StoredKey {
    const char* section;
    const char* name;
    double ModelParameters::*real;
    std::int32_t ModelParameters::*integer;
};

// The parameter file's keys in the order the desktop reads them.
const StoredKey Keys[] = {
    {"ReceptiveField", "RadiusOfReceptiveField", &ModelParameters::RadiusOfReceptiveField, nullptr},
    {"ReceptiveField", "DistanceToSoma", &ModelParameters::DistanceToSoma, nullptr},
    {"ReceptiveField", "ExponentialDecay", &ModelParameters::ExponentialDecay, nullptr},
    {"ReceptiveField", "Parameter1", &ModelParameters::Speed, nullptr},
    {"ReceptiveField", "Parameter2", &ModelParameters::Period, nullptr},
    {"Stimulus", "RadiusOfStimulus", &ModelParameters::RadiusOfStimulus, nullptr},
    {"Stimulus", "StimulusXOffset", &ModelParameters::StimulusXOffset, nullptr},
    {"Stimulus", "StimulusYOffset", &ModelParameters::StimulusYOffset, nullptr},
    {"Stimulus", "StimulusType", nullptr, &ModelParameters::StimulusType},
    {"Stimulus", "StimulusRotationAngle", &ModelParameters::StimulusRotationAngle, nullptr},
    {"Stimulus", "InvertedStimulus", nullptr, &ModelParameters::InvertedStimulus},
    {"PSTH", "SpontaneousActivity", &ModelParameters::SpontaneousActivity, nullptr},
    {"PSTH", "TimeScale", &ModelParameters::TimeScale, nullptr},
    {"CircularStimulusExperiment", "turn_off_signal_PSTH_response", nullptr, &ModelParameters::TurnOffSignalPSTHResponse},
    {"CircularStimulusExperiment", "begin_PSTH_circular_stimulus_of_variable_radius_experiment", nullptr,
     &ModelParameters::PSTHBegin},
    {"CircularStimulusExperiment", "end_PSTH_circular_stimulus_of_variable_radius_experiment", nullptr,
     &ModelParameters::PSTHEnd},
};

// The number's text as the desktop's reader takes it: no character beyond ASCII.
std::optional<std::string> plain(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const std::string_view t = trimmedAsText(*text);
    if (std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return std::nullopt;
    return std::string(t);
}

std::optional<double> readReal(const IniText& ini, const char* section, const char* key, char separator)
{
    const auto t = plain(ini.value(section, key));
    return t ? numbers::parseReal(*t, separator) : std::nullopt;
}

std::optional<std::int32_t> readInt(const IniText& ini, const char* section, const char* key)
{
    const auto t = plain(ini.value(section, key));
    return t ? numbers::parseInt(*t) : std::nullopt;
}

void readStoredKeys(const IniText& ini, ModelParameters& p, char separator)
{
    // Every listed member is assigned, from the file or from ModelDefaults, so afterwards p cannot
    // tell a default from a value that was read. Callers that need to know, for the older keys,
    // ask the file again.
    for (const StoredKey& k : Keys) {
        if (k.real)
            p.*k.real = readReal(ini, k.section, k.name, separator).value_or(ModelDefaults.*k.real);
        else
            p.*k.integer = readInt(ini, k.section, k.name).value_or(ModelDefaults.*k.integer);
    }
}

// The settings text's regular-expression test for a [Mystery] header line, on the raw bytes.
bool looksLikeMystery(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos <= bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto tab = [](char c) { return c == ' ' || c == '\t'; };
        while (!line.empty() && tab(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && tab(line.back()))
            line.remove_suffix(1);
        // Blanks are dropped outside and inside the brackets and case is ignored, so "  [ MYSTERY
        // ]" matches, while "[Mystery] x" does not, as its last character is no bracket.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string_view inner = line.substr(1, line.size() - 2);
            while (!inner.empty() && tab(inner.front()))
                inner.remove_prefix(1);
            while (!inner.empty() && tab(inner.back()))
                inner.remove_suffix(1);
            std::string folded(inner);
            for (char& c : folded)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c + ('a' - 'A'));
            if (folded == "mystery")
                return true;
        }
        pos = end + 1;
    }
    return false;
}

// The casts to unsigned char matter: where char is signed, a byte from 0x80 up would give a
// negative index. The digits are lower case, which readMystery relies on when it compares digests.
std::string hex(std::string_view bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += Digits[static_cast<unsigned char>(c) >> 4];
        out += Digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> hexValue(const IniText& ini, const char* key, int bytes)
{
    const auto v = ini.value("Mystery", key);
    // bytes is the decoded length, so the text must hold exactly twice as many digits: 32 for a
    // salt, 64 for the password hash.
    if (!v || v->size() != std::size_t(2 * bytes))
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < v->size(); i += 2) {
        const int a = hexDigit((*v)[i]), b = hexDigit((*v)[i + 1]);
        if (a < 0 || b < 0)
            return std::nullopt;
        out += static_cast<char>(a * 16 + b);
    }
    return out;
}

int base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Base64 of the standard alphabet, its padding optional; anything else refuses it.
std::optional<std::string> base64Value(const IniText& ini, const char* key)
{
    const auto v = ini.value("Mystery", key);
    if (!v)
        return std::nullopt;
    std::string_view text = *v;
    std::size_t padding = 0;
    while (!text.empty() && text.back() == '=' && padding < 2) {
        text.remove_suffix(1);
        ++padding;
    }
    // Padding may be left out, but if present it must fill the last group of four: "QQ" and "QQ=="
    // pass and "QQ=" does not.
    if (padding > 0 && (text.size() + padding) % 4 != 0)
        return std::nullopt;
    // One character left over after whole groups carries six bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string out;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int d = base64Digit(c);
        if (d < 0)
            return std::nullopt;
        // count is the number of bits not yet written out; older bits shift off the top. For "QUI"
        // the digits are 16, 20 and 8: after two, bits is 1044 with count 12, so 1044 >> 4 gives
        // 65, 'A'; after the third, 66824 >> 2, cut to eight bits, gives 66, 'B'. The two bits
        // left are dropped.
        bits = (bits << 6) | std::uint32_t(d);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

std::optional<int> intValue(const IniText& ini, const char* key)
{
    const auto v = ini.value("Mystery", key);
    if (!v)
        return std::nullopt;
    const std::string_view t = trimmedAsText(*v);
    if (t.empty() || t.size() > 64)
        return std::nullopt;
    return numbers::parseInt(t);
}

// SHA-256 of the salt and a block counter, block after block: no key, only a mask.
std::string unscrambled(const std::string& data, const std::string& salt)
{
    std::string out = data;
    Sha256Digest block{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Each 32-byte block needs a fresh hasher, fed the salt's raw bytes and then the block
        // number as four bytes, high byte first whatever the machine's order. Byte 70 uses block 2
        // at offset 6. XOR undoes itself, so the same function would also apply the mask.
        if (i % 32 == 0) {
            Sha256 h;
            h.add(salt);
            const auto counter = static_cast<std::uint32_t>(i / 32);
            const char bytes[] = {char(counter >> 24), char(counter >> 16), char(counter >> 8), char(counter)};
            h.add(std::string_view(bytes, 4));
            block = h.finish();
        }
        out[i] = static_cast<char>(out[i] ^ static_cast<char>(block[i % 32]));
    }
    return out;
}

// A value in the round-trip form the file writes it in, read as a results file reads it.
std::optional<double> roundTripReal(std::string_view text)
{
    std::string_view t = trimmedAsText(text);
    if (t.empty() || t.size() > 64)
        return std::nullopt;
    // One leading plus is removed here: "+1.5" reads as 1.5, while "++1.5" and "+ 1.5" are refused
    // below.
    if (t.front() == '+')
        t.remove_prefix(1);
    // What follows the one plus sign is read exactly: no second sign of its kind, no blank.
    if (t.empty() || t.front() == '+' || trimmedAsText(t.substr(0, 1)).empty())
        return std::nullopt;
    // The separator is fixed as a full stop here, whichever one the clear values are read with. A
    // number that parses to infinity is refused as well.
    const auto v = numbers::parseReal(t, '.');
    return v && std::isfinite(*v) ? v : std::nullopt;
}

std::string readHiddenValues(const std::string& text, MysteryCellData& cell)
{
    // cell.stimulusHidden has to be set before the call, as it decides which keys are expected. An
    // empty return means success; after any other, cell.teacher may hold some of the values
    // already, so the cell must be dropped.
    const auto expected = hiddenKeys(cell.stimulusHidden);
    std::set<const ParameterKey*> seen;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view line = std::string_view(text).substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // A text that ends in a line feed leaves an empty last piece, which ends the loop. An
        // empty line further up holds no '=' and is refused below.
        if (end == std::string::npos && line.empty())
            break;
        const std::size_t eq = line.find('=');
        const ParameterKey* k = eq != std::string_view::npos && eq > 0 ? findParameterKey(line.substr(0, eq)) : nullptr;
        if (!k || std::find(expected.begin(), expected.end(), k) == expected.end() || seen.count(k))
            return "its hidden values are not what this program writes";
        const auto v = roundTripReal(line.substr(eq + 1));
        if (!v || !setParameterValue(cell.teacher, *k, *v))
            return "one of its hidden values is not a valid number";
        seen.insert(k);
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    // Unexpected and repeated keys were refused above, so equal counts mean that every expected
    // key came once.
    if (seen.size() != expected.size())
        return "some of its hidden values are missing";
    return {};
}

// Thrown inside readMystery with the bare reason and caught by readParameterBytes, which adds the
// file's name and the full stop. As a type of its own it keeps other exceptions out of that
// handler.
struct Refusal {
    std::string why;
};

LoadedParameters readMystery(std::string_view raw, char separator)
{
    const auto refuse = [](const std::string& why) { return Refusal{why}; };
    // The caller passes at most one byte more than the limit; that extra byte is what shows here
    // that the file is too large.
    if (raw.size() > MaxMysteryFileSize)
        throw refuse("it is far larger than a mystery cell can be");
    // Line ends changed on the way (a mail, another system) are not an edit.
    std::string bytes;
    bytes.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n'))
            bytes += raw[i];
    while (!bytes.empty() && bytes.back() == '\n')
        bytes.pop_back();
    const std::size_t lastBreak = bytes.rfind('\n');
    const std::size_t lastStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    std::string_view lastLine = std::string_view(bytes).substr(lastStart);
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!lastLine.empty() && space(lastLine.front()))
        lastLine.remove_prefix(1);
    while (!lastLine.empty() && space(lastLine.back()))
        lastLine.remove_suffix(1);
    const std::string_view DigestKey = "Digest=";
    if (lastLine.substr(0, DigestKey.size()) != DigestKey)
        throw refuse("its check line is missing: the file is incomplete or was changed");
    // The body runs up to and including the line feed before the Digest line. Both the hash and
    // IniText take this normalised text, so a change from LF to CRLF leaves the check sum as it
    // was.
    const std::string body = bytes.substr(0, lastStart);
    std::string given(lastLine.substr(DigestKey.size()));
    for (char& c : given)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    const Sha256Digest digest = sha256(body);
    if (given != hex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size())))
        throw refuse("its check sum does not match: the file is incomplete or was changed");

    const IniText ini(body);
    const auto version = intValue(ini, "Version");
    if (!version)
        throw refuse("its format version is missing");
    // Checked before the other fields, so that a file of another version is reported as such
    // instead of being called damaged.
    if (*version != MysteryVersion)
        throw refuse("it is of format version " + std::to_string(*version) +
                     ", which this version of the program does not read");
    MysteryCellData cell;
    const auto hint = base64Value(ini, "Hint");
    if (!hint)
        throw refuse("its hint is missing or damaged");
    cell.hint = *hint;
    const auto hide = intValue(ini, "HideStimulus");
    if (!hide || (*hide != 0 && *hide != 1))
        throw refuse("whether it hides the stimulus is missing or not 0 or 1");
    cell.stimulusHidden = *hide == 1;
    const auto scrambleSalt = hexValue(ini, "ScrambleSalt", SaltBytes);
    const auto passwordSalt = hexValue(ini, "PasswordSalt", SaltBytes);
    const auto hash = hexValue(ini, "PasswordHash", HashBytes);
    if (!scrambleSalt || !passwordSalt || !hash)
        throw refuse("a salt or its password hash is missing or damaged");
    const auto iterations = intValue(ini, "Iterations");
    if (!iterations || *iterations < MinIterations || *iterations > MaxIterations)
        throw refuse("its iteration count is missing or outside " + std::to_string(MinIterations) + " to " +
                     std::to_string(MaxIterations));
    const auto scrambled = base64Value(ini, "Values");
    if (!scrambled || scrambled->empty() || scrambled->size() > MaxScrambledBytes)
        throw refuse("its hidden values are missing or damaged");
    cell.passwordSalt = *passwordSalt;
    cell.passwordHash = *hash;
    cell.iterations = *iterations;
    if (const std::string bad = readHiddenValues(unscrambled(*scrambled, *scrambleSalt), cell); !bad.empty())
        throw refuse(bad);
    for (double ModelParameters::*m : FieldMembers)
        if (!std::isfinite(cell.teacher.*m))
            throw refuse("one of its hidden values is not a finite number");

    // The clear part reads as every parameter file does; the field comes from the cell.
    LoadedParameters out;
    ModelParameters& p = out.params;
    readStoredKeys(ini, p, separator);
    // This asks whether the key is there, not whether it parses: a StimulusType that is no number
    // keeps the default set above. Without the key, any GratingStimulus other than "0" means a
    // grating, and a missing one means circular.
    if (!ini.value("Stimulus", "StimulusType")) {
        const auto grating = ini.value("Stimulus", "GratingStimulus");
        p.StimulusType = grating && trimmedAsText(*grating) != "0" ? stimulus_type::Grating : stimulus_type::Circular;
    }
    // p goes in with the clear values and comes back merged. The cell is moved away on the next
    // line, so this has to come first.
    p = mysteryParameters(cell.teacher, cell.stimulusHidden, p);
    out.mystery = std::move(cell);
    return out;
}

LoadedParameters readPlain(std::string_view bytes, const std::string& name, char separator)
{
    if (bytes.size() > MaxFileSize)
        throw std::runtime_error("Cannot read \"" + name + "\": the file is larger than 64 MB.");
    std::string why;
    const std::optional<std::string> text = decodedText(bytes, &why);
    if (!text)
        throw std::runtime_error("Cannot read \"" + name + "\": " + why + ".");
    const IniText ini(*text);
    // An empty file, a picture or a program would otherwise read as all defaults, which
    // looks exactly like a neuron that was loaded.
    const char* const Sections[] = {"ReceptiveField", "Stimulus", "MireltoDemo", "PSTH", "CircularStimulusExperiment"};
    if (std::none_of(std::begin(Sections), std::end(Sections), [&](const char* section) { return ini.hasSection(section); }))
        throw std::runtime_error("Cannot read \"" + name + "\": it is not a parameter file (it holds none of the sections "
                                 "[ReceptiveField], [Stimulus], [MireltoDemo], [PSTH], [CircularStimulusExperiment]).");
    LoadedParameters out;
    ModelParameters& p = out.params;
    readStoredKeys(ini, p, separator);
    // Files written before the type and angle had keys of their own carry them as the
    // grating flag and the rotation key.
    if (!readInt(ini, "Stimulus", "StimulusType")) {
        const auto grating = readInt(ini, "Stimulus", "GratingStimulus");
        p.StimulusType = grating ? (*grating != 0 ? stimulus_type::Grating : stimulus_type::Circular)
                                 : ModelDefaults.StimulusType;
    }
    // The file is asked again because readStoredKeys has already put the default into p when the
    // key could not be read.
    if (!readReal(ini, "Stimulus", "StimulusRotationAngle", separator))
        p.StimulusRotationAngle =
            readReal(ini, "Stimulus", "RotationOfStimulus", separator).value_or(ModelDefaults.StimulusRotationAngle);
    return out;
}

} // namespace

LoadedParameters readParameterBytes(std::string_view bytes, const std::string& name, char separator)
{
    LoadedParameters out;
    // Only the first megabyte and a byte is looked at for the header, as the desktop reads it.
    if (looksLikeMystery(bytes.substr(0, MaxMysteryFileSize + 1))) {
        try {
            out = readMystery(bytes.substr(0, MaxMysteryFileSize + 1), separator);
        } catch (const Refusal& r) {
            throw std::runtime_error("\"" + name + "\" is not a mystery cell this program can open: " + r.why + ".");
        }
    } else {
        out = readPlain(bytes, name, separator);
    }
    try {
        // The rules run on both kinds of file. Their error is thrown again as
        // ParameterFileRefused, carrying the file's name and the original text.
        applyLoadRules(out.params);
    } catch (const ModelError& e) {
        throw ModelError(ErrorCode::ParameterFileRefused, {name, errorText(e)});
    }
    return out;
}

ModelParameters revealedParameters(const MysteryCellData& cell, const ModelParameters& shown)
{
    // The qualified name reaches the outer namespace's function, which takes the teacher and the
    // flag separately; this overload just unpacks the cell.
    return mirelto::revealedParameters(cell.teacher, cell.stimulusHidden, shown);
}

} // namespace mirelto::web
