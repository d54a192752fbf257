/*
 * Runs a function on a std::thread and brings its output back to the thread this object lives on.
 * Deliveries and the closing event are queued in the order they are posted, each with the
 * generation number it was sent under. cancel() raises that number after the join, so events still
 * in the queue find a mismatch and do nothing.
 */
#include "app/shared/background_run.h"

#include "io/text/messages.h"
#include <QCoreApplication>
#include <exception>

namespace mirelto {

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {}

BackgroundRun::~BackgroundRun() { cancel(); }

bool BackgroundRun::start(std::function<void(BackgroundRun&)> work)
{
    if (running_)
        return false;
    if (thread_.joinable()) // a run that finished: its thread has returned or is about to
        thread_.join();
    stop_.store(false);
    running_ = true;
    const quint64 generation = ++generation_;
    thread_ = std::thread([this, generation, work = std::move(work)] {
        QString error;
        try {
            work(*this);
        } catch (const std::exception& e) {
            error = errorText(e);
        } catch (...) {
            error = tr("The computation failed.");
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, error] {
                if (generation != generation_.load())
                    return;
                if (thread_.joinable())
                    thread_.join();
                // Cleared before the signal, so a slot connected to finished() can start the next
                // run.
                running_ = false;
                emit finished(error);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void BackgroundRun::deliver(std::function<void()> f)
{
    const quint64 generation = generation_.load();
    QMetaObject::invokeMethod(
        this,
        [this, generation, f = std::move(f)] {
            if (generation == generation_.load())
                f();
        },
        Qt::QueuedConnection);
}

void BackgroundRun::cancel()
{
    // The request must come before the join, or the wait would last until the work ended by
    // itself.
    requestStop();
    if (thread_.joinable())
        thread_.join();
    // Whatever the run posted and is still waiting in the queue belongs to no run now.
    ++generation_;
    running_ = false;
}

} // namespace mirelto
