#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace tocalune {

class Animator;
class Visitor;
class WorldLabel;
struct PersonLook;

/// Someone whose picnic the monkey spoils: glares at it, jumps when hit and, once fully annoyed, is bowled over by
/// every hit, gets up again and stomps back.
class Grumbler : public Behaviour {
public:
    /// Which of the two ragdolls it becomes.
    enum class Fall { Faints, IsFlung };

    Ref<Object> monkey;
    Ref<WorldLabel> mood;
    Ref<Object> stars;

    /// The monkey has begun a punch, which counts as a hit if it is aimed this way.
    void braceForPunch();

private:
    struct Limb {
        Ref<Object> joint;
        Vec3 restPosition;
    };

    void onStart() override;
    void onUpdate() override;
    void onContact(const Contact& contact) override;

    void onHit();
    Routine fallAndGetUp();
    void setLimp(bool limp);
    void turnToward(Vec3 point);

    Ref<Visitor> visitor_;
    Ref<Animator> animator_;
    Ref<Object> head_;
    std::vector<Limb> limbs_;
    Vec3 home_;
    RoutineHandle fall_;
};

Grumbler& buildGrumbler(Object& person, const PersonLook& look, float annoyance, Grumbler::Fall fall);

}  // namespace tocalune
