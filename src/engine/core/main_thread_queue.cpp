/*
 * Collects work under a mutex and runs it in batches on the thread that drains.
 */
#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace tocalune {

struct MainThreadQueue::Shared {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

MainThreadQueue::MainThreadQueue() : shared_(std::make_shared<Shared>()) {}

void MainThreadQueue::post(std::function<void()> work) const {
    const std::scoped_lock lock(shared_->mutex);
    shared_->waiting.push_back(std::move(work));
}

void MainThreadQueue::drain() const {
    std::vector<std::function<void()>> posted;
    {
        const std::scoped_lock lock(shared_->mutex);
        // Taking the whole batch frees the lock before any work runs, so work may itself post;
        // what it posts waits for the next drain.
        posted.swap(shared_->waiting);
    }
    for (const auto& work : posted) guarded(work.target_type(), work);
}

}  // namespace tocalune
