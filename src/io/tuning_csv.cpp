#include "tuning_csv.h"

#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "core/params/parameter_keys.h"
#include "core/spikes/spike_train.h"
#include "core/time/time_tuning.h"
#include "core/tuning/tuning_registry.h"
#include "results_csv.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace mirelto {

namespace {

const QByteArray Eol = QByteArrayLiteral("\r\n");

QString real(double v) { return shortestReal(v); }
QString optionalReal(const std::optional<double>& v) { return v ? shortestReal(*v) : QString(); }

const char* const PixelsPerDegreeKey = "pixels_per_degree";
const char* const AngleKey = "position_angle_deg";
const char* const TrialsKey = "trials";
const char* const SeedKey = "seed";
const char* const TimeUnitKey = "time_unit_ms";
const char* const RefractoryKey = "refractory_ms";
const char* const StimulusKey = "stimulus";
const char* const StimulusUnitKey = "stimulus_time_unit_ms";

QByteArray measureLines(const std::optional<RecordingSettings>& spikes)
{
    QByteArray out;
    if (!spikes)
        return out;
    out += commentLine(QLatin1String(TrialsKey), QString::number(spikes->trials));
    out += commentLine(QLatin1String(SeedKey), QString::number(spikes->seed));
    out += commentLine(QLatin1String(TimeUnitKey), real(spikes->spikes.timeUnitMs));
    out += commentLine(QLatin1String(RefractoryKey), real(spikes->spikes.refractoryMs));
    return out;
}

std::optional<TuningRun> fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

// Whether x is evenly spaced in log x rather than in x: a file keeps no flag for it.
bool looksLogarithmic(const std::vector<double>& x)
{
    if (x.size() < 3 || !(x.front() > 0))
        return false;
    auto spread = [&](auto f) {
        const double step = (f(x.back()) - f(x.front())) / static_cast<double>(x.size() - 1);
        double worst = 0;
        for (std::size_t i = 0; i < x.size(); ++i)
            worst = std::max(worst, std::fabs(f(x[i]) - (f(x.front()) + step * static_cast<double>(i))));
        return worst / std::max(std::fabs(step), 1e-300);
    };
    return spread([](double v) { return std::log(v); }) < 1e-6 && spread([](double v) { return v; }) > 1e-6;
}

} // namespace

QByteArray tuningCsv(const TuningRun& run, const QString& programAndVersion, const QDateTime& when)
{
    const TuningVariable& v = *run.sweep.variable;
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(run.result.params);
    out += commentLine(QStringLiteral("kind"), QLatin1String(v.batchName()));
    if (v.usesPixelsPerDegree())
        out += commentLine(QLatin1String(PixelsPerDegreeKey), real(run.settings.pixelsPerDegree));
    if (v.usesPositionAngle())
        out += commentLine(QLatin1String(AngleKey), real(run.settings.positionAngleDegrees));
    if (run.settings.stimulus) {
        out += commentLine(QLatin1String(StimulusKey), QString::fromStdString(timeStimulusText(*run.settings.stimulus)));
        out += commentLine(QLatin1String(StimulusUnitKey), real(run.settings.timeUnitMs));
        if (run.harmonic)
            out += "# " + QByteArray::fromStdString(harmonicSamplingNote()) + Eol;
    }
    out += measureLines(run.spikes);
    for (const TuningSummaryField& f : run.summary)
        out += commentLine(QLatin1String(f.key), optionalReal(f.value));
    const bool errors = !run.result.standardErrors.empty();
    out += QByteArray(v.csvColumn()) + (run.harmonic ? ",f1,f0,f2" : ",average_spike_frequency")
           + (errors ? ",standard_error" : "") + Eol;
    for (std::size_t i = 0; i < run.result.pointCount(); ++i) {
        const ExperimentPoint p = run.result.point(i);
        out += real(p.x).toLatin1() + ',' + real(p.value).toLatin1();
        if (run.harmonic)
            out += ',' + (i < run.f0.size() ? real(run.f0[i]) : QString()).toLatin1() + ','
                   + (i < run.f2.size() ? real(run.f2[i]) : QString()).toLatin1();
        if (errors)
            out += ',' + optionalReal(p.standardError).toLatin1();
        out += Eol;
    }
    return out;
}

std::optional<TuningRun> parseTuningCsv(const QByteArray& bytes, QString* error)
{
    const std::optional<QString> text =
        decodeResultsText(bytes, MaxTuningFileSize, QStringLiteral("a tuning curve"), error);
    if (!text)
        return std::nullopt;
    // Lines end at CR LF (as written), LF or a lone CR (as another system may leave them).
    QString unified = *text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    auto at = [error](qsizetype index, const QString& what) {
        return fail(error, QStringLiteral("Line %1: %2.").arg(index + 1).arg(what));
    };
    if (lines.isEmpty() || !lines.front().startsWith(QLatin1String("# Mirelto")))
        return fail(error, QStringLiteral("Line 1: the file does not begin with \"# Mirelto\"; it is not a tuning "
                                          "curve this program wrote."));

    // Comment lines, key=value, up to the header.
    std::map<QString, std::pair<QString, qsizetype>> entries;
    qsizetype i = 1;
    for (; i < lines.size() && lines[i].startsWith(QLatin1Char('#')); ++i) {
        const QString body = lines[i].mid(1).trimmed();
        const qsizetype eq = body.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue; // the date, remarks
        const QString key = body.left(eq);
        if (entries.count(key))
            return at(i, QStringLiteral("\"%1\" is given twice").arg(key));
        entries[key] = {body.mid(eq + 1), i};
    }
    const qsizetype headerLine = i;

    TuningRun run;
    const auto kindEntry = entries.find(QStringLiteral("kind"));
    if (kindEntry == entries.end())
        return fail(error, QStringLiteral("The file has no \"# kind=\" line; it is not a tuning curve this program wrote."));
    const TuningVariable* variable = findTuningVariable(kindEntry->second.first.toStdString());
    if (!variable)
        return at(kindEntry->second.second, QStringLiteral("\"%1\" is no kind of tuning curve (%2)")
                                                .arg(kindEntry->second.first,
                                                     tuningVariableNameList()));
    run.sweep.variable = variable;
    entries.erase(kindEntry);

    std::set<const ParameterKey*> seen;
    std::set<QString> summarySeen;
    const std::vector<const char*> summaryKeys = tuningSummaryKeys(*variable);
    RecordingSettings spikes;
    bool hasSpikes = false;
    for (const auto& item : entries) {
        // Plain names rather than structured bindings: lambdas below capture them.
        const QString& key = item.first;
        const QString& value = item.second.first;
        const qsizetype line = item.second.second;
        const auto number = parseCsvReal(value);
        auto bad = [&] { return at(line, QStringLiteral("%1 \"%2\" is not a valid value").arg(key, value)); };
        if (const ParameterKey* p = findParameterKey(key)) {
            if (!number || !setParameterValue(run.result.params, *p, *number))
                return bad();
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
                return at(line, QStringLiteral("the stimulus \"%1\" cannot be read: %2").arg(value, errorText(e)));
            }
        } else if (key == QLatin1String(StimulusUnitKey)) {
            if (!number || !(*number > 0))
                return bad();
            run.settings.timeUnitMs = *number;
        } else if (key == QLatin1String(TrialsKey)) {
            if (!number || *number != std::floor(*number) || *number < SpikeLimits::MinTrials
                || *number > SpikeLimits::MaxTrials)
                return bad();
            spikes.trials = static_cast<int>(*number);
            hasSpikes = true;
        } else if (key == QLatin1String(SeedKey)) {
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
            hasSpikes = true;
        } else if (key == QLatin1String(RefractoryKey)) {
            if (!number || *number < SpikeLimits::MinRefractoryMs || *number > SpikeLimits::MaxRefractoryMs)
                return bad();
            spikes.spikes.refractoryMs = *number;
            hasSpikes = true;
        } else if (std::find_if(summaryKeys.begin(), summaryKeys.end(),
                                [&](const char* s) { return key == QLatin1String(s); }) != summaryKeys.end()) {
            // Computed again from the rows; the file's figures are for the reader.
            if (!value.isEmpty() && !number)
                return at(line, QStringLiteral("%1 \"%2\" is not a number").arg(key, value));
            summarySeen.insert(key);
        } else {
            return at(line, QStringLiteral("\"%1\" is no entry of a %2 curve").arg(key, QLatin1String(variable->batchName())));
        }
    }
    // A curve of a mystery cell was written without its field's values, all of them.
    run.result.params.FieldHidden = std::none_of(runParameterKeys().begin(), runParameterKeys().end(),
                                                 [&](const ParameterKey& p) { return isFieldKey(p) && seen.count(&p); });
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& p : *list)
            if (!seen.count(&p) && keyShown(run.result.params, p))
                return fail(error, QStringLiteral("The parameter %1 is missing.").arg(QLatin1String(p.name)));
    for (const char* key : summaryKeys)
        if (!summarySeen.count(QLatin1String(key)))
            return fail(error, QStringLiteral("The summary value %1 is missing.").arg(QLatin1String(key)));
    if (hasSpikes)
        run.spikes = spikes;

    if (headerLine >= lines.size())
        return fail(error, QStringLiteral("The file has no header line; it may be truncated."));
    const QString column = QLatin1String(variable->csvColumn());
    // A curve on a stimulus in time that repeats is measured by its harmonics.
    const QString harmonicHeader = column + QStringLiteral(",f1,f0,f2");
    const bool harmonic = headerLine < lines.size() && lines[headerLine].startsWith(harmonicHeader);
    if (harmonic && !run.settings.stimulus)
        return at(headerLine, QStringLiteral("harmonics without the stimulus in time that gave them"));
    const QString plain = harmonic ? harmonicHeader : column + QStringLiteral(",average_spike_frequency");
    const QString withErrors = plain + QStringLiteral(",standard_error");
    const QString& header = lines[headerLine];
    if (header != plain && header != withErrors)
        return at(headerLine, QStringLiteral("the header should be \"%1\" or \"%2\"").arg(plain, withErrors));
    const bool errors = header == withErrors;
    run.harmonic = harmonic;
    if (errors != hasSpikes)
        return at(headerLine, errors ? QStringLiteral("standard errors without the trials that gave them")
                                     : QStringLiteral("trials are given but no standard errors"));
    const int fieldCount = (errors ? 3 : 2) + (harmonic ? 2 : 0);
    ExperimentResult& r = run.result;
    for (qsizetype k = headerLine + 1; k < lines.size(); ++k) {
        const QStringList fields = lines[k].split(QLatin1Char(','));
        if (fields.size() != fieldCount)
            return at(k, QStringLiteral("%1 fields where %2 belong").arg(fields.size()).arg(fieldCount));
        const auto x = parseCsvReal(fields[0]);
        const auto y = parseCsvReal(fields[1]);
        if (!x || !y)
            return at(k, QStringLiteral("\"%1\" or \"%2\" is not a finite number").arg(fields[0], fields[1]));
        if (variable->positiveXName() && !(*x > 0))
            return at(k, QStringLiteral("the %1 %2 is not above 0")
                             .arg(QString::fromUtf8(variable->varyLabel()).toLower(), fields[0]));
        if (!r.xs.empty() && !(*x > r.xs.back()))
            return at(k, QStringLiteral("%1 does not follow %2: the points must ascend").arg(fields[0], real(r.xs.back())));
        if (r.xs.size() >= static_cast<std::size_t>(TuningLimits::MaxPoints))
            return at(k, QStringLiteral("more than %1 points").arg(TuningLimits::MaxPoints));
        if (harmonic) {
            const auto f0 = parseCsvReal(fields[2]);
            const auto f2 = parseCsvReal(fields[3]);
            if (!f0 || !f2)
                return at(k, QStringLiteral("\"%1\" or \"%2\" is not a finite number").arg(fields[2], fields[3]));
            run.f0.push_back(*f0);
            run.f2.push_back(*f2);
        }
        r.xs.push_back(*x);
        r.averages.push_back(*y);
        if (errors) {
            const QString& error = fields[harmonic ? 4 : 2];
            if (error.isEmpty()) {
                r.standardErrors.push_back(std::numeric_limits<double>::quiet_NaN());
            } else {
                const auto e = parseCsvReal(error);
                if (!e || *e < 0)
                    return at(k, QStringLiteral("\"%1\" is not a standard error").arg(error));
                r.standardErrors.push_back(*e);
            }
        }
    }
    if (r.xs.size() < 2)
        return fail(error, QStringLiteral("The file holds %1 points; a tuning curve has at least 2.").arg(r.xs.size()));
    run.sweep.from = r.xs.front();
    run.sweep.to = r.xs.back();
    run.sweep.points = static_cast<int>(r.xs.size());
    run.sweep.logarithmic = looksLogarithmic(r.xs);
    r.completed = true;
    r.fieldRadius = r.params.RadiusOfReceptiveField;
    run.summary = tuningSummary(*variable, r.xs, r.averages, harmonic ? 0.0 : r.params.SpontaneousActivity);
    return run;
}

std::optional<TuningRun> loadTuningCsv(const QString& path, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // A FIFO or a device is never opened: it may never answer.
    if (QFileInfo::exists(path) && !QFileInfo(path).isDir() && !QFileInfo(path).isFile())
        return fail(error, QStringLiteral("\"%1\" cannot be read: it is not a regular file").arg(name));
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("\"%1\" cannot be read: %2").arg(name, file.errorString()));
    const QByteArray bytes = file.read(MaxTuningFileSize + 1);
    QString why;
    auto run = parseTuningCsv(bytes, &why);
    if (!run)
        return fail(error, QStringLiteral("\"%1\": %2").arg(name, why));
    return run;
}

QByteArray fieldMapCsv(const FieldMap& map, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(map.params);
    out += commentLine(QStringLiteral("spot_radius"), real(map.settings.spotRadius));
    out += commentLine(QStringLiteral("spacing"), QString::number(map.settings.spacing));
    out += commentLine(QStringLiteral("correlation"), optionalReal(map.correlation));
    out += measureLines(map.spikes);
    const bool errors = map.spikes.has_value();
    out += QByteArrayLiteral("x,y,response") + (errors ? ",standard_error" : "") + Eol;
    for (std::size_t i = 0; i < map.response.size() && i < map.pointCount(); ++i) {
        out += QByteArray::number(map.xs[i]) + ',' + QByteArray::number(map.ys[i]) + ',' + real(map.response[i]).toLatin1();
        if (errors)
            out += ',' + (i < map.standardErrors.size() && !std::isnan(map.standardErrors[i])
                              ? real(map.standardErrors[i]).toLatin1()
                              : QByteArray());
        out += Eol;
    }
    return out;
}

} // namespace mirelto
