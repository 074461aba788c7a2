/*
 * Builds what a player sees while driving one vehicle: a panel of touch controls under the HUD and
 * a camera that trails the vehicle. The panel starts inactive, and a Showing on it turns the
 * camera on and off with it, so whoever activates the panel switches the view as well. The Go,
 * Back and Skid buttons carry the key constants of ArcadeDrive, which ties them to the driving
 * code without a direct reference. The exit button gets no click handler here; the caller connects
 * it through the returned struct.
 */
#include "content/scenes/zoo/motor_park/driving_screen.h"

#include "content/scenes/zoo/hud.h"
#include "content/scenes/zoo/motor_park/arcade_drive.h"
#include "content/widgets/showing.h"
#include "content/widgets/touch_widgets.h"
#include "content/widgets/widgets.h"
#include "engine/graphics/camera.h"
#include "game/player/cameras/camera_drag_area.h"
#include "game/player/cameras/camera_follow.h"
#include "game/shared/layers.h"

namespace tocalune {
namespace {

CameraFollow& addFollowCamera(Object& vehicle) {
    // Inactive from the start, to agree with the controls, which are hidden too until the first
    // drive.
    Object& eye = createObject(vehicle.name + "Camera").setActive(false);
    eye.add<Camera>();
    auto& follow = eye.add<CameraFollow>();
    // The camera aims at a point 1.2 above the vehicle's origin rather than at the origin itself,
    // which lies at ground level.
    follow.Player = vehicle.addChild("CameraTarget", worldUp * 1.2f);
    follow.followSpeed = 9;
    follow.distance = 4.4f;
    follow.height = 0.5f;
    follow.rotationSpeed = 12;
    follow.collisionLayer = {Layer::Default, layers::Barrier};
    return follow;
}

/// Each drive begins looking the way the vehicle faces; a finger on the view swings it round.
void addView(Object& controls, Object& vehicle) {
    CameraFollow& camera = addFollowCamera(vehicle);
    auto& dragArea = addRect(controls, "CameraDragArea").add<CameraDragArea>();
    dragArea.cameraFollow = camera;

    auto& showing = controls.add<Showing>();
    showing.shown.add(camera.object(), &Object::setActive, true);
    showing.hidden.add(camera.object(), &Object::setActive, false);
}

}  // namespace

DrivingScreen addDrivingScreen(const Hud& hud, Object& vehicle, std::string name, std::string exitName) {
    Object& controls = addRect(*hud.controls, std::move(name)).setActive(false);
    addView(controls, vehicle);
    addStick(controls);
    addKeyButton(controls, "Go", at(anchor::bottomRight, {-104, 108}, Vec2(148)),
                 {.icon = Symbol::Up, .label = "Go", .color = palette::grass, .key = ArcadeDrive::goKey});
    addKeyButton(controls, "Back", at(anchor::bottomRight, {-254, 80}, Vec2(108)),
                 {.icon = Symbol::Down, .label = "Back", .color = palette::coral, .key = ArcadeDrive::backKey});
    addKeyButton(controls, "Skid", at(anchor::bottomRight, {-216, 218}, Vec2(108)),
                 {.icon = "💨", .label = "Skid", .color = palette::teal, .key = ArcadeDrive::skidKey});
    Button& exit = addButton(controls, std::move(exitName), at(anchor::bottomRight, {-120, 350}, {200, 68}),
                             {.icon = "🐒", .label = "Hop off", .color = palette::orange, .key = Key::E});
    return {controls, exit};
}

}  // namespace tocalune
