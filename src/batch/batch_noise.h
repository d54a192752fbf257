#pragma once
// mirelto-batch run --stimulus noise:... --sta FILE: a reverse correlation and its files.
#include "batch_options.h"

#include <QDateTime>
#include <QString>

namespace mirelto::batch {

// Computes the reverse correlation of o on the parameters loaded and writes --sta,
// --spikes and --noise-frames. Returns the exit code: 0 done, 2 a value out of range,
// 3 a file that cannot be written, 4 a run that failed (no spike, an overflow).
int runNoise(const Options& o, const ModelParameters& loaded, const QString& programAndVersion, const QDateTime& when,
             const std::function<void(const QString&)>& say);

} // namespace mirelto::batch
