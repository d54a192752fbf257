// mirelto-batch: the neuron without a window, for scripts, sweeps and batch systems.
#include "batch_mystery.h"
#include "batch_noise.h"
#include "batch_options.h"
#include "io/text/messages.h"
#include "batch_run.h"

#include "io/results_csv.h"
#include "io/run/response_csv.h"
#include "io/save_file.h"
#include "io/settings.h"
#include "io/spikes_csv.h"
#include "io/wav_file.h"
#include "core/spikes/click_sound.h"
#include "core/spikes/recording.h"
#include "core/params/model_error.h"
#include "core/time/response_trace.h"
#include "io/text/number_form.h"
#include "io/language/catalogues.h"
#include "render/hidden_field.h"
#include "render/picture_file.h"
#include "render/pictures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace mirelto;
using namespace mirelto::batch;

namespace {

// The values are the process's exit status: a script can tell a bad command line (2) from a file
// that can't be read or written (3) and from a computation that failed (4).
enum Exit { Done = 0, Usage = 2, FileProblem = 3, RunFailed = 4 };

// Built before main runs, so before an application or a language is installed; it goes into the
// header of the files written.
const QString Program = programAndVersion();

// Messages go to standard error because an output may itself be standard output, and a message
// there would end up among its rows.
void say(const QString& text) { std::fprintf(stderr, "mirelto-batch: %s\n", text.toLocal8Bit().constData()); }
void sayAlone(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

// Pairs variations and values by position as "name=value, name=value", stopping at the shorter of
// the two lists. It identifies a failed run by what was varied in it.
QString parameterText(const std::vector<Variation>& variations, const std::vector<double>& values)
{
    QStringList parts;
    for (std::size_t i = 0; i < variations.size() && i < values.size(); ++i)
        parts << QLatin1String(variations[i].key->name) + QLatin1Char('=') + shortestReal(values[i]);
    return parts.join(QStringLiteral(", "));
}

// Turns an exception of the loader into a message and false. The assignment happens only after a
// successful load, so p keeps its old contents on failure.
bool loadParameters(const QString& path, ModelParameters& p)
{
    try {
        p = loadParameterFile(path);
    } catch (const std::exception& e) {
        say(errorText(e));
        return false;
    }
    return true;
}

// A run's spike file, written as its trials are drawn.
struct StreamedSpikes {
    // Written once, before the first trial's rows.
    QByteArray header;
    // The series the trials are drawn from: the PSTH of the run, or the response to a stimulus in
    // time.
    std::vector<double> rate;
    // How many model time units one point of rate lasts.
    double timeScale = 1;
    // Drawn before the file is opened, so that settings or rates the draw refuses end the run
    // before any output is touched.
    std::vector<double> first; // trial 1
};

// Draws and writes trial after trial, so memory holds about a mebibyte of rows and one trial
// rather than the whole recording. Returns the exit code and says its own errors.
int writeStreamedSpikes(const QString& path, const RecordingSettings& r, const StreamedSpikes& s)
{
    // What is written takes its place only at commit; the returns before it leave the output
    // uncommitted.
    OutputFile file(path, OutputFile::Dash::StandardOutput);
    bool ok = file.open() && file.write(s.header);
    QByteArray rows;
    try {
        // A failed write ends the loop through ok. Each further trial is drawn from the same seed
        // and its own number, so drawing trial 1 ahead of time leaves the others as they would be.
        for (int k = 1; ok && k <= r.trials; ++k) {
            rows += spikeTrialRows({}, static_cast<std::uint64_t>(k),
                                   k == 1 ? s.first : drawTrial(s.rate, s.timeScale, r.spikes, r.seed, std::uint64_t(k)));
            // Rows are gathered to at least 1,048,576 bytes before a write, which spares a write
            // per trial. The second condition flushes what is left after the last trial, however
            // little.
            if (rows.size() >= (1 << 20) || k == r.trials) {
                ok = file.write(rows);
                rows.clear();
            }
        }
    } catch (const std::exception& e) {
        say(QCoreApplication::translate("BatchRun", "the run failed: %1").arg(errorText(e)));
        return RunFailed;
    }
    // The short circuit matters: after a failed open or write nothing is committed.
    if (!ok || !file.commit()) {
        say(file.error());
        return FileProblem;
    }
    return Done;
}

// p must be the parameters with the run's settings applied, not those just loaded, because the
// default step depends on them.
ResponseSampling responseSampling(const Options& o, const ModelParameters& p)
{
    ResponseSampling r;
    r.pixelsPerDegree = o.tuning.settings.pixelsPerDegree;
    r.timeUnitMs = o.recording.spikes.timeUnitMs;
    r.durationMs = o.durationMs;
    // NaN stands for a step that was not given. The default is then one model step in
    // milliseconds: a TimeScale of 0.5 with a time unit of 10 ms gives 5 ms.
    r.stepMs = std::isnan(o.stepMs) ? p.TimeScale * r.timeUnitMs : o.stepMs;
    return r;
}

// Computes everything first, holding the results in memory, and writes afterwards, so a failed
// computation leaves no outputs behind. Only streamed spikes are still drawn during the writing,
// with their first trial tested beforehand.
int runCommand(const Options& o)
{
    ModelParameters loaded;
    if (!loadParameters(o.params, loaded))
        return FileProblem;
    // A noise run takes over completely: none of the outputs below are computed for it here.
    if (o.noise)
        return runNoise(o, loaded, Program, resultsTimestamp(), say);
    const QChar separator = numberform::decimalSeparator();
    auto m = std::make_unique<NeuronModel>();
    // Taken once, so that all files of one run carry the same time.
    const QDateTime now = resultsTimestamp();
    QByteArray psthText, experimentText, spikesText, soundBytes, responseText;
    std::vector<TuningFile> tuningFiles;
    QImage field, stimulus, psthPicture, experimentPicture;
    // Set when the spikes are to be drawn while writing; spikesText then stays empty. The writing
    // below picks one of the two by this.
    std::optional<StreamedSpikes> streamed;
    // The experiment is run for its table or for its picture; either alone is enough.
    const bool needExperiment = !o.experiment.isEmpty() ||
                                std::any_of(o.pictures.begin(), o.pictures.end(),
                                            [](const PictureOutput& p) { return p.kind == PictureKind::Experiment; });
    // With --stimulus the recording is drawn from its response rather than the PSTH.
    const bool recordResponse = !o.stimulusText.isEmpty() && (!o.spikes.isEmpty() || !o.sound.isEmpty());
    // True when the response, and spikes or sound drawn from it, are all that is asked for, so the
    // ordinary run can be skipped. Spikes or sound without a stimulus come from the PSTH and make
    // it false, as does any table, picture, tuning curve or map.
    const bool onlyResponse = (!o.response.isEmpty() || recordResponse) && o.psth.isEmpty() && o.experiment.isEmpty()
                              && o.pictures.empty() && (recordResponse || (o.spikes.isEmpty() && o.sound.isEmpty()))
                              && !o.tuning.wanted();
    if (!o.response.isEmpty() || recordResponse) {
        // The stimulus's values were checked with the options; what depends on the
        // parameters (the step's default, the samples a cycle) is checked here, still as
        // input.
        try {
            const RunInput in = runInput(loaded, o.settings);
            // Uses in.params, which have the command line's settings applied, so the default step
            // follows a changed TimeScale.
            ResponseSampling r = responseSampling(o, in.params);
            checkSampling(o.stimulus, r);
            // A model of its own, so that m is still fresh for the ordinary run further down.
            auto rm = std::make_unique<NeuronModel>();
            ResponseTrace trace;
            // The inner try separates a failed computation (RunFailed) from refused input:
            // whatever checkSampling throws reaches the outer catch and becomes Usage.
            try {
                trace = computeRunResponse(*rm, in, o.stimulus, r);
            } catch (const ModelError& e) {
                say(QCoreApplication::translate("BatchRun", "the run failed: %1").arg(errorText(e)));
                return RunFailed;
            }
            std::optional<Harmonics> h;
            // Harmonics need a stimulus with a frequency, and only the response file shows them.
            // If they can't be computed, h stays empty, a note is said and the file is written
            // without them.
            if (trace.frequencyHz > 0 && !o.response.isEmpty()) {
                try {
                    h = harmonics(trace);
                } catch (const ModelError& e) {
                    say(QCoreApplication::translate("BatchRun", "note: %1").arg(errorText(e)));
                }
            }
            if (!o.response.isEmpty())
                responseText = responseCsv(rm->P, o.stimulusText, trace, h ? &*h : nullptr, Program, now);
            if (recordResponse) {
                // One point of the trace lasts a step: that many model time units a point.
                const double timeScale = trace.stepMs / o.recording.spikes.timeUnitMs;
                // Named as the recording window names it.
                const QString stimulus = QString::fromStdString(timeStimulusText(o.stimulus));
                try {
                    // The click track needs all trials at once, so the spike file is made from
                    // those same trials and the two agree. Without sound, spikes must have been
                    // asked for, and they are streamed.
                    if (!o.sound.isEmpty()) {
                        const auto trials = drawTrials(trace.rate, timeScale, o.recording.spikes, o.recording.seed,
                                                       o.recording.trials);
                        if (!o.spikes.isEmpty())
                            spikesText = spikesCsv(rm->P, o.recording, trials, Program, now, stimulus);
                        const double trialMs = trialDurationMs(trace.rate.size(), timeScale, o.recording.spikes);
                        soundBytes = wavBytes(clickTrack(trials, trialMs), SoundSampleRate);
                    } else {
                        streamed.emplace(StreamedSpikes{
                            spikesCsvHeader(rm->P, o.recording, Program, now, stimulus),
                            trace.rate, timeScale, {}});
                        // Drawn after the emplace because it reads the rate now held in streamed.
                        // A refusal here is caught below, before any file is opened.
                        streamed->first = drawTrial(streamed->rate, streamed->timeScale, o.recording.spikes,
                                                    o.recording.seed, 1);
                    }
                } catch (const ModelError& e) {
                    say(QCoreApplication::translate("BatchRun", "the run failed: %1").arg(errorText(e)));
                    return RunFailed;
                }
            }
        } catch (const std::exception& e) {
            say(errorText(e));
            return Usage;
        }
    }
    // The try block is the body of the if. When it is skipped, the texts and images it would fill
    // stay empty, and so do the paths they would go to.
    if (!onlyResponse) try {
        const RunInput in = runInput(loaded, o.settings);
        // An unlit field is no error: the run goes on and its files are written, with a note to
        // explain them.
        if (!computeRun(*m, in))
            say(QCoreApplication::translate("BatchRun", "note: the stimulus lights no point of the receptive field"));
        Pictures pictures;
        drawReceptiveField(*m, pictures);
        drawStimulus(*m, pictures);
        drawPSTHChart(*m, m->Timing, separator, pictures);
        // A mystery cell's field stays hidden in pictures too, as in the window.
        field = m->P.FieldHidden ? hiddenFieldPicture() : pictures.ReceptiveFieldImage;
        stimulus = m->P.FieldHidden ? hiddenStimulusPicture(*m) : pictures.StimulusImage;
        psthPicture = pictures.PSTHImage;
        psthText = psthCsv(m->P, m->PSTHSeries, Program, now);
        // The parameters as the window holds them once computed: what its tuning curves
        // and map start from.
        const ModelParameters computed = m->P;
        if (o.tuning.wanted()) {
            // Caught here because the outer handler would report RunFailed, while a range outside
            // what this field allows is a fault of the command line. Checking now also spares the
            // longer computations below.
            try {
                checkTuningRanges(o.tuning, computed, o.recording.spikes.timeUnitMs, m->MaximalDelay);
            } catch (const UsageError& e) {
                say(errorText(e));
                return Usage;
            }
        }
        if (recordResponse) {
            // drawn from the stimulus's response above
        } else if (!o.sound.isEmpty()) {
            // As with a stimulus, sound and spikes share one set of trials.
            const Recording rec = recordComputed(*m, o.recording);
            if (!o.spikes.isEmpty())
                spikesText = spikesCsv(m->P, o.recording, rec.trials, Program, now);
            soundBytes = wavBytes(clickTrack(rec.trials, rec.trialMs), SoundSampleRate);
        } else if (!o.spikes.isEmpty()) {
            // The spikes alone can be gigabytes: drawn trial by trial as they are written.
            // The first is drawn here, which refuses what every trial would refuse.
            streamed.emplace(StreamedSpikes{spikesCsvHeader(m->P, o.recording, Program, now), m->PSTHSeries,
                                            m->P.TimeScale, {}});
            streamed->first = drawTrial(streamed->rate, streamed->timeScale, o.recording.spikes, o.recording.seed, 1);
        }
        // The chart is drawn from the model after the experiment has run on it, so these steps
        // can't change places.
        if (needExperiment) {
            const ExperimentResult r = runExperiment(*m);
            experimentText = experimentCsv(r, Program, now);
            drawExperimentChart(*m, separator, pictures);
            experimentPicture = pictures.ExperimentImage;
        }
        if (o.tuning.wanted())
            tuningFiles = computeTuningFiles(o.tuning, computed, o.recording, Program, now);
    } catch (const std::exception& e) {
        say(QCoreApplication::translate("BatchRun", "the run failed: %1").arg(errorText(e)));
        return RunFailed;
    }

    int code = Done;
    QString error;
    // An empty path means the output was not asked for. A failure is said and remembered in code
    // but doesn't stop the outputs that follow.
    const auto write = [&](const QString& path, const QByteArray& bytes) {
        if (path.isEmpty())
            return;
        OutputFile file(path, OutputFile::Dash::StandardOutput);
        if (!file.open() || !file.write(bytes) || !file.commit()) {
            say(file.error());
            code = FileProblem;
        }
    };
    write(o.psth, psthText);
    write(o.experiment, experimentText);
    // The larger code wins: an earlier file problem (3) survives spikes that went well (0), and a
    // failed draw (4) outranks it.
    if (streamed)
        code = std::max<int>(code, writeStreamedSpikes(o.spikes, o.recording, *streamed));
    else
        write(o.spikes, spikesText);
    write(o.sound, soundBytes);
    write(o.response, responseText);
    for (const TuningFile& f : tuningFiles)
        write(f.path, f.bytes);
    for (const PictureOutput& p : o.pictures) {
        const QImage& image = p.kind == PictureKind::Field      ? field
                              : p.kind == PictureKind::Stimulus ? stimulus
                              : p.kind == PictureKind::Psth     ? psthPicture
                                                                : experimentPicture;
        // An empty return means the picture was not saved, with the reason in error.
        if (savePicture(image, p.path, p.format, &error).isEmpty()) {
            say(error);
            code = FileProblem;
        }
    }
    return code;
}

// One output of a sweep, written as the runs arrive and put in place at the end.
struct StreamedOutput {
    QString path;
    // Null until open() is called, which happens only for outputs asked for; the sweep tests this
    // pointer to know which rows to write. write() and finish() need it set.
    std::unique_ptr<OutputFile> file;

    bool open()
    {
        file = std::make_unique<OutputFile>(path, OutputFile::Dash::StandardOutput);
        if (!file->open()) {
            say(file->error());
            return false;
        }
        return true;
    }
    bool write(const QByteArray& bytes)
    {
        if (!file->write(bytes)) {
            say(file->error());
            return false;
        }
        return true;
    }
    // Until this succeeds the output is not in place, so a sweep that stops early doesn't leave a
    // partial table.
    bool finish()
    {
        if (!file->commit()) {
            say(file->error());
            return false;
        }
        return true;
    }
};

class ProgressBar {
public:
    explicit ProgressBar(bool shown) : shown_(shown) {}
    // Redraws at most every 100 ms, so quick runs don't spend their time on the terminal. The last
    // update is exempt, or the bar could stop short of full.
    void update(std::int64_t done, std::int64_t total)
    {
        if (!shown_)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (done != total && now - last_ < std::chrono::milliseconds(100))
            return;
        last_ = now;
        const int width = 40;
        // Multiplies before dividing, in 64 bits: 25 of 100 runs fill 25 * 40 / 100 = 10 places. A
        // total of zero shows a full bar rather than dividing by it.
        const int filled = total > 0 ? static_cast<int>(done * width / total) : width;
        std::fprintf(stderr, "\r[%s%s] %lld/%lld runs", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                     std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), static_cast<long long>(done),
                     static_cast<long long>(total));
        if (done == total)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    // For a sweep that stops early: the bar's line has no line break yet, and the next message
    // would be appended to it.
    void end()
    {
        if (shown_)
            std::fputc('\n', stderr);
    }

private:
    bool shown_;
    // Starts at the clock's epoch, so the first update is normally drawn at once.
    std::chrono::steady_clock::time_point last_{};
};

// Settles the plan and the number of threads, checks the ranges, opens all outputs and writes
// their headers, then appends each run's rows as it arrives. The outputs are committed together at
// the end.
int sweepCommand(const Options& o)
{
    SweepPlan plan;
    if (!loadParameters(o.params, plan.loaded))
        return FileProblem;
    plan.settings = o.settings;
    plan.variations = o.variations;
    plan.psth = !o.psth.isEmpty() || !o.spikes.isEmpty(); // the spikes are drawn from it
    // The summary is taken from the experiment too; the row writers below dereference
    // out.experiment and rely on this flag.
    plan.experiment = !o.experiment.isEmpty() || !o.summary.isEmpty();
    plan.tuning = o.tuning;
    plan.recording = o.recording;
    plan.shardIndex = o.shardIndex;
    plan.shardCount = o.shardCount;
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number of cores is unknown; one thread is used
    // then.
    plan.jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, cores));
    // Every thread holds a model: no more of them than the memory holds. One per core,
    // the default, becomes fewer quietly; a number asked for is refused beyond.
    if (const auto available = availableMemoryBytes()) {
        const int affordable = affordableJobs(*available, plan.tuning.wanted() ? SweepTuningThreadBytes : SweepThreadBytes);
        // Threads beyond the number of runs don't count: 16 jobs for 3 runs are weighed as 3. The
        // inner maximum keeps the count at one for a shard without runs.
        const auto used = std::min<std::int64_t>(plan.jobs, std::max<std::int64_t>(shardRunCount(plan), 1));
        if (used > affordable) {
            if (o.jobs == 0) {
                plan.jobs = affordable;
            } else {
                say(QStringLiteral("--jobs %1 needs about %2 MB of memory, more than half of the %3 MB available; "
                                   "use --jobs %4 or fewer")
                        .arg(used)
                        .arg(used * ((plan.tuning.wanted() ? SweepTuningThreadBytes : SweepThreadBytes) >> 20))
                        .arg(*available >> 20)
                        .arg(affordable));
                return Usage;
            }
        }
    }

    QStringList keys;
    for (const Variation& v : o.variations)
        keys << QLatin1String(v.key->name);
    // The settings without any variation: these are the fixed parameters the headers list.
    const ModelParameters base = runInput(plan.loaded, plan.settings).params;

    // A range that the first run's field refuses is the command line's fault; one that
    // only a later run's field refuses fails that run.
    if (o.tuning.wanted() && shardRunCount(plan) > 0) {
        try {
            std::vector<const ParameterKey*> varied;
            for (const Variation& v : o.variations)
                varied.push_back(v.key);
            auto m = std::make_unique<NeuronModel>();
            // Shards count from 1 and runs from 0, so shard 2 starts with the values of run index
            // 1. The model serves this check alone.
            computeRun(*m, runInput(plan.loaded, plan.settings, varied, sweepValues(o.variations, o.shardIndex - 1)));
            checkTuningRanges(o.tuning, m->P, o.recording.spikes.timeUnitMs);
        } catch (const UsageError& e) {
            say(errorText(e));
            return Usage;
        } catch (const std::exception&) {
            // The run itself fails: said with its number when the sweep reaches it.
        }
    }

    StreamedOutput psth{o.psth, nullptr}, experiment{o.experiment, nullptr}, summary{o.summary, nullptr},
        spikes{o.spikes, nullptr};
    std::vector<StreamedOutput> tuningOutputs;
    for (const QString& path : o.tuning.outputs())
        tuningOutputs.push_back({path, nullptr});
    std::vector<StreamedOutput*> outputs;
    for (StreamedOutput* out : {&psth, &experiment, &summary, &spikes})
        if (!out->path.isEmpty())
            outputs.push_back(out);
    // Pointers into tuningOutputs are taken only now that it is complete; adding to it later could
    // move its elements and leave them dangling.
    for (StreamedOutput& out : tuningOutputs)
        outputs.push_back(&out);
    // Opened before the first run, so a path that can't be written costs no computing time.
    for (StreamedOutput* out : outputs)
        if (!out->open())
            return FileProblem;
    if (o.header) {
        bool ok = true;
        if (psth.file)
            ok &= psth.write(sweepHeader(base, keys, Program, SweepPsthColumns));
        if (experiment.file)
            ok &= experiment.write(sweepHeader(base, keys, Program, SweepExperimentColumns));
        if (summary.file)
            ok &= summary.write(sweepHeader(base, keys, Program, SweepSummaryColumns));
        if (spikes.file) {
            // The recording's settings go with the fixed parameters, before the column line.
            const QByteArray header = sweepHeader(base, keys, Program, SweepSpikeColumns);
            // Finds where the column line starts. The search begins before the final line break:
            // in "#a\nrun,x\n", 9 bytes long, it starts at 7, finds the break at 2 and gives 3. A
            // header of one line gives -1 + 1 = 0.
            const qsizetype columns = header.lastIndexOf('\n', header.size() - 2) + 1;
            ok &= spikes.write(header.left(columns) + recordingCommentLines(o.recording) + header.mid(columns));
        }
        // One header for each tuning output in the same order, which lets the loop below pair them
        // by index.
        const std::vector<QByteArray> headers = sweepTuningHeaders(o.tuning, base, keys, o.recording, Program);
        for (std::size_t i = 0; i < tuningOutputs.size(); ++i)
            ok &= tuningOutputs[i].write(headers[i]);
        if (!ok)
            return FileProblem;
    }

    std::vector<QString> failures;
    std::int64_t uncovered = 0;
    bool writeFailed = false;
    // The bar is shown only on a terminal; its carriage returns would clutter a log file.
    ProgressBar bar(isatty(STDERR_FILENO) != 0);
    try {
        runSweep(
            plan,
            [&](std::int64_t index, RunOutcome&& out) {
                // Runs are numbered from 1 in the files and messages, from 0 in the sweep.
                const std::int64_t run = index + 1;
                // A failed run has no rows to write. It is kept for the report at the end, and
                // true lets the sweep go on to the others.
                if (out.error) {
                    failures.push_back(QCoreApplication::translate("BatchRun", "run %1 (%2): %3").arg(run).arg(parameterText(o.variations, out.values), *out.error));
                    return true;
                }
                uncovered += out.covered ? 0 : 1;
                bool ok = true;
                if (psth.file)
                    ok &= psth.write(sweepPsthRows(run, out.values, out.params, out.psth));
                if (experiment.file)
                    ok &= experiment.write(sweepExperimentRows(run, out.values, *out.experiment));
                if (summary.file)
                    ok &= summary.write(sweepSummaryRow(run, out.values, *out.experiment));
                for (std::size_t i = 0; i < tuningOutputs.size() && i < out.tuningRows.size(); ++i)
                    ok &= tuningOutputs[i].write(out.tuningRows[i]);
                if (spikes.file) {
                    try {
                        // Trial by trial: a run's trials can be gigabytes. What refuses one
                        // trial (the settings, too strong a rate) refuses the first.
                        const QByteArray prefix = sweepRowPrefix(run, out.values);
                        QByteArray rows;
                        for (int k = 1; ok && k <= o.recording.trials; ++k) {
                            rows += spikeTrialRows(prefix, static_cast<std::uint64_t>(k),
                                                   drawTrial(out.psth, out.params.TimeScale, o.recording.spikes,
                                                             o.recording.seed, static_cast<std::uint64_t>(k)));
                            if (rows.size() >= (1 << 20) || k == o.recording.trials) {
                                ok &= spikes.write(rows);
                                rows.clear();
                            }
                        }
                    } catch (const std::exception& e) {
                        failures.push_back(QCoreApplication::translate("BatchRun", "run %1 (%2): %3")
                                               .arg(run)
                                               .arg(parameterText(o.variations, out.values), errorText(e)));
                    }
                }
                // Holds the result of the latest run only, so it depends on the sweep ending at
                // the first false returned here.
                writeFailed = !ok;
                return ok;
            },
            [&](std::int64_t done, std::int64_t total) { bar.update(done, total); });
    } catch (const std::exception& e) {
        bar.end();
        say(QCoreApplication::translate("BatchRun", "the sweep stopped: %1").arg(errorText(e)));
        return RunFailed;
    }
    if (writeFailed) {
        bar.end();
        return FileProblem; // the outputs discard what they hold when they go
    }
    // Each output is committed even if an earlier one failed, so one bad file doesn't cost the
    // others.
    bool written = true;
    for (StreamedOutput* out : outputs)
        written &= out->finish();
    if (uncovered > 0)
        say(QCoreApplication::translate("BatchRun", "note: in %1 run(s) the stimulus lights no point of the receptive field").arg(uncovered));
    if (!failures.empty()) {
        say(QCoreApplication::translate("BatchRun", "%1 run(s) failed and are left out of the files:").arg(failures.size()));
        for (const QString& f : failures)
            std::fprintf(stderr, "  %s\n", f.toLocal8Bit().constData());
    }
    // A file that couldn't be put in place decides the exit code even when runs failed as well.
    if (!written)
        return FileProblem;
    return failures.empty() ? Done : RunFailed;
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures need fonts, hence a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Copied before any application exists, because Qt's application classes take options of their
    // own out of argv.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    // Tested before the ordinary parser, which never sees these arguments; this command has its
    // own application and language.
    if (isMysteryCommand(args)) {
        QCoreApplication app(argc, argv);
        installUiLanguage(QString());
        return runMysteryCommand(args);
    }
    Options o;
    {
        // The messages about the command line and --help speak the system's language; the
        // catalogues need an application, and the one a run needs is made afterwards.
        QCoreApplication reading(argc, argv);
        installUiLanguage(QString());
        try {
            o = parseArguments(args);
        } catch (const UsageError& e) {
            say(errorText(e));
            sayAlone(QCoreApplication::translate("BatchHelp", "Try 'mirelto-batch --help'."));
            return Usage;
        }
        // Printed inside the block, while the application and its catalogues still exist.
        if (o.command == Options::Command::Help) {
            std::fputs((usageText() + mysteryUsageText()).toLocal8Bit().constData(), stdout);
            return Done;
        }
    }
    switch (o.command) {
    case Options::Command::Help:
        return Done;
    case Options::Command::Version:
        std::printf("mirelto-batch %s\n", MIRELTO_VERSION);
        return Done;
    case Options::Command::Run: {
        // Chart labels are drawn with fonts, which need the GUI application; the sweep
        // draws no picture and keeps fonts out of its threads.
        // A starting GUI application looks into the user's runtime folder (for a sandbox's
        // marker file) and warns when the session names none, as under cron, over a bare
        // ssh or in a container. A private one for this run, removed at exit, is all it needs.
        std::optional<QTemporaryDir> runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtime.emplace(); // made readable by its owner only, as such a folder must be
            // If the folder couldn't be made, the variable stays unset and the run goes on
            // regardless.
            if (runtime->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
        QGuiApplication app(argc, argv);
        installUiLanguage(QString());
        return runCommand(o);
    }
    case Options::Command::Sweep: {
        QCoreApplication app(argc, argv);
        installUiLanguage(QString());
        return sweepCommand(o);
    }
    }
    return Done;
}
