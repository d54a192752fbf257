#pragma once
// The difference-of-Gaussians fit of a kept tuning curve, as Compare shows it: its fitted
// curve over the points and its parameters as the summary's columns. A fit is a function
// of the run alone (the same curve gives the same fit everywhere), so it is made when it
// is first shown and never stored: a session or a tuning file read back fits again to the
// same numbers.
#include "core/experiment/kept_results.h"
#include "core/fit/dog_fit.h"

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

namespace mirelto {

struct KeptFit {
    std::shared_ptr<const DogFit> fit; // none: no fit
    // Why there is none, in words; empty where the kind has no fit at all.
    QString why;
};

// Whether the kind's curves are fitted.
bool keptKindFits(ResultKind kind);

// A column of the fit in the summary: the DogFit's reported key ("kc", "rc_px", ...), or
// "r2" and "identifiable"; its caption; the unit of its values.
struct KeptFitColumn {
    const char* key;
    QString caption;
    QString unit;
};
// The fit's columns of a kind's summary, in the order kc, rc, ks, rs[, x0], R²,
// identifiable; none for a kind without fits.
std::vector<KeptFitColumn> keptFitColumns(ResultKind kind);
// The text of one column of r's fit: a value to four digits with its 95 % interval, R²,
// "yes" or "no"; "—" where r has no fit.
QString keptFitText(const KeptFit& fit, const KeptFitColumn& column);

// The fit of r, a result of kind (made once per run, then remembered while the run lives).
KeptFit keptFitOf(const KeptResult& r, ResultKind kind);

// The fitted curve as the plot draws it over r's points (the run's own units: the average
// spike frequency), at `count` x values from r's first x to its last; a point that is not
// finite or lies beyond MaxPlottedMagnitude is left out.
std::vector<QPointF> keptFittedCurve(const KeptResult& r, const DogFit& fit, int count = 200);

} // namespace mirelto
