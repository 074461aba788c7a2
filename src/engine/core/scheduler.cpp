/*
 * Runs routines and delayed calls for behaviours. A routine takes its first step as it is started;
 * each step that ends in a wait records the frame and the due time, and later passes resume what
 * is due. Both lists may grow during a pass, so passes go by index over the count at their start
 * and erase finished entries only at the end.
 */
#include "engine/core/scheduler.h"

namespace tocalune {
namespace {

double clockOf(Wait::Kind kind) {
    const GameTime& time = GameTime::current();
    return kind == Wait::Kind::RealSeconds ? time.realNow() : time.now();
}

/// Runs `action`; if it throws, the routine has ended.
template <class Action>
void guardedFor(RunningRoutine& running, Action action) {
    bool survived = false;
    const Behaviour& owner = *running.owner;
    guarded(typeid(owner), [&] {
        action();
        survived = true;
    });
    if (!survived) running.ended = true;
}

void step(RunningRoutine& running) {
    if (!running.routine.step()) {
        running.ended = true;
        return;
    }
    const Wait& wait = running.routine.waitingFor();
    running.waitingSince = GameTime::current().frame();
    running.due = clockOf(wait.kind) + wait.seconds;
}

bool isDueInFrame(const RunningRoutine& running) {
    const Wait& wait = running.routine.waitingFor();
    // A wait begun in this frame is not yet due, which keeps a routine from going on twice in one
    // frame here. The frame's end has its own pass.
    if (running.waitingSince == GameTime::current().frame() || wait.kind == Wait::Kind::EndOfFrame) return false;
    if (wait.condition) return wait.condition();
    return wait.kind == Wait::Kind::NextFrame || running.due <= clockOf(wait.kind) + timeTolerance;
}

}  // namespace

RunningRoutine::RunningRoutine(Behaviour& behaviour, Routine started)
    : owner(behaviour), generation(behaviour.routineGeneration_), routine(std::move(started)) {}

RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    guardedFor(*running, [&] { step(*running); });
    if (running->alive()) routines_.push_back(running);
    return RoutineHandle(running);
}

void Scheduler::scheduleCall(Behaviour& owner, float delay, Behaviour::Method method) {
    calls_.push_back({owner, method, GameTime::current().now() + delay});
}

void Scheduler::cancelCalls(const Behaviour& owner, Behaviour::Method method) {
    for (DelayedCall& call : calls_) {
        // Only emptied, not erased, as makeDueCalls may be running through the list; it erases
        // empty entries when done.
        if (call.owner.get() == &owner && call.method == method) call.owner = nullptr;
    }
}

void Scheduler::makeDueCalls() {
    const double now = GameTime::current().now() + timeTolerance;
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        if (calls_[i].due > now) continue;
        // Copied before the call, which may schedule more calls and so move the list's storage.
        // Emptying the owner below marks the entry as spent.
        const Behaviour::Method method = calls_[i].method;
        if (Behaviour* owner = std::exchange(calls_[i].owner, nullptr).get()) {
            guarded(typeid(*owner), [&] { (owner->*method)(); });
        }
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

template <class Test>
bool Scheduler::resumeWhere(Test isDue) {
    bool resumed = false;
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (!running.alive()) continue;
        guardedFor(running, [&] {
            if (!isDue(running)) return;
            resumed = true;
            step(running);
        });
    }
    std::erase_if(routines_, [](const auto& running) { return !running->alive(); });
    return resumed;
}

void Scheduler::resumeRoutines() {
    // A routine goes on in the very frame in which the one it waits for ends, whichever was started first.
    bool resumed = resumeWhere(isDueInFrame);
    // If A waits for B and B for C, listed in that order and each ending once resumed, C ends in
    // the first pass, B in the second and A in the third. The loop stops because a routine resumed
    // in this frame is not due again.
    while (resumed) {
        resumed = resumeWhere([](const RunningRoutine& running) {
            return running.routine.waitingFor().kind == Wait::Kind::Routine && isDueInFrame(running);
        });
    }
}

void Scheduler::resumeAtEndOfFrame() {
    // A single pass, so a routine that awaits the frame's end again goes on at the next call.
    resumeWhere(
        [](const RunningRoutine& running) { return running.routine.waitingFor().kind == Wait::Kind::EndOfFrame; });
}

}  // namespace tocalune
