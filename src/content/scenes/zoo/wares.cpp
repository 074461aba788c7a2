/*
 * Sets wares out in a row on a shelf, and gives guns their camera and the player's hands their
 * references.
 */
#include "content/scenes/zoo/wares.h"

#include "content/scenes/zoo/zoo.h"
#include "content/templates/items.h"
#include "engine/physics/rigid_body.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"

namespace tocalune {

void layOut(const Zoo& zoo, const Shelf& shelf, const std::vector<Ware>& wares) {
    // Runs from the viewer's left to right: six wares on 3 m lie 0.5 m apart, the first 1.25 m
    // from the centre.
    const Vec3 step = euler(0, shelf.yaw, 0) * -worldRight * (shelf.length / static_cast<float>(wares.size()));
    Vec3 spot = shelf.centre - step * (static_cast<float>(wares.size() - 1) / 2);
    for (const Ware& ware : wares) {
        Object& item = items::place(ware.item, spot, ware.angles + worldUp * shelf.yaw);
        // Kinematic, so that gravity cannot move it off its spot.
        item.get<RigidBody>()->setKinematic(true);
        if (const Ref<Gun> gun = item.get<Gun>()) gun->playerCamera = zoo.camera;
        if (ware.slot) (*zoo.hands).*ware.slot = item;
        spot += step;
    }
}

}  // namespace tocalune
