/*
 * Writes size-tuning, PSTH and sweep results as CSV bytes or clipboard text, and reads the
 * comparison form back. The CSV writers share one layout: "# " lines with the program and the
 * parameters, a column line, then rows ending in CRLF. A comparison puts the comment lines of all
 * results first, each marked with its label in brackets, and then the rows, which repeat the
 * label. Reading runs from loadComparisonCsv through decodeResultsText to parseComparisonCsv,
 * where CsvReader cuts records and PendingResult gathers them by label until each one is checked
 * and becomes a KeptResult. Writer and parser share the key and column names, so changing one
 * changes which files can be read.
 */
#include "results_csv.h"

#include "io/text/file_encoding.h"
#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "core/params/parameter_keys.h"
#include "core/experiment/size_tuning.h"
#include "core/time/time_stimulus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <cmath>
#include <system_error>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(ResultsCsv)
};

// Ends the lines of the CSV files. The clipboard functions spell out the same line end themselves
// because they build QStrings, and CsvReader also accepts a lone "\n" or "\r".
const QByteArray Eol = QByteArrayLiteral("\r\n");

// Takes the prefix first, whereas commentLine takes it last. All three arguments are QStrings, so
// the compiler will not notice a mix-up.
QByteArray comment(const QString& prefix, const QString& key, const QString& value)
{
    return commentLine(key, value, prefix);
}

QByteArray header(const QString& programAndVersion, const QDateTime& when)
{
    return resultsHeaderLines(programAndVersion, when);
}

// An absent value becomes empty text, never a zero that could pass for a measurement. The parser
// accepts an empty summary entry for this reason.
QString optionalReal(const std::optional<double>& v) { return v ? shortestReal(*v) : QString(); }

// The parser looks entries up in this list as well, so a name removed here makes files that hold
// it fail as "no entry this program writes".
const char* const SummaryKeys[] = {"optimal_radius", "peak_average_spike_frequency", "final_average_spike_frequency",
                                   "trough_radius", "trough_average_spike_frequency", "suppression_index"};

// Gives every key of SummaryKeys even when there is no summary, with an empty value then, so a
// file has the same lines whether or not the curve could be summarised.
std::vector<std::pair<const char*, std::optional<double>>> summaryFieldsOf(const std::optional<SizeTuningSummary>& s)
{
    // One value for each entry of SummaryKeys, in the same order: the loop below pairs them by
    // index and is bounded by SummaryKeys alone. suppressionIndex is itself optional and is passed
    // on as it is, so it can be missing while the other values are there.
    const std::optional<double> values[] = {
        s ? std::optional(s->optimalRadius) : std::nullopt, s ? std::optional(s->peak) : std::nullopt,
        s ? std::optional(s->final) : std::nullopt,         s ? std::optional(s->troughRadius) : std::nullopt,
        s ? std::optional(s->trough) : std::nullopt,        s ? s->suppressionIndex : std::nullopt};
    std::vector<std::pair<const char*, std::optional<double>>> out;
    for (std::size_t i = 0; i < std::size(SummaryKeys); ++i)
        out.emplace_back(SummaryKeys[i], values[i]);
    return out;
}

QByteArray summaryLines(const std::optional<SizeTuningSummary>& s, const QString& prefix)
{
    QByteArray out;
    for (const auto& [key, value] : summaryFieldsOf(s))
        out += comment(prefix, QLatin1String(key), optionalReal(value));
    return out;
}

} // namespace

#ifndef MIRELTO_VERSION
#define MIRELTO_VERSION ""
#endif

// Only the description is the translators': the patterns are the dialog's.
QString csvFileFilter() { return Text::tr("CSV file") + QStringLiteral(" (*.csv)|*.csv|"); }

QString programAndVersion() { return QStringLiteral("Mirelto " MIRELTO_VERSION); }

// Pins the local time to its offset from UTC. Qt::ISODate prints a plain local time with no
// offset, but this form as, say, 12:00:00+02:00, which stays unambiguous in another time zone.
QDateTime resultsTimestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc());
}

QByteArray resultsHeaderLines(const QString& programAndVersion, const QDateTime& when)
{
    return QByteArrayLiteral("# ") + programAndVersion.toUtf8() + Eol + QByteArrayLiteral("# ") +
           when.toString(Qt::ISODate).toUtf8() + Eol;
}

// Prefix "[A]", key "points" and value "3" give "# [A] points=3"; without a prefix it is "#
// points=3". Nothing is escaped, so no part may hold a line break, and the key no "=", since the
// parser splits the entry at the first one. The value may hold "=".
QByteArray commentLine(const QString& key, const QString& value, const QString& prefix)
{
    QString line = QStringLiteral("# ");
    if (!prefix.isEmpty())
        line += prefix + QLatin1Char(' ');
    line += key + QLatin1Char('=') + value;
    return line.toUtf8() + Eol;
}

// Reads a number with a decimal point whatever the locale, and only if the whole trimmed text is
// one: " +2.5 " gives 2.5, while "2,5" stops at the comma and gives none. A character outside
// Latin-1 turns into "?" and fails the same way.
std::optional<double> parseCsvReal(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty() || bytes.size() > 64)
        return std::nullopt;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (*begin == '+') // from_chars takes no plus sign; other writers may put one
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // Three separate refusals: no number or one out of range (1e999), text left over after the
    // number, and the words "inf" and "nan", which from_chars itself accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Writes the keys that keyShown allows for these parameters. parseComparisonCsv walks the same two
// lists with the same test to find missing keys, so a change to the selection here has to be made
// there too.
QByteArray parameterCommentLines(const ModelParameters& p, const QString& prefix)
{
    QByteArray out;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            if (keyShown(p, k))
                out += comment(prefix, QLatin1String(k.name), shortestReal(parameterValue(p, k)));
    return out;
}

// The summary is worked out from the averages on every call and not taken from the result, so it
// agrees with the rows written beside it.
QByteArray summaryCommentLines(const ExperimentResult& r, const QString& prefix)
{
    return summaryLines(summarizeSizeTuning(r.averages, r.firstRadius, r.params.SpontaneousActivity), prefix);
}

std::vector<std::pair<const char*, std::optional<double>>> summaryFields(const ExperimentResult& r)
{
    return summaryFieldsOf(summarizeSizeTuning(r.averages, r.firstRadius, r.params.SpontaneousActivity));
}

// Row i belongs to radius firstRadius + i: with firstRadius 1 the third average is written under
// radius 3. Both parts are widened before the addition, so the sum is made in 64 bits.
QByteArray experimentCsv(const ExperimentResult& r, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = header(programAndVersion, when);
    out += parameterCommentLines(r.params);
    out += summaryCommentLines(r);
    out += QByteArrayLiteral("radius,average_spike_frequency") + Eol;
    for (std::size_t i = 0; i < r.averages.size(); ++i)
        out += QByteArray::number(static_cast<qlonglong>(r.firstRadius) + static_cast<qlonglong>(i)) + ',' +
               shortestReal(r.averages[i]).toLatin1() + Eol;
    return out;
}

// Columns are split by tabs because the separator put in place of the decimal point may itself be
// a comma. Only the averages need the replacement; the radii are whole numbers.
QString experimentClipboardText(const ExperimentResult& r, QChar separator)
{
    QString out = QStringLiteral("radius\taverage_spike_frequency\r\n");
    for (std::size_t i = 0; i < r.averages.size(); ++i) {
        QString value = shortestReal(r.averages[i]);
        value.replace(QLatin1Char('.'), separator);
        out += QString::number(static_cast<qlonglong>(r.firstRadius) + static_cast<qlonglong>(i)) + QLatin1Char('\t') +
               value + QLatin1String("\r\n");
    }
    return out;
}

// The series holds no times of its own. They come from the index and p.TimeScale, so p must be the
// parameters the series was computed with.
QByteArray psthCsv(const ModelParameters& p, const std::vector<double>& series, const QString& programAndVersion,
                   const QDateTime& when)
{
    QByteArray out = header(programAndVersion, when);
    out += parameterCommentLines(p);
    out += QByteArrayLiteral("time,spike_frequency") + Eol;
    for (std::size_t j = 0; j < series.size(); ++j)
        out += shortestReal(psthTime(j, p.TimeScale)).toLatin1() + ',' + shortestReal(series[j]).toLatin1() + Eol;
    return out;
}

// Must name the fields in the order in which sweepSummaryRow writes them. There are seven columns,
// and the row for a missing summary counts on that number.
const QString SweepSummaryColumns = QStringLiteral(
    "optimal_radius,peak_average_spike_frequency,final_radius,final_average_spike_frequency,trough_radius,"
    "trough_average_spike_frequency,suppression_index");

namespace {

// The start of a row, with its trailing comma: run 3 with the values 0.5 and 1.5 gives
// "3,0.5,1.5,". The values must come in the order of the variedKeys passed to sweepHeader, as
// nothing in a row names them.
QByteArray runPrefix(std::int64_t run, const std::vector<double>& values)
{
    QByteArray out = QByteArray::number(static_cast<qlonglong>(run));
    for (double v : values)
        out += ',' + shortestReal(v).toLatin1();
    return out + ',';
}

} // namespace

// ---- Kept results in long form --------------------------------------------------------------

namespace {

// The count of rows a result should have. The parser compares it with the rows it found, which
// reveals a file cut off exactly at the end of a line.
const char* const PointsKey = "points";
const char* const SignalOnKey = "SignalOnDuration";
// A response's: when its stimulus came on, and the stimulus as text.
const char* const OnsetKey = "onset_ms";
const char* const StimulusKey = "stimulus";

// The parser recognises a file's kind by this name together with valueName, so each kind it tries
// needs a pair of its own. A kind that is neither PSTH nor response must have a tuning, which is
// dereferenced here.
QString columnName(ResultKind kind)
{
    if (kind.isPsth())
        return QStringLiteral("time");
    if (kind.isResponse())
        return QStringLiteral("time_ms");
    return QLatin1String(kind.tuning()->csvColumn());
}
QString valueName(ResultKind kind)
{
    return kind.isPsth()       ? QStringLiteral("spike_frequency")
           : kind.isResponse() ? QStringLiteral("rate")
                               : QStringLiteral("average_spike_frequency");
}

// RFC 4180: a field with a comma, quote or line break is quoted, quotes doubled; so is one
// that a reader could take for a comment or whose spaces a reader could trim.
QString csvField(const QString& text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
                       text.startsWith(QLatin1Char('#')) || text != text.trimmed();
    if (!quote)
        return text;
    // Quotes are doubled before the outer pair is added; the other way round the outer pair would
    // be doubled too. The text a,"b" becomes "a,""b""", which readRecord turns back into a,"b".
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Between tabs a comma is ordinary text, so only a tab or a quote calls for quoting here, unlike
// in csvField.
QString tsvField(const QString& text)
{
    if (!text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\t')))
        return text;
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

// Writes the parameters that stay the same as comments and the varied ones as columns, since their
// values differ from run to run. The columns text must match the function that writes the rows,
// such as SweepSummaryColumns with sweepSummaryRow. This header carries no date, unlike those of
// the single-result files.
QByteArray sweepHeader(const ModelParameters& base, const QStringList& variedKeys, const QString& programAndVersion,
                       const QString& columns)
{
    QByteArray out = QByteArrayLiteral("# ") + programAndVersion.toUtf8() + Eol;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            // The field's radius is computed anew by every run, so no one value describes it.
            if (!variedKeys.contains(QLatin1String(k.name), Qt::CaseInsensitive) &&
                k.real != &ModelParameters::RadiusOfReceptiveField && keyShown(base, k))
                out += comment({}, QLatin1String(k.name), shortestReal(parameterValue(base, k)));
    QString line = QStringLiteral("run");
    for (const QString& key : variedKeys)
        line += QLatin1Char(',') + key;
    return out + (line + QLatin1Char(',') + columns).toUtf8() + Eol;
}

// Repeats the run and its varied values on every row, so a row can be sorted or filtered without
// its neighbours. The 28 bytes added per row are only an estimate for reserve; longer rows make
// the array grow.
QByteArray sweepExperimentRows(std::int64_t run, const std::vector<double>& values, const ExperimentResult& r)
{
    const QByteArray prefix = runPrefix(run, values);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(r.averages.size()) * (prefix.size() + 28));
    for (std::size_t i = 0; i < r.averages.size(); ++i)
        out += prefix + QByteArray::number(static_cast<qlonglong>(r.firstRadius) + static_cast<qlonglong>(i)) + ',' +
               shortestReal(r.averages[i]).toLatin1() + Eol;
    return out;
}

QByteArray sweepPsthRows(std::int64_t run, const std::vector<double>& values, const ModelParameters& p,
                         const std::vector<double>& series)
{
    const QByteArray prefix = runPrefix(run, values);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(series.size()) * (prefix.size() + 32));
    for (std::size_t j = 0; j < series.size(); ++j)
        out += prefix + shortestReal(psthTime(j, p.TimeScale)).toLatin1() + ',' +
               shortestReal(series[j]).toLatin1() + Eol;
    return out;
}

QByteArray sweepSummaryRow(std::int64_t run, const std::vector<double>& values, const ExperimentResult& r)
{
    QByteArray out = runPrefix(run, values);
    const auto s = summarizeSizeTuning(r.averages, r.firstRadius, r.params.SpontaneousActivity);
    // A run without a summary still gets its row. The prefix already ends in a comma, so six more
    // make seven empty fields, as many as SweepSummaryColumns names.
    if (!s)
        return out + QByteArrayLiteral(",,,,,,") + Eol;
    for (double v : {s->optimalRadius, s->peak, s->finalRadius, s->final, s->troughRadius, s->trough})
        out += shortestReal(v).toLatin1() + ',';
    return out + optionalReal(s->suppressionIndex).toLatin1() + Eol;
}

// Expects results of the given kind with distinct labels: under a shared label the second result's
// entries would count as given twice when read back. All comment lines go before the column line
// because the parser takes "#" lines as comments only up to there.
QByteArray comparisonCsv(ResultKind kind, const std::vector<const KeptResult*>& results,
                         const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = header(programAndVersion, when);
    for (const KeptResult* r : results) {
        // The label stands here unquoted, whereas the rows pass it through csvField. The parser
        // compares the two after unquoting, so both must come from the same labelOf text.
        const QString prefix = QLatin1Char('[') + labelOf(*r) + QLatin1Char(']');
        out += parameterCommentLines(r->params, prefix);
        if (kind.isSizeTuning())
            out += summaryLines(summaryOf(*r), prefix);
        else
            out += comment(prefix, QLatin1String(SignalOnKey), shortestReal(r->signalOnDuration));
        if (kind.isResponse()) {
            out += comment(prefix, QLatin1String(OnsetKey), shortestReal(r->signalOnset));
            out += comment(prefix, QLatin1String(StimulusKey), QString::fromStdString(r->stimulus));
        }
        // Counts x, while the rows below stop at the shorter of x and y. The two must have the
        // same length, or the file announces more points than it holds and is refused on reading.
        out += comment(prefix, QLatin1String(PointsKey), QString::number(r->x.size()));
    }
    out += (QStringLiteral("label,") + columnName(kind) + QLatin1Char(',') + valueName(kind)).toUtf8() + Eol;
    for (const KeptResult* r : results) {
        const QByteArray label = csvField(labelOf(*r)).toUtf8() + ',';
        for (std::size_t i = 0; i < r->x.size() && i < r->y.size(); ++i)
            out += label + shortestReal(r->x[i]).toLatin1() + ',' + shortestReal(r->y[i]).toLatin1() + Eol;
    }
    return out;
}

// Carries the table without parameters or summary. Both numbers of a row take the given decimal
// separator, as the x values may be fractions too.
QString comparisonClipboardText(ResultKind kind, const std::vector<const KeptResult*>& results, QChar separator)
{
    QString out = QStringLiteral("label\t") + columnName(kind) + QLatin1Char('\t') + valueName(kind) + QLatin1String("\r\n");
    auto number = [separator](double v) {
        QString text = shortestReal(v);
        text.replace(QLatin1Char('.'), separator);
        return text;
    };
    for (const KeptResult* r : results) {
        const QString label = tsvField(labelOf(*r)) + QLatin1Char('\t');
        for (std::size_t i = 0; i < r->x.size() && i < r->y.size(); ++i)
            out += label + number(r->x[i]) + QLatin1Char('\t') + number(r->y[i]) + QLatin1String("\r\n");
    }
    return out;
}

namespace {

// Longer fields than this are no field this program wrote (labels are at most 200).
constexpr qsizetype MaxFieldLength = 4 * MaxLabelLength;
// A ceiling for the whole file, next to the limit for each result in parseComparisonCsv. The first
// factor is converted so that the product is formed in size_t.
constexpr std::size_t MaxRows = std::size_t(MaxKeptResults) * NeuronModel::PSTHPointCount;

// Reads the file's text one line or record at a time, counting lines for messages.
class CsvReader {
public:
    explicit CsvReader(const QString& text) : text_(text) {}

    // Must be asked before peek, which reads the character at the position without a check of its
    // own.
    bool atEnd() const { return pos_ >= text_.size(); }
    int line() const { return line_; }
    QChar peek() const { return text_.at(pos_); }

    // The rest of the line, its end consumed.
    QString readLine()
    {
        // A last line without a line end is accepted here, unlike in readRecord. In the header
        // part this does no harm: the parser then stands at the end of the text and reports that
        // the header is missing.
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char('\r') && text_[pos_] != QLatin1Char('\n'))
            ++pos_;
        QString out = text_.mid(start, pos_ - start);
        endOfLine();
        return out;
    }

    // One RFC 4180 record of at most maxFields fields.
    bool readRecord(std::vector<QString>& fields, std::size_t maxFields, QString* error)
    {
        fields.clear();
        // Each turn reads one field; a comma starts another turn and a line end finishes the
        // record. A blank line therefore gives one empty field, which the parser uses to recognise
        // it, and a comma before the line end gives an empty last field.
        for (;;) {
            if (fields.size() == maxFields) {
                *error = Text::tr("more than %1 columns").arg(maxFields);
                return false;
            }
            QString field;
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
                // A quoted field may run over several lines, so the message names the line where
                // the quote was opened and not the one where the text ran out.
                const int startLine = line_;
                ++pos_;
                for (;;) {
                    if (pos_ >= text_.size()) {
                        *error = Text::tr("a quote opened on line %1 is never closed").arg(startLine);
                        return false;
                    }
                    const QChar c = text_[pos_++];
                    if (c == QLatin1Char('"')) {
                        // Two quotes in a row stand for one quote in the field; a single one
                        // closes it.
                        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
                            ++pos_;
                            field += c;
                            continue;
                        }
                        break;
                    }
                    // Line breaks inside quotes must be counted as well, or later messages would
                    // name the wrong line. For "\r\n" only the "\n" counts, so the pair adds one.
                    if (c == QLatin1Char('\n'))
                        ++line_;
                    field += c;
                    if (field.size() > MaxFieldLength) {
                        *error = Text::tr("a field is longer than %1 characters").arg(MaxFieldLength);
                        return false;
                    }
                }
                // After the closing quote only a comma, a line end or the end of the text may
                // follow. The last is let through here and reported below as a truncated line.
                if (pos_ < text_.size() && !isSeparator(text_[pos_])) {
                    *error = Text::tr("text follows a closing quote");
                    return false;
                }
            } else {
                const qsizetype start = pos_;
                while (pos_ < text_.size() && !isSeparator(text_[pos_])) {
                    if (text_[pos_] == QLatin1Char('"')) {
                        *error = Text::tr("a quote inside a field that does not start with one");
                        return false;
                    }
                    ++pos_;
                }
                if (pos_ - start > MaxFieldLength) {
                    *error = Text::tr("a field is longer than %1 characters").arg(MaxFieldLength);
                    return false;
                }
                field = text_.mid(start, pos_ - start);
            }
            fields.push_back(std::move(field));
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char(',')) {
                ++pos_;
                continue;
            }
            // A record must end in a line end, even the last one. A row cut from "A,1,2.57" to
            // "A,1,2.5" still looks valid, and only the missing line end gives it away.
            if (!endOfLine()) {
                *error = Text::tr("the file ends in the middle of a line (it may be truncated)");
                return false;
            }
            return true;
        }
    }

private:
    static bool isSeparator(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
    // Consumes "\r\n", "\n" or "\r"; false at the end of the text, where no line end was.
    bool endOfLine()
    {
        if (pos_ >= text_.size())
            return false;
        // Taking an optional "\r" and then an optional "\n" covers all three line ends and counts
        // "\r\n" once. Callers come here only at one of these characters or at the end of the
        // text, so a true result means that something was consumed.
        if (text_[pos_] == QLatin1Char('\r'))
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n'))
            ++pos_;
        ++line_;
        return true;
    }

    // Only a reference: the text must outlive the reader and stay unchanged while it is in use.
    const QString& text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

// What the file says about one label, gathered before it can be judged. The entries stay text
// because which keys are allowed depends on the kind, and that is known only at the header, after
// the comment lines. hasRows is set at the first row and exposes a second, separate block of the
// same label.
struct PendingResult {
    QString label;
    std::map<QString, QString> entries; // key -> value text, from the comment lines
    int firstCommentLine = 0;
    std::vector<double> x, y;
    bool hasRows = false;
};

// Returns an empty result so that a caller can report and leave in one statement. The error
// pointer may be null.
std::optional<LoadedComparison> fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

} // namespace

// Turns file bytes into text or a refusal, stopping at the first problem. The caller supplies the
// size limit and the whole sentence for exceeding it, so the message can say what kind of file was
// expected.
std::optional<QString> decodeResultsText(const QByteArray& bytes, qsizetype maxBytes, const QString& tooLarge,
                                         QString* error)
{
    auto refuse = [error](const QString& message) -> std::optional<QString> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Tested before any decoding, so an oversized input costs no conversion.
    if (bytes.size() > maxBytes)
        return refuse(tooLarge);
    // What an editor saved it as (UTF-16, a byte-order mark) is read as the text it holds.
    QString why;
    const std::optional<QByteArray> utf8 = decodedFileBytes(bytes, &why);
    if (!utf8)
        return refuse(Text::tr("The file cannot be read: %1.").arg(why));
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(*utf8);
    if (decoder.hasError())
        return refuse(Text::tr("The file is not UTF-8 text."));
    // A mark left at the front would belong to the first line, which then would not begin with "#"
    // and would be taken for a faulty header.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A zero character is valid UTF-8, so the decoder does not object to it and it needs a test of
    // its own.
    if (text.contains(QChar(0)))
        return refuse(Text::tr("The file is not text: it holds a zero character."));
    return text;
}

// Works in three passes: comment lines up to the header, which fixes the kind; the rows, sorted to
// their labels; then a check of each result as a whole. The first problem ends the reading, so a
// file is loaded completely or not at all.
std::optional<LoadedComparison> parseComparisonCsv(const QByteArray& bytes, QString* error)
{
    const std::optional<QString> decoded =
        decodeResultsText(bytes, MaxComparisonFileSize,
                          Text::tr("The file is larger than %1 MiB; it is not a comparison this program wrote.")
                              .arg(MaxComparisonFileSize / (1024 * 1024)),
                          error);
    if (!decoded)
        return std::nullopt;
    const QString& text = *decoded;

    // Adds the line number and the full stop, so the texts passed in carry neither. The same holds
    // for the stop in "problem" further down.
    auto at = [error](int line, const QString& what) {
        return fail(error, Text::tr("Line %1: %2.").arg(line).arg(what));
    };

    CsvReader reader(text);
    std::vector<PendingResult> pending;
    // Holds positions in pending and not pointers, because pending may move its elements when it
    // grows while the comment lines are read.
    std::map<QString, std::size_t> byLabel;
    // Finds the label's entry or adds one, remembering the line where it first appeared. The
    // reference holds only until the next call, which may add an element and move the others.
    auto resultFor = [&](const QString& label, int line) -> PendingResult& {
        auto it = byLabel.find(label);
        if (it == byLabel.end()) {
            it = byLabel.emplace(label, pending.size()).first;
            pending.push_back(PendingResult{label, {}, line, {}, {}, false});
        }
        return pending[it->second];
    };

    // Comment lines and the header.
    std::optional<ResultKind> kind;
    std::vector<QString> fields;
    QString why;
    // Runs until a header sets the kind. After that "#" has no special meaning, so a remark among
    // the rows is read as a record and not skipped.
    while (!kind) {
        if (reader.atEnd())
            return fail(error, Text::tr("The file has no header line \"label,radius,average_spike_frequency\" "
                                              "or \"label,time,spike_frequency\"; it is not a comparison this program wrote."));
        const int line = reader.line();
        if (reader.peek() == QLatin1Char('#')) {
            const QString comment = reader.readLine();
            if (!comment.startsWith(QLatin1String("# [")))
                continue; // the program, the date, remarks
            // The last "] " ends the label, so a label may contain one itself: "# [a] b] points=3"
            // gives the label "a] b" and the entry "points=3". A position below 3 means that none
            // was found after the opening bracket.
            const qsizetype close = comment.lastIndexOf(QLatin1String("] "));
            if (close < 3)
                return at(line, Text::tr("a comment line names no result's label"));
            const QString label = comment.mid(3, close - 3);
            const QString entry = comment.mid(close + 2);
            const qsizetype eq = entry.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return at(line, Text::tr("a comment line holds no \"Key=value\""));
            // A label must already be in the form cleanLabel leaves it in. It is refused and not
            // repaired, since a repaired label would no longer match the one in the rows and could
            // collide with another.
            if (label.isEmpty() || label.size() > MaxLabelLength || cleanLabel(label) != label)
                return at(line, Text::tr("the label \"%1\" is empty, too long or holds control characters").arg(label));
            // Only a new label counts against the limit; further lines for a known one still pass
            // when the number of results is reached.
            if (pending.size() >= std::size_t(MaxKeptResults) && !byLabel.count(label))
                return at(line, Text::tr("the file holds more than %1 results").arg(MaxKeptResults));
            PendingResult& r = resultFor(label, line);
            // emplace leaves an existing entry alone and reports it, so a repeated key is refused
            // and neither value silently wins.
            if (!r.entries.emplace(entry.left(eq), entry.mid(eq + 1)).second)
                return at(line, Text::tr("\"%1\" is given twice for \"%2\"").arg(entry.left(eq), label));
            continue;
        }
        if (!reader.readRecord(fields, 3, &why))
            return at(line, why);
        if (fields.size() == 1 && fields[0].isEmpty())
            continue; // a blank line
        // Both column names must fit exactly. The first record that is neither blank nor a comment
        // has to be the header, or the file is refused below.
        for (ResultKind k : {ResultKind::sizeTuning(), ResultKind::psth(), ResultKind::response()})
            if (fields.size() == 3 && fields[0] == QLatin1String("label") && fields[1] == columnName(k) &&
                fields[2] == valueName(k))
                kind = k;
        if (!kind)
            return at(line, Text::tr("the header is not \"label,radius,average_spike_frequency\" or "
                                           "\"label,time,spike_frequency\"; the file is not a comparison this program wrote"));
    }

    // The rows: each result's rows together, in order.
    const std::size_t pointLimit = kind->isSizeTuning() ? NeuronModel::ExperimentPointCount
                                   : kind->isResponse() ? MaxKeptResponsePoints
                                                        : NeuronModel::PSTHPointCount;
    std::size_t rows = 0;
    // Pointing into pending is possible from here on because the rows never add a result; a label
    // without comment lines is an error.
    PendingResult* current = nullptr;
    while (!reader.atEnd()) {
        const int line = reader.line();
        if (!reader.readRecord(fields, 3, &why))
            return at(line, why);
        if (fields.size() == 1 && fields[0].isEmpty())
            continue;
        if (fields.size() != 3)
            return at(line, Text::tr("%1 columns where 3 are expected").arg(fields.size()));
        if (++rows > MaxRows)
            return at(line, Text::tr("the file holds more than %1 rows").arg(MaxRows));
        const QString& label = fields[0];
        // The label is looked up only when it changes. Rows in the order A, B, A are refused at
        // the second A, because hasRows is already set for it.
        if (!current || current->label != label) {
            const auto it = byLabel.find(label);
            if (it == byLabel.end())
                return at(line, Text::tr("the result \"%1\" has no parameter lines").arg(label));
            current = &pending[it->second];
            if (current->hasRows)
                return at(line, Text::tr("the label \"%1\" appears twice: its rows are not together").arg(label));
            current->hasRows = true;
        }
        // Tested before the row is added, so a result may have exactly pointLimit points.
        if (current->x.size() >= pointLimit)
            return at(line, Text::tr("\"%1\" has more than %2 points").arg(label, QString::number(pointLimit)));
        const auto x = parseCsvReal(fields[1]);
        const auto y = parseCsvReal(fields[2]);
        if (!x || !y)
            return at(line, Text::tr("\"%1\" or \"%2\" is not a finite number").arg(fields[1], fields[2]));
        // x and y grow together, and only after both numbers were accepted, so they have the same
        // length in all the checks below.
        current->x.push_back(*x);
        current->y.push_back(*y);
    }

    LoadedComparison out;
    out.kind = *kind;
    if (pending.empty())
        return fail(error, Text::tr("The file holds no results."));
    for (PendingResult& r : pending) {
        auto problem = [&](const QString& what) {
            return fail(error, Text::tr("\"%1\" (from line %2): %3.")
                                   .arg(r.label, QString::number(r.firstCommentLine), what));
        };
        if (!r.hasRows)
            return problem(Text::tr("there are no rows for it (the file may be truncated)"));
        KeptResult k;
        k.label = r.label.toStdString();
        // Records the parameters given, by address and not by name. This needs findParameterKey to
        // return pointers into the same two lists that are walked below.
        std::set<const ParameterKey*> seen;
        std::optional<double> points, signalOn, onset;
        std::optional<QString> stimulus;
        for (const auto& entry : r.entries) {
            const QString& key = entry.first;
            const QString& value = entry.second;
            if (const ParameterKey* p = findParameterKey(key)) {
                const auto v = parseCsvReal(value);
                if (!v || !setParameterValue(k.params, *p, *v))
                    return problem(Text::tr("%1 \"%2\" is not a valid value").arg(key, value));
                seen.insert(p);
            } else if (key == QLatin1String(PointsKey)) {
                points = parseCsvReal(value);
                if (!points)
                    return problem(Text::tr("the number of points \"%1\" is not a number").arg(value));
            } else if (kind->isTimeSeries() && key == QLatin1String(SignalOnKey)) {
                signalOn = parseCsvReal(value);
                if (!signalOn || *signalOn < 0)
                    return problem(Text::tr("%1 \"%2\" is not a valid value").arg(key, value));
            } else if (kind->isResponse() && key == QLatin1String(OnsetKey)) {
                onset = parseCsvReal(value);
                if (!onset || *onset < 0)
                    return problem(Text::tr("%1 \"%2\" is not a valid value").arg(key, value));
            } else if (kind->isResponse() && key == QLatin1String(StimulusKey)) {
                // Called only to learn whether the text is a valid stimulus; the parsed form is
                // dropped and the text itself is kept.
                try {
                    parseTimeStimulus(value.toStdString());
                } catch (const ModelError& e) {
                    return problem(Text::tr("%1 \"%2\": %3").arg(key, value, errorMessage(e)));
                }
                stimulus = value;
            } else if (kind->isSizeTuning() &&
                       std::find_if(std::begin(SummaryKeys), std::end(SummaryKeys),
                                    [&](const char* s) { return key == QLatin1String(s); }) != std::end(SummaryKeys)) {
                // Computed again from the rows; the file's figures are for the reader.
                if (!value.isEmpty() && !parseCsvReal(value))
                    return problem(Text::tr("%1 \"%2\" is not a number").arg(key, value));
            } else {
                return problem(Text::tr("\"%1\" is no entry this program writes").arg(key));
            }
        }
        // A result of a mystery cell was written without its field's values, all of them.
        k.params.FieldHidden = std::none_of(runParameterKeys().begin(), runParameterKeys().end(),
                                            [&](const ParameterKey& p) { return isFieldKey(p) && seen.count(&p); });
        // keyShown judges by k.params, so the values and FieldHidden must be in place before this
        // loop. A single field key in the file is enough to leave FieldHidden false.
        for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
            for (const ParameterKey& p : *list)
                if (!seen.count(&p) && keyShown(k.params, p))
                    return problem(Text::tr("its parameter %1 is missing").arg(QLatin1String(p.name)));
        if (!points)
            return problem(Text::tr("its number of points is missing"));
        // Catches what the record reader cannot: a file cut between two rows, where each remaining
        // line is whole. With points=100 and 60 rows the result is refused.
        if (*points != static_cast<double>(r.x.size()))
            return problem(Text::tr("%1 points are announced but %2 are there (the file may be truncated)")
                               .arg(shortestReal(*points))
                               .arg(r.x.size()));
        if (kind->isResponse()) {
            // signalOn, onset and stimulus are dereferenced right after this loop, so each of them
            // must be listed here.
            for (const auto& [present, name] : {std::pair{signalOn.has_value(), SignalOnKey},
                                                {onset.has_value(), OnsetKey}, {stimulus.has_value(), StimulusKey}})
                if (!present)
                    return problem(Text::tr("its %1 is missing").arg(QLatin1String(name)));
            k.signalOnDuration = *signalOn;
            k.signalOnset = *onset;
            k.stimulus = stimulus->toStdString();
        }
        if (kind->isPsth()) {
            if (!signalOn)
                return problem(Text::tr("its %1 is missing").arg(QLatin1String(SignalOnKey)));
            k.signalOnDuration = *signalOn;
            for (std::size_t j = 0; j < r.x.size(); ++j) {
                // Point j must lie at j x TimeScale, within a billionth of that time, or within
                // 1e-9 where the time is below 1. With TimeScale 0.5, point 4 is expected at 2 and
                // may be off by 2e-9; point 0 would allow no rounding at all without the lower
                // bound of 1.
                const double expected = static_cast<double>(j) * k.params.TimeScale;
                if (std::fabs(r.x[j] - expected) > 1e-9 * std::max(1.0, std::fabs(expected)))
                    return problem(Text::tr("time %1 is not point %2 x TimeScale").arg(shortestReal(r.x[j])).arg(j));
            }
        }
        // Moved only now, since the checks above still read r.x. What "problem" uses afterwards,
        // the label and the line, is untouched.
        k.x = std::move(r.x);
        k.y = std::move(r.y);
        if (const auto refused = keptResultProblem(k, *kind)) {
            // The message may end in a full stop, and "problem" adds its own, so one is taken off.
            const QString bad = errorMessage(*refused);
            return problem(bad.endsWith(QLatin1Char('.')) ? bad.chopped(1) : bad);
        }
        out.results.push_back(std::move(k));
    }
    return out;
}

// Reads the file and puts its path in front of whatever parseComparisonCsv objects to. The path in
// native form is used for messages only; the file is opened by the path as given.
std::optional<LoadedComparison> loadComparisonCsv(const QString& path, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // A FIFO or a device is never opened: it may never answer.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        return fail(error, Text::tr("Cannot read \"%1\": it is not a regular file").arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, Text::tr("Cannot read \"%1\": %2").arg(shown, file.errorString()));
    // Read one byte past the limit, so that a file growing meanwhile is still caught.
    const QByteArray bytes = file.read(MaxComparisonFileSize + 1);
    // A failed read still returns the bytes it got. Without this test they would be parsed and the
    // fault reported as a truncated file.
    if (file.error() != QFileDevice::NoError)
        return fail(error, Text::tr("Cannot read \"%1\": %2").arg(shown, file.errorString()));
    QString why;
    auto loaded = parseComparisonCsv(bytes, &why);
    if (!loaded)
        return fail(error, Text::tr("Cannot load \"%1\": %2").arg(shown, why));
    return loaded;
}

// Lists the differing parameters as "name old → new", separated by commas. Keys that the kind's
// tuning sets itself are passed over, since they are not a setting in which two curves differ.
QString parameterDifferences(const ModelParameters& a, const ModelParameters& b, ResultKind kind)
{
    QStringList parts;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list) {
            if (kind.tuning() && kind.tuning()->setsParameter(k))
                continue;
            // A key that is hidden in either set is left out, so the text does not give its value
            // away. An empty text therefore means no visible difference, not equal parameters.
            if (!keyShown(a, k) || !keyShown(b, k))
                continue;
            const double va = parameterValue(a, k), vb = parameterValue(b, k);
            // NaN compares unequal even to itself, so two NaN values would be listed as a
            // difference without the second test.
            if (va != vb && !(std::isnan(va) && std::isnan(vb)))
                parts << QStringLiteral("%1 %2 \u2192 %3")
                             .arg(QLatin1String(k.name), numberform::shortestReal(va), numberform::shortestReal(vb));
        }
    return parts.join(QStringLiteral(", "));
}

// Applying this twice must give the same as once, because the parser accepts a label only if
// cleaning leaves it unchanged. The result may be empty, which is left to the caller to handle.
QString cleanLabel(const QString& label)
{
    QString out = label;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    out = out.trimmed();
    // Each replacement above swaps one character for one, so only the length after trimming
    // matters. The cut can fall right behind a space, hence the second trim; otherwise cleaning
    // the label again would change it and the parser would refuse it.
    if (out.size() > MaxLabelLength) {
        out.truncate(MaxLabelLength);
        // Never leave half of a surrogate pair at the end.
        if (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
        out = out.trimmed();
    }
    return out;
}

} // namespace mirelto
