/*
 * Runs jobs in order on one thread, or at once on the caller's when there is no thread.
 */
#include "platform/services/worker.h"

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"

namespace tocalune {

Worker::Worker(Threading threading) {
    if (threading == Threading::Background) thread_ = std::thread(&Worker::work, this);
}

Worker::~Worker() {
    if (!thread_.joinable()) return;
    {
        // Set under the lock, or work() could test its condition, miss the change and sleep
        // through the notification.
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void Worker::run(std::function<void()> job) {
    if (!thread_.joinable()) {
        job();
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void Worker::answer(std::function<void()> callback) {
    run([queue = mainThread(), callback = std::move(callback)]() mutable { queue.post(std::move(callback)); });
}

void Worker::work() {
    while (true) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        // Empty here means ending, and only once the queued jobs have been taken.
        if (jobs_.empty()) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked first, so that a job may itself call run() and callers need not wait for it to
        // finish.
        lock.unlock();
        guarded(typeid(Worker), job);
    }
}

}  // namespace tocalune
