/*
 * Drops gift boxes from the sky around the player and leaves an item in the place of one that is
 * collected. A spawner gets two templates, each a wrapping with its own list of contents. A box
 * made from them runs one coroutine that lowers it to where it was put, folds away its parachute,
 * waits and then removes it, unless Collect ends the visit sooner.
 */
#include "content/scenes/zoo/presents.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/item_particles.h"
#include "content/templates/items.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "game/player/interaction/interaction.h"
#include "game/player/props/random_object_spawner.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr float boxSide = 0.5f;
constexpr float canopyHeight = 1.7f;

// The colours are template arguments, so a pairing of colours is a function of its own, which
// meshOf can take as a template argument in turn.
template <const Color& paper, const Color& ribbon>
Shape giftBox() {
    // Stands 0.01 m proud of the lid, which would otherwise cover it: 0.035 against 0.025 m beyond
    // the sides, and 0.52 against 0.51 m high.
    const Shape band = box({0.1f, boxSide + 0.04f, boxSide + 0.07f}, ribbon);
    const Shape loop =
        torus(0.08f, 0.03f, ribbon, 8, 4).turned(90, 0, 0).scaled(1.3f, 1, 1.4f).at(0.1f, boxSide + 0.09f, 0);
    return (roundedBox(Vec3(boxSide), 0.03f, paper) + band + band.turned(0, 90, 0)).at(0, boxSide / 2, 0) +
           roundedBox({boxSide + 0.05f, 0.12f, boxSide + 0.05f}, 0.02f, paper.lighter(0.2f)).at(0, boxSide - 0.05f, 0) +
           loop.paired();
}

Shape parachute() {
    constexpr float radius = 0.85f;
    return dome(radius, {}, 12)
               .patterned(gores(12, palette::coral, Color::white()))
               .scaled(1, 0.7f, 1)
               .twoSided()
               .at(0, canopyHeight, 0) +
           rod({0, boxSide, 0}, {0, canopyHeight, radius}, 0.008f, palette::panel, 3).ring(6);
}

/// Floats down to where it was put, and waits there a while to be opened.
class Present : public Behaviour, public ICollectable {
public:
    std::vector<Template> contents;
    // Must be set by the template, since visit folds it away on landing.
    Ref<Object> canopy;

    void Collect() override {
        const Vec3 above = object().position() + worldUp * 0.6f;
        instantiate(random().pick(contents), above);
        instantiate(particles::burstOf("Pop", particles::punchStars()), above).destroy(1);
        playEffect(&SoundManager::confittiSound, 0.15f);
        object().setActive(false).destroy();
    }

private:
    void onStart() override { startRoutine(visit()); }

    Routine visit() {
        constexpr float height = 9;    // metres
        constexpr float fallTime = 5;  // seconds
        constexpr float stay = 35;     // seconds
        // Read before the first pose is set, because the loop works out its height from this
        // resting place and not from the previous pose.
        const Vec3 ground = object().position();
        const float yaw = random().range(0, 360);
        for (float left = fallTime; left > 0; left -= deltaTime()) {
            // Swings by up to 10 degrees, and ever less in the last second, so that the box comes
            // down level.
            const float sway = 10 * std::min(left, 1.0f) * std::sin(left * 3);
            object().setPose(ground + worldUp * (height * left / fallTime), euler(sway, yaw, 0));
            // Reaches full size half a second into the fall, when the box is still 8.1 m up.
            object().setLocalScale(eased(Ease::OutBack, 2 * (fallTime - left)));
            co_await nextFrame();
        }
        // The loop's last pose still has some time left and so lies above the ground; this one
        // rests exactly on it.
        object().setPose(ground, euler(0, yaw, 0));
        tweenScale(*canopy, {}, 0.6f);
        co_await seconds(stay);
        tweenScale(object(), {}, 0.5f);
        // The delay equals the length of the shrinking, so the box is gone from sight before it is
        // removed.
        object().destroy(0.5f);
    }
};

Template present(MeshPtr box, std::vector<Template> contents) {
    return {"Present", [box, contents](Object& object) {
                object.tag = "Present";
                object.setLocalScale(0);  // unseen until its start has lifted it into the sky
                show(object.setLayer(Layer::Zone), box);
                object.add<SphereCollider>(0.7f, worldUp * 0.4f).setTrigger(true);
                auto& gift = object.add<Present>();
                gift.contents = contents;
                gift.canopy = addPart(object, "Parachute", meshOf<parachute>());
            }};
}

}  // namespace

void addPresents(Zoo& zoo) {
    auto& spawner = zoo.scene.add("Presents").add<RandomObjectSpawner>();
    spawner.spawnPrefabs = {
        present(meshOf<giftBox<palette::teal, palette::banana>>(),
                {items::banana(), items::pineapple(), items::cola()}),
        present(meshOf<giftBox<palette::grape, palette::pink>>(),
                {items::watermelon(), items::bottle(), items::bomb()}),
    };
    spawner.spawnInterval = 20;
    spawner.maxSpawnedObjects = 3;
    spawner.spawnRadius = 9;
    spawner.player = zoo.player;
}

}  // namespace tocalune
