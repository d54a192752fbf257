#pragma once
// A session: every kept result of every comparison tab in one text file, so that a lab
// class's results survive the program and can be handed on. Each result is stored in the
// file form that Compare already exports and loads (a one-result comparison CSV, or the
// tuning CSV of its run), behind a few header lines of its own:
//
//   Mirelto session                      the first line, exactly
//   format=1
//   program=Mirelto <version>
//   saved=<ISO 8601 date and time with offset>
//   then for each result, in the tabs' order:
//   result
//   tab=<"psth", or a registered tuning kind's batch name>
//   label=<percent-encoded UTF-8>
//   notes=<percent-encoded UTF-8, may be empty>
//   source=, measure=   <percent-encoded UTF-8: where it came from and how it was
//                        measured, where its run does not say; may be empty>
//   visible=0|1
//   form=comparison|tuning
//   bytes=<N>
//   <exactly N bytes of the embedded file>
//   (a line end)
//
// Lines end with LF (a CR before it is accepted). Percent-encoding keeps labels and notes
// on one line whatever they hold; the byte count keeps the embedded file's own lines from
// being read as the session's.
#include "core/experiment/kept_results.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace mirelto {

inline constexpr int SessionFormatVersion = 1;
// Every tab full of results of the largest files still stays far below this.
inline constexpr qint64 MaxSessionFileSize = 64 * 1024 * 1024;

struct SessionTab {
    ResultKind kind = ResultKind::psth();
    std::vector<KeptResult> results;
};

QByteArray sessionText(const std::vector<SessionTab>& tabs, const QString& programAndVersion, const QDateTime& when);

// Reads what sessionText wrote: the tabs that hold results, in the order of the file. A
// file of another kind, another format version, a header line missing or unknown, a tab
// that is not a kind of this program, a byte count beyond the file, an embedded file that
// does not read back as one result of its tab, more results in a tab than it holds, or
// labels and notes that are not UTF-8 give none and a message naming the result.
std::optional<std::vector<SessionTab>> parseSession(const QByteArray& bytes, QString* error);
// Reads the file (at most MaxSessionFileSize bytes, a regular file) and parses it; the
// error names the file.
std::optional<std::vector<SessionTab>> loadSession(const QString& path, QString* error);

} // namespace mirelto
