#include "ui/plot/kept_fit.h"

#include "core/fit/curve_fit.h"
#include "io/text/messages.h"
#include "io/text/people_number.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

struct Remembered {
    std::weak_ptr<const TuningRun> run;
    KeptFit fit;
};

// The fits made so far, by their run; a run that no longer lives is forgotten at the next
// fit. Only the GUI thread shows results.
std::vector<Remembered>& remembered()
{
    static std::vector<Remembered> fits;
    return fits;
}

bool sameRun(const std::weak_ptr<const TuningRun>& a, const std::shared_ptr<const TuningRun>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

// The context the translation tools file these texts under (lupdate sees a class's tr).
class Text {
    Q_DECLARE_TR_FUNCTIONS(KeptFit)
};

KeptFit fitNow(const TuningRun& run)
{
    try {
        return {std::make_shared<const DogFit>(fitDog(fitDataOf(run))), {}};
    } catch (const ModelError& e) {
        return {nullptr, Text::tr("No fit: %1").arg(errorText(e))};
    }
}

} // namespace

bool keptKindFits(ResultKind kind) { return kind.tuning() && tuningKindFits(*kind.tuning()); }

std::vector<KeptFitColumn> keptFitColumns(ResultKind kind)
{
    const auto model = kind.tuning() ? tuningFitModel(*kind.tuning()) : std::nullopt;
    if (!model)
        return {};
    // The radii in the model's own unit: degrees for the grating, pixels otherwise.
    const bool degrees = *model == FitModel::SpatialFrequency;
    const QString radius = degrees ? Text::tr("deg") : Text::tr("px");
    const QString rate = Text::tr("spikes/s"); // the gains are responses
    std::vector<KeptFitColumn> columns{{"kc", Text::tr("Fit kc (95 % interval)"), rate},
                                       {degrees ? "rc_deg" : "rc_px", Text::tr("Fit rc (95 % interval)"), radius},
                                       {"ks", Text::tr("Fit ks (95 % interval)"), rate},
                                       {degrees ? "rs_deg" : "rs_px", Text::tr("Fit rs (95 % interval)"), radius}};
    if (*model == FitModel::Position)
        columns.push_back({"x0_px", Text::tr("Fit x0 (95 % interval)"), Text::tr("px")});
    columns.push_back({"r2", Text::tr("Fit R\u00b2"), {}});
    columns.push_back({"identifiable", Text::tr("Fit identifiable"), {}});
    return columns;
}

QString keptFitText(const KeptFit& kept, const KeptFitColumn& column)
{
    if (!kept.fit)
        return QStringLiteral("\u2014");
    const DogFit& fit = *kept.fit;
    const std::string key = column.key;
    if (key == "r2")
        return formatForPeople(fit.r2);
    if (key == "identifiable")
        return fit.identifiable ? Text::tr("yes") : Text::tr("no");
    const FitValue* v = fit.find(key);
    if (!v)
        return QStringLiteral("\u2014");
    const bool finite = std::isfinite(v->low) && std::isfinite(v->high);
    // A centre found at 1E-17 px is at 0 within anything its interval can tell.
    const double scale = finite ? std::max(std::abs(v->low), std::abs(v->high)) : 0;
    return Text::tr("%1 (%2 to %3)")
        .arg(formatForPeople(v->value, scale, column.unit),
             finite ? formatForPeople(v->low, scale) : Text::tr("undefined"),
             finite ? formatForPeople(v->high, scale) : Text::tr("undefined"));
}

KeptFit keptFitOf(const KeptResult& r, ResultKind kind)
{
    if (!keptKindFits(kind))
        return {};
    if (!r.run)
        return {nullptr, Text::tr("No fit: a curve of the experiment page has no tuning run to fit (measure it in the "
                            "Tuning curves window).")};
    std::vector<Remembered>& fits = remembered();
    for (const Remembered& f : fits)
        if (sameRun(f.run, r.run))
            return f.fit;
    std::erase_if(fits, [](const Remembered& f) { return f.run.expired(); });
    fits.push_back({r.run, fitNow(*r.run)});
    return fits.back().fit;
}

std::vector<QPointF> keptFittedCurve(const KeptResult& r, const DogFit& fit, int count)
{
    std::vector<QPointF> points;
    if (!r.run)
        return points;
    std::vector<double> x, y;
    fittedCurve(fit, *r.run, count, x, y);
    points.reserve(x.size());
    // Only what the plot can draw: a fit of a curve read from a hostile file may run off
    // past any axis, and a point that is not finite has no place on one.
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::isfinite(x[i]) && std::isfinite(y[i]) && std::abs(y[i]) <= MaxPlottedMagnitude)
            points.emplace_back(x[i], y[i]);
    return points;
}

} // namespace mirelto
