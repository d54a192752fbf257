#pragma once
// Results kept side by side for comparison: size-tuning curves of experiments, the other
// tuning curves (spatial frequency, position, orientation) and PSTHs, each with the
// parameters of its run. No widgets; the comparison window draws these and
// follows the store's signals.
#include "core/chain/neuron_model.h"
#include "core/chain/simulation.h"
#include "core/experiment/size_tuning.h"
#include "core/experiment/tuning_kinds.h"
#include "core/experiment/tuning_run.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace mirelto {

enum class ResultKind { SizeTuning, Psth, SpatialFrequency, Position, Orientation };

// The tuning curve a kind holds (size tuning is the size curve); none for a PSTH.
std::optional<TuningVariable> tuningVariableOf(ResultKind kind);
ResultKind resultKindOf(TuningVariable v);
// The Compare tab's caption: "Size tuning", "PSTH", "Spatial frequency", ...
QString resultKindCaption(ResultKind kind);

// A tab holds at most this many; a plot of more would be unreadable anyway.
inline constexpr int MaxKeptResults = 32;
// Labels are one line of at most this many characters (they end up in CSV comment lines).
inline constexpr int MaxLabelLength = 200;
// Values beyond this are refused: a chart axis spanning them would no longer be finite.
inline constexpr double MaxPlottedMagnitude = 1e12;

struct KeptResult {
    QString label;
    bool visible = true;
    ModelParameters params;  // as the run began
    std::vector<double> x;   // radius (size tuning), time (PSTH) or the tuning's x, ascending
    std::vector<double> y;   // average spike frequency or spike frequency
    // Tuning curves measured with spikes: the standard error of each y (NaN where a point
    // has none); empty otherwise.
    std::vector<double> standardErrors;
    double signalOnDuration = 0; // PSTH: the stimulus is on from time 0 to this
    // A tuning curve: the run as measured or loaded, with its sweep and measure, which its
    // file records; none for size tuning kept from the experiment page and for PSTHs.
    std::shared_ptr<const TuningRun> run;
};

// The size-tuning curve of a completed experiment.
KeptResult keptFromExperiment(const ExperimentResult& r);
// The curve of a tuning run (the engine's xs, averages and standard errors), with the run.
KeptResult keptFromTuning(const TuningRun& run);
// The model's current PSTH: all computed points, time = point x TimeScale.
KeptResult keptFromPsth(const NeuronModel& m);
// Why a result cannot be kept (empty: it can): no points, too many, a value that is not
// finite or too large to plot, x not ascending, size-tuning radii that are not
// consecutive whole numbers, a spatial frequency that is not positive, standard errors
// that do not match the points or are negative.
QString keptResultProblem(const KeptResult& r, ResultKind kind);

// For a size-tuning result (radii consecutive from x[0]); none otherwise or when empty.
std::optional<SizeTuningSummary> summaryOf(const KeptResult& r);

// "ExponentialDecay 0.05 → 0.1, InvertedStimulus 0 → 1": the parameters of b that differ
// from a, in the settings file's key order; empty when none do. For a tuning curve what
// its run sets itself at every point is left out (for size tuning the stimulus radius and
// offsets; for the gratings also the type, and the radius or the rotation they vary; for
// position the type, inversion and rotation).
QString parameterDifferences(const ModelParameters& a, const ModelParameters& b, ResultKind kind);

// A label as kept: control characters become spaces, the ends are trimmed, and it is cut
// to MaxLabelLength.
QString cleanLabel(const QString& label);

// The results of one kind. Every change is announced, so that views follow the store
// instead of being refreshed by hand:
// - a change of the list's rows comes as a pair, before and after (aboutToAdd/added,
//   aboutToRemove/removed, aboutToClear/cleared), as item models need it;
// - a change inside one result comes once it is done (renamed, visibilityChanged);
// - changed() closes every call that changed anything, once, so that a removal of
//   several results or a load of many redraws once.
// A call that changes nothing (a refusal, hiding a hidden result) emits nothing.
class KeptResults : public QObject {
    Q_OBJECT
public:
    explicit KeptResults(ResultKind kind, QObject* parent = nullptr) : QObject(parent), kind_(kind) {}

    ResultKind kind() const { return kind_; }
    const std::vector<KeptResult>& results() const { return results_; }
    int size() const { return static_cast<int>(results_.size()); }
    bool empty() const { return results_.empty(); }
    const KeptResult& at(int i) const { return results_.at(static_cast<std::size_t>(i)); }

    // Keeps r under the next automatic label ("Run 3", "PSTH 3"); on a refusal returns
    // the message and keeps nothing.
    QString keep(KeptResult r);
    // Keeps all of them or none; a label already taken gets " (2)", " (3)"... appended.
    QString keepAll(std::vector<KeptResult> rs);

    // Refuses (message, nothing changed) an empty label or one another result has.
    QString rename(int i, const QString& label);
    void setVisible(int i, bool visible);
    // Indices out of range and repeated ones are ignored; the rest go from the last.
    void remove(std::vector<int> indices);
    void clear();

    bool labelTaken(const QString& label, int except = -1) const;

signals:
    void aboutToAdd(int first, int last);
    void added(int first, int last);
    // The results after index move up by one.
    void aboutToRemove(int index);
    void removed(int index);
    void aboutToClear();
    void cleared();
    void renamed(int index);
    void visibilityChanged(int index);
    void changed();

private:
    QString uniqueLabel(const QString& wanted) const;

    ResultKind kind_;
    std::vector<KeptResult> results_;
    int nextNumber_ = 1;
};

} // namespace mirelto
