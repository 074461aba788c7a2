#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace tocalune {

class Collider;
class FlatTrigger;
struct Contact;

/// A component that takes part in the frame. The engine makes the calls below while it runs; override them
/// privately.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    /// Once, before its first frame or physics step.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    /// After a scene's components have been created and enabled, before they start.
    virtual void onSceneLoaded() {}
    virtual void onFocus(bool /*focused*/) {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    /// The first touch of two solid colliders.
    virtual void onContact(const Contact& /*contact*/) {}
    virtual void onFlatTriggerEnter(FlatTrigger& /*other*/) {}

    /// From the animator on the same object.
    virtual void onAnimationEvent(std::string_view /*name*/) {}
    virtual void onInverseKinematics() {}

    /// Runs the routine's first step at once. It stops when the object is deactivated or this is destroyed;
    /// on an inactive object it never begins.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { ++routineGeneration_; }

    /// Calls a member function after `delay` scaled seconds, even if the object is inactive by then.
    template <class Self>
    void callAfter(float delay, void (Self::*method)()) {
        scheduleCall(delay, static_cast<Method>(method));
    }
    template <class Self>
    void cancelCalls(void (Self::*method)()) {
        unscheduleCalls(static_cast<Method>(method));
    }

    using Method = void (Behaviour::*)();

private:
    friend class World;
    friend struct RunningRoutine;

    void enlist() final;
    void objectDeactivated() final { stopAllRoutines(); }
    void scheduleCall(float delay, Method method);
    void unscheduleCalls(Method method);

    bool started_ = false;
    int routineGeneration_ = 0;  ///< routines of an earlier generation have been stopped
};

/// Makes a call on each running behaviour of an object, each behind its own guard.
void notifyBehaviours(Object& object, const std::function<void(Behaviour&)>& call);

}  // namespace tocalune
