#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"

namespace tocalune {

/// A routine in the scheduler's care.
struct RunningRoutine {
    RunningRoutine(Behaviour& behaviour, Routine started);

    // Once the owner's counter moves on, say from 3 to 4, a routine that carries 3 is dead without
    // anyone searching the list for it.
    bool alive() const { return !ended && owner && owner->routineGeneration_ == generation; }

    Ref<Behaviour> owner;
    int generation;
    Routine routine;
    bool ended = false;
    std::int64_t waitingSince = 0;  ///< frame
    double due = 0;                 ///< on the clock that its wait counts
};

/// Runs the behaviours' routines and delayed calls.
class Scheduler : public Current<Scheduler> {
public:
    RoutineHandle start(Behaviour& owner, Routine routine);
    void scheduleCall(Behaviour& owner, float delay, Behaviour::Method method);
    void cancelCalls(const Behaviour& owner, Behaviour::Method method);

    void makeDueCalls();
    void resumeRoutines();
    void resumeAtEndOfFrame();

private:
    struct DelayedCall {
        Ref<Behaviour> owner;
        Behaviour::Method method;
        double due;
    };

    template <class Test>
    bool resumeWhere(Test isDue);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<DelayedCall> calls_;
};

}  // namespace tocalune
