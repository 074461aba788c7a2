/*
 * Ties behaviours to the world's list of them and to the scheduler that runs their routines and
 * delayed calls.
 */
#include "engine/core/behaviour.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace tocalune {

Behaviour::~Behaviour() {
    // enlist() runs at creation, so a behaviour that was never created has no entry to remove.
    if (created_) world().behaviours_.remove(*this);
}

void Behaviour::enlist() {
    world().behaviours_.add(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (!object().active()) return {};
    return Scheduler::current().start(*this, std::move(routine));
}

void Behaviour::scheduleCall(float delay, Method method) {
    Scheduler::current().scheduleCall(*this, delay, method);
}

void Behaviour::unscheduleCalls(Method method) {
    Scheduler::current().cancelCalls(*this, method);
}

void notifyBehaviours(Object& object, const std::function<void(Behaviour&)>& call) {
    // By index, as a call may add components.
    for (std::size_t i = 0, count = object.components().size(); i < count; ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
        // Whether it runs is asked at its turn, so a behaviour switched off by an earlier call is
        // passed over. Components added meanwhile lie beyond the count.
        if (behaviour && behaviour->running()) guarded(typeid(*behaviour), [&] { call(*behaviour); });
    }
}

}  // namespace tocalune
