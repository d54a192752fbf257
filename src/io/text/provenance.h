#pragma once
// Where a kept result came from and how it was measured, in words: what the comparison's
// list, its "Differs from the first run" column and the lab report say of each result, so
// that a spike curve is never taken for an exact one or a curve of one window for another.
#include "core/experiment/kept_results.h"
#include "core/experiment/measurement_window.h"

#include <QString>
#include <cstdint>
#include <string>

namespace mirelto {

// "spike PSTH: 20 trials, seed 1": how a recorded PSTH was measured, in English, as it is
// kept and saved in sessions; measureDescription says it in the user's language.
std::string spikePsthMeasure(int trials, std::uint64_t seed);
// The recording's source, kept in English likewise.
inline constexpr const char* RecordingSource = "Recording window";

// "steady response, 9.774 to 58.65 ms"; a mystery cell's steady and signal-ON windows
// without their times, which would tell its longest delay.
QString windowDescription(const ResolvedWindow& w, bool fieldHidden);

// "Experiment page", "PSTH page", "Tuning curves window", "Recording window", "File
// name.csv": the result's own source, else the one its kind comes from.
QString sourceDescription(const KeptResult& r, ResultKind kind);

// "rate; window: steady response, ...; centre ON", "spikes: 20 trials, seed 1; ...": the
// result's own words, else those of its run, else those of where its kind comes from.
QString measureDescription(const KeptResult& r, ResultKind kind);

// The main window's stimulus in words, as the laboratory measures with it: "spot of radius
// 36 px at offsets 0, 30 px", "grating of bar width 36 px, rotation 30°, at offsets ...",
// ", inverted".
QString stimulusDescription(const ModelParameters& p);

// "measured: rate → spikes: 20 trials, seed 1; source: ... → ...": how r's measure and
// source differ from first's; empty when they do not.
QString provenanceDifferences(const KeptResult& first, const KeptResult& r, ResultKind kind);

} // namespace mirelto
