/*
 * Builds the zoo's player, hands and play screen, and gives tests short ways to put items in view
 * or in the hand. hang() creates an item and leaves it floating, hold() passes one on to the
 * hands, and throwIt() lets go of it again. Tests then read the outcome from the controller, the
 * item or the buttons in hud.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "content/scenes/zoo/hands.h"
#include "content/scenes/zoo/player.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/items.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/shared/pickable_object.h"
#include "support/test_run.h"

namespace tocalune {

/// The real monkey and its play screen on bare ground, standing at the origin and looking along +z.
class HandsRig : public testing::Test {
protected:
    HandsRig() { enter(); }

    void enter() {
        run.build([this](Scene& scene) {
            Zoo zoo{scene};
            scene.add("Ground", {0, -0.5f, 0}).add<BoxCollider>(Vec3{200, 1, 200});
            addPlayer(zoo);
            addHands(zoo);
            // Keeps the height that the player was built with and moves just the horizontal
            // position.
            zoo.player->setPosition({0, zoo.player->position().y, 0});
            hands = zoo.hands;
            hud = zoo.hud;
        });
        run.frame(2);
    }

    Vec3 eye() const { return hands->mainCamera->object().position(); }

    /// An item that hangs at `offset` from the eye; by default under the cross-hair.
    Object& hang(const Template& recipe, Vec3 offset = {0, 0, 2}) const {
        Object& item = instantiate(recipe, eye() + offset);
        // Kinematic, so gravity does not pull it out of the line of sight.
        item.get<RigidBody>()->setKinematic(true);
        if (const Ref<Gun> gun = item.get<Gun>()) gun->playerCamera = hands->mainCamera;
        return item;
    }

    Object& hold(const Template& recipe) {
        // Five metres behind the eye, the item cannot come under the cross-hair before it is
        // given.
        Object& item = hang(recipe, {0, 0, -5});
        hands->GiveItem(item);
        run.frame();
        return item;
    }

    void throwIt() {
        hands->ThrowObjectInHand();
        run.wait(0.35f);
    }

    static bool shown(const Ref<Button>& button) { return button->object().activeSelf(); }

    TestRun run;
    Ref<PlayerController> hands;
    Hud hud;
};

}  // namespace tocalune
