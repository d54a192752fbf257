#pragma once
// Results kept side by side for comparison: size-tuning curves of experiments, the curves
// of every tuning kind and PSTHs, each with the parameters of its run. No widgets; the comparison window draws these and
// follows the store (ui/kept_results_store.h).
#include "core/chain/neuron_model.h"
#include "core/chain/simulation.h"
#include "core/experiment/size_tuning.h"
#include "core/experiment/tuning_run.h"
#include "core/params/model_error.h"
#include "core/params/translate_noop.h"
#include "core/tuning/tuning_variable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirelto {

// A tab of the comparison window: the PSTHs, the responses to stimuli in time, or the
// curves of one tuning kind (the size kind's tab also holds the experiment page's
// size-tuning curves).
class ResultKind {
public:
    static ResultKind psth() { return ResultKind(nullptr); }
    static ResultKind response() { return ResultKind(nullptr, true); }
    static ResultKind of(const TuningVariable& v) { return ResultKind(&v); }
    // The tab of the kind that keeps the experiment page's curves.
    static ResultKind sizeTuning();

    // The tuning curve the tab holds; nullptr for the PSTHs and the responses.
    const TuningVariable* tuning() const { return tuning_; }
    bool isPsth() const { return tuning_ == nullptr && !response_; }
    bool isResponse() const { return response_; }
    // A rate against time: the PSTHs and the responses.
    bool isTimeSeries() const { return tuning_ == nullptr; }
    bool isSizeTuning() const { return tuning_ && tuning_->keepsExperiments(); }
    // The Compare tab's caption, in English: "Size tuning", "PSTH", "Spatial frequency", ...
    const char* caption() const
    {
        return tuning_     ? tuning_->caption()
               : response_ ? MIRELTO_TRANSLATE_NOOP("TuningKind", "Response")
                           : MIRELTO_TRANSLATE_NOOP("TuningKind", "PSTH");
    }

    bool operator==(const ResultKind&) const = default;

private:
    explicit ResultKind(const TuningVariable* v, bool response = false) : tuning_(v), response_(response) {}
    const TuningVariable* tuning_;
    bool response_;
};

// The tabs in order: one per registered tuning kind, the PSTHs, then the responses.
std::vector<ResultKind> resultKinds();

// A tab holds at most this many; a plot of more would be unreadable anyway.
inline constexpr int MaxKeptResults = 32;
// Labels are one line of at most this many characters (they end up in CSV comment lines).
inline constexpr int MaxLabelLength = 200;
// Notes are a few paragraphs by a student, not a file.
inline constexpr int MaxNotesLength = 20000;
// Values beyond this are refused: a chart axis spanning them would no longer be finite.
inline constexpr double MaxPlottedMagnitude = 1e12;

struct KeptResult {
    std::string label; // UTF-8
    std::string notes; // UTF-8, the student's own words on the run, for the lab report
    // Where it came from and how it was measured, in words, where its kind and run do not
    // say it (a recording's spike PSTH, a loaded file); empty otherwise (io/text/provenance.h).
    std::string source, measure;
    bool visible = true;
    ModelParameters params;  // as the run began
    std::vector<double> x;   // radius (size tuning), time (PSTH) or the tuning's x, ascending
    std::vector<double> y;   // average spike frequency or spike frequency
    // Tuning curves measured with spikes: the standard error of each y (NaN where a point
    // has none); empty otherwise.
    std::vector<double> standardErrors;
    double signalOnDuration = 0; // PSTH: the stimulus is on from time 0 to this; a response: from its onset
    // A response: when its stimulus came on (ms) and the stimulus as text (timeStimulusText).
    double signalOnset = 0;
    std::string stimulus;
    // A tuning curve: the run as measured or loaded, with its sweep and measure, which its
    // file records; none for size tuning kept from the experiment page and for PSTHs.
    std::shared_ptr<const TuningRun> run;
};

// The size-tuning curve of a completed experiment.
KeptResult keptFromExperiment(const ExperimentResult& r);
// The curve of a tuning run (the engine's xs, averages and standard errors), with the run.
KeptResult keptFromTuning(const TuningRun& run);
// A response kept holds at most this many samples (60 s at 1 ms steps, and more).
inline constexpr std::size_t MaxKeptResponsePoints = 200000;

// The model's current PSTH: all computed points, time = point x TimeScale.
KeptResult keptFromPsth(const NeuronModel& m);
// Why a result cannot be kept (none: it can): no points, too many, a value that is not
// finite or too large to plot, x not ascending, size-tuning radii that are not
// consecutive whole numbers, an x not above 0 of a kind whose x must be (a spatial
// frequency), standard errors that do not match the points or are negative.
std::optional<ModelError> keptResultProblem(const KeptResult& r, ResultKind kind);

// For a size-tuning result (radii consecutive from x[0]); none otherwise or when empty.
std::optional<SizeTuningSummary> summaryOf(const KeptResult& r);

} // namespace mirelto
