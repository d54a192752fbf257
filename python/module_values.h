#pragma once
// What mirelto._core turns between Python's values and the model's: parameter sets and
// their checks, pictures and maps as numpy arrays, white-noise frames. Part of the one
// translation unit of python/mirelto_module.cpp, kept apart to keep that file short.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "core/chain/neuron_model.h"
#include "core/noise/reverse_correlation.h"
#include "core/params/model_error.h"
#include "core/params/parameter_keys.h"
#include "io/run/run_input.h"
#include "io/text/messages.h"
#include "picture_painter.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace mirelto::pyvalues {

namespace py = pybind11;

inline constexpr int W = NeuronModel::PictureWidth;
inline constexpr int H = NeuronModel::PictureHeight;

// The keys a caller may set, in the order `mirelto-batch --help` lists them.
inline std::vector<const ParameterKey*> settableKeys()
{
    std::vector<const ParameterKey*> keys;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            if (k.real != &ModelParameters::RadiusOfReceptiveField)
                keys.push_back(&k);
    return keys;
}

inline py::dict parameterDict(const ModelParameters& p)
{
    py::dict d;
    for (const ParameterKey* k : settableKeys()) {
        if (k->real)
            d[k->name] = p.*k->real;
        else
            d[k->name] = p.*k->integer;
    }
    return d;
}

[[noreturn]] void typeError(const std::string& message)
{
    PyErr_SetString(PyExc_TypeError, message.c_str());
    throw py::error_already_set();
}

// A real number of Python (int, float, bool, numpy scalars), never a text that merely
// reads as one. An int too large for a double is infinite, which the range check names.
inline double realValue(py::handle value, const std::string& key)
{
    PyObject* o = value.ptr();
    if (PyUnicode_Check(o) || PyBytes_Check(o) || PyByteArray_Check(o) || o == Py_None)
        typeError(key + " must be a number, not " + std::string(Py_TYPE(o)->tp_name));
    PyObject* f = PyNumber_Float(o);
    if (!f) {
        if (PyErr_ExceptionMatches(PyExc_OverflowError)) {
            PyErr_Clear();
            return PyObject_RichCompareBool(o, py::int_(0).ptr(), Py_GT) == 1 ? HUGE_VAL : -HUGE_VAL;
        }
        PyErr_Clear();
        typeError(key + " must be a number, not " + std::string(Py_TYPE(o)->tp_name));
    }
    const double v = PyFloat_AsDouble(f);
    Py_DECREF(f);
    return v;
}

// The parameters of a neuron: defaults, then `params` taken as a loaded parameter file is
// (the averaging window moved into the PSTH as the sliders do), then `overrides` taken as
// --set values (the averaging window checked against the PSTH). Every value is checked
// as --set checks it.
inline RunInput checkedInput(const py::object& params, const py::dict& overrides)
{
    RunInput in;
    std::vector<Setting> loaded, typed;
    const auto read = [](const py::handle& mapping, std::vector<Setting>& into) {
        std::vector<const ParameterKey*> seen;
        for (const auto& item : py::reinterpret_borrow<py::dict>(mapping)) {
            if (!py::isinstance<py::str>(item.first))
                typeError("parameter names are texts, not " + std::string(Py_TYPE(item.first.ptr())->tp_name));
            // A lone surrogate has no UTF-8: named by its escaped form, not a RuntimeError.
            Py_ssize_t length = 0;
            const char* utf8 = PyUnicode_AsUTF8AndSize(item.first.ptr(), &length);
            if (!utf8) {
                PyErr_Clear();
                throw ParameterInputError("unknown parameter " + py::repr(item.first).cast<std::string>() +
                                          ", which is no text of a parameter name (it holds a lone surrogate)");
            }
            const QString name = QString::fromUtf8(utf8, length);
            const ParameterKey* key = settableKey(name, {});
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                throw ParameterInputError(std::string(key->name) + " is given twice");
            seen.push_back(key);
            const double v = realValue(item.second, key->name);
            checkValue(key, v, {});
            into.push_back({key, v});
        }
    };
    if (!params.is_none()) {
        if (!py::isinstance<py::dict>(params) && !py::hasattr(params, "keys"))
            typeError("params must be a dict of parameters, not " + std::string(Py_TYPE(params.ptr())->tp_name));
        // A copy of our own: converting a value runs the caller's code, which must not
        // change the mapping while it is read.
        read(py::module_::import("builtins").attr("dict")(params), loaded);
    }
    read(overrides, typed);
    for (const Setting& s : loaded)
        setParameterValue(in.params, *s.key, s.value);
    RunInput withTyped = runInput(in.params, typed);
    return withTyped;
}

inline py::array_t<std::uint8_t> newPicture() { return py::array_t<std::uint8_t>({H, W, 3}); }
inline py::array_t<double> newMap() { return py::array_t<double>({H, W}); }

// The picture module's painter (mirelto._render.painter), which the package passes in.
inline const python::PicturePainter& painterOf(const py::object& painter)
{
    if (!PyCapsule_IsValid(painter.ptr(), python::PicturePainterName))
        typeError("painter must be mirelto._render.painter, not " + std::string(Py_TYPE(painter.ptr())->tp_name));
    return *static_cast<const python::PicturePainter*>(PyCapsule_GetPointer(painter.ptr(), python::PicturePainterName));
}

inline void paint(bool (*draw)(const NeuronModel&, std::uint8_t*, std::string*), const NeuronModel& m, std::uint8_t* rgb)
{
    std::string error;
    // The picture module wrote the failure's sentence already.
    if (!draw(m, rgb, &error))
        throw py::value_error(error);
}

// A per-pixel map (pixel (x, y) at x * PictureHeight + y) as rows y of columns x.
template <typename T, typename F>
inline void copyMap(const std::vector<double>& map, T* out, F convert)
{
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            out[static_cast<std::size_t>(y) * W + x] = convert(map[static_cast<std::size_t>(x) * H + y]);
}

inline py::array_t<double> toArray(const std::vector<double>& v)
{
    py::array_t<double> a(static_cast<py::ssize_t>(v.size()));
    if (!v.empty())
        std::memcpy(a.mutable_data(), v.data(), v.size() * sizeof(double));
    return a;
}

// v as an array of the given shape (its size is their product).
inline py::array_t<double> toArray(const std::vector<double>& v, std::vector<py::ssize_t> shape)
{
    py::array_t<double> a(shape);
    if (!v.empty())
        std::memcpy(a.mutable_data(), v.data(), v.size() * sizeof(double));
    return a;
}

// A whole number of Python within lo..hi; outside it, the white noise's refusal naming it.
inline std::int64_t noiseWhole(const py::object& value, const char* name, std::int64_t lo, std::int64_t hi)
{
    if (!PyIndex_Check(value.ptr()) || PyBool_Check(value.ptr()))
        typeError(std::string(name) + " must be a whole number, not " + std::string(Py_TYPE(value.ptr())->tp_name));
    const py::int_ i = py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
    if (PyObject_RichCompareBool(i.ptr(), py::int_(lo).ptr(), Py_LT) == 1
        || PyObject_RichCompareBool(i.ptr(), py::int_(hi).ptr(), Py_GT) == 1)
        throw ModelError(ErrorCode::NoiseValueNotWhole, {std::string(name), py::str(static_cast<py::handle>(i)).cast<std::string>(), lo, hi});
    return i.cast<std::int64_t>();
}

inline py::dict noiseFramesDict(const std::string& spec, const py::object& start, const py::object& count)
{
    const NoiseStimulus s = parseNoise(spec);
    const std::int64_t first = noiseWhole(start, "first frame", 0, NoiseLimits::MaxFrame);
    const std::int64_t n = noiseWhole(count, "frame count", 0, NoiseLimits::MaxFrame - first);
    const NoiseGrid g = pictureNoiseGrid(s.block);
    std::vector<double> frames;
    {
        py::gil_scoped_release release;
        frames = noiseFrames(s, g, first, n);
    }
    std::vector<double> x, y;
    for (int c = 0; c < g.columns; ++c)
        x.push_back(g.xOf(c));
    for (int r = 0; r < g.rows; ++r)
        y.push_back(g.yOf(r));
    py::dict d;
    d["contrast"] = toArray(frames, {static_cast<py::ssize_t>(n), g.rows, g.columns});
    d["x"] = toArray(x);
    d["y"] = toArray(y);
    return d;
}

inline py::object optionalReal(const std::optional<double>& v) { return v ? py::object(py::float_(*v)) : py::object(py::none()); }

} // namespace mirelto::pyvalues
