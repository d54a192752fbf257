#include "batch_run.h"

#include "io/results_csv.h"
#include "core/experiment/experiment_engine.h"
#include "core/params/model_error.h"
#include "io/mystery_file.h"
#include "io/settings.h"
#include "core/params/parameter_keys.h"
#include "core/params/parameter_ranges.h"

#include <QFileInfo>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace mirelto::batch {

namespace {

void checkWindowEnd(const char* name, std::int32_t value, std::int32_t top)
{
    if (value < 0 || value > top)
        throw ModelError(std::string(name) + "=" + std::to_string(value) + " is outside the PSTH; please enter a value from " +
                         rangeText({0, top, 1}, QChar('.')).toStdString());
}

} // namespace

void applyLoadRules(ModelParameters& p)
{
    correctAppliedParameters(p);
    p.InvertedStimulus = p.InvertedStimulus != 0 ? 1 : 0;
    // A value no editor would accept is refused rather than moved silently into range.
    for (const ParameterKey& k : runParameterKeys()) {
        if (!k.real || k.real == &ModelParameters::RadiusOfReceptiveField)
            continue;
        const ParameterRange* range = parameterRange(QString::fromLatin1(k.name));
        const double v = p.*k.real;
        if (range && !inRange(*range, v))
            throw ModelError(std::string(k.name) + (keyShown(p, k) ? "=" + shortestReal(v).toStdString() : std::string()) +
                             " is outside its range " + rangeText(*range, QChar('.')).toStdString());
    }
}

ModelParameters loadParameterFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError(QStringLiteral("Cannot read \"%1\": no such file").arg(path).toStdString());
    if (info.isDir())
        throw FileError(QStringLiteral("Cannot read \"%1\": it is a folder").arg(path).toStdString());
    StoredState s;
    QString error;
    bool isMystery = false;
    if (const auto cell = loadMysteryFile(path, &isMystery, &error))
        s.params = mysteryParameters(cell->cell, cell->state.params);
    else if (isMystery)
        throw FileError(error.toStdString());
    else if (!readParameterFile(path, s, &error))
        throw FileError(error.toStdString());
    try {
        applyLoadRules(s.params);
    } catch (const std::exception& e) {
        throw ModelError(QStringLiteral("Cannot read \"%1\": %2").arg(path, QString::fromUtf8(e.what())).toStdString());
    }
    return s.params;
}

RunInput runInput(const ModelParameters& loaded, const std::vector<Setting>& settings,
                  const std::vector<const ParameterKey*>& variedKeys, const std::vector<double>& variedValues)
{
    RunInput in;
    in.params = loaded;
    const auto set = [&](const ParameterKey* key, double value) {
        if (!setParameterValue(in.params, *key, value))
            throw ModelError(std::string(key->name) + " must be a whole number");
        in.beginTyped |= key->integer == &ModelParameters::PSTHBegin;
        in.endTyped |= key->integer == &ModelParameters::PSTHEnd;
    };
    for (const Setting& s : settings)
        set(s.key, s.value);
    for (std::size_t i = 0; i < variedKeys.size() && i < variedValues.size(); ++i)
        set(variedKeys[i], variedValues[i]);
    return in;
}

bool computeRun(NeuronModel& m, const RunInput& in)
{
    // What a run computes must not depend on the runs a model did before: the held
    // response and the ordering are those of a fresh model.
    m.P = in.params;
    m.P.GraphicsEngine = 1;
    m.HeldResponse = 0;
    m.PSTHPrepared = false;
    m.ExperimentStopRequested = false;
    m.PSTHDisplayEnabled = true;
    roundFieldInputsAsShown(m.P);
    const bool covered = computePSTHChain(m);
    const std::int32_t top = m.P.TurnOffSignalPSTHResponse;
    if (in.beginTyped)
        checkWindowEnd("PSTHBegin", m.P.PSTHBegin, top);
    else
        m.P.PSTHBegin = std::clamp<std::int32_t>(m.P.PSTHBegin, 0, std::max<std::int32_t>(top, 0));
    if (in.endTyped)
        checkWindowEnd("PSTHEnd", m.P.PSTHEnd, top);
    else
        m.P.PSTHEnd = std::clamp<std::int32_t>(m.P.PSTHEnd, 0, std::max<std::int32_t>(top, 0));
    return covered;
}

std::vector<double> sweepValues(const std::vector<Variation>& variations, std::int64_t index)
{
    std::vector<double> values(variations.size());
    for (std::size_t i = variations.size(); i-- > 0;) {
        const auto n = static_cast<std::int64_t>(variations[i].values.size());
        values[i] = variations[i].values[static_cast<std::size_t>(index % n)];
        index /= n;
    }
    return values;
}

std::int64_t shardRunCount(const SweepPlan& plan)
{
    Options o;
    o.variations = plan.variations;
    const std::int64_t total = o.runCount();
    const std::int64_t first = plan.shardIndex - 1;
    return total > first ? (total - first + plan.shardCount - 1) / plan.shardCount : 0;
}

void runSweep(const SweepPlan& plan,
              const std::function<bool(std::int64_t index, RunOutcome&& outcome)>& deliver,
              const std::function<void(std::int64_t done, std::int64_t total)>& progress)
{
    const std::int64_t count = shardRunCount(plan);
    const auto globalIndex = [&](std::int64_t local) { return plan.shardIndex - 1 + local * plan.shardCount; };
    std::vector<const ParameterKey*> keys;
    for (const Variation& v : plan.variations)
        keys.push_back(v.key);

    const auto compute = [&](NeuronModel& m, std::int64_t index) {
        RunOutcome out;
        out.values = sweepValues(plan.variations, index);
        try {
            const RunInput in = runInput(plan.loaded, plan.settings, keys, out.values);
            out.covered = computeRun(m, in);
            if (plan.psth)
                out.psth = m.PSTHSeries;
            out.params = m.P;
            if (plan.experiment) {
                // A sweep writes the experiment's numbers, not its chart.
                ExperimentEngine::orderAveragingWindow(m, windowOnTrackBars(m.P));
                out.experiment = ExperimentEngine(variableRadiusExperiment()).run(m);
            }
        } catch (const std::exception& e) {
            out.error = QString::fromUtf8(e.what());
        }
        return out;
    };

    const int threads = static_cast<int>(std::clamp<std::int64_t>(plan.jobs, 1, std::max<std::int64_t>(count, 1)));
    // Workers run ahead of the writer by at most this many runs, so that memory stays
    // bounded however long the sweep.
    const std::int64_t ahead = 4 * static_cast<std::int64_t>(threads) + 4;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::int64_t, RunOutcome> ready;
    std::int64_t nextClaim = 0, delivered = 0;
    bool stop = false;
    std::exception_ptr workerFailure;

    const auto worker = [&] {
        try {
            auto model = std::make_unique<NeuronModel>();
            for (;;) {
                std::int64_t local;
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stop || nextClaim >= count || nextClaim < delivered + ahead; });
                    if (stop || nextClaim >= count)
                        return;
                    local = nextClaim++;
                }
                RunOutcome out = compute(*model, globalIndex(local));
                {
                    const std::lock_guard lock(mutex);
                    ready.emplace(local, std::move(out));
                }
                changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!workerFailure)
                workerFailure = std::current_exception();
            stop = true;
            changed.notify_all();
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    {
        // Joins whatever was started, also when starting a thread or delivering fails.
        struct Joiner {
            std::vector<std::thread>& pool;
            std::mutex& mutex;
            bool& stop;
            std::condition_variable& changed;
            ~Joiner()
            {
                {
                    const std::lock_guard lock(mutex);
                    stop = true;
                }
                changed.notify_all();
                for (std::thread& t : pool)
                    t.join();
            }
        } joiner{pool, mutex, stop, changed};
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(worker);

        while (delivered < count) {
            RunOutcome out;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || ready.count(delivered) != 0; });
                if (stop)
                    break;
                auto it = ready.find(delivered);
                out = std::move(it->second);
                ready.erase(it);
            }
            const bool goOn = deliver(globalIndex(delivered), std::move(out));
            {
                const std::lock_guard lock(mutex);
                ++delivered;
                stop = stop || !goOn;
            }
            changed.notify_all();
            if (progress)
                progress(delivered, count);
            if (!goOn)
                break;
        }
    }
    if (workerFailure)
        std::rethrow_exception(workerFailure);
}

} // namespace mirelto::batch
