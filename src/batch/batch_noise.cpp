/*
 * Runs one white-noise recording on the model and writes its spike-triggered average, plus the
 * spikes, nonlinearity and frames that were asked for. The settings and the noise are checked
 * before the model is made, so a bad value ends with 2 and a failed computation with 4. The
 * computation fills one model and one result, and the files are all written from these, so they
 * describe the same recording.
 */
#include "batch_noise.h"

#include "io/run/noise_csv.h"
#include "io/run/run_input.h"
#include "io/save_file.h"
#include "io/text/messages.h"
#include "core/params/model_error.h"

#include <QCoreApplication>
#include <memory>

namespace mirelto::batch {

int runNoise(const Options& o, const ModelParameters& loaded, const QString& programAndVersion, const QDateTime& when,
             const std::function<void(const QString&)>& say)
{
    ReverseCorrelationSettings r;
    r.durationMs = o.durationMs;
    r.lags = o.lags;
    r.trials = o.recording.trials;
    r.seed = o.recording.seed;
    r.timeUnitMs = o.recording.spikes.timeUnitMs;
    r.refractoryMs = o.recording.spikes.refractoryMs;
    RunInput in;
    try {
        in = runInput(loaded, o.settings);
        checkReverseCorrelation(o.noiseStimulus, r);
    } catch (const std::exception& e) {
        say(errorText(e));
        return 2;
    }
    auto m = std::make_unique<NeuronModel>();
    ReverseCorrelation rc;
    try {
        rc = computeRunReverseCorrelation(*m, in, o.noiseStimulus, r);
    } catch (const std::exception& e) {
        say(QCoreApplication::translate("BatchRun", "the run failed: %1").arg(errorText(e)));
        return 4;
    }

    int code = 0;
    // A file that fails sets the code to 3 but does not stop the others, and a later success
    // leaves the 3 standing. When ok is false the file is not committed.
    const auto finish = [&](OutputFile& file, bool ok) {
        if (!ok || !file.commit()) {
            say(file.error());
            code = 3;
        }
    };
    {
        // No test for an empty name here: parseArguments lets no noise run through without --sta.
        OutputFile file(o.sta, OutputFile::Dash::StandardOutput);
        finish(file, file.open() && file.write(staCsv(m->P, o.noiseStimulus, r, rc, programAndVersion, when)));
    }
    if (!o.spikes.isEmpty()) {
        OutputFile file(o.spikes, OutputFile::Dash::StandardOutput);
        finish(file, file.open() && file.write(noiseSpikesCsv(m->P, o.noiseStimulus, r, rc, programAndVersion, when)));
    }
    if (!o.nonlinearity.isEmpty()) {
        OutputFile file(o.nonlinearity, OutputFile::Dash::StandardOutput);
        finish(file, file.open() && file.write(nonlinearityCsv(m->P, o.noiseStimulus, r, rc, programAndVersion, when)));
    }
    if (!o.noiseFrames.isEmpty()) {
        // Gigabytes for a long recording: written as the frames are made.
        OutputFile file(o.noiseFrames, OutputFile::Dash::StandardOutput);
        const bool ok = file.open()
                        && writeNoiseFrames(o.noiseStimulus, rc.grid, rc.frames, programAndVersion, when,
                                            [&](const QByteArray& bytes) { return file.write(bytes); });
        finish(file, ok);
    }
    return code;
}

} // namespace mirelto::batch
