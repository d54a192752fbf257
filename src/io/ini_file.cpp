#include "ini_file.h"

#include "save_file.h"
#include "io/text/file_encoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(IniFile)
};

// Larger than any settings or parameter file a person writes; beyond it a file is not
// one of ours, and reading it whole would only risk running out of memory.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

// Only ASCII blanks are trimmed: QString::trimmed() would also take U+0085 and U+00A0,
// which in a file read byte by byte are the last bytes of UTF-8 letters such as "à".
QString trimBlanks(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return (begin == 0 && end == s.size()) ? s : s.mid(begin, end - begin);
}

// Letter case folded for ASCII only, so that names in other encodings never collide.
QString fold(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return out;
}

bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return false;
    }
    return true;
}

QString unquoted(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QChar('"') || first == QChar('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// A line break inside a value or a name would split the line on the next read.
QString oneLine(const QString& s)
{
    QString out = s;
    out.replace(QChar('\r'), QChar(' '));
    out.replace(QChar('\n'), QChar(' '));
    return trimBlanks(out);
}

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

void IniFile::clear()
{
    leading_ = Section{};
    sections_.clear();
    sectionIndex_.clear();
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    const QString n = oneLine(name);
    if (n.isEmpty())
        return &leading_;
    const auto it = sectionIndex_.constFind(fold(n));
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

IniFile::Section& IniFile::sectionFor(const QString& name)
{
    if (Section* s = findSection(name))
        return *s;
    const QString n = oneLine(name);
    sections_.push_back(Section{n, {}});
    sectionIndex_.insert(fold(n), sections_.size() - 1);
    return sections_.back();
}

void IniFile::parse(const QString& text)
{
    clear();
    Section* current = &leading_;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size) {
        // A line ends at CR LF, LF or a lone CR.
        qsizetype end = pos;
        while (end < size && text[end] != QChar('\n') && text[end] != QChar('\r'))
            ++end;
        const QString line = trimBlanks(QStringView(text).mid(pos, end - pos).toString());
        pos = end;
        if (pos < size)
            pos += (text[pos] == QChar('\r') && pos + 1 < size && text[pos + 1] == QChar('\n')) ? 2 : 1;

        if (line.isEmpty())
            continue;
        if (line.front() == QChar(';')) {
            current->lines.push_back(Line{Line::Comment, line, {}, {}});
            continue;
        }
        if (line.front() == QChar('[') && line.back() == QChar(']')) {
            current = &sectionFor(trimBlanks(line.mid(1, line.size() - 2)));
            continue;
        }
        const qsizetype eq = line.indexOf(QChar('='));
        if (eq < 0) {
            current->lines.push_back(Line{Line::Other, line, {}, {}});
            continue;
        }
        current->lines.push_back(Line{Line::Key, line, trimBlanks(line.left(eq)), trimBlanks(line.mid(eq + 1))});
    }
}

QString IniFile::toText() const
{
    QString out;
    bool first = true;
    auto writeLines = [&out](const Section& s) {
        for (const Line& l : s.lines) {
            out += l.text;
            out += QChar('\n');
        }
    };
    if (!leading_.lines.empty()) {
        writeLines(leading_);
        first = false;
    }
    for (const Section& s : sections_) {
        if (!first)
            out += QChar('\n');
        first = false;
        out += QChar('[') + s.name + QChar(']') + QChar('\n');
        writeLines(s);
    }
    return out;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const QString k = trimBlanks(key);
    for (const Line& l : s->lines)
        if (l.kind == Line::Key && sameName(l.key, k))
            return unquoted(l.value);
    return std::nullopt;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    Section& s = sectionFor(section);
    const QString k = oneLine(key);
    const QString v = oneLine(value);
    for (Line& l : s.lines) {
        if (l.kind == Line::Key && sameName(l.key, k)) {
            // The file's own spelling of the name stays.
            l.value = v;
            l.text = l.key + QChar('=') + v;
            return;
        }
    }
    s.lines.push_back(Line{Line::Key, k + QChar('=') + v, k, v});
}

bool IniFile::hasSection(const QString& name) const
{
    const QString n = oneLine(name);
    return !n.isEmpty() && sectionIndex_.contains(fold(n));
}

bool IniFile::load()
{
    error_.clear();
    clear();
    if (path_.isEmpty())
        return true;
    QFile file(path_);
    if (!QFileInfo::exists(path_))
        return true;
    const QFileInfo info(path_);
    if (info.isDir()) {
        error_ = Text::tr("Cannot read \"%1\": it is a folder.").arg(shownPath(path_));
        return false;
    }
    // Opening a FIFO waits for a writer and a device may never end: only files are read.
    if (!info.isFile()) {
        error_ = Text::tr("Cannot read \"%1\": it is not a regular file.").arg(shownPath(path_));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = Text::tr("Cannot read \"%1\": %2").arg(shownPath(path_), file.errorString());
        return false;
    }
    // Read up to one byte past the limit rather than trusting size() (devices report 0),
    // in pieces: one read of the whole limit would reserve its 64 MB for every file.
    QByteArray bytes;
    while (bytes.size() <= MaxFileSize) {
        const QByteArray piece = file.read(std::min<qint64>(64 * 1024, MaxFileSize + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        error_ = Text::tr("Cannot read \"%1\": %2").arg(shownPath(path_), file.errorString());
        return false;
    }
    if (bytes.size() > MaxFileSize) {
        error_ = Text::tr("Cannot read \"%1\": the file is larger than %2 MB.")
                     .arg(shownPath(path_), QString::number(MaxFileSize / (1024 * 1024)));
        return false;
    }
    QString why;
    const auto decoded = decodedFileBytes(bytes, &why);
    if (!decoded) {
        error_ = Text::tr("Cannot read \"%1\": %2.").arg(shownPath(path_), why);
        return false;
    }
    parse(QString::fromLatin1(*decoded));
    return true;
}

bool IniFile::save()
{
    error_.clear();
    if (path_.isEmpty())
        return true;
    return writeFileAtomically(path_, toText().toLatin1(), &error_);
}

} // namespace mirelto
