/*
 * Reads a settings text once, in the IniText constructor, into sections of key and value pairs,
 * and answers each later lookup from those. Section and key names are trimmed and folded both when
 * stored and when asked for, so the two sides compare with plain equality. Lines before a header
 * go to a section of their own, which the empty name finds. The scan looks at single bytes, so
 * UTF-16 has to pass through decodedText before it can be parsed.
 */
#include "web_ini.h"

#include <cstdint>

namespace mirelto::web {

namespace {

// ASCII blanks only: in UTF-8 the bytes 0x85 and 0xA0 can end a letter (à is C3 A0), and trimming
// them here would cut it in half. trimmedAsText takes them too, for text of one byte per
// character.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Letter case folded for ASCII only, so that names in other encodings never collide.
std::string fold(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return out;
}

std::string unquoted(const std::string& value)
{
    // The length test keeps a lone quote as it stands, since its one character would otherwise
    // count as both the opening and the closing one. One pair is removed and blanks inside it
    // survive, the value having been trimmed before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Takes a code point, not a surrogate; utf16ToUtf8 refuses those first. Example: U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 to UTF-8; none for a surrogate without its partner.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool little)
{
    std::string out;
    out.reserve(bytes.size());
    // Reads the two bytes at i, so i + 1 must lie within the text; the callers' bounds see to
    // that.
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<std::uint8_t>(bytes[i]), b = static_cast<std::uint8_t>(bytes[i + 1]);
        return static_cast<std::uint32_t>(little ? (b << 8 | a) : (a << 8 | b));
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t u = unit(i);
        // The bound asks for the whole second unit, so a leading surrogate at the very end falls
        // through to the refusal below.
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t v = unit(i + 2);
            if (v >= 0xDC00 && v < 0xE000) {
                // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                // step of 2 passes over the second unit.
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u < 0xE000)
            return std::nullopt;
        appendUtf8(out, u);
    }
    return out;
}

} // namespace

IniText::IniText(std::string_view text)
{
    // Points into this object or into sections_, whose growth can move its elements; the pointer
    // is therefore set anew whenever a section is added.
    Section* current = &leading_;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A line ends at CR LF, LF or a lone CR.
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const std::string_view line = trimBlanks(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size())
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        // A semicolon starts a comment only at the front of a line; further on it belongs to the
        // value.
        if (line.empty() || line.front() == ';')
            continue;
        // The two brackets differ, so the line has at least two characters and size() - 2 cannot
        // wrap. A header with text after its bracket is not one and is read as a key line.
        if (line.front() == '[' && line.back() == ']') {
            const std::string_view name = trimBlanks(line.substr(1, line.size() - 2));
            if (name.empty()) {
                current = &leading_;
                continue;
            }
            // A section that appears twice is read as its first appearance.
            const std::string folded = fold(name);
            current = nullptr;
            for (Section& s : sections_)
                if (s.folded == folded)
                    current = &s;
            if (!current)
                current = &sections_.emplace_back(Section{folded, {}});
            continue;
        }
        // The first sign splits the line, so "a=b=c" is the key "a" with the value "b=c". A line
        // without one is dropped.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        current->keys.push_back(Key{fold(trimBlanks(line.substr(0, eq))), std::string(trimBlanks(line.substr(eq + 1)))});
    }
}

const IniText::Section* IniText::find(std::string_view name) const
{
    const std::string_view n = trimBlanks(name);
    if (n.empty())
        return &leading_;
    const std::string folded = fold(n);
    for (const Section& s : sections_)
        if (s.folded == folded)
            return &s;
    return nullptr;
}

bool IniText::hasSection(std::string_view name) const
{
    const std::string_view n = trimBlanks(name);
    // find answers the empty name with the leading lines and never with null, so that name is
    // ruled out first.
    return !n.empty() && find(n) != nullptr;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const
{
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    const std::string k = fold(trimBlanks(key));
    // Of two equal keys the first is read.
    for (const Key& line : s->keys)
        if (line.name == k)
            return unquoted(line.value);
    return std::nullopt;
}

// The order matters: UTF-32, then the UTF-8 mark, then marked UTF-16, then the guess for unmarked
// UTF-16. What matches none is returned byte for byte, without a check that it is UTF-8. `why` is
// written only on a refusal.
std::optional<std::string> decodedText(std::string_view bytes, std::string* why)
{
    // UTF-32's marks begin as UTF-16's do, so they are told apart first.
    if (bytes.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4) || bytes.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) {
        *why = "it is in UTF-32, which the program does not read; save it as UTF-8";
        return std::nullopt;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(bytes.substr(3));
    bool little = bytes.substr(0, 2) == "\xFF\xFE", big = bytes.substr(0, 2) == "\xFE\xFF";
    const std::size_t skip = (little || big) ? 2 : 0;
    // An editor may write UTF-16 without a mark; our files begin with an ASCII letter or
    // sign, which in UTF-16 is one NUL beside one byte, twice over.
    if (!little && !big && bytes.size() >= 4) {
        // Example: "[a" in little-endian is 5B 00 61 00. The lower bound rejects NUL and, where
        // char is signed, the bytes from 0x80 up.
        const auto ascii = [](char c) { return c > 0 && c < 0x7F; };
        little = ascii(bytes[0]) && bytes[1] == 0 && ascii(bytes[2]) && bytes[3] == 0;
        big = bytes[0] == 0 && ascii(bytes[1]) && bytes[2] == 0 && ascii(bytes[3]);
    }
    if (!little && !big)
        return std::string(bytes);
    const std::string name = little ? "UTF-16 little-endian" : "UTF-16 big-endian";
    // Has to be tested here, because the loop in utf16ToUtf8 would drop an odd last byte without a
    // word.
    if ((bytes.size() - skip) % 2 != 0) {
        *why = "it reads as " + name + " but ends in half a character";
        return std::nullopt;
    }
    auto text = utf16ToUtf8(bytes.substr(skip), little);
    if (!text)
        *why = "it reads as " + name + " but holds a broken character";
    return text;
}

std::string_view trimmedAsText(std::string_view s)
{
    const auto blank = [](char c) {
        // Without the cast 0x85 and 0xA0 would be negative where char is signed and never match.
        const auto u = static_cast<unsigned char>(c);
        return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0;
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace mirelto::web
