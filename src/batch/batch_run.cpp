/*
 * Computes a sweep on several threads while handing over its outcomes in strict run order. An
 * index is decoded into one value per variation, so a thread can compute a run from its number
 * alone. In runSweep the workers claim shard-local indices under one mutex, compute unlocked and
 * park each outcome in a map; the calling thread takes them out in order, delivers them and so
 * lets the workers claim further. A run that throws a std::exception becomes an outcome with an
 * error text, while other failures in a worker stop the sweep and are rethrown after the threads
 * have joined.
 */
#include "batch_run.h"

#include "io/text/messages.h"
#include "io/results_csv.h"
#include "io/spikes_csv.h"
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

// Reads the index as a mixed-radix number whose last digit belongs to the last variation. With
// lists of 2 and 3 values, index 4 gives 4 % 3 = 1 for the second, then 4 / 3 = 1 for the first,
// so both take their value number 1, counted from 0. No list may be empty, since its size is the
// divisor.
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
    // Shard K takes runs K-1, K-1+N and so on, so the count is (total - first) / N rounded up. For
    // 10 runs and shard 2/3 that is (10 - 1 + 2) / 3 = 3: runs 1, 4 and 7. A shard that starts
    // beyond the last run gets 0.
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
            if (plan.tuning.wanted())
                out.tuningRows = sweepTuningRows(computeTunings(plan.tuning, out.params, plan.recording),
                                                 sweepRowPrefix(index + 1, out.values));
        } catch (const std::exception& e) {
            out.error = errorText(e);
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
                // Workers and the delivering thread wait on the same variable for different
                // conditions, so waking just one could wake the wrong one.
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
            // Setting stop first is what lets waiting workers return; without it join could block
            // forever, and destroying a thread not yet joined would end the program.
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

        // Only this thread changes delivered, so it may read it here without the lock.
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
            // Called without the lock, so a slow deliver holds the workers back only through the
            // limit on runs ahead.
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
