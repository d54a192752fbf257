#pragma once
#include <QHash>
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
//
// Beyond that: a section that appears twice is merged into its first appearance; of two
// equal keys in a section the first is read and set, the others are kept as they are.
// Lines before the first header are kept and read as the section "" (so is "[]").
// A line that is neither header, comment nor key is kept as it is. Letter case is
// compared for ASCII letters only. The file is read and written one byte per character
// (Latin-1), so bytes in any encoding, a NUL included, come back out unchanged; a file
// that starts with a byte-order mark is read without it, UTF-16 as its UTF-8 bytes (and
// written back so); UTF-32 or broken UTF-16 is refused. Only a regular file is read: a
// FIFO or a device is refused without being opened.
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
    // Whether a header "[name]" appeared (the section "" has none).
    bool hasSection(const QString& name) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    const QString& path() const { return path_; }
    const QString& error() const { return error_; }

private:
    struct Line {
        enum Kind { Key, Comment, Other } kind = Other;
        QString text;  // the trimmed line as it is written back
        QString key;   // Key lines: the name and the raw value (quotes not yet stripped)
        QString value;
    };
    struct Section { QString name; std::vector<Line> lines; };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    Section& sectionFor(const QString& name); // found or appended
    void clear();
    QString path_;
    QString error_;
    Section leading_;               // lines before any section header: the section ""
    std::vector<Section> sections_;
    QHash<QString, std::size_t> sectionIndex_; // folded name -> index into sections_
};

} // namespace mirelto
