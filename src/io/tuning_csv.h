#pragma once
// Tuning curves and field maps as CSV for other programs and for Compare's "Load": the
// experiment CSV's program, date and parameter lines, then what the run varied and how it
// was measured, the kind's summary, and the points. Numbers are written with a full stop
// in the shortest form that reads back to the same double; lines end with CR LF.
//
// A tuning file:
//   # Mirelto <version> / # <date> / # Key=value per parameter and averaging window
//   # kind=<a registered kind's batch name>
//   # pixels_per_degree=P          (kinds that use the pixels per degree only)
//   # position_angle_deg=A         (kinds that use the position angle only)
//   # trials=N, # seed=S, # time_unit_ms=T, # refractory_ms=R   (with spikes only)
//   # window=steady|on|psth|custom, # window_begin_ms=, # window_end_ms=   (the ends left
//     out for a mystery cell's steady and signal-ON windows, which tell its maximal delay)
//   # measure=rate|firing-rate, # time_unit_ms=T   (without spikes only)
//   # centre=ON|OFF                (empty when the centre has no sign)
//   # field_response=R             (kinds that measure the pattern)
//   # <summary key>=<value>        (the kind's keys, empty where undefined)
//   <x column>[,<the kind's own columns>],average_spike_frequency[,standard_error][,pattern_response]
//   one row per point
// A file without the window lines was measured over the PSTH page's window with the rate,
// one without "centre" is summarised as an ON centre, as it was when written.
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace mirelto {

// extraLines (whole comment lines, as io/fit/fit_lines.h makes them) go after the summary.
QByteArray tuningCsv(const TuningRun& run, const QString& programAndVersion, const QDateTime& when,
                     const QByteArray& extraLines = {});

// The pieces of that file which a sweep's long table shares, so that each of its runs has
// the lone file's rows bit for bit. What the run varied and how it measured (kind,
// pixels per degree, position angle, measure lines: the same for every run of a sweep);
// the column line without its line end; one row per point, each after prefix. A run on
// a stimulus in time adds the stimulus (unless withStimulus is false: a kind's own stimulus
// may follow each run's parameters), its time unit and, measured by harmonics, how.
QByteArray tuningSettingLines(const TuningRun& run, bool withStimulus = true);
// The window lines a sweep's runs share (the choice, a custom window's ends, the measure);
// the lone file gives each run's own ends.
QByteArray tuningWindowLines(const TuningRun& run);
QByteArray tuningColumns(const TuningRun& run);
QByteArray tuningRows(const TuningRun& run, const QByteArray& prefix);

// The largest tuning or map file read: 1000 points (or a 201 x 201 map) take well under 4 MiB.
inline constexpr qint64 MaxTuningFileSize = 16 * 1024 * 1024;

// Reads what tuningCsv wrote back into a run: the parameters, the sweep (from, to and
// points from the rows; logarithmic when the x values are evenly spaced in log x and not
// linearly), the settings and measure lines, the points (standardErrors when the file has
// the column), completed, and the summary recomputed from the points (it is what the file
// says for a file this program wrote; the fit's lines are passed over likewise). Anything else (another first line, a missing or
// unknown kind, a parameter missing or out of range, a summary key missing, a wrong
// header, a row with too few or too many fields, a number that is not finite, fewer than
// two rows, x not ascending) gives none and a message naming the line and the problem.
std::optional<TuningRun> parseTuningCsv(const QByteArray& bytes, QString* error);
// Reads the file (at most MaxTuningFileSize bytes) and parses it; the error names the file.
std::optional<TuningRun> loadTuningCsv(const QString& path, QString* error);

// A field map: the program, date and parameter lines, "# spot_radius=", "# spacing=",
// "# correlation=" (empty where none), the measure lines with spikes, the window lines, then
// "x,y,response" (",standard_error" with spikes) and one row per measured point: pixel
// offsets from the field's centre, y upward, and R.
// extraLines go after the measure lines.
QByteArray fieldMapCsv(const FieldMap& map, const QString& programAndVersion, const QDateTime& when,
                       const QByteArray& extraLines = {});

// Its pieces, as for a tuning curve: the spot and spacing lines, the measure and window
// lines a sweep's runs share (the correlation and the window's ends, which differ from run
// to run, are the lone file's), the column line without its line end, and the rows after
// prefix.
QByteArray fieldMapSettingLines(const FieldMap& map);
QByteArray fieldMapMeasureLines(const FieldMap& map);
QByteArray fieldMapColumns(const FieldMap& map);
QByteArray fieldMapRows(const FieldMap& map, const QByteArray& prefix);

} // namespace mirelto
