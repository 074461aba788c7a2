/*
 * Sets up a walking body on a floor for tests of movement and interaction, with helpers that feed
 * input and let time pass. Input stays as it was left: push() does not centre the stick
 * afterwards, so a later wait or speed() still runs under it.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/locomotion/character.h"
#include "support/test_run.h"

namespace tocalune {

/// A body of the default settings, 2 m tall, standing at the origin of a flat floor.
class CharacterRig : public testing::Test {
protected:
    CharacterRig() {
        run.build([this](Scene& scene) {
            // The box is 2 m thick with its centre at -1, so its top is at height 0; the capsule's
            // centre at 1 puts the feet there too.
            scene.add("Floor", {0, -1, 0}).add<BoxCollider>(Vec3(400, 2, 400));
            Object& player = scene.add("Player", worldUp);
            capsule = player.add<CapsuleCollider>(0.4f, 2.0f);
            rigidBody = player.add<RigidBody>().freeze(Freeze::Rotation);
            body = player.add<TessarkCharacterAIO>();
            body->playerCamera = player.addChild("Eye").add<Camera>();
        });
        run.wait(0.2f);
    }

    static Object& addBlock(Vec3 centre, Vec3 size) {
        Object& block = createObject("Block", centre);
        block.add<BoxCollider>(size);
        return block;
    }

    void press(Key key) {
        // Down and up are queued for the same frame, which makes this the shortest tap.
        input().queueKey(key, true);
        input().queueKey(key, false);
        run.frame();
    }

    void push(Vec2 stick, float seconds) {
        input().setStick(stick);
        run.wait(seconds);
    }

    Vec3 feet() const { return rigidBody->position() - worldUp * (capsule->height() / 2); }

    /// Over the next second.
    float speed() {
        // Measures net displacement, so a body that turns or reverses reads slower than it moves.
        const Vec3 from = body->object().position();
        run.wait(1);
        return glm::length(horizontal(body->object().position() - from));
    }

    TestRun run;
    Ref<TessarkCharacterAIO> body;
    Ref<RigidBody> rigidBody;
    Ref<CapsuleCollider> capsule;
};

}  // namespace tocalune
