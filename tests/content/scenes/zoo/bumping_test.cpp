/*
 * Puts the monkey in the way of walking visitors and drives it against parked vehicles, then
 * measures where the camera ends up. For visitors the horizontal distance must stay beyond the
 * body's radius in each frame. For vehicles the camera must end outside a box drawn round the
 * model.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/search.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/player/player_controller.h"
#include "game/visitors/visitor_script.h"
#include "support/scene_pilot.h"

namespace tocalune {
namespace {

using State = VisitorScript::State;

/// The monkey bumps into people and vehicles: the view never comes near enough to see inside them.
struct Bumping : testing::Test {
    // The root is what gets moved, so that whatever hangs below it comes along.
    Object& player() const { return PlayerController::Instance->object().root(); }
    static Vec3 eye() { return mainCamera()->object().position(); }

    ScenePilot pilot{"Tocalune", 30};
};

TEST_F(Bumping, AVisitorWalkingIntoTheMonkeyStopsAtItsBody) {
    pilot.perform("wait 20");
    int met = 0;
    // A round without a walker costs half a second of waiting, so the search gives up after 40
    // rounds.
    for (int round = 0; round < 40 && met < 8; ++round) {
        Ref<VisitorScript> walker;
        for (const Ref<VisitorScript>& visitor : findAll<VisitorScript>()) {
            const bool walking =
                visitor->currentState == State::WalkingToView || visitor->currentState == State::WalkingToExit;
            if (walking && !visitor->isDead) walker = visitor;
        }
        if (!walker) {
            pilot.stage().wait(0.5f);
            continue;
        }
        ++met;
        const Object& body = walker->object();
        // Places the monkey 1.6 units ahead on the visitor's own path, so the visitor does the
        // bumping.
        player().setPosition(body.position() + glm::normalize(horizontal(body.forward())) * 1.6f + worldUp * 0.9f);
        const float radius = body.get<CapsuleCollider>()->radius();
        for (int frame = 0; frame < 90; ++frame) {
            pilot.stage().frame();
            EXPECT_GT(glm::length(horizontal(eye() - body.position())), radius + 0.15f) << body.name;
        }
    }
    EXPECT_GE(met, 8);
}

TEST_F(Bumping, WalkingIntoAParkedVehicleFromAnySideStopsOutsideIt) {
    for (const char* name : {"CarplayerObject", "BikeplayerObject"}) {
        Object& vehicle = *findByName(name);
        const Mat4 toLocal = glm::inverse(vehicle.worldMatrix());
        Bounds model;
        for (const Ref<MeshRenderer>& part : vehicle.getAllInChildren<MeshRenderer>()) {
            // Each part goes from its own space to the world and then into the vehicle's space,
            // where the box lines up with the vehicle however it is parked.
            model.include(Bounds::of(*part->mesh).transformed(toLocal * part->object().worldMatrix()));
        }
        for (float yaw = 0; yaw < 360; yaw += 45) {
            player().setPosition(vehicle.position() + alongYaw(yaw) * 3.0f + worldUp * 0.9f);
            pilot.stage().wait(0.2f);
            const Vec3 centre = vehicle.position();
            try {
                // The centre cannot be reached to within 0.01 if the vehicle blocks the way, so
                // the walk is expected to fail.
                pilot.perform(fmt::format("walk {} {} 0.01", centre.x, centre.z));
            } catch (const pilot::Failure&) {
                // Stuck against it, as it should be.
            }
            const Vec3 seen = Vec3(toLocal * Vec4(eye(), 1));
            // A component is positive where the eye lies beyond the box on that axis. With the box
            // ending at x = 1 and the eye at 1.5 it is 0.5, while inside the box all three are
            // negative.
            const Vec3 outside = glm::max(model.low - seen, seen - model.high);
            EXPECT_GT(std::max({outside.x, outside.y, outside.z}), 0.1f) << name << " from " << yaw;
        }
    }
}

}  // namespace
}  // namespace tocalune
