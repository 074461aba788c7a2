/*
 * Animates the crank and the rider's sway in the physics step, and runs each stunt as a routine
 * that pushes the body over several frames or pauses. Keys and on-screen buttons share most entry
 * points, and perform starts the routines. Flips and turns raise stuntIsOn and inStunt for their
 * whole length; the hops leave both alone.
 */
#include "game/vehicles/bicycle/pedal_controls.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/bicycle/bicycle_code.h"
#include "game/vehicles/bicycle/biker_logic.h"
#include "game/vehicles/bicycle/game_manager.h"

namespace tocalune {

namespace {

constexpr float fullEnergy = 10;
constexpr float crankDegreesPerSpeed = 0.25f;  // in one step, for each km/h

}  // namespace

void pedalControls::onStart() {
    startRoutine(findLinks());
}

Routine pedalControls::findLinks() {
    // By the end of the frame GameManager has stored its instance. Finding linkToBike is what lets
    // the physics step and perform do anything.
    co_await endOfFrame();
    findControls();
    if (!GameManager::Instance) co_return;
    linkToBike = GameManager::Instance->Player->get<bicycle_code>();
    linkToRider = findByName("char_anim")->get<biker_logic_mecanim>();
}

void pedalControls::onUpdate() {
    if (input().keyPressed(Key::Space)) StuntJumpButton();
    if (input().keyPressed(Key::N)) StuntBackFlipButton();
    if (input().keyPressed(Key::M)) StuntRotateLeftButton();
    if (input().keyPressed(Key::B)) perform(StuntBunnyShiftRight());
    if (input().keyPressed(Key::Slash)) StuntHoldButton();
    if (input().keyPressed(Key::Digit2)) StuntManual();
}

void pedalControls::onPhysicsStep() {
    if (!linkToBike) return;
    if (outsideControls->Vertical > 0) {
        turnCrank(linkToBike->bikeSpeed);
        if (energy < fullEnergy) energy += 0.01f;
        swayWithStrokes();
    } else if (energy > 0) {
        // The crank slows as energy runs out: at 20 km/h it turns 5 degrees a step with energy 10,
        // and 3.5 with energy 4. Energy drains ten times as fast as pedalling builds it, 0.1 a
        // step against 0.01.
        turnCrank(linkToBike->bikeSpeed - (fullEnergy - energy));
        energy -= 0.1f;
    }
    const Vec3 seat = veloMan->localPosition();
    veloMan->setLocalPosition({outsideControls->Horizontal / 10, seat.y, seat.z});
}

void pedalControls::turnCrank(float speed) {
    const Quat turn = angleAxis(speed * crankDegreesPerSpeed, worldRight);
    object().turn(turn);
    pedalRight->turn(turn);
    pedalLeft->turn(glm::inverse(turn));
}

void pedalControls::swayWithStrokes() {
    const Vec3 marker = CoM->localPosition();
    // Beyond 0.1 the marker has been moved aside by something other than the strokes, so the roll
    // is left alone. Within the strokes' range it comes to at most 2 degrees either way.
    if (std::abs(marker.x) < 0.1f) {
        const Vec3 angles = veloMan->localEuler();
        veloMan->setLocalEuler({angles.x, angles.y, marker.x * 200});
    }
    // The quaternion's x is the sine of half the crank's angle, so its size runs from 0 to 1 and
    // back in one turn. That carries the marker from -0.01 to 0.01 and back.
    CoM->setLocalPosition({std::abs(object().localRotation().x) / 50 - 0.01f, marker.y, marker.z});
}

RigidBody& pedalControls::body() const {
    return *stuntBike->get<RigidBody>();
}

void pedalControls::perform(Routine stunt) {
    // A stunt asked for before the bicycle is found is dropped, not kept for later.
    if (linkToBike) startRoutine(std::move(stunt));
}

void pedalControls::takeOver(std::string_view pose) {
    linkToRider->PlayA(pose);
    stuntIsOn = inStunt = true;
    CoM->setLocalPosition(horizontal(CoM->localPosition()));
}

Routine pedalControls::StuntBunnyHope() {
    constexpr float duration = 0.5f;
    if (linkToRider) linkToRider->PlayA("bannyhope");
    for (float elapsed = 0; elapsed < duration;) {
        // Half a sine wave: the push swells until 0.25 s and fades out by 0.5 s. Scaling by the
        // frame time keeps the total about the same at any frame rate, near 286 for the lift.
        const float push = std::sin(pi * elapsed / duration) * deltaTime();
        body().addForce(worldUp * 900.0f * push, ForceMode::Acceleration);
        body().addTorque(object().right() * 800.0f * push, ForceMode::Acceleration);
        elapsed += deltaTime();
        co_await nextFrame();
    }
}

Routine pedalControls::flip(std::string_view pose, float strength) {
    constexpr float duration = 2;
    takeOver(pose);
    for (float elapsed = 0; elapsed < duration;) {
        body().addTorque(object().right() * strength * deltaTime(), ForceMode::Acceleration);
        elapsed += deltaTime();
        co_await nextFrame();
    }
    stuntIsOn = inStunt = false;
}

Routine pedalControls::turnAround(float torque) {
    constexpr int pushes = 6;
    takeOver("rightflip180");
    for (int push = 1; push <= pushes; ++push) {
        // The axis is read again for each push, so it follows the bicycle as it tips; the torque's
        // sign picks the side.
        body().addTorque(stuntBike->up() * torque);
        // The last wait is longer, so the flags stay up for 0.7 s after the final push, 1.2 s in
        // all.
        co_await seconds(push < pushes ? 0.1f : 0.7f);
    }
    stuntIsOn = inStunt = false;
}

Routine pedalControls::StuntBunnyShiftRight() {
    linkToRider->PlayA("bannyhope");
    body().addForce(worldUp * 45000.0f);
    co_await seconds(0.1f);
    body().addTorque(stuntBike->right() * -4000.0f);
    co_await seconds(0.1f);
    // A small turn one way precedes the sideways push, and a larger one the other way follows it.
    body().addTorque(stuntBike->up() * 1000.0f);
    co_await seconds(0.1f);
    body().addForce(stuntBike->right() * 24000.0f);
    co_await seconds(0.2f);
    body().addTorque(stuntBike->up() * -3000.0f);
}

Routine pedalControls::StuntHoldForOneSecond() {
    stuntIsOn = true;
    co_await seconds(0.5f);
    // A flip begun during the hold still needs the flag. If it starts 0.3 s in, the hold ends 0.2
    // s later, and clearing here would cut the flip's remaining 1.8 s short.
    if (!inStunt) stuntIsOn = false;
}

// Only strikes the pose: no force is applied and no flag raised.
void pedalControls::StuntManual() {
    if (linkToRider) linkToRider->PlayA("manual");
}

}  // namespace tocalune
