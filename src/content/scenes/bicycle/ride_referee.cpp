#include "content/scenes/bicycle/ride_referee.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tocalune {

namespace {

constexpr float panelDelay = 1.5f;  // seconds in which to watch what happened
constexpr float speedKeptInWater = 0.15f;
// Per second, of the speed over the ground, while a finger may still be on the pedal button that has just been
// hidden: a bicycle still pedalled creeps on at under a metre a second.
constexpr float restingRate = 6;

}  // namespace

void RideReferee::onTriggerEnter(Collider& other) {
    if (ended_) return;
    if (other.object().tag == "Finish") {
        confetti->play();
        end(successPanel, panelDelay);
    } else if (other.object().tag == "Fail") {
        RigidBody& body = *object().get<RigidBody>();
        body.setVelocity(body.velocity() * speedKeptInWater);
        splash->play();
        end(failPanel, panelDelay);
    }
}

void RideReferee::onPhysicsStep() {
    if (!ended_) return;
    RigidBody& body = *object().get<RigidBody>();
    const Vec3 velocity = body.velocity();
    const Vec3 kept = horizontal(velocity) * std::max(0.0f, 1 - restingRate * physicsStep);
    body.setVelocity({kept.x, velocity.y, kept.z});
}

void RideReferee::end(const Ref<Object>& panel, float delay) {
    if (ended_) return;
    ended_ = true;
    controls->setActive(false);
    startRoutine(show(panel, delay));
}

Routine RideReferee::show(Ref<Object> panel, float delay) {
    co_await seconds(delay);
    panel->setActive(true);
}

}  // namespace tocalune
