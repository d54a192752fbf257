/*
 * Turns the results kept in the comparison window's tabs into one text and back. sessionText
 * writes a short header and then, for each result, key=value lines in a fixed order and an
 * embedded CSV file preceded by its byte count. parseSession walks the same order with a Cursor,
 * hands each embedded file to the CSV parser its form names, and gives up the whole session at the
 * first problem. A change to the keys or their order therefore has to be made on both sides.
 * loadSession reads the file and puts its path before the parser's message.
 */
#include "io/session/session_file.h"

#include "core/tuning/tuning_registry.h"
#include "io/results_csv.h"
#include "io/text/messages.h"
#include "io/tuning_csv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>
#include <charconv>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(SessionFile)
};

const QByteArray FirstLine = QByteArrayLiteral("Mirelto session");

// These names are written into sessions and looked up again by kindNamed, so changing one makes
// tabs saved under the old name unreadable. The tuning is asked for its name once the two other
// kinds are ruled out.
QByteArray tabName(ResultKind kind)
{
    if (kind.isPsth())
        return QByteArrayLiteral("psth");
    if (kind.isResponse())
        return QByteArrayLiteral("response");
    return QByteArray(kind.tuning()->batchName());
}

// Searches by the very names tabName writes, so there is no second table to keep in step; a kind
// is readable as soon as resultKinds lists it.
std::optional<ResultKind> kindNamed(const QByteArray& name)
{
    for (const ResultKind kind : resultKinds())
        if (tabName(kind) == name)
            return kind;
    return std::nullopt;
}

// Percent-encoding keeps a text on its one line whatever it holds: a line break in the notes
// becomes %0A and cannot be taken for the end of the field.
QByteArray encoded(const std::string& text) { return QUrl::toPercentEncoding(QString::fromStdString(text)); }

// The lines of the session's own, and the embedded files between them.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    int line() const { return line_; }

    // A last line without LF runs to the end of the bytes. pos_ then stands one past the size,
    // which is why atEnd compares with >= and not ==.
    std::optional<QByteArray> nextLine()
    {
        if (atEnd())
            return std::nullopt;
        qsizetype end = bytes_.indexOf('\n', pos_);
        if (end < 0)
            end = bytes_.size();
        QByteArray l = bytes_.mid(pos_, end - pos_);
        if (l.endsWith('\r'))
            l.chop(1);
        pos_ = end + 1;
        ++line_;
        return l;
    }

    // Takes n raw bytes, line ends included, or nothing at all. n is compared with what remains,
    // since pos_ + n could overflow for a huge count; the line ends inside the block are counted
    // so that later messages still give line numbers of the whole file.
    std::optional<QByteArray> take(qint64 n)
    {
        if (n < 0 || n > bytes_.size() - pos_)
            return std::nullopt;
        QByteArray block = bytes_.mid(pos_, n);
        line_ += int(block.count('\n'));
        pos_ += n;
        return block;
    }

private:
    // Not a copy: the bytes must outlive the cursor and stay unchanged while it reads.
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    int line_ = 0;
};

std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The assignment to a QString is what runs the decoder, so hasError has to be asked after it.
    // Malformed bytes refuse the text instead of passing on replacement characters.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QByteArray sessionText(const std::vector<SessionTab>& tabs, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = FirstLine + '\n';
    out += "format=" + QByteArray::number(SessionFormatVersion) + '\n';
    out += "program=" + QUrl::toPercentEncoding(programAndVersion) + '\n';
    out += "saved=" + when.toString(Qt::ISODate).toUtf8() + '\n';
    // A tab without results writes nothing, so it is absent when the session is read back.
    for (const SessionTab& tab : tabs) {
        for (const KeptResult& r : tab.results) {
            // A result that carries its run is stored as the full tuning curve; another is stored
            // as a comparison of just this one result.
            const bool tuning = r.run != nullptr;
            const QByteArray block =
                tuning ? tuningCsv(*r.run, programAndVersion, when) : comparisonCsv(tab.kind, {&r}, programAndVersion, when);
            out += "result\n";
            out += "tab=" + tabName(tab.kind) + '\n';
            out += "label=" + encoded(r.label) + '\n';
            out += "notes=" + encoded(r.notes) + '\n';
            out += "source=" + encoded(r.source) + '\n';
            out += "measure=" + encoded(r.measure) + '\n';
            out += QByteArrayLiteral("visible=") + (r.visible ? '1' : '0') + '\n';
            out += QByteArrayLiteral("form=") + (tuning ? "tuning" : "comparison") + '\n';
            // The count lets the embedded file hold any line, even one reading "result". The LF
            // added after the block is not counted: a block "a,b" with its LF is written as
            // bytes=4 and is followed by an empty line, which parseSession checks.
            out += "bytes=" + QByteArray::number(block.size()) + '\n';
            out += block + '\n';
        }
    }
    return out;
}

// All or nothing: one bad result refuses the session, and error is written just on failure. The
// encoding and line-end checks come before the cursor so that their cause is named, where the
// first-line check would merely say that this is no session.
std::optional<std::vector<SessionTab>> parseSession(const QByteArray& input, QString* error)
{
    auto fail = [error](const QString& message) -> std::optional<std::vector<SessionTab>> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (input.size() > MaxSessionFileSize)
        return fail(Text::tr("The file is larger than %1 MiB; it is not a session this program wrote.")
                        .arg(MaxSessionFileSize / (1024 * 1024)));
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return fail(Text::tr("The file is UTF-16 text; a session is UTF-8."));
    // An editor that ended every line with CR alone also changed the embedded files under
    // their byte counts: what they held cannot be told any more.
    if (bytes.contains('\r') && !bytes.contains('\n'))
        return fail(Text::tr("The file's lines end with CR alone; a session's lines end with LF (or CR LF)."));
    Cursor in(bytes);
    if (in.nextLine() != FirstLine)
        return fail(Text::tr("The file is not a session of this program: its first line is not \"Mirelto session\"."));
    auto at = [&](const QString& what) { return fail(Text::tr("Line %1: %2.").arg(in.line()).arg(what)); };

    // key=value, the key required at this place.
    auto field = [&](const char* key) -> std::optional<QByteArray> {
        // The line is used up even when its key is wrong. The callers all fail then, and the
        // message gives the number of that line.
        const std::optional<QByteArray> l = in.nextLine();
        const QByteArray prefix = QByteArray(key) + '=';
        if (!l || !l->startsWith(prefix))
            return std::nullopt;
        return l->mid(prefix.size());
    };
    auto number = [](const QByteArray& text) -> std::optional<qint64> {
        qint64 v = 0;
        // The whole text must be the number: "12x", "+12", " 12" and a value beyond 64 bits are
        // all refused.
        const auto [end, ec] = std::from_chars(text.constData(), text.constData() + text.size(), v);
        if (ec != std::errc() || end != text.constData() + text.size() || text.isEmpty())
            return std::nullopt;
        return v;
    };

    const std::optional<QByteArray> format = field("format");
    if (!format)
        return at(Text::tr("\"format=\" is missing"));
    // A format that is no number compares unequal as well and is reported here, cut to 20
    // characters.
    if (number(*format) != SessionFormatVersion)
        return at(Text::tr("the session is of format %1, which this program does not read (it reads format %2)")
                      .arg(QString::fromLatin1(format->left(20)), QString::number(SessionFormatVersion)));
    // This line and the next must be present, but their values are not used.
    if (!field("program"))
        return at(Text::tr("\"program=\" is missing"));
    if (!field("saved"))
        return at(Text::tr("\"saved=\" is missing"));

    std::vector<SessionTab> tabs;
    int index = 0;
    while (!in.atEnd()) {
        const std::optional<QByteArray> start = in.nextLine();
        // One empty line at the very end is tolerated; anywhere else it fails as a missing
        // "result".
        if (start->isEmpty() && in.atEnd())
            break;
        ++index;
        const QString which = QString::number(index);
        if (*start != "result")
            return at(Text::tr("\"result\" was expected"));
        const auto tab = field("tab");
        const std::optional<ResultKind> kind = tab ? kindNamed(*tab) : std::nullopt;
        if (!kind)
            return at(Text::tr("result %1: \"tab=\" does not name a tab of the comparison window").arg(which));
        const auto label = field("label");
        const std::optional<QString> labelText = label ? utf8(QByteArray::fromPercentEncoding(*label)) : std::nullopt;
        // Tested after cleaning, because a label that cleaning leaves empty would reach the result
        // without a name.
        if (!labelText || cleanLabel(*labelText).isEmpty())
            return at(Text::tr("result %1: \"label=\" is missing, empty or not UTF-8").arg(which));
        const auto notes = field("notes");
        const std::optional<QString> notesText = notes ? utf8(QByteArray::fromPercentEncoding(*notes)) : std::nullopt;
        if (!notesText || notesText->size() > MaxNotesLength)
            return at(Text::tr("result %1: \"notes=\" is missing, not UTF-8 or longer than %2 characters")
                                  .arg(which, QString::number(MaxNotesLength)));
        // Where the result came from and how it was measured, where its run does not say.
        std::optional<QString> provenance[2];
        const char* provenanceKeys[2] = {"source", "measure"};
        for (int k = 0; k < 2; ++k) {
            const auto text = field(provenanceKeys[k]);
            provenance[k] = text ? utf8(QByteArray::fromPercentEncoding(*text)) : std::nullopt;
            // The line break is looked for after decoding, where an encoded %0A has become one.
            if (!provenance[k] || provenance[k]->size() > MaxLabelLength || provenance[k]->contains(QLatin1Char('\n')))
                return at(Text::tr("result %1: \"%2=\" is missing, not UTF-8 or not one short line")
                                      .arg(which, QLatin1String(provenanceKeys[k])));
        }
        const auto visible = field("visible");
        if (!visible || (*visible != "0" && *visible != "1"))
            return at(Text::tr("result %1: \"visible=\" must be 0 or 1").arg(which));
        const auto form = field("form");
        if (!form || (*form != "comparison" && *form != "tuning"))
            return at(Text::tr("result %1: \"form=\" must be comparison or tuning").arg(which));
        const auto count = field("bytes");
        const std::optional<qint64> n = count ? number(*count) : std::nullopt;
        const std::optional<QByteArray> block = n ? in.take(*n) : std::nullopt;
        if (!block)
            return at(Text::tr("result %1: \"bytes=\" is missing or reaches beyond the end of the file").arg(which));
        // Checks the separator after the block. With a count that is too small, the rest of the
        // embedded file's line turns up here instead of an empty line.
        if (!in.atEnd() && in.nextLine() != QByteArray())
            return at(Text::tr("result %1: the embedded file is longer than its byte count").arg(which));

        QString why;
        KeptResult r;
        if (*form == "tuning") {
            const std::optional<TuningRun> run = parseTuningCsv(*block, &why);
            if (!run)
                return fail(Text::tr("result %1 (\"%2\"): %3").arg(which, *labelText, why));
            // A well-formed curve may still stand under the wrong tab; its swept variable must be
            // the tab's own.
            if (kind->isPsth() || run->sweep.variable != kind->tuning())
                return fail(Text::tr("result %1 (\"%2\"): its tuning curve is not of its tab").arg(which, *labelText));
            r = keptFromTuning(*run);
        } else {
            std::optional<LoadedComparison> loaded = parseComparisonCsv(*block, &why);
            if (!loaded)
                return fail(Text::tr("result %1 (\"%2\"): %3").arg(which, *labelText, why));
            // The size is checked before front() is called below; an embedded comparison may by
            // itself hold none or several results.
            if (!(loaded->kind == *kind) || loaded->results.size() != 1)
                return fail(Text::tr("result %1 (\"%2\"): it is not one result of its tab").arg(which, *labelText));
            r = std::move(loaded->results.front());
        }
        if (const auto problem = keptResultProblem(r, *kind))
            return fail(Text::tr("result %1 (\"%2\") cannot be kept: %3").arg(which, *labelText, errorMessage(*problem)));
        // From here the session's own lines replace whatever label, notes and provenance the
        // embedded file gave.
        r.label = cleanLabel(*labelText).toStdString();
        r.notes = notesText->toStdString();
        r.source = provenance[0]->toStdString();
        r.measure = provenance[1]->toStdString();
        r.visible = *visible == "1";
        // Results go to the last tab until the kind changes. A kind seen before may not return:
        // psth, response, psth fails at the third result, so each kind has one entry in tabs.
        if (tabs.empty() || !(tabs.back().kind == *kind)) {
            for (const SessionTab& t : tabs)
                if (t.kind == *kind)
                    return fail(Text::tr("result %1: the results of one tab must stand together").arg(which));
            tabs.push_back({*kind, {}});
        }
        if (int(tabs.back().results.size()) >= MaxKeptResults)
            return fail(Text::tr("result %1: a tab holds at most %2 results").arg(which, QString::number(MaxKeptResults)));
        tabs.back().results.push_back(std::move(r));
    }
    // A session with a header and no results gives an empty list, which is a success and differs
    // from nullopt.
    return tabs;
}

std::optional<std::vector<SessionTab>> loadSession(const QString& path, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<std::vector<SessionTab>> {
        if (error)
            *error = Text::tr("The session %1 could not be opened.\n%2").arg(path, why);
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(info.exists() ? Text::tr("It is not a regular file.") : Text::tr("There is no such file."));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    // One byte more than the limit is enough to tell: a file of exactly the limit passes, and a
    // larger one reaches parseSession one byte too long and is refused there without being read
    // whole.
    const QByteArray bytes = f.read(MaxSessionFileSize + 1);
    // A failed read can return fewer bytes, which would otherwise be reported as a malformed
    // session.
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    QString why;
    auto tabs = parseSession(bytes, &why);
    if (!tabs)
        return fail(why);
    return tabs;
}

} // namespace mirelto
