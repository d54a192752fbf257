#pragma once
// The difference-of-Gaussians fit as comment lines of a tuning or map CSV, for the batch
// runner (every key begins with "fit"; the readers pass over them):
//   # fit_model=size|spatial-frequency|position|map
//   # fit_<p>=value, # fit_<p>_se=standard error, # fit_<p>_ci95=low:high for every
//     reported value (kc, rc_px, rc_deg, ks, rs_px, rs_deg[, x0_px, x0_deg[, y0_px, y0_deg]])
//   # fit_r2=, # fit_dof= (n - p, the degrees of freedom of the intervals' Student t),
//   # fit_weighted=yes|no (1 / SE^2 with spikes), # fit_silent_points= (points at which
//     no trial fired, left out), # fit_corr_<a>_<b>= for each pair,
//   # fit_identifiable=yes|no
// or, when there is no fit, "# fit=none:<the reason in words>". Undefined numbers (the
// intervals of a singular fit) are left empty.
#include "core/fit/dog_fit.h"

#include <QByteArray>
#include <QString>

namespace mirelto {

QByteArray fitCommentLines(const DogFit& fit);
QByteArray noFitCommentLine(const QString& reason);

// Whether a comment key is one of these lines.
bool isFitCommentKey(const QString& key);

} // namespace mirelto
