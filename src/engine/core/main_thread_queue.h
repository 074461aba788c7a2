#pragma once

#include <functional>
#include <memory>

namespace tocalune {

/// Hands work from other threads to the next frame. Copies share one queue, and may outlive the engine.
class MainThreadQueue {
public:
    MainThreadQueue();

    /// Safe from any thread.
    void post(std::function<void()> work) const;
    /// Runs what has been posted so far, in order.
    void drain() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

/// The running engine's queue. Take it on the main thread and give the copy to the worker.
MainThreadQueue mainThread();

}  // namespace tocalune
