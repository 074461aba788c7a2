/*
 * Sets up the bicycle scene once for each test, moves the bicycle to open ground and lets it
 * settle before the test begins. Tests then press the controls and advance the run, reading the
 * results from the shared references.
 */
#pragma once

#include "content/scenes/bicycle/bicycle_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/bicycle/bicycle_code.h"
#include "game/vehicles/bicycle/bicycle_controller.h"
#include "game/vehicles/bicycle/pedal_controls.h"
#include "support/test_run.h"

namespace tocalune {

/// The real bicycle scene, with the bicycle at rest on an empty field beside the park. A frame is one physics step.
struct BicycleFixture : testing::Test {
    static constexpr Vec3 field{500, 0, 0};

    BicycleFixture() {
        run.frameTime = physicsStep;
        run.build([](Scene& scene) {
            buildBicycleScene(scene);
            // The box is 2 high and centred 1 below the field, so its top is at height 0.
            scene.add("Field", field - worldUp).add<BoxCollider>(Vec3(400, 2, 400));
        });
        bike = findFirst<bicycle_code>();
        controls = findFirst<BicycleController>();
        pedals = findFirst<pedalControls>();
        record = findFirst<controlHub>();
        bike->object().setPosition(field + worldUp * 0.2f);
        run.wait(2);
    }

    // Leaves the accelerator pressed; a test that wants to coast must release it.
    void reachTopSpeed() {
        controls->AcceleratePress();
        run.wait(6);
    }
    // In degrees and without a direction, so a lean and a wheelie read alike.
    float tilt() const { return angleBetween(bike->object().up(), worldUp); }

    TestRun run;
    Ref<bicycle_code> bike;
    Ref<BicycleController> controls;
    Ref<pedalControls> pedals;
    Ref<controlHub> record;
};

}  // namespace tocalune
