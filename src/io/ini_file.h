#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mirelto {

// A sectioned key-value text file, kept in memory between load() and save().
// Format: "[Section]" opens a section, "Key=Value" sets a key (split at the first '='),
// a line starting with ';' is a comment and is kept, empty lines are dropped, blanks
// around lines, names and values are trimmed. Names match regardless of letter case.
// A value in matching double or single quotes reads without them. Written with one
// empty line between sections, in the order of first appearance; unknown content kept.
// Saving goes through a temporary file and an atomic rename.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // Reads path(); a missing file or an empty path gives an empty file. Returns false
    // with error() set when the file exists but cannot be read.
    bool load();
    // Writes path(); returns false with error() set (naming the file and the reason).
    // An empty path writes nothing and succeeds.
    bool save();
    // Parses text as the file contents (what load() does after reading).
    void parse(const QString& text);
    QString toText() const; // what save() writes ("\n" line breaks)

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    const QString& path() const { return path_; }
    const QString& error() const { return error_; }

private:
    struct Line { bool comment = false; QString key; QString value; QString text; };
    struct Section { QString name; std::vector<Line> lines; };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    QString path_;
    QString error_;
    std::vector<Section> sections_;
    std::vector<QString> leading_; // lines before any section (comments, stray keys)
};

} // namespace mirelto
