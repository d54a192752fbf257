#pragma once
// Running a tuning curve: the chain computed for each point of a kind on a model of the
// caller's, measured exactly or with spikes, and the kind's summary. The window runs it on
// a worker thread with a model of its own, the batch runner and the Python module call it
// directly: all of them get the same numbers. Nothing here touches state shared between
// models, so runs on different models may go on at the same time.
#include "core/experiment/experiment_engine.h"
#include "core/experiment/measurement_window.h"
#include "core/spikes/recording.h"
#include "core/experiment/tuning_kinds.h"

#include <functional>
#include <optional>
#include <vector>

namespace mirelto {

// One summary value: its CSV key, its column title (with unit), and the value (none where
// the curve does not define it). Responses are R = response - spontaneous activity,
// except for the size summary, which keeps its own six values as the experiment page
// gives them.
struct TuningSummaryField {
    const char* key;
    const char* title; // English source text; the windows translate it (io/text/messages.h)
    std::optional<double> value;
};

// The summary of a curve of kind v (the kind's own summaryKeys and summarize): x
// ascending, response the measured values, in the order of the CSV's summary lines. Every
// key is present; a curve too short to summarise has all values none.
std::vector<TuningSummaryField> tuningSummary(const TuningVariable& v, const std::vector<double>& x,
                                              const std::vector<double>& response, double spontaneousActivity);
// The keys alone, in the same order.
std::vector<const char*> tuningSummaryKeys(const TuningVariable& v);

// The summary of a curve on the response of the centre's sign (tuningSummary for an ON
// centre or one of no sign).
std::vector<TuningSummaryField> tuningSummary(const TuningVariable& v, const std::vector<double>& x,
                                              const std::vector<double>& response, double spontaneousActivity,
                                              int centreSign);

// The radius of the centred spot whose response gives the centre's sign.
inline constexpr double CentreSpotRadius = 3;

struct TuningRun {
    TuningSweep sweep;
    TuningSettings settings;
    std::optional<RecordingSettings> spikes; // set for a run "With spikes"
    ExperimentResult result; // params as the run began; xs, averages (and standardErrors with spikes)
    std::vector<TuningSummaryField> summary; // of the points measured
    // Measured on a stimulus in time (settings.stimulus, the kind's own when it brings one)
    // by the harmonics of its response: result.averages holds F1, f0 and f2 the other two
    // of each point; the summary takes F1 as it is, with no spontaneous rate to subtract
    // and whatever the centre's sign, as an amplitude has none.
    bool harmonic = false;
    std::vector<double> f0, f2;
    // What was measured and over which points of the PSTH (the time unit is the spikes'
    // with spikes).
    LabMeasurement measurement;
    ResolvedWindow window;
    // The sign of the centre: +1 ON, -1 OFF, the sign of R for a centred spot of radius
    // CentreSpotRadius (not inverted) over the same window, measured as Rate; 0 when that R
    // is 0 (or a file does not say). The summary is taken on the response of that sign.
    int centreSign = 0;
    std::optional<double> centreResponse; // that R
    // Kinds that measure the pattern: R with the whole field lit over the same window (the
    // run's measure; the firing rate for spikes, which scatter around it), and per point
    // R - fieldResponse / 2, on which the summary is taken.
    std::optional<double> fieldResponse;
    std::vector<double> patternResponse;
    // Per point, the kind's pointColumns (the pixel offsets of a position), when it has any.
    std::vector<std::vector<double>> pointColumns;

    // The sign of the response the summary is taken on: the centre's sign, turned over when
    // the kind shows the stimulus inverted (dark bars or a dark spot excite an OFF centre
    // as bright ones do an ON centre); +1 when the centre has no sign.
    int responseSign() const;
    // The x and measured values the summary is taken on: summaryX of each x, and the
    // pattern response plus the spontaneous activity where the kind measures the pattern.
    void summaryInput(std::vector<double>& x, std::vector<double>& response) const;
    // The summary of these points, from summaryInput and the centre's sign.
    void summarize();
};

// After each point: its step (0-based), the point, and how far the run is (0 to 100).
// Returning false stops the run after this point (result.completed is then false).
using TuningProgress = std::function<bool(std::int32_t step, const ExperimentPoint& point, int percentDone)>;

// Runs the sweep on m with the parameters p: first the chain for p itself (the averaging
// window is then ordered and checked as the experiment page does it), then one PSTH per
// point. On a stimulus in time (time/time_tuning.h) each point is its response instead,
// measured by harmonics (with spikes: of the spikes' mean rate, spikeHarmonics) or put in
// place of the PSTH for the run's measure; with spikes the recording's time unit replaces
// the settings' one. Kinds that change only the grating over an unchanging field (gratingOnly, as the
// spatial frequency and the orientation): their points test just the field's pixels against the grating, with
// the stimulus computation's own test, and sum the lit ones in the chain's order, which
// gives the chain's series without drawing the picture (bars under a pixel wide go
// through the chain itself). With spikes, each point is measured by spikeMeasure(*spikes), otherwise by the
// window average. m's parameters and pictures are overwritten. Throws ModelError for a
// sweep makeTuningKind refuses, an averaging window without an average, and whatever a
// point's chain or measure throws (nothing is returned then). A run stops through
// progress.
// A copy of the window's model may be handed to a worker thread: copies share the
// model's private cache, and the run gives m a cache of its own before computing.
// The points are measured over measurement's window (resolveWindow on p's chain: the
// field, and with it the timing, is the same at every point) by its measure, or with
// spikes over the same points; the PSTH page's averaging window is ordered and checked
// only when measurement asks for it. After the points, the centre's sign and, for kinds
// that measure the pattern, the whole field's response are measured on m too; a run on a
// stimulus in time measures no pattern, its contrasts already averaging to the background.
TuningRun runTuning(NeuronModel& m, const ModelParameters& p, const TuningSweep& sweep,
                    const TuningSettings& settings, const std::optional<RecordingSettings>& spikes = std::nullopt,
                    const TuningProgress& progress = {}, const LabMeasurement& measurement = {});

} // namespace mirelto
