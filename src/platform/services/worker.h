#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tocalune {

enum class Threading {
    Background,
    Inline,  ///< jobs run at once on the caller's thread, so that a run can be repeated exactly
};

/// A service's own thread. It does its jobs in order, and finishes them before it ends. Declare it last in its
/// owner, so that it ends before anything that the jobs use.
class Worker {
public:
    explicit Worker(Threading threading);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    void run(std::function<void()> job);
    /// Has the worker's thread hand `callback` back to the main thread, behind the jobs before it.
    void answer(std::function<void()> callback);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace tocalune
