/*
 * Carries a drive from the parked vehicle's place to the spot where the monkey gets off. Enabling
 * the driven object hides the parked one and copies its pose. The drive ends through end(), called
 * by the exit button or by onUpdate when the vehicle sinks into the pond. end() finds a free place
 * to stand, moves the monkey there and then lets UI_Manager swap the two, so `hub`, `swapBack` and
 * `parked` have to be set before the object is first enabled.
 */
#include "content/scenes/zoo/motor_park/outing.h"

#include <array>

#include "content/palette.h"
#include "content/scenes/zoo/pond.h"
#include "content/sounds/sounds.h"
#include "content/templates/item_particles.h"
#include "engine/core/scene.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/player/ui_manager.h"
#include "game/shared/layers.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

// Metres.
constexpr float floodedHeight = -0.3f;
// Keeps the monkey's capsule from starting out in touch with the ground.
constexpr float clearance = 0.05f;
constexpr float waistHeight = 0.8f;
constexpr float elbowRoom = 0.5f;

/// A little behind the seat, so that the puff is in view.
constexpr std::array<Vec3, 2> waysOut{{{-1.1f, 0, -2}, {1.1f, 0, -2}}};

constexpr LayerMask obstacles{Layer::Default, layers::Barrier, layers::Enemy, layers::Picnicker};

ParticleStyle puff() {
    return {.burst = 36,
            .lifetime = {0.5f, 0.9f},
            .speed = {0.6f, 1.6f},
            .spread = 110,
            .area = {0.5f, 0.3f, 0.8f},
            .drag = 2,
            .size = {0.35f, 0.6f},
            .endSize = 1.6f,
            .colors = {Color::white(), palette::panel},
            .fadeOut = 0.6f};
}

}  // namespace

void Outing::onEnable() {
    parked->setActive(false);
    object().setPose(parked->position(), parked->rotation());
}

void Outing::onUpdate() {
    if (object().position().y > floodedHeight) return;
    splashInPond(object().position());
    end();
}

// A way out counts if the monkey can walk there: never through a wall, nor over a drop.
Vec3 Outing::landingPlace() const {
    const Vec3 waist = object().position() + worldUp * waistHeight;
    for (const Vec3& offset : waysOut) {
        // Just the vehicle's yaw is used, so a vehicle tilted on the ramp does not swing the spot
        // up or down. The left side is tried first.
        const Vec3 spot = waist + euler(0, object().worldEuler().y, 0) * offset;
        // The ray starts 0.8 m up and is 0.96 m long, so ground more than 0.16 m below the vehicle
        // counts as a drop.
        const auto ground = rayCast({spot, -worldUp}, 1.2f * waistHeight, {Layer::Default}, Triggers::Ignore);
        if (ground && !lineCast(waist, spot, obstacles, Triggers::Ignore) &&
            overlapSphere(spot, elbowRoom, obstacles, Triggers::Ignore).empty()) {
            return ground->point;
        }
    }
    // With both sides blocked, the monkey stands where the vehicle is.
    return object().position();
}

void Outing::end() {
    Object& monkey = *hub->MainPlayer;
    // The landing place is for the feet, while the monkey's pose is that of its middle, hence the
    // half height.
    const float halfHeight = monkey.get<CapsuleCollider>()->height() / 2;
    monkey.setPose(landingPlace() + worldUp * (halfHeight + clearance), euler(0, object().worldEuler().y, 0));
    hub->PlayerCamera->setLocalRotation({});
    instantiate(particles::burstOf("Puff", puff(), waistHeight), object().position()).destroy(1);
    SoundManager::Instance().PlaySoundEffect(sounds::throwing(), 0.5f);

    (hub.get()->*swapBack)();
    // Stops the monkey from carrying an earlier movement into its landing.
    monkey.get<RigidBody>()->setVelocity({});
}

}  // namespace tocalune
