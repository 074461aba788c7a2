#include "content/scenes/bicycle/ride_referee.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/bicycle/bicycle_controller.h"

namespace tocalune {

namespace {

constexpr float panelDelay = 1.5f;  // seconds in which to watch what happened
constexpr float speedKeptInWater = 0.15f;

}  // namespace

void RideReferee::onTriggerEnter(Collider& other) {
    if (!controls->activeSelf()) return;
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

void RideReferee::end(const Ref<Object>& panel, float delay) {
    controls->setActive(false);
    startRoutine(standStill(panel, delay));
}

// The brake is pressed every frame, as the buttons that have just been hidden may still report their release.
Routine RideReferee::standStill(Ref<Object> panel, float delay) {
    for (const float due = gameTime() + delay; !controls->activeSelf();) {
        controller->AccelerateRelease();
        controller->BrakeFrontPress();
        panel->setActive(gameTime() >= due);
        co_await nextFrame();
    }
    controller->BrakeFrontRelease();
    panel->setActive(false);
}

void RideReferee::restart() {
    controls->setActive(true);
    controller->outsideControls->fullRestartBike = true;
    controller->RestartButton();
}

}  // namespace tocalune
