/*
 * Flattens a difference-of-Gaussians fit into a Python dict; addFit runs the fit and turns a
 * ModelError into text, so the caller's curve or map is still returned without one.
 */
#include "fit_dict.h"

#include "core/fit/dog_fit.h"
#include "core/params/model_error.h"
#include "io/text/messages.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace mirelto::python {

namespace {

// NaN where the fit has no number (a singular fit's intervals): never an infinity that a
// reader would take for a bound.
py::float_ number(double v) { return py::float_(std::isfinite(v) ? v : NAN); }

py::dict fitDict(const DogFit& fit)
{
    py::dict d;
    d["model"] = fitModelName(fit.model);
    for (const FitValue& v : fit.reported) {
        d[py::str(v.key)] = number(v.value);
        d[py::str(v.key + "_se")] = number(v.standardError);
        d[py::str(v.key + "_ci95")] = py::make_tuple(number(v.low), number(v.high));
    }
    d["r2"] = number(fit.r2);
    d["dof"] = fit.degreesOfFreedom;
    d["weighted"] = fit.weighted;
    d["silent_points"] = fit.silentLeftOut;
    const std::size_t p = fit.names.size();
    // Entries lie row by row and only pairs above the diagonal are written: with three names,
    // indices 1, 2 and 5.
    for (std::size_t a = 0; a < p; ++a)
        for (std::size_t b = a + 1; b < p; ++b)
            d[py::str("corr_" + fit.names[a] + "_" + fit.names[b])] = number(fit.correlation[a * p + b]);
    d["identifiable"] = fit.identifiable;
    return d;
}

} // namespace

void addFit(py::dict& result, const std::function<FitData()>& data)
{
    // data() runs inside the try, so a ModelError from preparing the points is reported like one
    // from the fit; other exceptions reach the caller.
    try {
        result["fit"] = fitDict(fitDog(data()));
    } catch (const ModelError& e) {
        result["fit_error"] = errorText(e).toStdString();
    }
}

} // namespace mirelto::python
