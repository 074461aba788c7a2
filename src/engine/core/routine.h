#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tocalune {

struct RunningRoutine;

/// A routine that has been started. One that was stopped, or never began, counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

/// What a routine waits for. Every wait but that for the frame's end lasts at least until the next frame.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition, Routine };

    explicit Wait(Kind waitKind = Kind::NextFrame, float waitSeconds = 0) : kind(waitKind), seconds(waitSeconds) {}
    Wait(Kind waitKind, std::function<bool()> test) : kind(waitKind), condition(std::move(test)) {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait seconds(float scaledSeconds);
Wait realSeconds(float seconds);
Wait nextFrame();
Wait endOfFrame();
/// Let the condition capture by reference: a routine's locals live as long as it does.
Wait until(std::function<bool()> condition);

/// A coroutine that a behaviour starts with startRoutine. It takes its arguments by value, and can `co_await` a
/// Wait or a RoutineHandle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(const Wait& next);
        std::suspend_always await_transform(const RoutineHandle& other);

        Wait wait;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs it to its next wait; false once it has ended. With waitingFor, one routine can step another by hand.
    bool step();
    const Wait& waitingFor() const { return coroutine_.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

}  // namespace tocalune
