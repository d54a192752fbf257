#pragma once
// Reverse correlation as CSV, numbers as every results file writes them: the STA beside
// the true kernel, the nonlinearity, the white-noise frames, and the spikes of the recording.
#include "core/noise/reverse_correlation.h"
#include "core/params/parameters.h"
#include "core/spikes/recording.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace mirelto {

// The results header, the parameters, the stimulus and the run as comments (its length,
// frames, spikes, lags, the correlations), then "lag_ms,x,y,sta,kernel" rows: lag by lag,
// the blocks from the top row down, each row from left to right. A hidden field (a mystery
// cell) leaves the kernel empty.
QByteArray staCsv(const ModelParameters& p, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                  const ReverseCorrelation& rc, const QString& programAndVersion, const QDateTime& when);

// The static nonlinearity: the comments as staCsv's, then "prediction,spike_rate,model_rate,frames"
// rows, one a bin that holds a frame, in the order of the prediction: the bin's mean STA
// prediction, the spikes per second in its frames per trial, the mean rectified rate the
// spikes were drawn from, and how many frames fell in it.
QByteArray nonlinearityCsv(const ModelParameters& p, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                           const ReverseCorrelation& rc, const QString& programAndVersion, const QDateTime& when);

// The spikes as the recording writes them, "trial,time_ms", with the stimulus as a comment.
QByteArray noiseSpikesCsv(const ModelParameters& p, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                          const ReverseCorrelation& rc, const QString& programAndVersion, const QDateTime& when);

// The frames 0 .. frames - 1 of the grid as "frame,x,y,contrast" rows (x, y the blocks'
// centre offsets, y up), after the header lines; handed to write in parts of about a
// megabyte, as they are made. Returns false as soon as write does.
bool writeNoiseFrames(const NoiseStimulus& s, const NoiseGrid& g, std::int64_t frames, const QString& programAndVersion,
                      const QDateTime& when, const std::function<bool(const QByteArray&)>& write);

} // namespace mirelto
