#pragma once
// The settings file's sectioned text as the desktop reads it (io/ini_file.h), for the
// page, which has no Qt: the same lines, sections, names and values, read only. Text is
// one byte per character, as the desktop reads a file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelto::web {

class IniText {
public:
    explicit IniText(std::string_view text);
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Whether a section of that name (not the lines before any header) is in the file.
    bool hasSection(std::string_view name) const;

private:
    struct Key { std::string name, value; };
    struct Section { std::string folded; std::vector<Key> keys; };
    const Section* find(std::string_view name) const;
    Section leading_; // lines before any header: the section ""
    std::vector<Section> sections_;
};

// A file's bytes as the reader takes them: a UTF-8 byte-order mark dropped, UTF-16 (either
// byte order, marked or beginning with an ASCII character) turned into its UTF-8 bytes.
// None, with `why` set, for UTF-32 and for UTF-16 cut in half a character or holding a
// broken one.
std::optional<std::string> decodedText(std::string_view bytes, std::string* why);

// Blanks as the desktop's number reader trims them from a character-per-byte text (the
// ASCII ones, U+0085 and U+00A0).
std::string_view trimmedAsText(std::string_view s);

} // namespace mirelto::web
