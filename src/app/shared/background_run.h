#pragma once
// One computation at a time on a thread of its own, for the laboratory's long runs: the
// window stays responsive, and whatever the computation has to show comes back to the
// window's thread in the order it was sent.
//
// The work gets this object: it asks stopRequested() between its steps and hands what it
// has to show to deliver(). Each delivered function runs later on this object's thread;
// finished() follows the last of them. A stop is a request the work answers at its next
// step. Destroying the object (with its window) asks for a stop and waits for the work to
// return; what it delivered and is not yet shown is then dropped, never run.
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace mirelto {

class BackgroundRun : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRun(QObject* parent = nullptr);
    ~BackgroundRun() override;

    // False while a run is under way, until its finished().
    bool start(std::function<void(BackgroundRun&)> work);
    bool running() const { return running_; }

    // Safe from any thread.
    void requestStop() { stop_.store(true, std::memory_order_relaxed); }
    bool stopRequested() const { return stop_.load(std::memory_order_relaxed); }
    void deliver(std::function<void()> f);

    // Asks for a stop and waits until the work has returned, dropping what it delivered
    // since; finished() is not emitted for that run.
    void cancel();

signals:
    // On this object's thread, after everything the run delivered; error is the message
    // of an exception the work threw (empty when it returned).
    void finished(const QString& error);

private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
    bool running_ = false;
    // Counts the runs, so that a cancelled run's last deliveries, if any were already on
    // their way, are told apart from the next run's.
    std::atomic<quint64> generation_{0};
};

// On the worker: gathers what a run produces one item at a time and delivers it in
// batches, at most one every `interval`, so that a run of many fast points does not flood
// the window's thread with one event per point. flush() delivers what is left (a run calls
// it before it ends).
template <class T> class BatchedDelivery {
public:
    using Receiver = std::function<void(const std::vector<T>& items)>;
    BatchedDelivery(BackgroundRun& run, Receiver receive,
                    std::chrono::milliseconds interval = std::chrono::milliseconds(30))
        : run_(run), receive_(std::move(receive)), interval_(interval), last_(std::chrono::steady_clock::now())
    {
    }
    ~BatchedDelivery() { flush(); }

    void add(T item)
    {
        pending_.push_back(std::move(item));
        if (std::chrono::steady_clock::now() - last_ >= interval_)
            flush();
    }
    void flush()
    {
        if (pending_.empty())
            return;
        run_.deliver([receive = receive_, items = std::move(pending_)] { receive(items); });
        pending_.clear();
        last_ = std::chrono::steady_clock::now();
    }

private:
    BackgroundRun& run_;
    Receiver receive_;
    std::chrono::milliseconds interval_;
    std::chrono::steady_clock::time_point last_;
    std::vector<T> pending_;
};

} // namespace mirelto
