/*
 * Turns the options for tuning curves and the field map into settings, and those into CSV text.
 * parseTuningOption reads one option at a time; checkTuningOptions then judges the combination,
 * and checkTuningRanges tries the values against a run's parameters, with model errors turned into
 * usage errors. computeTunings does the computing: computeTuningFiles renders its results as whole
 * files, while a sweep takes its headers once from sweepTuningHeaders and its rows run by run from
 * sweepTuningRows. Outputs keep one order throughout, the curves as given and then the map, so
 * that position ties path, header and rows together.
 */
#include "batch_tuning.h"

#include "io/text/messages.h"
#include "usage_error.h"
#include "io/results_csv.h"
#include "io/tuning_csv.h"
#include "io/fit/fit_lines.h"
#include "core/fit/curve_fit.h"
#include "core/params/model_error.h"
#include "core/time/time_tuning.h"
#include "core/tuning/tuning_registry.h"
#include "core/chain/neuron_chain.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>
#include <memory>

namespace mirelto::batch {

namespace {

// The fit's lines, or the line that says why there is none.
QByteArray fitLines(const std::function<FitData()>& data)
{
    // data is called inside the try, so a ModelError from gathering the points ends as a comment
    // line just like one from the fit itself. The curve is thus still written when it can't be
    // fitted.
    try {
        return fitCommentLines(fitDog(data()));
    } catch (const ModelError& e) {
        return noFitCommentLine(errorText(e));
    }
}

// Being noreturn matters to the callers: number(), for one, dereferences its optional right after
// the check that ends here.
[[noreturn]] void usage(const QString& message) { throw UsageError(message.toStdString()); }

// Keeps quoted input to 60 characters: a text of 61 is cut to its first 57 plus three dots, while
// one of exactly 60 stays whole.
QString shown(const QString& text) { return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text; }

double number(const QString& text, const QString& what)
{
    const auto v = parseCsvReal(text);
    if (!v)
        usage(QCoreApplication::translate("BatchOptions", "%1: \"%2\" is not a finite number (write it with a full stop, e.g. 0.5)").arg(what, shown(text)));
    return *v;
}

// Both bounds are allowed values. toInt would accept a leading plus, so "+5" is refused by a test
// of its own.
int wholeNumber(const QString& text, const QString& what, int lo, int hi)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < lo || v > hi || text.startsWith(u'+'))
        usage(QCoreApplication::translate("BatchOptions", "%1 expects a whole number from %2 to %3, not \"%4\"").arg(what).arg(lo).arg(hi).arg(shown(text)));
    return v;
}

// Both bounds are allowed values. A NaN would pass the two comparisons, since each is false for
// it, so this relies on number() to refuse it first.
double inRange(const QString& text, const QString& what, double lo, double hi)
{
    const double v = number(text, what);
    if (v < lo || v > hi)
        usage(QCoreApplication::translate("BatchOptions", "%1 expects a number from %2 to %3, not \"%4\"")
                  .arg(what, shortestReal(lo), shortestReal(hi), shown(text)));
    return v;
}

TuningOutput parseTuning(const QString& text)
{
    const QString form = QStringLiteral("KIND:FROM:TO:POINTS[:log]=FILE");
    // The first = ends the specification, so the file name may itself contain = or a colon: in
    // KIND:1:10:5=a=b.csv the path is a=b.csv. A missing = gives -1 and a leading one gives 0, and
    // both are refused.
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0)
        usage(QCoreApplication::translate("BatchOptions", "--tuning expects %1, not \"%2\"").arg(form, shown(text)));
    TuningOutput out;
    out.path = text.mid(eq + 1);
    if (out.path.isEmpty())
        usage(QCoreApplication::translate("BatchOptions", "--tuning needs a file name after ="));
    QStringList parts = text.left(eq).split(u':');
    // A fifth part can only be log, and it is removed so that the count below sees four in either
    // form. With the number of points left out, as in KIND:1:10:log, there are four parts and the
    // word log is refused later as a whole number.
    if (parts.size() == 5) {
        if (parts.back() != QLatin1String("log"))
            usage(QCoreApplication::translate("BatchOptions", "--tuning: \"%1\" should be log (or left out)").arg(shown(parts.back())));
        out.sweep.logarithmic = true;
        parts.removeLast();
    }
    if (parts.size() != 4)
        usage(QCoreApplication::translate("BatchOptions", "--tuning expects %1, not \"%2\"").arg(form, shown(text)));
    const TuningVariable* kind = findTuningVariable(parts[0].toStdString());
    if (!kind)
        usage(QCoreApplication::translate("BatchOptions", "--tuning: unknown kind \"%1\"; choose %2")
                  .arg(shown(parts[0]), tuningVariableNameList()));
    out.sweep.variable = kind;
    const QString what = QStringLiteral("--tuning ") + parts[0];
    // Only the syntax of from and to is settled here. Whether they suit the kind depends on the
    // run's parameters, so checkTuningRanges tries that later.
    out.sweep.from = number(parts[1], QCoreApplication::translate("BatchOptions", "%1 from").arg(what));
    out.sweep.to = number(parts[2], QCoreApplication::translate("BatchOptions", "%1 to").arg(what));
    out.sweep.points = wholeNumber(parts[3], QCoreApplication::translate("BatchOptions", "%1: the number of points").arg(what), TuningLimits::MinPoints,
                                   TuningLimits::MaxPoints);
    return out;
}

// steady, on, psth or FROM:TO in milliseconds.
MeasurementWindow parseWindow(const QString& text)
{
    MeasurementWindow w;
    // The name of the custom choice is not accepted by itself, because that choice needs its two
    // times; it falls through to the FROM:TO form, which refuses it for lack of a colon.
    if (const auto choice = windowChoiceNamed(text.toStdString()); choice && *choice != WindowChoice::Custom) {
        w.choice = *choice;
        return w;
    }
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        usage(QCoreApplication::translate("BatchOptions", "--window expects steady, on, psth or FROM:TO (milliseconds), not \"%1\"").arg(shown(text)));
    w.choice = WindowChoice::Custom;
    w.fromMs = number(parts[0], QCoreApplication::translate("BatchOptions", "--window from"));
    w.toMs = number(parts[1], QCoreApplication::translate("BatchOptions", "--window to"));
    // The rate measure and the time unit of 1 merely fill up the measurement, as the window is
    // what is being tested. Whether the window holds a point of the cell's PSTH is tested in
    // checkTuningRanges, once there is a response.
    try {
        checkMeasurement(LabMeasurement{w, RateMeasure::Rate, 1});
    } catch (const ModelError& e) {
        usage(QCoreApplication::translate("BatchOptions", "--window: %1").arg(errorText(e)));
    }
    return w;
}

} // namespace

// computeTuningFiles, sweepTuningHeaders and sweepTuningRows build their lists in this same order,
// curves first and the map last. A change of order here has to be made in all of them, or rows
// would end up under another output's path.
QStringList TuningOptions::outputs() const
{
    QStringList out;
    for (const TuningOutput& t : tunings)
        out << t.path;
    if (!map.isEmpty())
        out << map;
    return out;
}

// Each name has a branch in parseTuningOption. A name added here without one would be noted as
// given there and its value dropped without a message.
const QStringList& tuningOptionNames()
{
    static const QStringList names{QStringLiteral("--tuning"),           QStringLiteral("--pixels-per-degree"),
                                   QStringLiteral("--position-angle"),   QStringLiteral("--with-spikes"),
                                   QStringLiteral("--map"),              QStringLiteral("--map-spot"),
                                   QStringLiteral("--map-spacing"),      QStringLiteral("--window"),
                                   QStringLiteral("--measure")};
    return names;
}

void parseTuningOption(const QString& name, const QString& value, TuningOptions& t)
{
    // --tuning may be repeated, each use adding a curve, while the other options may come once.
    // The names are kept in t.given because a value alone can't show whether it was typed or is
    // the default, which checkTuningOptions has to know.
    if (name != QLatin1String("--tuning")) {
        if (t.given.contains(name))
            usage(QCoreApplication::translate("BatchOptions", "%1 is given twice").arg(name));
        t.given << name;
    }
    if (name == QLatin1String("--tuning")) {
        t.tunings.push_back(parseTuning(value));
    } else if (name == QLatin1String("--pixels-per-degree")) {
        t.settings.pixelsPerDegree =
            inRange(value, name, TuningLimits::MinPixelsPerDegree, TuningLimits::MaxPixelsPerDegree);
    } else if (name == QLatin1String("--position-angle")) {
        t.settings.positionAngleDegrees = inRange(value, name, TuningLimits::MinAngle, TuningLimits::MaxAngle);
    } else if (name == QLatin1String("--with-spikes")) {
        t.withSpikes = wholeNumber(value, name, SpikeLimits::MinTrials, SpikeLimits::MaxTrials);
    } else if (name == QLatin1String("--map")) {
        if (value.isEmpty())
            usage(QCoreApplication::translate("BatchOptions", "--map needs a file name"));
        t.map = value;
    } else if (name == QLatin1String("--map-spot")) {
        t.mapSettings.spotRadius = inRange(value, name, MapLimits::MinSpotRadius, MapLimits::MaxSpotRadius);
    } else if (name == QLatin1String("--map-spacing")) {
        t.mapSettings.spacing = wholeNumber(value, name, MapLimits::MinSpacing, MapLimits::MaxSpacing);
    } else if (name == QLatin1String("--window")) {
        t.measurement.window = parseWindow(value);
    } else if (name == QLatin1String("--measure")) {
        const auto measure = rateMeasureNamed(value.toStdString());
        if (!measure)
            usage(QCoreApplication::translate("BatchOptions", "--measure expects rate or firing-rate, not \"%1\"").arg(shown(value)));
        t.measurement.measure = *measure;
    }
}

// Belongs after the last option has been parsed: options may come in any order, so --map-spot can
// precede the --map it depends on.
void checkTuningOptions(const TuningOptions& t)
{
    // --pixels-per-degree has a second use: the fit of a map takes it too, so with a map and a fit
    // it is accepted without a curve. --position-angle has no such exception.
    for (const char* option : {"--pixels-per-degree", "--position-angle"})
        if (t.given.contains(QLatin1String(option)) && t.tunings.empty() &&
            !(t.fit && !t.map.isEmpty() && QLatin1String(option) == QLatin1String("--pixels-per-degree")))
            usage(QCoreApplication::translate("BatchOptions", "%1 is for --tuning only").arg(QLatin1String(option)));
    for (const char* option : {"--map-spot", "--map-spacing"})
        if (t.given.contains(QLatin1String(option)) && t.map.isEmpty())
            usage(QCoreApplication::translate("BatchOptions", "%1 is for --map only").arg(QLatin1String(option)));
    for (const char* option : {"--with-spikes", "--window", "--measure", "--fit"})
        if (t.given.contains(QLatin1String(option)) && !t.wanted())
            usage(QCoreApplication::translate("BatchOptions", "%1 is for --tuning or --map only").arg(QLatin1String(option)));
    if (t.withSpikes && t.given.contains(QLatin1String("--measure")))
        usage(QCoreApplication::translate("BatchOptions", "--measure is for curves without spikes: --with-spikes measures the spikes"));
}

void checkTuningRanges(const TuningOptions& t, const ModelParameters& run, double timeUnitMs, double maximalDelay)
{
    for (const TuningOutput& o : t.tunings) {
        try {
            // The kind that is built is thrown away; the call is made for the ModelError it raises
            // on a sweep that doesn't suit this run, so that the user hears of it as a usage error
            // before the curves are computed.
            makeTuningKind(o.sweep, t.settings, run);
            const auto stimulus = tuningStimulus(*o.sweep.variable, t.settings, run);
            // The duration is checked only for curves measured by harmonics, and a kind without a
            // stimulus in time skips the check altogether.
            if (stimulus && measuredByHarmonics(*o.sweep.variable, *stimulus, o.sweep.from, t.settings))
                checkTuningDuration(*o.sweep.variable, *stimulus, o.sweep.from, o.sweep.to, t.settings,
                                    maximalDelay * t.settings.timeUnitMs);
        } catch (const ModelError& e) {
            usage(QCoreApplication::translate("BatchOptions", "--tuning %1: %2").arg(QLatin1String(o.sweep.variable->batchName()), errorText(e)));
        }
    }
    if (!t.map.isEmpty()) {
        try {
            // As with the kinds above, the axis itself is dropped and only its ModelError counts.
            mapAxis(mapHalfSide(run), t.mapSettings);
        } catch (const ModelError& e) {
            usage(QCoreApplication::translate("BatchOptions", "--map: %1").arg(errorText(e)));
        }
    }
    // Stands last because it has to compute a whole response, and because the return below would
    // skip whatever came after it.
    if (t.wanted()) {
        // A window that holds no point of this cell's PSTH is a value the user gave.
        auto m = std::make_unique<NeuronModel>();
        m->P = run;
        try {
            NeuronChain(*m).response();
        } catch (const ModelError&) {
            return; // the run itself reports it
        }
        try {
            LabMeasurement measurement = t.measurement;
            measurement.timeUnitMs = timeUnitMs;
            resolveWindow(measurement, *m);
        } catch (const ModelError& e) {
            usage(QCoreApplication::translate("BatchOptions", "--window: %1").arg(errorText(e)));
        }
    }
}

// An empty result means curves without spikes. Otherwise the recording's settings are taken over
// whole and only the number of trials is replaced, so seed and time unit stay those of the
// recording.
std::optional<RecordingSettings> tuningSpikes(const TuningOptions& t, const RecordingSettings& recording)
{
    if (!t.withSpikes)
        return std::nullopt;
    RecordingSettings spikes = recording;
    spikes.trials = *t.withSpikes;
    return spikes;
}

// The time unit is overwritten with the recording's, whatever t.measurement held, so that windows
// in milliseconds are read on the same scale as the spikes.
LabMeasurement tuningMeasurement(const TuningOptions& t, const RecordingSettings& recording)
{
    LabMeasurement measurement = t.measurement;
    measurement.timeUnitMs = recording.spikes.timeUnitMs;
    return measurement;
}

// Each curve and the map get a new model, so nothing left in one by a computation can affect the
// next. Results are added in the order of t.tunings, and map stays unset when no map file was
// asked for; the functions that render the results rely on both.
TuningResults computeTunings(const TuningOptions& t, const ModelParameters& run, const RecordingSettings& recording)
{
    const std::optional<RecordingSettings> spikes = tuningSpikes(t, recording);
    const LabMeasurement measurement = tuningMeasurement(t, recording);
    TuningResults results;
    for (const TuningOutput& o : t.tunings) {
        auto m = std::make_unique<NeuronModel>();
        results.tunings.push_back(runTuning(*m, run, o.sweep, t.settings, spikes, {}, measurement));
    }
    if (!t.map.isEmpty()) {
        auto m = std::make_unique<NeuronModel>();
        results.map = runFieldMap(*m, run, t.mapSettings, spikes, {}, measurement);
    }
    return results;
}

std::vector<TuningFile> computeTuningFiles(const TuningOptions& t, const ModelParameters& run,
                                           const RecordingSettings& recording, const QString& programAndVersion,
                                           const QDateTime& when)
{
    const TuningResults results = computeTunings(t, run, recording);
    std::vector<TuningFile> files;
    // results.tunings[i] belongs to t.tunings[i], as computeTunings adds one result per entry, so
    // the index supplies the path.
    for (std::size_t i = 0; i < results.tunings.size(); ++i) {
        const TuningRun& r = results.tunings[i];
        // The lambda holds r by reference, which is enough because fitLines calls it before
        // returning. Without a fit the empty array adds no lines.
        const QByteArray fit = t.fit ? fitLines([&] { return fitDataOf(r); }) : QByteArray();
        files.push_back({t.tunings[i].path, tuningCsv(r, programAndVersion, when, fit)});
    }
    if (results.map) {
        const FieldMap& map = *results.map;
        const QByteArray fit = t.fit ? fitLines([&] { return fitDataOf(map, t.settings.pixelsPerDegree); }) : QByteArray();
        files.push_back({t.map, fieldMapCsv(map, programAndVersion, when, fit)});
    }
    return files;
}

std::vector<QByteArray> sweepTuningHeaders(const TuningOptions& t, const ModelParameters& base, const QStringList& keys,
                                           const RecordingSettings& recording, const QString& programAndVersion)
{
    // What every run shares goes with the fixed parameters, before the column line.
    const auto header = [&](const QByteArray& shared, const QByteArray& columns) {
        const QByteArray h = sweepHeader(base, keys, programAndVersion, QString::fromLatin1(columns));
        // Finds where the last line starts. The search begins at size - 2 to step over the final
        // line break: for "# a\ncol\n", 8 characters long, it starts at 6, finds the break at 3
        // and gives 4, so the shared lines go in between "# a" and "col". With a single line, -1 +
        // 1 = 0 puts them in front.
        const qsizetype columnLine = h.lastIndexOf('\n', h.size() - 2) + 1;
        return h.left(columnLine) + shared + h.mid(columnLine);
    };
    // A run described as runTuning and runFieldMap describe theirs, without points.
    const std::optional<RecordingSettings> spikes = tuningSpikes(t, recording);
    std::vector<QByteArray> headers;
    for (const TuningOutput& o : t.tunings) {
        TuningRun described;
        described.sweep = o.sweep;
        described.settings = t.settings;
        described.spikes = spikes;
        described.measurement = tuningMeasurement(t, recording);
        // On a stimulus in time the columns follow its measure. A kind's own stimulus may
        // follow each run's parameters (the annulus reaches the field's edge), so only a
        // given one is shared.
        described.settings.stimulus = tuningStimulus(*o.sweep.variable, t.settings, base);
        // Has to come before measuredByHarmonics is handed these settings, so that it decides with
        // the time unit of the spikes.
        if (spikes)
            described.settings.timeUnitMs = spikes->spikes.timeUnitMs;
        // The test for a stimulus comes first because the second operand dereferences it; a kind
        // without one counts as not harmonic.
        described.harmonic = described.settings.stimulus
                             && measuredByHarmonics(*o.sweep.variable, *described.settings.stimulus, o.sweep.from,
                                                    described.settings);
        headers.push_back(header(tuningSettingLines(described, t.settings.stimulus.has_value())
                                     + tuningWindowLines(described),
                                 tuningColumns(described)));
    }
    if (!t.map.isEmpty()) {
        FieldMap described;
        described.settings = t.mapSettings;
        described.spikes = spikes;
        described.measurement = tuningMeasurement(t, recording);
        headers.push_back(header(fieldMapSettingLines(described) + fieldMapMeasureLines(described),
                                 fieldMapColumns(described)));
    }
    return headers;
}

// Yields one block of rows per output, in the order of sweepTuningHeaders, each with the same
// prefix identifying the run. runSweep passes the run number counted from 1 and the varied values,
// so index 0 is written as run 1.
std::vector<QByteArray> sweepTuningRows(const TuningResults& results, const QByteArray& prefix)
{
    std::vector<QByteArray> rows;
    for (const TuningRun& r : results.tunings)
        rows.push_back(tuningRows(r, prefix));
    if (results.map)
        rows.push_back(fieldMapRows(*results.map, prefix));
    return rows;
}

} // namespace mirelto::batch
