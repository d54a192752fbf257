/*
 * Turns the command line into one checked Options, throwing UsageError at the first thing found
 * wrong, so that no computation starts on a half-valid request. parseArguments walks the arguments
 * once and hands each value to a small parser for its form, which judges that value by itself.
 * Rules that link several options wait until the walk is over, because options may come in any
 * order; a white-noise run has its own set of them in checkNoiseOptions. The help text is built
 * here too, with the parameter keys and the tuning kinds filled in as it is asked for.
 */
#include "batch_options.h"

#include "io/text/parameter_text.h"
#include "io/results_csv.h"
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "core/params/parameter_ranges.h"
#include "core/tuning/tuning_registry.h"
#include "core/noise/reverse_correlation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace mirelto::batch {

namespace {

// Ends the parse by throwing. Because it cannot return, the parsers below use an optional right
// after testing it, with no else branch, and a check that calls it needs no return of its own.
[[noreturn]] void usage(const QString& message) { throw UsageError(message.toStdString()); }

// Text the user typed goes through this before it is quoted in a message; option and key names
// that have already been recognised are quoted as they are.
QString shown(const QString& text) { return shownArgument(text); }

// Reads plain ASCII digits only: a sign, a space, a full stop or an empty text gives nullopt, so a
// result is never negative and callers that accept 0 test just the upper end. Leading zeros are
// accepted, "007" being 7.
std::optional<std::int64_t> parseCount(QStringView text)
{
    // Eighteen digits reach at most 999999999999999999, which fits in 64 signed bits (about
    // 9.22e18), so the multiplication below cannot overflow and needs no test at each digit.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    std::int64_t v = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// Reads a real number or ends the parse; what names the option, and the part of it where there are
// several, so the message shows which number was wrong. What comes back is finite, which lets the
// callers test just their ranges.
double parseNumber(const QString& text, const QString& what)
{
    const auto v = parseCsvReal(text);
    if (!v)
        usage(QCoreApplication::translate("BatchOptions", "%1: \"%2\" is not a finite number (write it with a full stop, e.g. 0.05)").arg(what, shown(text)));
    return *v;
}

} // namespace





namespace {

// Splits at the first c, so the right part may contain c again: "field=a=b.png" gives "field" and
// "a=b.png". The right part may also be empty, and each caller's own check of it has to deal with
// that. The option and form are used for the message alone.
std::pair<QString, QString> splitAt(const QString& text, QChar c, const QString& option, const QString& form)
{
    const qsizetype at = text.indexOf(c);
    // Position 0 is refused along with a missing c, since it would leave an empty key, kind or
    // index on the left.
    if (at <= 0)
        usage(QCoreApplication::translate("BatchOptions", "%1 expects %2, not \"%3\"").arg(option, form, shown(text)));
    return {text.left(at), text.mid(at + 1)};
}

// Reads one override such as Key=0.5. The key is looked up before the number is read, so an
// unknown key is reported ahead of a bad value, and checkValue then judges the number against that
// key. Whether the key was given before is left to parseArguments, which sees all the options.
Setting parseSetting(const QString& text)
{
    const auto [name, valueText] = splitAt(text, u'=', QStringLiteral("--set"), QStringLiteral("Key=value"));
    Setting s;
    s.key = settableKey(name, QStringLiteral("--set"));
    s.value = parseNumber(valueText, QStringLiteral("--set ") + name);
    checkValue(s.key, s.value, QStringLiteral("--set"));
    return s;
}

// Reads one varied key and expands its range into the full list of values at once, so the rest of
// the program works from the list and not from start, stop and count. For example Key=0:10:5
// becomes 0, 2.5, 5, 7.5, 10.
Variation parseVariation(const QString& text)
{
    const QString form = QStringLiteral("Key=start:stop:count");
    const auto [name, range] = splitAt(text, u'=', QStringLiteral("--vary"), form);
    const QStringList parts = range.split(u':');
    // Exactly three parts: a missing count and a fourth part are both refused here, before any
    // number is read, so parts[0] to parts[2] exist below.
    if (parts.size() != 3)
        usage(QCoreApplication::translate("BatchOptions", "--vary expects %1, not \"%2\"").arg(form, shown(text)));
    Variation v;
    v.key = settableKey(name, QStringLiteral("--vary"));
    const double start = parseNumber(parts[0], QCoreApplication::translate("BatchOptions", "--vary %1 start").arg(name));
    const double stop = parseNumber(parts[1], QCoreApplication::translate("BatchOptions", "--vary %1 stop").arg(name));
    const auto count = parseCount(parts[2]);
    // The count is bounded before evenlySpaced reserves memory for that many values.
    if (!count || *count < 1 || *count > MaximumRuns)
        usage(QCoreApplication::translate("BatchOptions", "--vary %1: the count \"%2\" must be a whole number from 1 to %3")
                  .arg(name, shown(parts[2]))
                  .arg(MaximumRuns));
    // One value cannot include two different ends, and evenlySpaced would return start and drop
    // stop without a word.
    if (*count == 1 && start != stop)
        usage(QCoreApplication::translate("BatchOptions", "--vary %1: a count of 1 needs start equal to stop").arg(name));
    v.values = evenlySpaced(start, stop, *count);
    // The values in between are checked as well as the ends, so a value that checkValue refuses
    // ends the parse now and not in the middle of a sweep.
    for (double value : v.values)
        checkValue(v.key, value, QStringLiteral("--vary"));
    return v;
}

// Reads KIND=FILE into a picture kind, a format and a path. The kind and the extension are
// compared exactly, in lower case: "field=a.PNG" and "field=a.jpeg" are both refused. An empty
// file name has no extension and is refused by the same test.
PictureOutput parsePicture(const QString& text)
{
    const auto [kind, path] = splitAt(text, u'=', QStringLiteral("--picture"), QStringLiteral("field|stimulus|psth|experiment=FILE"));
    PictureOutput p;
    if (kind == QLatin1String("field"))
        p.kind = PictureKind::Field;
    else if (kind == QLatin1String("stimulus"))
        p.kind = PictureKind::Stimulus;
    else if (kind == QLatin1String("psth"))
        p.kind = PictureKind::Psth;
    else if (kind == QLatin1String("experiment"))
        p.kind = PictureKind::Experiment;
    else
        usage(QCoreApplication::translate("BatchOptions", "--picture: unknown picture \"%1\"; choose field, stimulus, psth or experiment").arg(shown(kind)));
    // The picture is written under exactly the name given, so the name must already carry
    // the format's own extension.
    const QString suffix = QFileInfo(path).suffix();
    // The suffix is what follows the last full stop, so "run.1.png" is a PNG.
    if (suffix == QLatin1String("png"))
        p.format = PictureFormat::Png;
    else if (suffix == QLatin1String("jpg"))
        p.format = PictureFormat::Jpeg;
    else if (suffix == QLatin1String("bmp"))
        p.format = PictureFormat::Bmp;
    else
        usage(QCoreApplication::translate("BatchOptions", "--picture: \"%1\" must end in .png, .jpg or .bmp").arg(shown(path)));
    p.path = path;
    return p;
}

// Reads which part of a sweep to compute and sets both fields together. For 2/4 that is runs 2, 6,
// 10 and so on. A text with a second slash, such as 2/4/8, leaves "4/8" on the right, which
// parseCount refuses.
void parseShard(const QString& text, Options& o)
{
    const auto [k, n] = splitAt(text, u'/', QStringLiteral("--shard"), QStringLiteral("K/N"));
    const auto K = parseCount(k), N = parseCount(n);
    // Both optionals are tested before they are read, and N is bounded before K is compared with
    // it. K counts from 1, so K = N is the last shard and K = 0 is an error.
    if (!K || !N || *N < 1 || *N > MaximumRuns || *K < 1 || *K > *N)
        usage(QCoreApplication::translate("BatchOptions", "--shard expects K/N with whole numbers 1 <= K <= N <= %1, not \"%2\"").arg(MaximumRuns).arg(shown(text)));
    o.shardIndex = *K;
    o.shardCount = *N;
}

// --trials, --seed, --time-unit-ms and --refractory-ms: each checked against the range
// the recording window's text boxes accept.
void parseRecordingOption(const QString& name, const QString& value, RecordingSettings& r)
{
    using L = SpikeLimits;
    // The count is compared with the limits while it is still 64 bits wide; narrowing it to int
    // first could turn a huge number into one that looks in range.
    if (name == QLatin1String("--trials")) {
        const auto n = parseCount(value);
        if (!n || *n < L::MinTrials || *n > L::MaxTrials)
            usage(QCoreApplication::translate("BatchOptions", "--trials expects a whole number from %1 to %2, not \"%3\"")
                      .arg(L::MinTrials).arg(L::MaxTrials).arg(shown(value)));
        r.trials = static_cast<int>(*n);
    } else if (name == QLatin1String("--seed")) {
        bool ok = false;
        // parseCount stops at 18 digits, while the help offers seeds up to 9223372036854775807,
        // which has 19, so the seed is read by Qt's unsigned conversion. That conversion takes a
        // sign, hence the tests for one at the front.
        const qulonglong seed = value.toULongLong(&ok);
        if (!ok || value.startsWith(u'+') || value.startsWith(u'-') || seed > L::MaxSeed)
            usage(QCoreApplication::translate("BatchOptions", "--seed expects a whole number from 0 to %1, not \"%2\"").arg(L::MaxSeed).arg(shown(value)));
        r.seed = seed;
    } else {
        // Any name other than the two above is taken for --time-unit-ms or --refractory-ms.
        // parseArguments keeps to this by sending only the names in its recordingOptions list; a
        // fifth name added there needs a branch of its own here, or its value would land in the
        // refractory period.
        const bool unit = name == QLatin1String("--time-unit-ms");
        const double lo = unit ? L::MinTimeUnitMs : L::MinRefractoryMs, hi = unit ? L::MaxTimeUnitMs : L::MaxRefractoryMs;
        const double v = parseNumber(value, name);
        if (v < lo || v > hi)
            usage(QCoreApplication::translate("BatchOptions", "%1 expects a number from %2 to %3, not \"%4\"")
                      .arg(name, shortestReal(lo), shortestReal(hi), shown(value)));
        (unit ? r.spikes.timeUnitMs : r.spikes.refractoryMs) = v;
    }
}

} // namespace

// Returns count values from start to stop, both included. 0:1:5 gives steps of 1/4: 0, 0.25, 0.5,
// 0.75 and then 1. Start may lie above stop, and the values then descend.
std::vector<double> evenlySpaced(double start, double stop, std::int64_t count)
{
    if (count < 1)
        usage(QCoreApplication::translate("BatchOptions", "a count must be at least 1"));
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    // A single value has no spacing to work out; start is the one returned, and parseVariation has
    // already made sure that stop equals it.
    if (count == 1) {
        values.push_back(start);
        return values;
    }
    const double last = static_cast<double>(count - 1);
    // lerp is exact at both ends and never overflows between finite ends.
    for (std::int64_t i = 0; i + 1 < count; ++i)
        values.push_back(std::lerp(start, stop, static_cast<double>(i) / last));
    // The loop stops one short and the last value is stop itself, so the end of the range is the
    // number the user typed, with no rounding from the division.
    values.push_back(stop);
    return values;
}

// The number of combinations of all the varied values, or MaximumRuns + 1 for anything above the
// limit. The exact product is not needed then, and stopping early keeps it from overflowing
// however many --vary options there are. With no variation the answer is 1.
std::int64_t Options::runCount() const
{
    std::int64_t total = 1;
    for (const Variation& v : variations) {
        const auto n = static_cast<std::int64_t>(v.values.size());
        // Dividing the limit tests the product before it is formed. With the help's limit of
        // 10000000, lists of 5000 and 3000 values stop here: 10000000 / 3000 is 3333, and 5000 is
        // more. The test for 0 guards the division against an empty list.
        if (n != 0 && total > MaximumRuns / n)
            return MaximumRuns + 1;
        total *= n;
    }
    return total;
}

// A reverse correlation: --stimulus noise:... --duration-ms D --sta FILE, with its
// spikes and frames, and nothing of the other runs.
void checkNoiseOptions(Options& o, const QSet<QString>& recordingGiven, const QString& durationText)
{
    // The caller comes here for noise itself or for any option that only noise has. Without noise,
    // the message names the first such option found; --lags is last without a test, since nothing
    // else is then left that could have led here.
    if (!o.noise)
        usage(QCoreApplication::translate("BatchOptions", "%1 needs --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S")
                  .arg(!o.sta.isEmpty()            ? QStringLiteral("--sta")
                       : !o.noiseFrames.isEmpty()  ? QStringLiteral("--noise-frames")
                       : !o.nonlinearity.isEmpty() ? QStringLiteral("--nonlinearity")
                                                   : QStringLiteral("--lags")));
    // This is also what turns away a sweep with noise: --sta is refused for a sweep before this
    // function is called, and noise without --sta is refused here.
    if (o.sta.isEmpty())
        usage(QCoreApplication::translate("BatchOptions", "--stimulus noise:... needs --sta FILE"));
    // --spikes is absent from this list because a noise run can write it. --summary is absent too,
    // since it has been refused for run by now and a sweep does not get past the check above.
    // Testing tuning.given as well as wanted() catches a lone --fit, which would otherwise be
    // ignored.
    if (!o.response.isEmpty() || !o.psth.isEmpty() || !o.experiment.isEmpty() || !o.pictures.empty() || !o.sound.isEmpty()
        || o.tuning.wanted() || !o.tuning.given.isEmpty() || !std::isnan(o.stepMs))
        usage(QCoreApplication::translate("BatchOptions", "--stimulus noise:... writes --sta, --spikes, --noise-frames and --nonlinearity only"));
    if (std::isnan(o.durationMs))
        usage(QCoreApplication::translate("BatchOptions", "--stimulus noise:... needs --duration-ms D"));
    // The recording must hold at least one whole frame: with frame_ms=10 a duration of 5 is
    // refused and 10 is accepted. The lower end depends on the stimulus, so this cannot be checked
    // while the options are being read.
    if (!(o.durationMs >= o.noiseStimulus.frameMs && o.durationMs <= ReverseCorrelationLimits::MaxDurationMs))
        usage(QCoreApplication::translate("BatchOptions", "--duration-ms %1 lies outside its range %2 (one frame) to %3")
                  .arg(shown(durationText), shortestReal(o.noiseStimulus.frameMs),
                       shortestReal(ReverseCorrelationLimits::MaxDurationMs)));
    // One trial unless asked: a reverse correlation is one long recording.
    if (!recordingGiven.contains(QStringLiteral("--trials")))
        o.recording.trials = 1;
}

// Reads the arguments after the program name. The order of the stages matters: the walk collects
// values and notes which options were given, the command is settled next because the following
// rules depend on it, then come the rules between options, and last the comparison of file names,
// when every output is known. Nothing is read or written on disk here.
Options parseArguments(const QStringList& args)
{
    Options o;
    QStringList positional;
    // keysUsed is shared by --set and --vary, so a key can be fixed or varied but not both.
    // recordingGiven holds the recording options that were typed; defaults cannot be told from
    // typed values by looking at o.recording.
    QSet<QString> keysUsed, recordingGiven;
    bool optionsEnded = false, lagsGiven = false;
    QString durationText;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString arg = args[i];
        // After "--" nothing is an option: a file may be called "--help" or "-x".
        if (optionsEnded) {
            positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Help and version return at once, so they work without a command or a file and whatever
        // follows them is not looked at. A mistake that stands before them is still reported
        // first.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.command = Options::Command::Help;
            return o;
        }
        if (arg == QLatin1String("--version")) {
            o.command = Options::Command::Version;
            return o;
        }
        // One dash does not make an option: "-x" is taken as a command or a file name, and so is
        // "-" alone. The one exception is -h, handled above.
        if (!arg.startsWith(QLatin1String("--"))) {
            positional << arg;
            continue;
        }
        QString name = arg, value;
        bool hasValue = false;
        // Both --psth=FILE and --psth FILE are accepted. The split is at the first equals sign, so
        // --set=Key=0.5 gives the name --set and the value Key=0.5, the same as the two-argument
        // form.
        if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            hasValue = true;
        }
        if (name == QLatin1String("--no-header")) {
            if (hasValue)
                usage(QCoreApplication::translate("BatchOptions", "--no-header takes no value"));
            o.header = false;
            continue;
        }
        // A flag, so it is handled before the code that takes a value; otherwise it would swallow
        // the next argument. It is noted in given as well as set, so that the later checks can see
        // it was typed.
        if (name == QLatin1String("--fit")) {
            if (hasValue)
                usage(QCoreApplication::translate("BatchOptions", "--fit takes no value"));
            if (o.tuning.fit)
                usage(QCoreApplication::translate("BatchOptions", "--fit is given twice"));
            o.tuning.fit = true;
            o.tuning.given << name;
            continue;
        }
        // A new option needs its name here and also a branch in the chain below. With the name
        // alone its value would fall through to the last branch and be stored as the --summary
        // file.
        static const QStringList withValue{
            QStringLiteral("--set"),     QStringLiteral("--vary"),   QStringLiteral("--psth"),
            QStringLiteral("--experiment"), QStringLiteral("--summary"), QStringLiteral("--picture"),
            QStringLiteral("--shard"),   QStringLiteral("--jobs"),   QStringLiteral("--spikes"),
            QStringLiteral("--sound"),   QStringLiteral("--trials"), QStringLiteral("--seed"),
            QStringLiteral("--time-unit-ms"), QStringLiteral("--refractory-ms"), QStringLiteral("--stimulus"),
            QStringLiteral("--response"), QStringLiteral("--duration-ms"), QStringLiteral("--step-ms"),
            QStringLiteral("--sta"), QStringLiteral("--noise-frames"), QStringLiteral("--lags"),
            QStringLiteral("--nonlinearity")};
        static const QStringList recordingOptions{QStringLiteral("--trials"), QStringLiteral("--seed"),
                                                  QStringLiteral("--time-unit-ms"), QStringLiteral("--refractory-ms")};
        if (!withValue.contains(name) && !tuningOptionNames().contains(name))
            usage(QCoreApplication::translate("BatchOptions", "unknown option \"%1\"").arg(shown(name)));
        if (!hasValue) {
            if (i + 1 >= args.size())
                usage(QCoreApplication::translate("BatchOptions", "%1 needs a value").arg(name));
            // The next argument is the value whatever it looks like: in "--psth --help" the file
            // is called --help. Advancing i keeps it from being read again as an option.
            value = args[++i];
        }
        if (name == QLatin1String("--set")) {
            o.settings.push_back(parseSetting(value));
            // The key is compared through the parsed setting and not the text, after it has been
            // added; a duplicate throws, so the extra entry goes no further.
            if (keysUsed.contains(QLatin1String(o.settings.back().key->name)))
                usage(QCoreApplication::translate("BatchOptions", "%1 is given twice").arg(QLatin1String(o.settings.back().key->name)));
            keysUsed.insert(QLatin1String(o.settings.back().key->name));
        } else if (name == QLatin1String("--vary")) {
            o.variations.push_back(parseVariation(value));
            if (keysUsed.contains(QLatin1String(o.variations.back().key->name)))
                usage(QCoreApplication::translate("BatchOptions", "%1 is given twice").arg(QLatin1String(o.variations.back().key->name)));
            keysUsed.insert(QLatin1String(o.variations.back().key->name));
            // Tested after each --vary, so a sweep that is too large is refused at the option that
            // makes it so and no further list is built for it.
            if (o.runCount() > MaximumRuns)
                usage(QCoreApplication::translate("BatchOptions", "--vary: the sweep would have more than %1 runs").arg(MaximumRuns));
        } else if (tuningOptionNames().contains(name)) {
            parseTuningOption(name, value, o.tuning);
        } else if (name == QLatin1String("--picture")) {
            o.pictures.push_back(parsePicture(value));
        } else if (name == QLatin1String("--shard")) {
            parseShard(value, o);
        } else if (recordingOptions.contains(name)) {
            // The set serves two ends: here it catches repeats, and after the walk it holds the
            // options that still need something to act on. Entries are taken out below as a use
            // for them is found.
            if (recordingGiven.contains(name))
                usage(QCoreApplication::translate("BatchOptions", "%1 is given twice").arg(name));
            recordingGiven.insert(name);
            parseRecordingOption(name, value, o.recording);
        } else if (name == QLatin1String("--stimulus")) {
            if (!o.stimulusText.isEmpty())
                usage(QCoreApplication::translate("BatchOptions", "--stimulus is given twice"));
            try {
                // The text decides between two parsers and two fields: noiseStimulus is filled for
                // noise, stimulus for the other forms. o.noise records which of them is valid and
                // later picks the set of rules.
                o.noise = isNoiseText(value.toStdString());
                if (o.noise)
                    o.noiseStimulus = parseNoise(value.toStdString());
                else
                    o.stimulus = parseTimeStimulus(value.toStdString());
            } catch (const ModelError& e) {
                // The parsers of the model report by ModelError; it is turned into a usage error
                // here so that a mistyped stimulus ends like any other bad argument.
                usage(QCoreApplication::translate("BatchOptions", "--stimulus: %1").arg(errorText(e)));
            }
            // A non-empty stimulusText is what marks the option as given, for the repeat test
            // above and the rules below, so an empty value is kept as a space.
            o.stimulusText = value.isEmpty() ? QStringLiteral(" ") : value;
        } else if (name == QLatin1String("--duration-ms") || name == QLatin1String("--step-ms")) {
            // NaN stands for "not given" in both fields. It cannot be typed, as parseNumber
            // accepts finite numbers only, so 0 remains usable as a duration.
            double& target = name == QLatin1String("--duration-ms") ? o.durationMs : o.stepMs;
            if (!std::isnan(target))
                usage(QCoreApplication::translate("BatchOptions", "%1 is given twice").arg(name));
            target = parseNumber(value, name);
            // The text is kept for the duration alone, because its upper limit is tested after the
            // walk and the message should quote what was typed.
            durationText = name == QLatin1String("--duration-ms") ? value : durationText;
            // A duration of 0 is let through, but a step has to be above zero by at least this
            // much.
            const double low = name == QLatin1String("--duration-ms") ? 0 : 1e-6;
            // A noise recording may last an hour: the duration's top is checked once the
            // stimulus is known.
            const double high = name == QLatin1String("--duration-ms") ? INFINITY : MaxTraceMs;
            if (!(target >= low && target <= high))
                usage(QCoreApplication::translate("BatchOptions", "%1 %2 lies outside its range %3 to %4")
                          .arg(name, shown(value), shortestReal(low), shortestReal(MaxTraceMs)));
        } else if (name == QLatin1String("--lags")) {
            // A flag of its own is needed: 0 is a valid number of lags, and the default typed out
            // looks like no option at all. The flag also marks the run as a noise run later.
            if (lagsGiven)
                usage(QCoreApplication::translate("BatchOptions", "--lags is given twice"));
            lagsGiven = true;
            const auto n = parseCount(value);
            if (!n || *n > ReverseCorrelationLimits::MaxLags)
                usage(QCoreApplication::translate("BatchOptions", "--lags expects a whole number from 0 to %1, not \"%2\"")
                          .arg(ReverseCorrelationLimits::MaxLags)
                          .arg(shown(value)));
            o.lags = static_cast<int>(*n);
        } else if (name == QLatin1String("--jobs")) {
            const auto n = parseCount(value);
            // Zero is refused, which leaves 0 in o.jobs free to mean that the option was not
            // given; the check against run relies on that.
            if (!n || *n < 1 || *n > 1024)
                usage(QCoreApplication::translate("BatchOptions", "--jobs expects a whole number from 1 to 1024, not \"%1\"").arg(shown(value)));
            o.jobs = static_cast<int>(*n);
        } else {
            // What is left are the options whose value is a file name, each with its own field.
            // The final choice, --summary, has no test of its own and takes any name not listed.
            QString& target = name == QLatin1String("--psth")         ? o.psth
                              : name == QLatin1String("--experiment") ? o.experiment
                              : name == QLatin1String("--spikes")     ? o.spikes
                              : name == QLatin1String("--sound")      ? o.sound
                              : name == QLatin1String("--response")   ? o.response
                              : name == QLatin1String("--sta")        ? o.sta
                              : name == QLatin1String("--noise-frames") ? o.noiseFrames
                              : name == QLatin1String("--nonlinearity") ? o.nonlinearity
                                                                      : o.summary;
            if (!target.isEmpty())
                usage(QCoreApplication::translate("BatchOptions", "%1 is given twice").arg(name));
            // An empty name has to be refused, because an empty field means "not asked for"
            // everywhere else: the output would be skipped without a message and a second use of
            // the option would go unnoticed.
            if (value.isEmpty())
                usage(QCoreApplication::translate("BatchOptions", "%1 needs a file name").arg(name));
            target = value;
        }
    }
    if (positional.isEmpty())
        usage(QCoreApplication::translate("BatchOptions", "no command given; use run or sweep"));
    // The first positional argument is the command and the next the parameter file. Options may
    // stand before, between or after them, since only the positional arguments were collected
    // here.
    const QString command = positional.takeFirst();
    if (command == QLatin1String("run"))
        o.command = Options::Command::Run;
    else if (command == QLatin1String("sweep"))
        o.command = Options::Command::Sweep;
    else
        usage(QCoreApplication::translate("BatchOptions", "unknown command \"%1\"; use run or sweep").arg(shown(command)));
    if (positional.isEmpty() || positional.front().isEmpty())
        usage(QCoreApplication::translate("BatchOptions", "%1 needs a parameter file").arg(command));
    // The front entry is the parameter file once the command has been taken out, so a third word
    // is the entry at 1. It is often a file name with an unquoted space.
    if (positional.size() > 1)
        usage(QCoreApplication::translate("BatchOptions", "unexpected argument \"%1\"").arg(shown(positional[1])));
    o.params = positional.front();

    const bool run = o.command == Options::Command::Run;
    // Ends the parse if an option was given with the command it does not belong to. The first
    // argument holds the whole condition, command included, so each call below reads as one rule
    // and passing false does nothing.
    const auto onlyFor = [&](bool given, const char* option, const char* command) {
        if (given)
            usage(QCoreApplication::translate("BatchOptions", "%1 is for %2 only").arg(QLatin1String(option), QLatin1String(command)));
    };
    onlyFor(run && !o.variations.empty(), "--vary", "sweep");
    onlyFor(run && !o.summary.isEmpty(), "--summary", "sweep");
    onlyFor(run && (o.shardCount != 1), "--shard", "sweep");
    onlyFor(run && !o.header, "--no-header", "sweep");
    onlyFor(run && o.jobs != 0, "--jobs", "sweep");
    onlyFor(!run && !o.pictures.empty(), "--picture", "run");
    onlyFor(!run && !o.sound.isEmpty(), "--sound", "run");
    onlyFor(!run && !o.response.isEmpty(), "--response", "run");
    onlyFor(!run && !o.sta.isEmpty(), "--sta", "run");
    onlyFor(!run && !o.nonlinearity.isEmpty(), "--nonlinearity", "run");
    // Any one of these options makes it a noise run, even without a noise stimulus, so that a lone
    // --sta or --lags gets the message about what it needs instead of being ignored.
    const bool noiseRun = o.noise || !o.sta.isEmpty() || !o.noiseFrames.isEmpty() || !o.nonlinearity.isEmpty() || lagsGiven;
    if (noiseRun)
        checkNoiseOptions(o, recordingGiven, durationText);
    else {
    if (!o.response.isEmpty() && o.stimulusText.isEmpty())
        usage(QCoreApplication::translate("BatchOptions", "--response needs --stimulus FORM:key=value:..."));
    // --stimulus stands in for the parameter file's stimulus in what follows it in time:
    // the response, the recording and the tuning curves (the map stays the file's).
    const bool inTime = !o.stimulusText.isEmpty();
    // Spikes and sound are both drawn from a recording, so either of them gives a stimulus in time
    // something to act on.
    const bool recorded = !o.spikes.isEmpty() || !o.sound.isEmpty();
    // A stimulus that nothing uses is an error and not ignored. A map on its own does not count as
    // a use, since it keeps the parameter file's stimulus.
    if (inTime && o.response.isEmpty() && !recorded && o.tuning.tunings.empty())
        usage(QCoreApplication::translate("BatchOptions", "--stimulus is for --response, --spikes, --sound or --tuning"));
    // A sweep draws each run's spikes from its PSTH.
    if (!run && inTime && !o.spikes.isEmpty())
        usage(QCoreApplication::translate("BatchOptions", "--stimulus in a sweep is for --tuning only; its --spikes are drawn from each run's PSTH"));
    // The two options give the length and step of a response in time, so they need both a stimulus
    // and an output that follows it. With --psth alone, for instance, --duration-ms 500 is
    // refused.
    if ((!std::isnan(o.durationMs) || !std::isnan(o.stepMs)) && !(inTime && (!o.response.isEmpty() || recorded)))
        usage(QCoreApplication::translate("BatchOptions", "%1 is for --response (or --spikes and --sound with --stimulus) only")
                  .arg(!std::isnan(o.durationMs) ? QStringLiteral("--duration-ms") : QStringLiteral("--step-ms")));
    // The upper limit the walk left open for noise is applied here to the other stimuli: by the
    // help's figures 70000 is too long for a response but fits a noise recording. A duration not
    // given is NaN, compares false and passes.
    if (o.durationMs > MaxTraceMs)
        usage(QCoreApplication::translate("BatchOptions", "--duration-ms %1 lies outside its range 0 to %2").arg(shown(durationText), shortestReal(MaxTraceMs)));
    // The rig's scale and the time unit serve the response as they serve the tuning curves
    // and the recording.
    TuningOptions tuningChecked = o.tuning;
    if (inTime)
        tuningChecked.given.removeAll(QStringLiteral("--pixels-per-degree"));
    checkTuningOptions(tuningChecked);
    // The laboratory's window is in milliseconds of model time.
    if (o.tuning.wanted())
        recordingGiven.remove(QStringLiteral("--time-unit-ms"));
    if (inTime) {
        // The curves read their stimulus from their own settings, so it is copied there. The check
        // below comes after the walk because it needs the pixels per degree, which may be typed
        // after --stimulus.
        o.tuning.settings.stimulus = o.stimulus;
        recordingGiven.remove(QStringLiteral("--time-unit-ms"));
        try {
            checkTimeStimulus(o.stimulus, o.tuning.settings.pixelsPerDegree);
        } catch (const ModelError& e) {
            usage(QCoreApplication::translate("BatchOptions", "--stimulus: %1").arg(errorText(e)));
        }
    }
    // A curve on a stimulus in time counts its delays in the recording's time unit.
    o.tuning.settings.timeUnitMs = o.recording.spikes.timeUnitMs;
    if (std::any_of(o.tuning.tunings.begin(), o.tuning.tunings.end(),
                    [](const TuningOutput& t) { return t.sweep.variable->ownTimeStimulus(ModelParameters{}).has_value(); }))
        recordingGiven.remove(QStringLiteral("--time-unit-ms"));
    // --trials has its own test, ahead of the general one, because --with-spikes does not excuse
    // it as it does the seed and the refractory period: that option brings its own number of
    // trials.
    if (recordingGiven.contains(QStringLiteral("--trials")) && o.spikes.isEmpty() && o.sound.isEmpty())
        usage(QCoreApplication::translate("BatchOptions", "--trials is for --spikes or --sound only; --with-spikes N gives the trials of tuning "
                             "curves and maps"));
    // Whatever is still in the set has nothing to act on unless spikes are drawn somewhere. For
    // example --psth a.csv --seed 3 is refused, while adding --spikes b.csv makes it valid. With
    // several left over the message names one of them, in no fixed order.
    if (!recordingGiven.isEmpty() && o.spikes.isEmpty() && o.sound.isEmpty() && !o.tuning.withSpikes)
        usage(QCoreApplication::translate("BatchOptions", "%1 is for --spikes or --sound only (or --with-spikes)").arg(*recordingGiven.cbegin()));
    if (!run && o.variations.empty())
        usage(QCoreApplication::translate("BatchOptions", "sweep needs at least one --vary Key=start:stop:count"));
    // A run without an output would compute and then discard everything. The noise branch needs no
    // such test, as it has already insisted on --sta.
    if (o.psth.isEmpty() && o.experiment.isEmpty() && o.summary.isEmpty() && o.pictures.empty() && o.spikes.isEmpty() &&
        o.sound.isEmpty() && !o.tuning.wanted() && o.response.isEmpty())
        usage(run ? QCoreApplication::translate("BatchOptions", "nothing to write; give --psth, --experiment, --spikes, --sound, --picture, --tuning or --map")
                  : QCoreApplication::translate("BatchOptions", "nothing to write; give --psth, --experiment, --spikes, --summary, --tuning or --map"));
    }

    // Two outputs under one name would overwrite each other, and none may replace the
    // parameters it was computed from.
    QStringList outputs{o.psth,     o.experiment, o.summary,     o.spikes,
                        o.sound,    o.response,   o.sta,         o.noiseFrames,
                        o.nonlinearity};
    for (const PictureOutput& p : o.pictures)
        outputs << p.path;
    outputs << o.tuning.outputs();
    // Starting the set with the parameter file lets one loop enforce both rules: an output equal
    // to it is reported just as two equal outputs are.
    QSet<QString> seen{QFileInfo(o.params).absoluteFilePath()};
    for (const QString& path : outputs) {
        // Outputs not asked for are empty strings; without this skip, two of them would count as
        // the same name used twice.
        if (path.isEmpty())
            continue;
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (seen.contains(absolute))
            usage(QCoreApplication::translate("BatchOptions", "\"%1\" is named twice (as an output, or as the parameter file and an output)").arg(shown(path)));
        seen.insert(absolute);
    }
    return o;
}

// Builds the description that stands under --tuning in the help. It is made from the list of
// tuning variables, so a kind added there appears in the help without a change here. The result is
// indented and ends with a line break, ready to be put between two other options.
QString tuningKindsHelp()
{
    QString text = QCoreApplication::translate("BatchHelp", "a tuning curve as CSV <x>,average_spike_frequency[,standard_error]: KIND is");
    const auto& kinds = tuningVariables();
    // The separator comes before each kind: a space for the first, " or " for the last and a comma
    // for those between, giving "a (...), b (...) or c (...)". The test for the first comes first,
    // so a list of one has no "or".
    for (std::size_t i = 0; i < kinds.size(); ++i)
        text += (i == 0 ? QStringLiteral(" ") : i + 1 == kinds.size() ? QCoreApplication::translate("BatchHelp", " or ") : QStringLiteral(", ")) + QLatin1String(kinds[i]->batchName())
                + QStringLiteral(" (") + translatedText(kinds[i]->helpText()) + QLatin1Char(')');
    // The limits are filled into this sentence before it is joined on, so a percent sign in a
    // kind's own help text is not taken for a place to fill.
    text += QCoreApplication::translate("BatchHelp", "; POINTS %1 to %2, evenly spaced, or evenly in log x with :log")
                .arg(TuningLimits::MinPoints)
                .arg(TuningLimits::MaxPoints);
    text += QCoreApplication::translate("BatchHelp", ". A curve on a stimulus in time that repeats is <x>,f1,f0,f2: its "
                                                     "harmonics over whole cycles of the steady state");
    // Wrapped as the rest of the help: words to 79 columns, under the option's description.
    const QString indent(23, QLatin1Char(' '));
    // Words are gathered into line until the next one would not fit, counting the space before it.
    // The test that line is not empty keeps a word longer than the limit whole on a line of its
    // own, with no blank line ahead of it.
    QString out, line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > 79) {
            out += indent + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The loop writes a line out only when the next word overflows it, so the last one is still
    // waiting here.
    if (!line.isEmpty())
        out += indent + line + QLatin1Char('\n');
    return out;
}

// The text is a list of parts joined in order. The parts marked for translation are looked up one
// at a time; the bare ones hold line breaks, the --tuning line and the place for its description.
// A new option needs a part here as well as its name in the synopsis at the top.
QString usageText()
{
    // One message for each option and paragraph, so that a translator keeps the columns of
    // each while the options and the lines a program reads stay as they are.
    static const char* const parts[] = {
        QT_TRANSLATE_NOOP("BatchHelp",
                          "Usage:\n"
                          "  mirelto-batch run PARAMS [--set Key=value]... [--psth FILE] [--experiment FILE]\n"
                          "                [--picture field|stimulus|psth|experiment=FILE]... [--spikes FILE] [--sound FILE.wav]\n"
                          "                [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]\n"
                          "                [--tuning KIND:FROM:TO:POINTS[:log]=FILE]... [--pixels-per-degree P] [--position-angle A]\n"
                          "                [--map FILE [--map-spot R] [--map-spacing G]] [--with-spikes N] [--fit]\n"
                          "                [--window steady|on|psth|FROM:TO] [--measure rate|firing-rate]\n"
                          "                [--stimulus FORM:key=value:... [--response FILE] [--duration-ms D] [--step-ms S]]\n"
                          "  mirelto-batch run PARAMS --stimulus noise:key=value:... --duration-ms D --sta FILE [--lags L]\n"
                          "                [--spikes FILE] [--noise-frames FILE] [--nonlinearity FILE] [--trials N] [--seed S]\n"
                          "                [--time-unit-ms U]\n"
                          "  mirelto-batch sweep PARAMS --vary Key=start:stop:count [--vary ...] [--set Key=value]...\n"
                          "                (--experiment FILE | --psth FILE | --summary FILE | --spikes FILE |\n"
                          "                 --tuning KIND:FROM:TO:POINTS[:log]=FILE | --map FILE)... [--shard K/N]\n"
                          "                [--no-header] [--jobs N] [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]\n"
                          "                [the options of --tuning and --map as for run]\n"
                          "  mirelto-batch --help | --version\n"),
        "\n",
        QT_TRANSLATE_NOOP("BatchHelp",
                          "Computes the neuron of a parameter file (as the window saves it, or its settings file)\n"
                          "without a window, and writes the results as files.\n"),
        "\n",
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --set Key=value      override a parameter (checked like the window's text boxes)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --psth FILE          CSV time,spike_frequency (all 1024 points)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --experiment FILE    the variable-radius experiment as CSV radius,average_spike_frequency\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --picture KIND=FILE  field, stimulus, psth or experiment picture; FILE ends in .png, .jpg or .bmp\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --vary Key=a:b:n     n values evenly spaced from a to b, both included; the runs are every\n"
                          "                       combination, the first --vary varying slowest (at most 10000000 runs)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --summary FILE       one row per run: its varied values and the size-tuning summary\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --spikes FILE        spike trains drawn from the PSTH as CSV trial,time_ms (sweep: run,<keys>,trial,time_ms)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --sound FILE         the trials' clicks back to back as a WAV file (16-bit mono, 44.1 kHz)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --stimulus FORM      a stimulus in time for --response: spot, annulus, grating or bar and its values,\n"
                          "                       e.g. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift;\n"
                          "                       --spikes and --sound are then drawn from its response, --tuning varies its value\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --response FILE      the response to --stimulus as CSV time_ms,rate (a stimulus that repeats adds\n"
                          "                       its harmonics F0, F1, F2 and F1/F0 as comments)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --duration-ms D      the response's length, up to 60000 (default: until it is back at rest)\n"
                          "                       (white noise: the recording's length, one frame to 3600000)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --step-ms S          its time step (default: the PSTH's time scale)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --stimulus noise:... white noise for --sta: block (pixels, 1 to 250), frame_ms (1 to 1000),\n"
                          "                       contrast (0.01 to 1), distribution (binary or gaussian), seed, e.g.\n"
                          "                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --sta FILE           the spike-triggered average beside the true kernel as CSV lag_ms,x,y,sta,kernel\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --lags L             the STA's lags, 0 to L frames, L up to 100 (default 2)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --noise-frames FILE  the white noise's frames over the field's blocks as CSV frame,x,y,contrast\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --nonlinearity FILE  the spike rate against the STA's linear prediction, the frames in 20 equal\n"
                          "                       bins of it, as CSV prediction,spike_rate,model_rate,frames (a bin's mean\n"
                          "                       prediction, spikes/s per trial, the mean rectified rate, its frames)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --trials N           trials to record, 1 to 1000 (default 20; white noise: 1)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --seed S             the generator's seed, 0 to 9223372036854775807 (default 1)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --time-unit-ms U     milliseconds per model time unit, 0.1 to 1000 (default 1)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --refractory-ms R    absolute refractory period, 0 to 5 ms (default 0)\n"),
        "  --tuning KIND:FROM:TO:POINTS[:log]=FILE\n",
        "%2",
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --pixels-per-degree P  pixels of the picture per degree of visual angle, 1 to 10000 (default 100)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --position-angle A   the position curve's line, -360 to 360 degrees (default 0: along X; 90: up)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --map FILE           the receptive-field map as CSV x,y,response (R = rate - spontaneous activity)\n"
                          "                       (in a sweep each --tuning and --map FILE is one table of every run,\n"
                          "                       run,<keys>,<the lone file's columns>, each run's rows those of its lone run)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --map-spot R         the map's spot radius, 0 to 100 pixels (default 5)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --map-spacing G      the map's grid spacing, 1 to 250 pixels (default 10)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --with-spikes N      measure tuning curves and maps with N trials of spikes (1 to 1000), with\n"
                          "                       --seed, --time-unit-ms and --refractory-ms, instead of the exact rate\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --window W           what tuning curves and maps average: steady (default: from the field's\n"
                          "                       maximal delay, when every point's signal has arrived, to the switch-off),\n"
                          "                       on (the whole signal-ON period), psth (PSTHBegin to PSTHEnd) or FROM:TO in\n"
                          "                       milliseconds of model time (--time-unit-ms)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --measure M          rate (default: the signed linear response) or firing-rate (max(rate, 0),\n"
                          "                       what the spikes of --with-spikes fire at)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --fit                add to each tuning curve and the map its difference-of-Gaussians fit as\n"
                          "                       # fit_... lines (values, 95 % intervals, R^2, identifiable), or # fit=none:why\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --shard K/N          compute only runs K, K+N, K+2N, ... (1 <= K <= N)\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --no-header          leave out the comment lines and the column line\n"),
        QT_TRANSLATE_NOOP("BatchHelp",
                          "  --jobs N             threads to use (default: one per core)\n"),
        "\n",
        QT_TRANSLATE_NOOP("BatchHelp",
                          "A FILE of - is standard output; a device or a named pipe is written in place. After --\n"
                          "every argument is a file name, even one that begins with -.\n"),
        "\n",
        QT_TRANSLATE_NOOP("BatchHelp",
                          "Numbers are written with a full stop. Parameters: %1.\n"),
        "\n",
        QT_TRANSLATE_NOOP("BatchHelp",
                          "Exit codes: 0 done, 2 usage error, 3 a file cannot be read or written,\n"
                          "4 a run failed (the other runs are still written).\n"),
    };
    QString text;
    // The lookup happens at each call and not when the list is first set up, so the language in
    // force at that moment is used. A part with no translation comes back as it is, which is how
    // the bare line breaks pass through.
    for (const char* part : parts)
        text += QCoreApplication::translate("BatchHelp", part);
    // %1 takes the parameter keys and %2 the tuning kinds, wherever they stand; %2 comes earlier
    // in the text. Both are filled by one call, which does not search the inserted text for
    // further places, as two calls in a row would.
    return text.arg(keyList(), tuningKindsHelp());
}

} // namespace mirelto::batch
