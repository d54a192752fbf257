/*
 * Turns tuning curves and field maps into CSV text with key=value comment lines on top, and reads
 * tuning curves back. The writers put settings, window, measure and summary in comment lines, then
 * one line of column names, then the rows. parseTuningCsv takes them in turn: it gathers the
 * comment lines, finds the kind of curve, checks the entries against that kind, matches the column
 * line and only then reads the rows. Both directions share the key constants, and a new key or
 * column has to be added to both. Field maps are written here but not read.
 */
#include "tuning_csv.h"

#include "io/language/catalogues.h"
#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "core/chain/neuron_model.h"
#include "core/params/parameter_keys.h"
#include "core/spikes/spike_train.h"
#include "core/time/time_tuning.h"
#include "core/tuning/tuning_registry.h"
#include "results_csv.h"
#include "io/fit/fit_lines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(TuningCsv)
};

// Ends the column line and each data row. The parser turns it into a plain LF before it splits the
// text.
const QByteArray Eol = QByteArrayLiteral("\r\n");

QString real(double v) { return shortestReal(v); }
// An absent value becomes empty text, so its key or its comma is still written. The parser accepts
// the empty text for a standard error, a field response or a summary value.
QString optionalReal(const std::optional<double>& v) { return v ? shortestReal(*v) : QString(); }

// These names are part of the file format. The parser refuses a key it does not know, so a renamed
// one would make files already saved unreadable.
const char* const PixelsPerDegreeKey = "pixels_per_degree";
const char* const AngleKey = "position_angle_deg";
const char* const TrialsKey = "trials";
const char* const SeedKey = "seed";
// Shared by spike runs and rate runs: measureLines writes it for the first, the window functions
// for the second. On reading it does not by itself tell which of the two the file holds.
const char* const TimeUnitKey = "time_unit_ms";
const char* const RefractoryKey = "refractory_ms";
const char* const StimulusKey = "stimulus";
const char* const StimulusUnitKey = "stimulus_time_unit_ms";

QByteArray measureLines(const std::optional<RecordingSettings>& spikes)
{
    // Without spikes the result is empty, and the absence of these lines marks the run as measured
    // by rate. The parser takes trials, seed or refractory time as the sign of a recording.
    QByteArray out;
    if (!spikes)
        return out;
    out += commentLine(QLatin1String(TrialsKey), QString::number(spikes->trials));
    out += commentLine(QLatin1String(SeedKey), QString::number(spikes->seed));
    out += commentLine(QLatin1String(TimeUnitKey), real(spikes->spikes.timeUnitMs));
    out += commentLine(QLatin1String(RefractoryKey), real(spikes->spikes.refractoryMs));
    return out;
}

const char* const WindowKey = "window";
const char* const WindowBeginKey = "window_begin_ms";
const char* const WindowEndKey = "window_end_ms";
const char* const MeasureKey = "measure";
const char* const CentreKey = "centre";
const char* const FieldResponseKey = "field_response";
// A column name, unlike the keys above: it appears in the column line and not in a comment line.
const char* const PatternColumn = "pattern_response";

// The window and, without spikes, the measure. A mystery cell's steady and signal-ON
// windows keep their ends to themselves: they are its maximal delay and six times it.
QByteArray windowLines(const LabMeasurement& measurement, const ResolvedWindow& window,
                       const std::optional<RecordingSettings>& spikes, const ModelParameters& params)
{
    QByteArray out = commentLine(QLatin1String(WindowKey), QLatin1String(windowChoiceName(window.choice)));
    // The choice itself is still written for a hidden field, so the reader learns which window was
    // used but not its times.
    const bool revealing = window.choice == WindowChoice::Steady || window.choice == WindowChoice::SignalOn;
    if (!(params.FieldHidden && revealing)) {
        out += commentLine(QLatin1String(WindowBeginKey), real(window.fromMs));
        out += commentLine(QLatin1String(WindowEndKey), real(window.toMs));
    }
    // With spikes, measureLines has already given the time unit. Writing it here too would give
    // the key twice, and the parser refuses such a file.
    if (!spikes) {
        out += commentLine(QLatin1String(MeasureKey), QLatin1String(rateMeasureName(measurement.measure)));
        out += commentLine(QLatin1String(TimeUnitKey), real(measurement.timeUnitMs));
    }
    return out;
}

// The window lines that every run of a sweep shares: the choice, a custom window's ends
// (the others' ends follow each run's field and time scale) and the measure.
QByteArray sharedWindowLines(const LabMeasurement& measurement, const std::optional<RecordingSettings>& spikes)
{
    // Takes the window as it was asked for, from the measurement, where windowLines takes the one
    // resolved for a single run. No mystery cell check is needed, as the steady and signal-ON ends
    // are not written here.
    QByteArray out = commentLine(QLatin1String(WindowKey), QLatin1String(windowChoiceName(measurement.window.choice)));
    if (measurement.window.choice == WindowChoice::Custom) {
        out += commentLine(QLatin1String(WindowBeginKey), real(measurement.window.fromMs));
        out += commentLine(QLatin1String(WindowEndKey), real(measurement.window.toMs));
    }
    if (!spikes) {
        out += commentLine(QLatin1String(MeasureKey), QLatin1String(rateMeasureName(measurement.measure)));
        out += commentLine(QLatin1String(TimeUnitKey), real(measurement.timeUnitMs));
    }
    return out;
}

// A sign of 0 gives empty text, which the parser reads back as no statement about the centre.
QString centreText(int sign) { return sign > 0 ? QStringLiteral("ON") : sign < 0 ? QStringLiteral("OFF") : QString(); }

// Stores the message if the caller passed a place for it and returns an empty run, so that an
// error path can be a single return statement.
std::optional<TuningRun> fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

// Whether x is evenly spaced in log x rather than in x: a file keeps no flag for it.
bool looksLogarithmic(const std::vector<double>& x)
{
    // Two points are evenly spaced on either scale, so at least three are needed to tell. The
    // logarithm needs x above 0, and testing the first is enough because the parser has made sure
    // that the points ascend.
    if (x.size() < 3 || !(x.front() > 0))
        return false;
    // Gives the largest distance of a point from an even grid between the two ends, as a fraction
    // of the grid's step. For 1, 10, 100 the plain step is 49.5 and the middle point should be
    // 50.5, so the spread is 40.5 / 49.5, about 0.82; in log x it is about 0, and the points count
    // as logarithmic.
    auto spread = [&](auto f) {
        const double step = (f(x.back()) - f(x.front())) / static_cast<double>(x.size() - 1);
        double worst = 0;
        for (std::size_t i = 0; i < x.size(); ++i)
            worst = std::max(worst, std::fabs(f(x[i]) - (f(x.front()) + step * static_cast<double>(i))));
        // The tiny lower bound keeps the division defined when the step is 0.
        return worst / std::max(std::fabs(step), 1e-300);
    };
    // Both tests are needed: over a very narrow range the points can be even on both scales within
    // the tolerance, and the sweep is then taken as linear.
    return spread([](double v) { return std::log(v); }) < 1e-6 && spread([](double v) { return v; }) > 1e-6;
}

} // namespace

// Writes what the kind of curve needs to be read back: its name, then just the settings that this
// kind uses. Without withStimulus the text of the stimulus is left out, but its time unit stays.
// The run must have its sweep variable set, as it is used unchecked.
QByteArray tuningSettingLines(const TuningRun& run, bool withStimulus)
{
    const TuningVariable& v = *run.sweep.variable;
    QByteArray out = commentLine(QStringLiteral("kind"), QLatin1String(v.batchName()));
    if (v.usesPixelsPerDegree())
        out += commentLine(QLatin1String(PixelsPerDegreeKey), real(run.settings.pixelsPerDegree));
    if (v.usesPositionAngle())
        out += commentLine(QLatin1String(AngleKey), real(run.settings.positionAngleDegrees));
    if (run.settings.stimulus) {
        if (withStimulus)
            out += commentLine(QLatin1String(StimulusKey), QString::fromStdString(timeStimulusText(*run.settings.stimulus)));
        out += commentLine(QLatin1String(StimulusUnitKey), real(run.settings.timeUnitMs));
    }
    // A remark for the reader and not an entry. It must hold no "=" sign, or the parser would take
    // the words before it for a key.
    if (run.harmonic)
        out += "# " + QByteArray::fromStdString(harmonicSamplingNote()) + Eol;
    return out + measureLines(run.spikes);
}

// The ends of a window other than a custom one are left out here, so these lines do not describe
// one run completely; tuningCsv uses windowLines for that.
QByteArray tuningWindowLines(const TuningRun& run)
{
    return sharedWindowLines(run.measurement, run.spikes);
}

// The kind's own columns and the pattern's response go with points that have them (a file
// from before they existed has neither); the standard error with the measure, as one
// trial gives none and the file must still carry the column its trials line promises.
// A run on a stimulus in time measures no pattern: its contrasts average to the background.
QByteArray tuningColumns(const TuningRun& run)
{
    // The conditions for each optional column are repeated in tuningRows and must stay the same in
    // both, or the rows would not fit their column line. Comparing sizes with the point count
    // means that a partly filled list gives no column at all.
    const TuningVariable& v = *run.sweep.variable;
    QByteArray header = v.csvColumn();
    if (!v.pointColumns().empty() && run.pointColumns.size() == run.result.pointCount())
        for (const char* c : v.pointColumns())
            header += QByteArray(",") + c;
    // A harmonic run has three measured columns in the order f1, f0, f2, and the standard error
    // follows them. A harmonic spike run without columns of its own thus gives the x column, then
    // f1,f0,f2,standard_error.
    header += QByteArray(run.harmonic ? ",f1,f0,f2" : ",average_spike_frequency") + (run.spikes ? ",standard_error" : "");
    if (v.measuresPattern() && !run.settings.stimulus && run.patternResponse.size() == run.result.pointCount())
        header += QByteArray(",") + PatternColumn;
    return header;
}

// Writes one line for each point. The prefix goes directly before x, so one that is meant as
// leading fields has to end with its own comma.
QByteArray tuningRows(const TuningRun& run, const QByteArray& prefix)
{
    const TuningVariable& v = *run.sweep.variable;
    const bool columns = !v.pointColumns().empty() && run.pointColumns.size() == run.result.pointCount();
    const bool pattern = v.measuresPattern() && !run.settings.stimulus && run.patternResponse.size() == run.result.pointCount();
    QByteArray out;
    for (std::size_t i = 0; i < run.result.pointCount(); ++i) {
        const ExperimentPoint p = run.result.point(i);
        out += prefix + real(p.x).toLatin1();
        if (columns)
            for (const double c : run.pointColumns[i])
                out += ',' + real(c).toLatin1();
        out += ',' + real(p.value).toLatin1();
        // The point's value, just written, is f1. A missing f0 or f2 leaves an empty field, so the
        // commas still line up with the column line.
        if (run.harmonic)
            out += ',' + (i < run.f0.size() ? real(run.f0[i]) : QString()).toLatin1() + ','
                   + (i < run.f2.size() ? real(run.f2[i]) : QString()).toLatin1();
        // The comma is written even when the point has no standard error, which keeps the number
        // of fields equal in all rows.
        if (run.spikes)
            out += ',' + optionalReal(p.standardError).toLatin1();
        if (pattern)
            out += ',' + real(run.patternResponse[i]).toLatin1();
        out += Eol;
    }
    return out;
}

QByteArray tuningCsv(const TuningRun& run, const QString& programAndVersion, const QDateTime& when,
                     const QByteArray& extraLines)
{
    // The parser gathers the comment lines by key, so their order among themselves is free, but
    // all of them must come before the column line: the first line without "#" ends them.
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(run.result.params);
    out += tuningSettingLines(run);
    out += windowLines(run.measurement, run.window, run.spikes, run.result.params);
    out += commentLine(QLatin1String(CentreKey), centreText(run.centreSign));
    if (run.sweep.variable->measuresPattern() && !run.settings.stimulus)
        out += commentLine(QLatin1String(FieldResponseKey), optionalReal(run.fieldResponse));
    // A summary value that could not be found is written as a key with nothing after it. Leaving
    // the line out would make the parser report the value as missing.
    for (const TuningSummaryField& f : run.summary)
        out += commentLine(QLatin1String(f.key), optionalReal(f.value));
    // Extra lines have to be comment lines. For the file to be read back, an entry among them
    // needs a key that the parser accepts and that has not been written above.
    out += extraLines;
    return out + tuningColumns(run) + Eol + tuningRows(run, {});
}

// Stops at the first error and returns no run, with a message that names the line where there is
// one to name. Nothing is kept from a file that fails part of the way through.
std::optional<TuningRun> parseTuningCsv(const QByteArray& bytes, QString* error)
{
    const std::optional<QString> text =
        decodeResultsText(bytes, MaxTuningFileSize,
                          Text::tr("The file is larger than %1 MiB; it is not a tuning curve this program wrote.")
                              .arg(MaxTuningFileSize / (1024 * 1024)),
                          error);
    if (!text)
        return std::nullopt;
    // Lines end at CR LF (as written), LF or a lone CR (as another system may leave them).
    QString unified = *text;
    // The pairs go first. Replacing lone CRs before them would turn each CR LF into two line ends
    // and put an empty line after every line.
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    // The line end after the last row leaves one empty item, which is dropped. A further empty
    // line stays and is refused as a row with too few fields.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // Indices count from 0 and the message from 1, as an editor shows them.
    auto at = [error](qsizetype index, const QString& what) {
        return fail(error, Text::tr("Line %1: %2.").arg(index + 1).arg(what));
    };
    if (lines.isEmpty() || !lines.front().startsWith(QLatin1String("# Mirelto")))
        return fail(error, Text::tr("Line 1: the file does not begin with \"# Mirelto\"; it is not a tuning "
                                          "curve this program wrote."));

    // Comment lines, key=value, up to the header.
    std::map<QString, std::pair<QString, qsizetype>> entries;
    qsizetype i = 1;
    for (; i < lines.size() && lines[i].startsWith(QLatin1Char('#')); ++i) {
        const QString body = lines[i].mid(1).trimmed();
        // The first "=" divides key from value, so a value may hold more of them. A line without
        // one, or with nothing before it, is a remark.
        const qsizetype eq = body.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue; // the date, remarks
        const QString key = body.left(eq);
        if (entries.count(key))
            return at(i, Text::tr("\"%1\" is given twice").arg(key));
        // The line's index is kept with the value, because the entries are worked through later,
        // when their place in the file is no longer at hand.
        entries[key] = {body.mid(eq + 1), i};
    }
    // The column line is only noted here. Which columns are allowed depends on the kind, and
    // whether errors belong there depends on the entries. It may lie past the end if the file
    // holds nothing but comment lines.
    const qsizetype headerLine = i;

    TuningRun run;
    const auto kindEntry = entries.find(QStringLiteral("kind"));
    if (kindEntry == entries.end())
        return fail(error, Text::tr("The file has no \"# kind=\" line; it is not a tuning curve this program wrote."));
    // The kind has to be known before the other entries, as it decides which of them are allowed.
    const TuningVariable* variable = findTuningVariable(kindEntry->second.first.toStdString());
    if (!variable)
        return at(kindEntry->second.second, Text::tr("\"%1\" is no kind of tuning curve (%2)")
                                                .arg(kindEntry->second.first,
                                                     tuningVariableNameList()));
    run.sweep.variable = variable;
    // Taken out because the loop below has no branch for it and would refuse it as unknown.
    entries.erase(kindEntry);

    std::set<const ParameterKey*> seen;
    std::set<QString> summarySeen;
    const std::vector<const char*> summaryKeys = tuningSummaryKeys(*variable);
    RecordingSettings spikes;
    bool hasSpikes = false;
    // A file from before the laboratory had a window of its own measured over the PSTH
    // page's window, with the rate.
    std::optional<double> timeUnit;
    WindowChoice window = WindowChoice::Psth;
    std::optional<double> windowFrom, windowTo;
    bool measureGiven = false;
    // The map is sorted by key, so entries come in that order and not in the file's. With several
    // bad values the message names the first by key. No branch may rely on another entry having
    // been read already.
    for (const auto& item : entries) {
        // Plain names rather than structured bindings: lambdas below capture them.
        const QString& key = item.first;
        const QString& value = item.second.first;
        const qsizetype line = item.second.second;
        // Tried for every entry, also those that hold words. An empty number is an error only in
        // the branches that need one.
        const auto number = parseCsvReal(value);
        auto bad = [&] { return at(line, Text::tr("%1 \"%2\" is not a valid value").arg(key, value)); };
        if (const ParameterKey* p = findParameterKey(key)) {
            if (!number || !setParameterValue(run.result.params, *p, *number))
                return bad();
            // Remembers which parameters the file gave, to find out below whether the field was
            // hidden and whether a parameter is missing.
            seen.insert(p);
        } else if (key == QLatin1String(PixelsPerDegreeKey) && variable->usesPixelsPerDegree()) {
            if (!number || *number < TuningLimits::MinPixelsPerDegree || *number > TuningLimits::MaxPixelsPerDegree)
                return bad();
            run.settings.pixelsPerDegree = *number;
        } else if (key == QLatin1String(AngleKey) && variable->usesPositionAngle()) {
            if (!number || *number < TuningLimits::MinAngle || *number > TuningLimits::MaxAngle)
                return bad();
            run.settings.positionAngleDegrees = *number;
        } else if (key == QLatin1String(StimulusKey)) {
            try {
                run.settings.stimulus = parseTimeStimulus(value.toStdString());
            } catch (const ModelError& e) {
                return at(line, Text::tr("the stimulus \"%1\" cannot be read: %2").arg(value, errorText(e)));
            }
        } else if (key == QLatin1String(StimulusUnitKey)) {
            if (!number || !(*number > 0))
                return bad();
            run.settings.timeUnitMs = *number;
        } else if (key == QLatin1String(TrialsKey)) {
            // The number must be whole and within the limits before it is cast to int: 20 passes,
            // 20.5 does not.
            if (!number || *number != std::floor(*number) || *number < SpikeLimits::MinTrials
                || *number > SpikeLimits::MaxTrials)
                return bad();
            spikes.trials = static_cast<int>(*number);
            hasSpikes = true;
        } else if (key == QLatin1String(SeedKey)) {
            // Read as an integer and not from the number above, since a double holds whole numbers
            // exactly only up to 2^53 and a changed seed would name another run.
            bool ok = false;
            const qulonglong s = value.trimmed().toULongLong(&ok);
            if (!ok || s > SpikeLimits::MaxSeed)
                return bad();
            spikes.seed = s;
            hasSpikes = true;
        } else if (key == QLatin1String(TimeUnitKey)) {
            if (!number || *number < SpikeLimits::MinTimeUnitMs || *number > SpikeLimits::MaxTimeUnitMs)
                return bad();
            spikes.spikes.timeUnitMs = *number;
            // Kept in both places, as the entry alone does not show whether spikes or a rate were
            // measured. Which one counts is settled after the loop.
            timeUnit = *number;
        } else if (key == QLatin1String(WindowKey)) {
            const auto choice = windowChoiceNamed(value.toStdString());
            if (!choice)
                return bad();
            window = *choice;
        } else if (key == QLatin1String(WindowBeginKey) || key == QLatin1String(WindowEndKey)) {
            if (!number || *number < 0)
                return bad();
            (key == QLatin1String(WindowBeginKey) ? windowFrom : windowTo) = *number;
        } else if (key == QLatin1String(MeasureKey)) {
            const auto measure = rateMeasureNamed(value.toStdString());
            if (!measure)
                return bad();
            run.measurement.measure = *measure;
            measureGiven = true;
        } else if (key == QLatin1String(CentreKey)) {
            if (value == QLatin1String("ON"))
                run.centreSign = 1;
            else if (value == QLatin1String("OFF"))
                run.centreSign = -1;
            else if (!value.isEmpty())
                return bad();
        } else if (key == QLatin1String(FieldResponseKey) && variable->measuresPattern()) {
            if (!value.isEmpty() && !number)
                return bad();
            if (number)
                run.fieldResponse = *number;
        } else if (key == QLatin1String(RefractoryKey)) {
            if (!number || *number < SpikeLimits::MinRefractoryMs || *number > SpikeLimits::MaxRefractoryMs)
                return bad();
            spikes.spikes.refractoryMs = *number;
            hasSpikes = true;
        } else if (std::find_if(summaryKeys.begin(), summaryKeys.end(),
                                [&](const char* s) { return key == QLatin1String(s); }) != summaryKeys.end()) {
            // Computed again from the rows; the file's figures are for the reader.
            if (!value.isEmpty() && !number)
                return at(line, Text::tr("%1 \"%2\" is not a number").arg(key, value));
            summarySeen.insert(key);
        } else if (isFitCommentKey(key)) {
            // A fit of the rows, for the reader; fitted again wherever it is wanted.
        } else {
            return at(line, Text::tr("\"%1\" is no entry of a %2 curve").arg(key, QLatin1String(variable->batchName())));
        }
    }
    // A curve of a mystery cell was written without its field's values, all of them.
    run.result.params.FieldHidden = std::none_of(runParameterKeys().begin(), runParameterKeys().end(),
                                                 [&](const ParameterKey& p) { return isFieldKey(p) && seen.count(&p); });
    // Needs FieldHidden from just above: keyShown decides with it which parameters the file must
    // give. If some of the field's values are there and others not, the field is not hidden, and
    // the first absent one is reported.
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& p : *list)
            if (!seen.count(&p) && keyShown(run.result.params, p))
                return fail(error, Text::tr("The parameter %1 is missing.").arg(QLatin1String(p.name)));
    for (const char* key : summaryKeys)
        if (!summarySeen.count(QLatin1String(key)))
            return fail(error, Text::tr("The summary value %1 is missing.").arg(QLatin1String(key)));
    // A rate run writes its measure next to the time unit. A time unit without a measure therefore
    // counts as a recording, and the column line must then have standard errors.
    hasSpikes = hasSpikes || (timeUnit && !measureGiven);
    if (hasSpikes)
        run.spikes = spikes;
    run.measurement.timeUnitMs = timeUnit.value_or(1);
    run.measurement.window.choice = window;
    run.window.choice = window;
    // This window's ends come from the PSTH parameters, which may be given in either order. They
    // are turned into ms through the time scale and the time unit: a begin of 5 with a time scale
    // of 10 and a unit of 1 ms gives 50 ms.
    if (window == WindowChoice::Psth) {
        const ModelParameters& p = run.result.params;
        run.window.begin = std::min(p.PSTHBegin, p.PSTHEnd);
        run.window.end = std::max(p.PSTHBegin, p.PSTHEnd);
        // The run measured over this window, so it lay inside the PSTH and was not empty.
        try {
            checkAveragingWindow(run.window.begin, run.window.end);
        } catch (const ModelError& e) {
            return fail(error, errorMessage(e));
        }
        run.window.fromMs = run.window.begin * p.TimeScale * run.measurement.timeUnitMs;
        run.window.toMs = run.window.end * p.TimeScale * run.measurement.timeUnitMs;
    }
    // No run has a time scale at or below 0 (the PSTH refuses it), and the window's ends are
    // written back in ms: a product that overflows would not read back.
    if (!(run.result.params.TimeScale > 0))
        return fail(error, Text::tr("The time scale must be a positive number."));
    // Ends given in the file replace the computed ones, so this must come after the block above.
    // If the file gives none, as for a mystery cell's steady window, the ends stay as they are.
    if (windowFrom)
        run.window.fromMs = *windowFrom;
    if (windowTo)
        run.window.toMs = *windowTo;
    if (!std::isfinite(run.window.fromMs) || !std::isfinite(run.window.toMs))
        return fail(error, Text::tr("The measurement window's ends in ms are too large to be represented."));
    // A custom window cannot be worked out from parameters, so both ends are required and an empty
    // window is refused. They are also copied to the measurement, which keeps the window as it was
    // asked for.
    if (window == WindowChoice::Custom) {
        if (!windowFrom || !windowTo || !(*windowFrom < *windowTo))
            return fail(error, Text::tr("A custom window needs window_begin_ms below window_end_ms."));
        run.measurement.window.fromMs = *windowFrom;
        run.measurement.window.toMs = *windowTo;
    }

    if (headerLine >= lines.size())
        return fail(error, Text::tr("The file has no header line; it may be truncated."));
    // The x column, the kind's own columns, the measured value with its standard error,
    // the pattern's response; a file written before the kind's own columns and the
    // pattern existed has neither.
    const QString column = QLatin1String(variable->csvColumn());
    QString own;
    for (const char* c : variable->pointColumns())
        own += QLatin1Char(',') + QLatin1String(c);
    const QString pattern = variable->measuresPattern() ? QStringLiteral(",") + QLatin1String(PatternColumn) : QString();
    const QString plain = column + QStringLiteral(",average_spike_frequency");
    const QString withErrors = plain + QStringLiteral(",standard_error");
    const QString current = column + own + QStringLiteral(",average_spike_frequency");
    const QString& header = lines[headerLine];
    // A curve on a stimulus in time that repeats is measured by its harmonics, and has no
    // pattern's response.
    bool errors = false, columns = false, patterns = false, harmonic = false;
    bool known = false;
    // Builds each allowed column line and compares it whole, so the order of the columns is fixed
    // and one that matches also tells which optional columns the rows have.
    for (const bool f : {false, true})
        for (const bool c : {false, true})
            for (const bool e : {false, true})
                for (const bool q : {false, true}) {
                    // A kind without columns of its own would match the same line with c false and
                    // c true, and the later match would wrongly set columns. Harmonics never go
                    // together with a pattern.
                    if ((c && own.isEmpty()) || (q && (pattern.isEmpty() || f)))
                        continue;
                    const QString values = f ? QStringLiteral(",f1,f0,f2") : QStringLiteral(",average_spike_frequency");
                    const QString h = column + (c ? own : QString()) + values
                                      + (e ? QStringLiteral(",standard_error") : QString()) + (q ? pattern : QString());
                    if (header == h) {
                        known = true;
                        errors = e;
                        columns = c;
                        patterns = q;
                        harmonic = f;
                    }
                }
    if (!known) {
        const QString now = current + QStringLiteral("[,standard_error]") + pattern;
        return at(headerLine, Text::tr("the header should be \"%1\", \"%2\" or \"%3\"").arg(plain, withErrors, now));
    }
    if (harmonic && !run.settings.stimulus)
        return at(headerLine, Text::tr("harmonics without the stimulus in time that gave them"));
    run.harmonic = harmonic;
    // Both must agree, as the presence of run.spikes decides whether the column is written again.
    if (errors != hasSpikes)
        return at(headerLine, errors ? Text::tr("standard errors without the trials that gave them")
                                     : Text::tr("trials are given but no standard errors"));
    // Positions follow the column line. With two own columns, errors and a pattern a row has 2 + 2
    // + 0 + 1 + 1 = 6 fields: the value at 3, the error at 4, the pattern at 5. A harmonic row
    // with errors and no own columns has 5: f1 at 1, f0 at 2, f2 at 3, the error at 4.
    const int ownCount = columns ? static_cast<int>(variable->pointColumns().size()) : 0;
    const int fieldCount = 2 + ownCount + (harmonic ? 2 : 0) + (errors ? 1 : 0) + (patterns ? 1 : 0);
    const int valueAt = 1 + ownCount;
    const int errorAt = valueAt + 1 + (harmonic ? 2 : 0);
    const int patternAt = errorAt + (errors ? 1 : 0);
    ExperimentResult& r = run.result;
    for (qsizetype k = headerLine + 1; k < lines.size(); ++k) {
        const QStringList fields = lines[k].split(QLatin1Char(','));
        // Checked before any field is used, since the positions computed above are valid just for
        // rows of this length.
        if (fields.size() != fieldCount)
            return at(k, Text::tr("%1 fields where %2 belong").arg(fields.size()).arg(fieldCount));
        const auto x = parseCsvReal(fields[0]);
        const auto y = parseCsvReal(fields[valueAt]);
        if (!x || !y)
            return at(k, Text::tr("\"%1\" or \"%2\" is not a finite number").arg(fields[0], fields[valueAt]));
        std::vector<double> ownValues;
        for (int c = 1; c <= ownCount; ++c) {
            const auto v = parseCsvReal(fields[c]);
            if (!v)
                return at(k, Text::tr("\"%1\" is not a finite number").arg(fields[c]));
            ownValues.push_back(*v);
        }
        std::optional<double> patternValue;
        if (patterns) {
            patternValue = parseCsvReal(fields[patternAt]);
            if (!patternValue)
                return at(k, Text::tr("\"%1\" is not a finite number").arg(fields[patternAt]));
        }
        if (variable->positiveXName() && !(*x > 0))
            return at(k, Text::tr("the %1 %2 is not above 0")
                             .arg(nameInSentence(translatedText(variable->varyLabel())), fields[0]));
        // Equal values are refused too. The sweep's ends and the test for logarithmic spacing
        // below rely on strictly ascending points.
        if (!r.xs.empty() && !(*x > r.xs.back()))
            return at(k, Text::tr("%1 does not follow %2: the points must ascend").arg(fields[0], real(r.xs.back())));
        // Tested before the point is added, so a file with exactly the allowed number is accepted.
        if (r.xs.size() >= static_cast<std::size_t>(TuningLimits::MaxPoints))
            return at(k, Text::tr("more than %1 points").arg(TuningLimits::MaxPoints));
        if (harmonic) {
            const auto f0 = parseCsvReal(fields[valueAt + 1]);
            const auto f2 = parseCsvReal(fields[valueAt + 2]);
            if (!f0 || !f2)
                return at(k, Text::tr("\"%1\" or \"%2\" is not a finite number")
                                 .arg(fields[valueAt + 1], fields[valueAt + 2]));
            run.f0.push_back(*f0);
            run.f2.push_back(*f2);
        }
        r.xs.push_back(*x);
        r.averages.push_back(*y);
        if (columns)
            run.pointColumns.push_back(std::move(ownValues));
        if (patternValue)
            run.patternResponse.push_back(*patternValue);
        if (errors) {
            // NaN stands for an error that one trial cannot give. It keeps the list as long as the
            // list of points, so that an index means the same point in both.
            if (fields[errorAt].isEmpty()) {
                r.standardErrors.push_back(std::numeric_limits<double>::quiet_NaN());
            } else {
                const auto e = parseCsvReal(fields[errorAt]);
                if (!e || *e < 0)
                    return at(k, Text::tr("\"%1\" is not a standard error").arg(fields[errorAt]));
                r.standardErrors.push_back(*e);
            }
        }
    }
    if (r.xs.size() < 2)
        return fail(error, Text::tr("The file holds %1 points; a tuning curve has at least 2.").arg(r.xs.size()));
    // The file does not state the sweep itself, so its ends, number of points and spacing are
    // taken from the rows.
    run.sweep.from = r.xs.front();
    run.sweep.to = r.xs.back();
    run.sweep.points = static_cast<int>(r.xs.size());
    run.sweep.logarithmic = looksLogarithmic(r.xs);
    r.completed = true;
    r.fieldRadius = r.params.RadiusOfReceptiveField;
    // Comes last, when the rows and settings it may draw on are in place. The summary figures in
    // the file were checked but not kept.
    run.summarize();
    return run;
}

// Reads the file and leaves its meaning to parseTuningCsv, then puts the file's name before any
// message from there. The name is shown without its folder.
std::optional<TuningRun> loadTuningCsv(const QString& path, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // A FIFO or a device is never opened: it may never answer.
    if (QFileInfo::exists(path) && !QFileInfo(path).isDir() && !QFileInfo(path).isFile())
        return fail(error, Text::tr("\"%1\" cannot be read: it is not a regular file").arg(name));
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return fail(error, Text::tr("\"%1\" cannot be read: %2").arg(name, file.errorString()));
    // One byte more than the limit, so that a file that is too large arrives as too large and is
    // not taken for a whole one cut at the limit.
    const QByteArray bytes = file.read(MaxTuningFileSize + 1);
    QString why;
    auto run = parseTuningCsv(bytes, &why);
    if (!run)
        return fail(error, Text::tr("\"%1\": %2").arg(name, why));
    return run;
}

QByteArray fieldMapSettingLines(const FieldMap& map)
{
    return commentLine(QStringLiteral("spot_radius"), real(map.settings.spotRadius)) +
           commentLine(QStringLiteral("spacing"), QString::number(map.settings.spacing));
}

// The error column depends on the same test as in fieldMapRows, and the two must agree.
QByteArray fieldMapColumns(const FieldMap& map)
{
    return QByteArrayLiteral("x,y,response") + (map.spikes ? ",standard_error" : "");
}

QByteArray fieldMapRows(const FieldMap& map, const QByteArray& prefix)
{
    QByteArray out;
    // Stops at the shorter of the two counts, so a map with fewer responses than points gives rows
    // just for those it has.
    for (std::size_t i = 0; i < map.response.size() && i < map.pointCount(); ++i) {
        out += prefix + QByteArray::number(map.xs[i]) + ',' + QByteArray::number(map.ys[i]) + ',' +
               real(map.response[i]).toLatin1();
        // An error that is missing or NaN leaves an empty field after its comma. A point at 30, 0
        // with a response of 12.5 then reads "30,0,12.5,".
        if (map.spikes)
            out += ',' + (i < map.standardErrors.size() && !std::isnan(map.standardErrors[i])
                              ? real(map.standardErrors[i]).toLatin1()
                              : QByteArray());
        out += Eol;
    }
    return out;
}

QByteArray fieldMapMeasureLines(const FieldMap& map)
{
    // Gives the window as it was asked for, while fieldMapCsv writes the ends resolved for its one
    // map. The time unit comes from the first part with spikes and from the second without, so it
    // appears once.
    return measureLines(map.spikes) + sharedWindowLines(map.measurement, map.spikes);
}

QByteArray fieldMapCsv(const FieldMap& map, const QString& programAndVersion, const QDateTime& when,
                       const QByteArray& extraLines)
{
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(map.params);
    out += fieldMapSettingLines(map);
    // Written even when there is no correlation, with nothing after the key.
    out += commentLine(QStringLiteral("correlation"), optionalReal(map.correlation));
    out += measureLines(map.spikes);
    out += windowLines(map.measurement, map.window, map.spikes, map.params);
    out += extraLines;
    return out + fieldMapColumns(map) + Eol + fieldMapRows(map, {});
}

} // namespace mirelto
