#pragma once
// Results as text for other programs: the experiment's curve as CSV (RFC 4180, UTF-8,
// numbers with a full stop whatever the locale, in the shortest form that reads back to
// the same double) and as tab-separated clipboard text in the locale's form.
#include "core/experiment/kept_results.h"
#include "io/text/number_form.h"
#include "core/params/parameters.h"
#include "core/chain/simulation.h"

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace mirelto {

// A kept result's label as the windows show it.
inline QString labelOf(const KeptResult& r) { return QString::fromStdString(r.label); }

// "ExponentialDecay 0.05 → 0.1, InvertedStimulus 0 → 1": the parameters of b that differ
// from a, in the settings file's key order; empty when none do. For a tuning curve what
// its run sets itself at every point is left out (for size tuning the stimulus radius and
// offsets; for the gratings also the type, and the radius or the rotation they vary; for
// position the type, inversion and rotation).
QString parameterDifferences(const ModelParameters& a, const ModelParameters& b, ResultKind kind);

// A label as kept: control characters become spaces, the ends are trimmed, and it is cut
// to MaxLabelLength.
QString cleanLabel(const QString& label);

// The filter of every file dialog for a results CSV, in English (what it was before the
// program spoke other languages).
inline const QString CsvFileFilter = QStringLiteral("CSV file (*.csv)|*.csv|");
// The same in the user's language.
QString csvFileFilter();

// "Mirelto 2.6", the first line of every results file the window or the batch runner writes.
QString programAndVersion();
// Now, in local time with its offset from UTC, so that a file says when it was written
// wherever it is read.
QDateTime resultsTimestamp();

// "# <program>" and "# <date and time>": the first two lines of every results file.
QByteArray resultsHeaderLines(const QString& programAndVersion, const QDateTime& when);
// One "# Key=value" line ("# prefix Key=value" with a prefix), ending with "\r\n".
QByteArray commentLine(const QString& key, const QString& value, const QString& prefix = {});

// Every number of a results file is written in the shortest form that reads back to the
// same double.
using numberform::shortestReal;
// Reads a number as shortestReal writes it (also any plain decimal or exponent form
// with a full stop); none for anything else, or a value that is not finite.
std::optional<double> parseCsvReal(QStringView text);

// The text of a results file the program reads back, or none with *error saying why: at
// most maxBytes long (else tooLarge, the whole sentence, which says what the file is not),
// UTF-8, without a zero character; a byte order mark is dropped.
std::optional<QString> decodeResultsText(const QByteArray& bytes, qsizetype maxBytes, const QString& tooLarge,
                                         QString* error);

// "# Key=value" comment lines for the run's parameters and its averaging window, each
// line starting with prefix (after "# "), ending with "\r\n".
QByteArray parameterCommentLines(const ModelParameters& p, const QString& prefix = {});
// The size-tuning summary's comment lines (an empty value where it is undefined).
QByteArray summaryCommentLines(const ExperimentResult& r, const QString& prefix = {});
// The same summary as named values, in the order of those lines (none where undefined).
std::vector<std::pair<const char*, std::optional<double>>> summaryFields(const ExperimentResult& r);

// The time of PSTH point j, as the PSTH's time column gives it.
inline double psthTime(std::size_t point, double timeScale) { return static_cast<double>(point) * timeScale; }

// The experiment CSV: program and version, date and time, parameters, window, summary,
// then "radius,average_spike_frequency" and one row per measured radius.
QByteArray experimentCsv(const ExperimentResult& r, const QString& programAndVersion, const QDateTime& when);
// The header and rows, tab-separated, numbers with the given decimal separator.
QString experimentClipboardText(const ExperimentResult& r, QChar separator);

// "time,spike_frequency" for all points of the series, time = point x TimeScale, after
// the program, date and parameter comment lines.
QByteArray psthCsv(const ModelParameters& p, const std::vector<double>& series, const QString& programAndVersion,
                   const QDateTime& when);

// ---- Sweeps: long tables, one row per measured point, the run number first --------------
// Each table is an optional header (comment lines and the column line) followed by rows,
// so that tables written in pieces concatenate into one when only the first piece has
// its header. Run numbers count from 1; values are the varied parameters of the run.

// "# <program>", the fixed parameters ("# Key=value", the varied keys and the computed
// field radius left out), then
// "run,<keys>,<columns>".
QByteArray sweepHeader(const ModelParameters& base, const QStringList& variedKeys, const QString& programAndVersion,
                       const QString& columns);
inline const QString SweepExperimentColumns = QStringLiteral("radius,average_spike_frequency");
inline const QString SweepPsthColumns = QStringLiteral("time,spike_frequency");
extern const QString SweepSummaryColumns;

QByteArray sweepExperimentRows(std::int64_t run, const std::vector<double>& values, const ExperimentResult& r);
QByteArray sweepPsthRows(std::int64_t run, const std::vector<double>& values, const ModelParameters& p,
                         const std::vector<double>& series);
// The size-tuning summary of the run in one row (empty fields where it is undefined).
QByteArray sweepSummaryRow(std::int64_t run, const std::vector<double>& values, const ExperimentResult& r);

// ---- Kept results in long form --------------------------------------------------------------
// One CSV of several results: after the program and date lines, each result's parameters,
// summary (size tuning), signal-ON period (PSTH) and number of points as
// "# [label] Key=value" lines, then "label,radius,average_spike_frequency" or
// "label,time,spike_frequency" and the rows of every result in turn.
QByteArray comparisonCsv(ResultKind kind, const std::vector<const KeptResult*>& results,
                         const QString& programAndVersion, const QDateTime& when);
// The header and rows tab-separated, numbers with the given decimal separator.
QString comparisonClipboardText(ResultKind kind, const std::vector<const KeptResult*>& results, QChar separator);

// The largest file "Load data" reads: 32 results of 1024 points take well under 4 MiB.
inline constexpr qint64 MaxComparisonFileSize = 16 * 1024 * 1024;

struct LoadedComparison {
    ResultKind kind = ResultKind::sizeTuning();
    std::vector<KeptResult> results; // all visible, with the labels of the file
};
// Reads what comparisonCsv wrote. Anything else (another header, a missing or extra
// column, a value that is not a finite number, an unterminated quote, a label twice, a
// parameter missing, more than MaxKeptResults results, a truncated file) gives none and
// a message naming the line and what is wrong.
std::optional<LoadedComparison> parseComparisonCsv(const QByteArray& bytes, QString* error);
// Reads the file (at most MaxComparisonFileSize bytes) and parses it; the error names the file.
std::optional<LoadedComparison> loadComparisonCsv(const QString& path, QString* error);

} // namespace mirelto
