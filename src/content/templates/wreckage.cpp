/*
 * Makes the short-lived objects that take over when an item breaks or explodes. A fragile item
 * launches itself along the camera's view when created, and on contact swaps itself for pieces, a
 * splash and a sound. An explosion hides the bomb's model, detaches itself, plays its effects and
 * throws out a ring of embers. Pieces, splashes, embers and the blast each have a set time after
 * which they are destroyed.
 */
#include "content/templates/wreckage.h"

#include "content/models/items/food.h"
#include "content/models/kit.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "content/templates/item_particles.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/player/props/markers.h"
#include "game/shared/layers.h"
#include "game/shared/sound_manager.h"

namespace tocalune::wreckage {
namespace {

constexpr float effectLife = 2.5f;  // seconds

/// Lies about for a while, then shrinks away.
class Litter : public Behaviour {
private:
    // The random wait keeps the pieces of one item from all vanishing at the same moment.
    void onStart() override { callAfter(random().range(3, 4), &Litter::vanish); }
    void vanish() {
        constexpr float shrinkTime = 0.4f;
        // Only the model shrinks. The object is destroyed after the same 0.4 s, just as the model
        // reaches nothing.
        tweenScale(*object().child("Model"), {}, shrinkTime);
        object().destroy(shrinkTime);
    }
};

Template piece(const MeshPtr& mesh) {
    return {"Piece", [mesh](Object& object) {
                object.setLayer(layers::Debris);
                object.add<BoxCollider>(Vec3{0.1f, 0.1f, 0.07f});
                object.add<RigidBody>().setMass(0.05f);
                object.add<Litter>();
                // The random size applies to the model alone; the collider is the same box for
                // every piece.
                kit::addPart(object, "Model", mesh).setLocalScale(random().range(1, 1.7f));
            }};
}

struct Breakage {
    MeshPtr whole;
    MeshPtr piece;
    Color juice;
    // A function rather than a clip, so the clip is asked for only when the item breaks.
    ClipPtr (*sound)();
};

/// Flies the way the player looks, and breaks on whatever it meets.
class Fragile : public Behaviour {
public:
    explicit Fragile(Breakage breakage) : breakage_(std::move(breakage)) {}

private:
    static constexpr float speed = 9;  // m/s
    static constexpr int pieceCount = 9;

    // Needs the rigid body, which fragile() therefore adds before this behaviour. Spinning about
    // the camera's right axis makes the item tumble end over end along its flight.
    void onCreate() override {
        const Object& view = mainCamera()->object();
        const Ref<RigidBody> body = object().get<RigidBody>();
        body->setVelocity(view.forward() * speed);
        body->setAngularVelocity(view.right() * RigidBody::maxSpin);
    }

    void onContact(const Contact& contact) override {
        // Starts the pieces a little way out along the normal, clear of the surface that was hit.
        const Vec3 spot = contact.point + contact.normal * 0.15f;
        for (int i = 0; i < pieceCount; ++i) {
            // One random vector sets a piece's place, rotation and speed, so pieces fly outward
            // from where they begin. A scatter of (1, 0, 0) puts a piece 0.08 to the side and adds
            // 3 m/s that way to the 2.5 m/s off the surface.
            const Vec3 scatter = random().insideUnitSphere();
            Object& shard = instantiate(piece(breakage_.piece), spot + scatter * 0.08f, euler(scatter * 180.0f));
            shard.get<RigidBody>()->setVelocity(contact.normal * 2.5f + scatter * 3.0f);
        }
        instantiate(particles::burstOf("Splash", particles::splash(breakage_.juice)), spot).destroy(effectLife);
        SoundManager::Instance().PlaySoundEffect(breakage_.sound(), 0.5f);
        object().setActive(false).destroy();
    }

    Breakage breakage_;
};

Template fragile(std::string name, const Breakage& breakage) {
    // Captures a copy of the breakage, since the caller's is a temporary that is gone before the
    // template is used.
    return {std::move(name), [breakage](Object& object) {
                object.setLayer(layers::Projectile);
                object.add<SphereCollider>(0.1f);
                object.add<RigidBody>();
                object.add<Fragile>(breakage);
                kit::show(object, breakage.whole);
            }};
}

// Has a collider and a body but no model. Without gravity it flies level.
Template ember() {
    return {"Ember", [](Object& object) {
                object.tag = "Lighter";
                object.setLayer(layers::Projectile);
                object.add<SphereCollider>(0.2f);
                object.add<RigidBody>().setMass(0.02f).setUseGravity(false);
            }};
}

/// Leaves the bomb, so that the smoke outlasts it.
class Blast : public Behaviour {
private:
    static constexpr int emberCount = 16;
    static constexpr float emberSpeed = 9;    // m/s
    static constexpr float emberLife = 0.3f;  // seconds

    // The bomb can be reached only while it is still the parent, so its model is hidden before the
    // blast detaches. Clearing the rotation then drops any tilt taken over from the bomb.
    void onStart() override {
        object().parent()->child("Model")->setActive(false);
        object().setParent(nullptr);
        object().setRotation({}).destroy(effectLife);
        object().get<ParticleSystem>()->play();
        SoundManager::Instance().PlaySoundEffect(sounds::explosion(), 0.7f);
        for (int i = 0; i < emberCount; ++i) {
            Object& spark = instantiate(ember(), object().position() + worldUp * 0.5f);
            // The embers leave evenly spaced, at 0, 22.5, 45 degrees and so on. At 9 m/s for 0.3 s
            // each gets about 2.7 m away, which sets the reach of the fire.
            spark.get<RigidBody>()->setVelocity(alongYaw(360.0f * i / emberCount) * emberSpeed);
            spark.destroy(emberLife);
        }
    }
};

}  // namespace

Template smashingBottle() {
    return fragile("BrokenBottle", {kit::meshOf<models::glassBottle>(), kit::meshOf<models::glassShard>(),
                                    palette::banana, sounds::glass});
}

Template burstingMelon() {
    return fragile("BrokenMelon", {kit::meshOf<models::watermelon>(), kit::meshOf<models::melonChunk>(),
                                   models::melonFlesh, sounds::splash});
}

// Must be made as a child of an object that has a "Model" child. The smoke sits on the root itself
// because Blast looks there for the particle system to play.
Template explosion() {
    return {"Explosion", [](Object& object) {
                particles::addWaiting(object, particles::smokeCloud());
                particles::addWaiting(object.addChild("Fire"), particles::fireball());
                particles::addWaiting(object.addChild("Stars"), particles::punchStars());
                object.add<BoomParticle>();
                object.add<Blast>();
            }};
}

}  // namespace tocalune::wreckage
