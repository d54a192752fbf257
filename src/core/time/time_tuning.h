#pragma once
// Tuning curves on a stimulus in time: each point is the stimulus with the kind's value
// set on it, and its response measured in one of two ways.
// - Harmonics, for a stimulus that repeats: F1 (with F0 and F2 beside it) over whole
//   cycles of the steady state, after the field's maximal delay. Unless the stimulus
//   gives its own duration it lasts the transient, then at least MinSteadyCycles whole
//   cycles and MinSteadyMs, sampled every HarmonicStepMs (PointsPerCycle a cycle where
//   that is finer).
// - The rate, for one that does not: the response sampled at the PSTH's time scale over
//   the PSTH's points, put where the PSTH is kept, so that the run's own measure (the
//   window average, or spikes) reads it as it reads a PSTH. A flash of contrast 1 gives
//   the PSTH itself.
#include "core/chain/neuron_model.h"
#include "core/experiment/experiment_engine.h"
#include "core/spikes/recording.h"
#include "core/time/response_trace.h"
#include "core/tuning/tuning_variable.h"

#include <optional>
#include <string>

namespace mirelto {

inline constexpr int MinSteadyCycles = 4;
inline constexpr double MinSteadyMs = 1000;
inline constexpr double HarmonicStepMs = 1;
inline constexpr int PointsPerCycle = 8;

// The files' remark on how a curve measured by harmonics samples its points.
std::string harmonicSamplingNote();

// The stimulus in time a run of kind v varies: the settings' one, or the kind's own for a
// kind measured only in time; none for a run on the parameters' stimulus.
std::optional<TimeStimulus> tuningStimulus(const TuningVariable& v, const TuningSettings& s,
                                           const ModelParameters& atStart);

// The stimulus of a point.
TimeStimulus pointStimulus(const TuningVariable& v, const TimeStimulus& base, double value, const TuningSettings& s);

// Whether the points of this run are measured by their harmonics.
bool measuredByHarmonics(const TuningVariable& v, const TimeStimulus& base, double anyValue, const TuningSettings& s);

// Refuses (ModelError) a stimulus the kind cannot vary, one whose measure the kind does
// not take (a contrast curve of a stimulus that repeats, a temporal-frequency curve of one
// that cannot), and a point's stimulus that checkTimeStimulus refuses at either end.
void checkTuningStimulus(const TuningVariable& v, const TimeStimulus& base, double from, double to,
                         const TuningSettings& s);

// Refuses (TimeNoWholeCycle) a sweep measured by harmonics whose stimulus has a duration
// of its own too short for a whole cycle after the transient (transientMs, the field's
// maximal delay in ms) at either end.
void checkTuningDuration(const TuningVariable& v, const TimeStimulus& base, double from, double to,
                         const TuningSettings& s, double transientMs);

// The sampling of a point's response; transientMs is the field's maximal delay in ms.
// A point measured by harmonics gets a duration of its own (s.durationMs) when it has none.
ResponseSampling pointSampling(TimeStimulus& s, bool harmonic, double transientMs, const ModelParameters& p,
                               const TuningSettings& settings);

// Computes a point on m, whose field its chain has computed: with harmonics it returns
// them (and the trace in `trace` when given); otherwise the response replaces m's PSTH
// series and nothing is returned (the run's measure reads the series). Throws ModelError
// as computeResponse and harmonics do.
std::optional<Harmonics> computeTimePoint(NeuronModel& m, const TimeStimulus& s, bool harmonic,
                                          const TuningSettings& settings, ResponseTrace* trace = nullptr);

// The harmonics of spikes drawn from a trace: settings.trials trials (seed pointSeed of the
// run's seed and `step`, as every spike measure seeds its points), counted in bins of the
// trace's step, their mean rate analysed as the trace itself is. With two trials or more
// the standard error of F1 by the jackknife over trials. Throws ModelError as the
// generator and harmonics do.
Harmonics spikeHarmonics(const ResponseTrace& trace, const RecordingSettings& settings, std::int64_t step,
                         std::optional<double>& f1StandardError);

} // namespace mirelto
