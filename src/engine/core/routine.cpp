/*
 * Drives the coroutine behind a routine and builds the waits it can yield. A co_await leaves its
 * wait in the promise and suspends; whoever calls step reads that wait and decides when to step
 * again.
 */
#include "engine/core/routine.h"

#include "engine/core/scheduler.h"

namespace tocalune {

bool RoutineHandle::running() const {
    const auto routine = routine_.lock();
    return routine && routine->alive();
}

void RoutineHandle::stop() const {
    // Only sets a flag, so a routine can stop itself without its running coroutine being destroyed
    // under it.
    if (const auto routine = routine_.lock()) routine->ended = true;
}

Wait seconds(float scaledSeconds) {
    return Wait(Wait::Kind::Seconds, scaledSeconds);
}

Wait realSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait nextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait endOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, std::move(condition)};
}

std::suspend_always Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    wait = Wait(Wait::Kind::Routine, [other] { return !other.running(); });
    return {};
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

bool Routine::step() {
    if (coroutine_.done()) return false;
    coroutine_.resume();
    // unhandled_exception only stores the error; it is rethrown here to the caller, and taken out
    // so that this happens once.
    if (const auto error = std::exchange(coroutine_.promise().error, nullptr)) std::rethrow_exception(error);
    return !coroutine_.done();
}

}  // namespace tocalune
