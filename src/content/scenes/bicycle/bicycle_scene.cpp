/*
 * Puts the bicycle mode together in one pass: surroundings first, then the managers, the bicycle,
 * and last the camera and the screen. The screen takes the bicycle, the controller and the hub, so
 * all three must exist by then.
 */
#include "content/scenes/bicycle/bicycle_scene.h"

#include "content/scenery/scenery.h"
#include "content/scenery/skid_mesh.h"
#include "content/scenes/bicycle/park.h"
#include "content/scenes/bicycle/ridden_bicycle.h"
#include "content/scenes/bicycle/ride_screen.h"
#include "content/scenes/bicycle/track.h"
#include "content/scenes/kept_managers.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/bicycle/bicycle_controller.h"
#include "game/vehicles/bicycle/bicycle_hub.h"
#include "game/vehicles/bicycle/game_manager.h"
#include "game/vehicles/bicycle/levels.h"

namespace tocalune {

void buildBicycleScene(Scene& scene) {
    addKeptManagers(scene);
    Scenery scenery(scene);
    addPark(scene, scenery);
    addTrack(scene, scenery);
    addSkidMesh(scene, 0.12f);

    Object& managers = scene.add("gameScenario");
    managers.add<controlHub>();
    managers.add<Levels>();
    auto& controller = managers.add<BicycleController>();
    auto& hub = managers.add<UiManager>();

    Object& bike = addRiddenBicycle(scene);
    managers.add<GameManager>().Player = bike;
    // The body exists only once addRiddenBicycle has run, so this cannot move up to where the
    // controller is made.
    controller.bikeRb = bike.get<RigidBody>();
    controller.wheelieTorque = 480;
    addBicycleCamera(scene);
    addRideScreen(scene, bike, controller, hub);
}

}  // namespace tocalune
