// mirelto._core: the model and the rules of runs by name (io/run), called from Python. Every number
// comes from the C++ libraries; this file only checks Python values, runs the model with
// the interpreter lock released and copies the results into numpy arrays. The Python-level
// parts (result classes, Neuron, sweep) live in mirelto/__init__.py.
// Python's headers first: Qt's keyword macros (slots) would break them.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "core/tuning/tuning_registry.h"
#include "io/run/run_input.h"
#include "io/run/sweep_memory.h"
#include "io/text/messages.h"
#include "io/results_csv.h"
#include "core/params/model_error.h"
#include "core/chain/neuron_model.h"
#include "core/params/parameter_keys.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/spikes/spike_train.h"
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"
#include "core/noise/reverse_correlation.h"
#include "core/time/response_trace.h"
#include "module_values.h"
#include "picture_painter.h"
#include "fit_dict.h"
#include "core/fit/curve_fit.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <thread>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <time.h>
#include <type_traits>
#include <utility>

namespace py = pybind11;
using namespace mirelto;

using namespace mirelto::pyvalues;

namespace {

// A computation of a cancelled model.
struct Cancelled {};

// One neuron and the model it computes on. The model is used by one thread at a time;
// the interpreter lock is released while it computes, so neurons of other threads go on.
class Model {
public:
    Model(const py::object& params, const py::dict& overrides) : in_(checkedInput(params, overrides)) {}

    py::dict parameters() const { return parameterDict(in_.params); }
    bool beginTyped() const { return in_.beginTyped; }
    bool endTyped() const { return in_.endTyped; }

    py::dict field(const py::object& painter)
    {
        const python::PicturePainter& draw = painterOf(painter);
        auto picture = newPicture();
        auto delay = newMap(), response = newMap();
        double radius = 0, maximalDelay = 0;
        {
            Computing c(*this);
            auto& m = model();
            prepare(m);
            NeuronChain(m).field();
            paint(draw.field, m, picture.mutable_data());
            copyMap(m.DelayMap, delay.mutable_data(), [](double v) { return v; });
            copyMap(m.ResponseMap, response.mutable_data(), [](double v) { return v; });
            radius = m.P.RadiusOfReceptiveField;
            maximalDelay = m.MaximalDelay;
        }
        py::dict d;
        d["picture"] = picture;
        d["delay"] = delay;
        d["response"] = response;
        d["radius"] = radius;
        d["maximal_delay"] = maximalDelay;
        return d;
    }

    py::dict stimulus(const py::object& painter)
    {
        const python::PicturePainter& draw = painterOf(painter);
        auto picture = newPicture();
        py::array_t<bool> lit({H, W});
        {
            Computing c(*this);
            auto& m = model();
            prepare(m);
            NeuronChain(m).stimulus();
            paint(draw.stimulus, m, picture.mutable_data());
            copyMap(m.StimulusMap, lit.mutable_data(), [](double v) { return v > 0; });
        }
        py::dict d;
        d["picture"] = picture;
        d["lit"] = lit;
        return d;
    }

    py::dict psth()
    {
        auto time = py::array_t<double>(NeuronModel::PSTHPointCount);
        auto rate = py::array_t<double>(NeuronModel::PSTHPointCount);
        double signalOn = 0;
        std::int32_t turnOff = 0;
        bool covered = true;
        {
            Computing c(*this);
            auto& m = model();
            covered = computeRun(m, in_);
            double* t = time.mutable_data();
            for (std::size_t j = 0; j < m.PSTHSeries.size(); ++j)
                t[j] = psthTime(j, m.P.TimeScale);
            std::memcpy(rate.mutable_data(), m.PSTHSeries.data(), m.PSTHSeries.size() * sizeof(double));
            signalOn = m.Timing.SignalOnDuration;
            turnOff = m.P.TurnOffSignalPSTHResponse;
        }
        py::dict d;
        d["time"] = time;
        d["rate"] = rate;
        d["signal_on_duration"] = signalOn;
        d["turn_off_point"] = turnOff;
        d["covered"] = covered;
        return d;
    }

    // The response over time to a stimulus in time given as its text (mirelto.stimuli
    // writes it); step None: the PSTH's time scale.
    py::dict response(const std::string& spec, const py::object& duration, const py::object& step,
                      double pixelsPerDegree, double timeUnitMs)
    {
        const TimeStimulus s = parseTimeStimulus(spec);
        ResponseSampling r;
        const double durationMs = duration.is_none() ? 0.0 : duration.cast<double>();
        if (!duration.is_none())
            r.durationMs = durationMs;
        r.pixelsPerDegree = pixelsPerDegree;
        r.timeUnitMs = timeUnitMs;
        if (!step.is_none())
            r.stepMs = step.cast<double>();
        // An unset duration or step is the model's to fill in; a NaN typed here is not.
        if (std::isnan(durationMs) || (!step.is_none() && std::isnan(r.stepMs)))
            throw ModelError(ErrorCode::TimeValueNotFinite,
                             {std::string(std::isnan(durationMs) ? "response duration (ms)" : "time step (ms)")});
        ResponseTrace trace;
        std::optional<Harmonics> h;
        {
            Computing c(*this);
            trace = computeRunResponse(model(), in_, s, r);
            if (trace.frequencyHz > 0) {
                try {
                    h = harmonics(trace);
                } catch (const ModelError&) {
                    // too short for a whole cycle: harmonics() in Python says so
                }
            }
        }
        py::dict d;
        d["time_ms"] = toArray(trace.timeMs);
        d["rate"] = toArray(trace.rate);
        d["transient_end_ms"] = trace.transientEndMs;
        d["stimulus_end_ms"] = trace.stimulusEndMs;
        d["frequency_hz"] = trace.frequencyHz;
        if (h) {
            py::dict hd;
            hd["F0"] = h->F0;
            hd["F1"] = h->F1;
            hd["F1_phase_deg"] = h->F1PhaseDeg;
            hd["F2"] = h->F2;
            hd["F2_phase_deg"] = h->F2PhaseDeg;
            hd["F1_over_F0"] = h->F1OverF0;
            d["harmonics"] = hd;
        } else if (trace.frequencyHz > 0) {
            try {
                harmonics(trace);
            } catch (const ModelError& e) {
                d["harmonics_error"] = errorText(e).toStdString();
            }
        } else {
            d["harmonics_error"] = errorText(ModelError(ErrorCode::TimeNotPeriodic)).toStdString();
        }
        return d;
    }

    // A reverse correlation of white noise given as its text (mirelto.stimuli writes it).
    py::dict reverseCorrelation(const std::string& spec, double durationMs, const py::object& lags,
                                const py::object& trials, const py::object& seed, double timeUnitMs, double refractoryMs)
    {
        const NoiseStimulus s = parseNoise(spec);
        ReverseCorrelationSettings r;
        r.durationMs = durationMs;
        r.lags = static_cast<int>(noiseWhole(lags, "lag count", 0, ReverseCorrelationLimits::MaxLags));
        r.trials = boundedIndex<int>(trials, "trials", 0);
        r.seed = boundedIndex<std::uint64_t>(seed, "seed", std::numeric_limits<std::uint64_t>::max());
        r.timeUnitMs = timeUnitMs;
        r.refractoryMs = refractoryMs;
        checkReverseCorrelation(s, r);
        const ReverseCorrelation rc = interruptible([&](const std::atomic<bool>& stop) {
            return computeRunReverseCorrelation(model(), in_, s, r, [&](double) { return !stop; });
        });
        const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(rc.lagsMs.size()), rc.grid.rows, rc.grid.columns};
        py::dict d;
        d["lags_ms"] = toArray(rc.lagsMs);
        d["sta"] = toArray(rc.sta, shape);
        d["kernel"] = toArray(rc.kernel, shape);
        d["block_sum"] = toArray(rc.blockSum, {rc.grid.rows, rc.grid.columns});
        d["x"] = toArray(rc.x);
        d["y"] = toArray(rc.y);
        d["correlation"] = std::isnan(rc.correlation) ? py::object(py::none()) : py::object(py::float_(rc.correlation));
        d["spatial_correlation"] = std::isnan(rc.spatialCorrelation) ? py::object(py::none())
                                                                      : py::object(py::float_(rc.spatialCorrelation));
        py::list spikes;
        for (const auto& trial : rc.spikes)
            spikes.append(toArray(trial));
        d["spikes"] = spikes;
        std::vector<double> prediction, spikeRate, modelRate, frames, minutes, growth;
        for (const NonlinearityBin& b : rc.nonlinearity) {
            prediction.push_back(b.prediction);
            spikeRate.push_back(b.spikeRate);
            modelRate.push_back(b.modelRate);
            frames.push_back(static_cast<double>(b.frames));
        }
        for (const CorrelationPoint& p : rc.growth) {
            minutes.push_back(p.minutes);
            growth.push_back(p.correlation);
        }
        py::dict nl;
        nl["prediction"] = toArray(prediction);
        nl["spike_rate"] = toArray(spikeRate);
        nl["model_rate"] = toArray(modelRate);
        nl["frames"] = toArray(frames);
        d["nonlinearity"] = nl;
        d["growth_minutes"] = toArray(minutes);
        d["growth_correlation"] = toArray(growth);
        d["frames"] = rc.frames;
        d["step_ms"] = rc.stepMs;
        return d;
    }

    py::dict experiment()
    {
        const ExperimentResult r = interruptible([&](const std::atomic<bool>& stop) {
            auto& m = model();
            computeRun(m, in_);
            return runExperiment(m, [&](std::int32_t) { return !stop; });
        });
        std::vector<double> radius(r.averages.size());
        for (std::size_t i = 0; i < radius.size(); ++i)
            radius[i] = static_cast<double>(r.firstRadius) + static_cast<double>(i);
        py::dict summary;
        for (const auto& [key, value] : summaryFields(r))
            summary[key] = optionalReal(value);
        py::dict d;
        d["radius"] = toArray(radius);
        d["average"] = toArray(r.averages);
        d["summary"] = summary;
        d["field_radius"] = r.fieldRadius;
        return d;
    }

    py::list spikes(const py::object& trials, const py::object& seed, double timeUnitMs, double refractoryMs)
    {
        // Counts and seeds that no C++ integer holds are handed on as values the model's
        // own checks refuse, so that every refusal reads the same.
        const int count = boundedIndex<int>(trials, "trials", 0);
        const std::uint64_t seedValue = boundedIndex<std::uint64_t>(seed, "seed", std::numeric_limits<std::uint64_t>::max());
        // A few trials at a time, so that Ctrl-C ends a long draw between them; trial k is
        // the same whichever call draws it.
        const std::vector<std::vector<double>> drawn = interruptible([&](const std::atomic<bool>& stop) {
            auto& m = model();
            computeRun(m, in_);
            const SpikeSettings settings{timeUnitMs, refractoryMs};
            if (count < SpikeLimits::MinTrials || count > SpikeLimits::MaxTrials)
                return drawTrials(m.PSTHSeries, m.P.TimeScale, settings, seedValue, count); // its refusal
            std::vector<std::vector<double>> trials;
            trials.reserve(static_cast<std::size_t>(count));
            constexpr int Chunk = 8;
            for (int k = 0; k < count && !stop; k += Chunk)
                for (auto& t : drawTrials(m.PSTHSeries, m.P.TimeScale, settings, seedValue, std::min(Chunk, count - k),
                                          std::uint64_t(k) + 1))
                    trials.push_back(std::move(t));
            return trials;
        });
        py::list out;
        for (const auto& trial : drawn)
            out.append(toArray(trial));
        return out;
    }

    // A tuning curve as mirelto-batch --tuning computes it: from the run's computed
    // parameters, on a model of its own.
    py::dict tuning(const std::string& kind, double start, double stop, const py::object& points, bool log,
                    const py::object& trials, const py::object& seed, double pixelsPerDegree, double positionAngle,
                    double timeUnitMs, double refractoryMs, const std::optional<std::string>& stimulus,
                    const std::string& window, double fromMs, double toMs, const std::string& measure,
                    const py::object& progress)
    {
        const TuningVariable* variable = findTuningVariable(kind);
        if (!variable)
            throw py::value_error("unknown kind \"" + kind + "\"; choose " + tuningVariableNameList().toStdString());
        const int count = boundedIndex<int>(points, "points", 0);
        const auto spikes = spikeSettings(trials, seed, timeUnitMs, refractoryMs);
        TuningSettings settings;
        settings.pixelsPerDegree = pixelsPerDegree;
        settings.positionAngleDegrees = positionAngle;
        if (stimulus)
            settings.stimulus = parseTimeStimulus(*stimulus);
        settings.timeUnitMs = timeUnitMs;
        const LabMeasurement lab = labMeasurement(window, fromMs, toMs, measure, timeUnitMs, spikes.has_value());
        ProgressCount done;
        const TuningRun run = onOwnModel([&](NeuronModel& own, const ModelParameters& computed, const std::atomic<bool>& halt) {
            done.total = count;
            return runTuning(own, computed, {variable, start, stop, count, log}, settings, spikes,
                             [&](std::int32_t, const ExperimentPoint&, int) { return ++done.done, !halt; }, lab);
        }, progress, &done);
        py::dict summary;
        for (const TuningSummaryField& f : run.summary)
            summary[f.key] = optionalReal(f.value);
        py::dict d;
        d["kind"] = kind;
        d["x"] = toArray(run.result.xs);
        d["response"] = toArray(run.result.averages);
        d["standard_error"] = spikes ? py::object(toArray(run.result.standardErrors.empty()
                                                              ? std::vector<double>(run.result.averages.size(), NAN)
                                                              : run.result.standardErrors))
                                     : py::object(py::none());
        d["summary"] = summary;
        d["stimulus"] = run.settings.stimulus ? py::object(py::str(timeStimulusText(*run.settings.stimulus)))
                                              : py::object(py::none());
        d["f0"] = run.harmonic ? py::object(toArray(run.f0)) : py::object(py::none());
        d["f2"] = run.harmonic ? py::object(toArray(run.f2)) : py::object(py::none());
        addWindow(d, run.window, run.measurement, spikes.has_value(), run.result.params.FieldHidden);
        d["centre"] = run.centreSign > 0 ? py::object(py::str("ON")) : run.centreSign < 0 ? py::object(py::str("OFF")) : py::object(py::none());
        d["field_response"] = optionalReal(run.fieldResponse);
        d["pattern_response"] = variable->measuresPattern() && !run.settings.stimulus ? py::object(toArray(run.patternResponse)) : py::object(py::none());
        py::object xPx = py::none(), yPx = py::none();
        if (variable->pointColumns().size() == 2 && run.pointColumns.size() == run.result.xs.size()) {
            std::vector<double> xs, ys;
            for (const auto& c : run.pointColumns) {
                xs.push_back(c.at(0));
                ys.push_back(c.at(1));
            }
            xPx = toArray(xs);
            yPx = toArray(ys);
        }
        d["x_px"] = xPx;
        d["y_px"] = yPx;
        python::addFit(d, [&] { return fitDataOf(run); });
        return d;
    }

    // Spike trains drawn from the response to a stimulus in time, as mirelto-batch run
    // --stimulus FORM --spikes FILE draws them: one point of the trace lasts a step.
    py::list responseSpikes(const std::string& spec, const py::object& duration, const py::object& step,
                            double pixelsPerDegree, const py::object& trials, const py::object& seed, double timeUnitMs,
                            double refractoryMs)
    {
        const int count = boundedIndex<int>(trials, "trials", 0);
        const std::uint64_t seedValue = boundedIndex<std::uint64_t>(seed, "seed", std::numeric_limits<std::uint64_t>::max());
        const TimeStimulus s = parseTimeStimulus(spec);
        ResponseSampling r;
        if (!duration.is_none())
            r.durationMs = duration.cast<double>();
        if (!step.is_none())
            r.stepMs = step.cast<double>();
        if ((!duration.is_none() && std::isnan(r.durationMs)) || (!step.is_none() && std::isnan(r.stepMs)))
            throw ModelError(ErrorCode::TimeValueNotFinite,
                             {std::string(!duration.is_none() && std::isnan(r.durationMs) ? "response duration (ms)"
                                                                                            : "time step (ms)")});
        r.pixelsPerDegree = pixelsPerDegree;
        r.timeUnitMs = timeUnitMs;
        std::vector<std::vector<double>> drawn;
        {
            Computing c(*this);
            const SpikeSettings spikes{timeUnitMs, refractoryMs};
            // The recording's own checks first, as the batch runner's options make them.
            drawTrials(std::vector<double>{0.0}, 1.0, spikes, seedValue, count);
            const ResponseTrace trace = computeRunResponse(model(), in_, s, r);
            drawn = drawTrials(trace.rate, trace.stepMs / timeUnitMs, spikes, seedValue, count);
        }
        py::list out;
        for (const auto& trial : drawn)
            out.append(toArray(trial));
        return out;
    }

    // The receptive-field map as mirelto-batch --map computes it.
    py::dict fieldMap(double spot, const py::object& spacing, const py::object& trials, const py::object& seed,
                      double timeUnitMs, double refractoryMs, const std::string& window, double fromMs, double toMs,
                      const std::string& measure, double pixelsPerDegree, const py::object& progress)
    {
        const int gap = boundedIndex<int>(spacing, "spacing", 0);
        if (!(pixelsPerDegree >= TuningLimits::MinPixelsPerDegree && pixelsPerDegree <= TuningLimits::MaxPixelsPerDegree))
            throw py::value_error("pixels_per_degree expects a number from 1 to 10000");
        const auto spikes = spikeSettings(trials, seed, timeUnitMs, refractoryMs);
        const LabMeasurement lab = labMeasurement(window, fromMs, toMs, measure, timeUnitMs, spikes.has_value());
        ProgressCount done;
        const FieldMap map = onOwnModel([&](NeuronModel& own, const ModelParameters& computed, const std::atomic<bool>& halt) {
            const MapSettings settings{spot, gap};
            const std::size_t side = mapAxis(mapHalfSide(computed), settings).size();
            done.total = static_cast<std::int64_t>(side * side);
            return runFieldMap(own, computed, settings, spikes, [&](std::size_t, double, int) { return ++done.done, !halt; },
                               lab);
        }, progress, &done);
        const auto ints = [](const std::vector<int>& v) {
            py::array_t<double> a(static_cast<py::ssize_t>(v.size()));
            for (std::size_t i = 0; i < v.size(); ++i)
                a.mutable_data()[i] = v[i];
            return a;
        };
        py::dict d;
        d["x"] = ints(map.xs);
        d["y"] = ints(map.ys);
        d["response"] = toArray(map.response);
        d["standard_error"] = spikes ? py::object(toArray(map.standardErrors)) : py::object(py::none());
        d["field_response"] = toArray(map.fieldResponse);
        d["correlation"] = optionalReal(map.correlation);
        d["columns"] = map.columns;
        d["rows"] = map.rows;
        addWindow(d, map.window, map.measurement, spikes.has_value(), map.params.FieldHidden);
        python::addFit(d, [&] { return fitDataOf(map, pixelsPerDegree); });
        return d;
    }

    // The C++ chain alone, as psth() runs it, for the benchmark that times psth() against
    // it: the mean wall-clock and calling-thread CPU seconds of one run over `repeats`
    // runs. The CPU time is what a machine shared with other work still measures well.
    std::pair<double, double> timeChain(int repeats)
    {
        Computing c(*this);
        auto& m = model();
        computeRun(m, in_); // warm, as a repeated psth() call is
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        for (int i = 0; i < repeats; ++i)
            computeRun(m, in_);
        const double cpu = threadCpuSeconds() - cpuStart;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const int n = std::max(repeats, 1);
        return {spent.count() / n, cpu / n};
    }

    // Stops the computation under way and refuses every later one, each with
    // KeyboardInterrupt: a sweep that is interrupted, or one of whose runs failed, ends its
    // other runs on their threads, where no signal arrives.
    void cancel() { cancelled_ = true; }

    // Gives back the maps and caches of the last computation; the next one makes them
    // again. A sweep keeps its neurons' parameters, not their working memory.
    void release()
    {
        std::unique_ptr<NeuronModel> gone;
        {
            Computing c(*this);
            gone = std::move(model_);
        }
    }

private:
    // How far a long run is, counted on its worker and read by the waiting thread.
    struct ProgressCount {
        std::atomic<std::int64_t> done{0}, total{0};
    };

    // Releases the interpreter lock, then takes the model's own.
    struct Computing {
        explicit Computing(Model& owner) : lock((owner.refuseIfCancelled(), owner.mutex_)) {}
        py::gil_scoped_release release; // constructed first: waiting for the model must not block Python
        std::lock_guard<std::mutex> lock;
    };

    // Thrown with or without the interpreter lock; KeyboardInterrupt in Python.
    void refuseIfCancelled() const
    {
        if (cancelled_)
            throw Cancelled();
    }

    // Runs f on a model of its own from the run's computed parameters, as mirelto-batch runs
    // its tuning curves and maps, so that nothing of earlier runs on this neuron carries over.
    template <class F>
    std::invoke_result_t<F, NeuronModel&, const ModelParameters&, const std::atomic<bool>&>
    onOwnModel(F&& f, const py::object& progress = py::none(), ProgressCount* count = nullptr)
    {
        return interruptible([&](const std::atomic<bool>& stop) {
            auto& m = model();
            computeRun(m, in_);
            auto own = std::make_unique<NeuronModel>();
            return f(*own, m.P, stop);
        }, progress, count);
    }

    // Runs f(stop) on a thread of its own, holding the model's lock, while this thread
    // waits with the interpreter lock released and looks for signals every few
    // milliseconds: Ctrl-C sets stop, which f's run reads between its points, and raises
    // KeyboardInterrupt once f has returned, leaving the neuron as usable as before.
    //
    // With a progress callable and a count the work advances, the callable is called as
    // progress(done, total) on this thread (never on the worker's) whenever the count has
    // moved since the last look, and once more at the end; an exception it raises stops
    // the work as Ctrl-C does and is raised in its place.
    template <class F>
    std::invoke_result_t<F, const std::atomic<bool>&> interruptible(F&& f, const py::object& progress = py::none(),
                                                                    ProgressCount* count = nullptr)
    {
        using R = std::invoke_result_t<F, const std::atomic<bool>&>;
        refuseIfCancelled();
        std::atomic<bool> stop{false};
        std::optional<R> result;
        std::exception_ptr failure;
        bool interrupted = false;
        std::optional<py::error_already_set> callbackFailure;
        std::int64_t reported = 0;
        const auto report = [&] {
            if (progress.is_none() || !count || callbackFailure || interrupted)
                return;
            const std::int64_t done = count->done.load();
            if (done == reported)
                return;
            reported = done;
            try {
                progress(done, count->total.load());
            } catch (py::error_already_set& e) {
                callbackFailure.emplace(std::move(e));
                stop = true;
            }
        };
        {
            py::gil_scoped_release release;
            std::promise<void> finished;
            std::future<void> done = finished.get_future();
            std::thread worker([&] {
                try {
                    const std::lock_guard<std::mutex> lock(mutex_);
                    result.emplace(f(stop));
                } catch (...) {
                    failure = std::current_exception();
                }
                finished.set_value();
            });
            while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
                if (interrupted || stop)
                    continue;
                if (cancelled_) {
                    stop = true;
                    continue;
                }
                py::gil_scoped_acquire acquire;
                if (PyErr_CheckSignals() != 0) {
                    interrupted = true;
                    stop = true;
                    continue;
                }
                report();
            }
            worker.join();
        }
        if (interrupted)
            throw py::error_already_set(); // the handler's exception, KeyboardInterrupt for Ctrl-C
        if (callbackFailure)
            throw std::move(*callbackFailure);
        if (stop)
            refuseIfCancelled();
        if (!failure) {
            report(); // the last points, which the work may have finished between two looks
            if (callbackFailure)
                throw std::move(*callbackFailure);
        }
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*result);
    }

    static double threadCpuSeconds()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    // The window by its name ("custom" with its ends in ms) and the measure by its name,
    // refused before any computation.
    static LabMeasurement labMeasurement(const std::string& window, double fromMs, double toMs, const std::string& measure,
                                         double timeUnitMs, bool withSpikes)
    {
        LabMeasurement lab;
        const auto choice = windowChoiceNamed(window);
        if (!choice)
            throw py::value_error("window must be \"steady\", \"on\", \"psth\" or (from_ms, to_ms), not \"" + window + "\"");
        lab.window = {*choice, fromMs, toMs};
        const auto how = rateMeasureNamed(measure);
        if (!how)
            throw py::value_error("measure must be \"rate\" or \"firing-rate\", not \"" + measure + "\"");
        if (withSpikes && *how != RateMeasure::Rate)
            throw py::value_error("measure is for curves without spikes: trials measures the spikes");
        lab.measure = *how;
        lab.timeUnitMs = timeUnitMs;
        checkMeasurement(lab);
        return lab;
    }

    // The window a run used: its name, its ends in ms (None for a mystery cell's steady and
    // signal-ON windows, which would tell its maximal delay) and the measure.
    static void addWindow(py::dict& d, const ResolvedWindow& w, const LabMeasurement& lab, bool withSpikes, bool hidden)
    {
        d["window"] = windowChoiceName(w.choice);
        const bool revealing = w.choice == WindowChoice::Steady || w.choice == WindowChoice::SignalOn;
        d["window_ms"] = hidden && revealing ? py::object(py::none()) : py::object(py::make_tuple(w.fromMs, w.toMs));
        d["measure"] = withSpikes ? "spikes" : rateMeasureName(lab.measure);
    }

    // trials 0: the exact rate; otherwise spikes with these settings (checked by the model).
    static std::optional<RecordingSettings> spikeSettings(const py::object& trials, const py::object& seed,
                                                          double timeUnitMs, double refractoryMs)
    {
        const int count = boundedIndex<int>(trials, "trials", -1);
        const std::uint64_t seedValue = boundedIndex<std::uint64_t>(seed, "seed", std::numeric_limits<std::uint64_t>::max());
        if (count != 0 && (count < SpikeLimits::MinTrials || count > SpikeLimits::MaxTrials))
            throw ModelError(ErrorCode::TrialsRangeOrExact, {std::int64_t{SpikeLimits::MaxTrials}});
        // Checked with the exact rate too: a value that would be refused with trials
        // must not pass unnoticed until the day the caller asks for trials.
        if (seedValue > SpikeLimits::MaxSeed)
            throw ModelError(ErrorCode::SeedRange);
        checkSpikeSettings(SpikeSettings{timeUnitMs, refractoryMs});
        if (count == 0)
            return std::nullopt;
        RecordingSettings r;
        r.trials = count;
        r.seed = seedValue;
        r.spikes = {timeUnitMs, refractoryMs};
        return r;
    }

    template <typename T>
    static T boundedIndex(const py::object& value, const char* name, T outside)
    {
        if (!PyIndex_Check(value.ptr()) || PyBool_Check(value.ptr()))
            typeError(std::string(name) + " must be a whole number, not " + std::string(Py_TYPE(value.ptr())->tp_name));
        const py::int_ i = py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
        if (PyObject_RichCompareBool(i.ptr(), py::int_(0).ptr(), Py_LT) == 1 ||
            PyObject_RichCompareBool(i.ptr(), py::int_(std::numeric_limits<T>::max()).ptr(), Py_GT) == 1)
            return outside;
        return i.cast<T>();
    }

    // Field and stimulus as a run computes them: the field inputs as the text boxes show them.
    void prepare(NeuronModel& m) const
    {
        m.P = in_.params;
        m.P.GraphicsEngine = 1;
        roundFieldInputsAsShown(m.P);
    }

    NeuronModel& model()
    {
        if (!model_)
            model_ = std::make_unique<NeuronModel>();
        return *model_;
    }

    RunInput in_;
    std::unique_ptr<NeuronModel> model_; // made on first use: a neuron only checked costs no maps
    std::mutex mutex_;
    std::atomic<bool> cancelled_{false};
};

} // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = "The compiled core of mirelto; use the package mirelto.";

    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p)
                std::rethrow_exception(p);
        } catch (const Cancelled&) {
            PyErr_SetNone(PyExc_KeyboardInterrupt);
        } catch (const FileContentError& e) {
            PyErr_SetString(PyExc_ValueError, e.what());
        } catch (const FileError& e) {
            PyErr_SetString(PyExc_OSError, e.what());
        } catch (const ModelError& e) {
            PyErr_SetString(PyExc_ValueError, errorText(e).toStdString().c_str());
        } catch (const ParameterInputError& e) {
            PyErr_SetString(PyExc_ValueError, e.what());
        }
    });

    m.def("parameter_names", [] {
        std::vector<std::string> names;
        for (const ParameterKey* k : settableKeys())
            names.emplace_back(k->name);
        return names;
    });
    m.def("defaults", [] { return parameterDict(ModelDefaults); });
    // The threads a sweep may use while each holds one model (two for tuning curves and
    // maps), as mirelto-batch sweep counts them; None when the memory cannot be read.
    m.def("affordable_jobs", [](bool twoModels) -> py::object {
        const auto available = availableMemoryBytes();
        if (!available)
            return py::none();
        return py::int_(affordableJobs(*available, twoModels ? SweepTuningThreadBytes : SweepThreadBytes));
    });
    m.def("tuning_kinds", [] {
        py::list names;
        for (const TuningVariable* v : tuningVariables())
            names.append(v->batchName());
        return names;
    });
    m.def("noise_frames", &noiseFramesDict, py::arg("spec"), py::arg("start"), py::arg("count"));
    m.def("check_noise", [](const std::string& spec) { parseNoise(spec); }, py::arg("spec"));
    m.def("load", [](const std::string& path) {
        ModelParameters p;
        {
            py::gil_scoped_release release;
            p = loadParameterFile(QString::fromStdString(path));
        }
        // Its values come back as a plain dict, which would show the hidden field.
        if (p.FieldHidden)
            throw py::value_error(path + " is a mystery cell: its receptive field is hidden. Open it in Mirelto, or "
                                         "compute it with mirelto-batch, which keep the field hidden.");
        return parameterDict(p);
    });

    py::class_<Model>(m, "Model")
        .def(py::init<const py::object&, const py::dict&>(), py::arg("params"), py::arg("overrides"))
        .def_property_readonly("parameters", &Model::parameters)
        .def_property_readonly("begin_typed", &Model::beginTyped)
        .def_property_readonly("end_typed", &Model::endTyped)
        .def("field", &Model::field, py::arg("painter"))
        .def("stimulus", &Model::stimulus, py::arg("painter"))
        .def("psth", &Model::psth)
        .def("experiment", &Model::experiment)
        .def("response", &Model::response, py::arg("spec"), py::arg("duration_ms"), py::arg("step_ms"),
             py::arg("pixels_per_degree"), py::arg("time_unit_ms"))
        .def("spikes", &Model::spikes, py::arg("trials"), py::arg("seed"), py::arg("time_unit_ms"),
             py::arg("refractory_ms"))
        .def("tuning", &Model::tuning, py::arg("kind"), py::arg("start"), py::arg("stop"), py::arg("points"),
             py::arg("log"), py::arg("trials"), py::arg("seed"), py::arg("pixels_per_degree"),
             py::arg("position_angle"), py::arg("time_unit_ms"), py::arg("refractory_ms"), py::arg("stimulus"),
             py::arg("window"), py::arg("from_ms"), py::arg("to_ms"), py::arg("measure"), py::arg("progress") = py::none())
        .def("response_spikes", &Model::responseSpikes, py::arg("spec"), py::arg("duration_ms"), py::arg("step_ms"),
             py::arg("pixels_per_degree"), py::arg("trials"), py::arg("seed"), py::arg("time_unit_ms"),
             py::arg("refractory_ms"))
        .def("field_map", &Model::fieldMap, py::arg("spot"), py::arg("spacing"), py::arg("trials"), py::arg("seed"),
             py::arg("time_unit_ms"), py::arg("refractory_ms"), py::arg("window"), py::arg("from_ms"),
             py::arg("to_ms"), py::arg("measure"), py::arg("pixels_per_degree"), py::arg("progress") = py::none())
        .def("reverse_correlation", &Model::reverseCorrelation, py::arg("spec"), py::arg("duration_ms"), py::arg("lags"),
             py::arg("trials"), py::arg("seed"), py::arg("time_unit_ms"), py::arg("refractory_ms"))
        .def("release", &Model::release)
        .def("cancel", &Model::cancel)
        .def("_time_chain", &Model::timeChain, py::arg("repeats"));
}
