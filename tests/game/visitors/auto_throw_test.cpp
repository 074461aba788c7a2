/*
 * Plays out the throwing of picked-up items at annoyed visitors, and what a hit does to them. The
 * fixture wires a player, its controls and one button together on a flat ground. Tests then add
 * items and visitors, let time run and read annoyance levels, velocities and the log. The last
 * test leaves the throwing out and raises the hit event itself to watch the ragdolls.
 */
#include "content/models/person_looks.h"
#include "content/sounds/sounds.h"
#include "content/templates/grumbler.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/shared/layers.h"
#include "game/visitors/monkey_controller.h"
#include "game/visitors/throw_ui_manager.h"
#include "game/visitors/throwable_item.h"
#include "game/visitors/visitor.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

struct AutoThrow : testing::Test {
    AutoThrow() {
        run.build([this](Scene& scene) {
            scene.add("Ground").add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
            Object& player = scene.add("Player");
            player.add<AudioSource>();
            monkey = player.add<MonkeyController>();
            monkey->holdPoint = player.addChild("holdPoint", worldUp);
            monkey->itemLayer = {layers::Throwable};
            monkey->visitorLayer = {layers::Picnicker};
            monkey->tauntSfx = sounds::taunt();
            auto& controls = scene.add("Controls").add<UIManager>();
            controls.monkey = monkey;
            controls.throwButton = button = controls.object().add<Button>();
        });
    }

    Ref<Object> addItem(Vec3 position) {
        // The ground's top lies at y = 0, so lifting the item by its radius of 0.1 sets it on the
        // ground instead of half inside it.
        Object& item = createObject("Item", position + worldUp * 0.1f).setLayer(layers::Throwable);
        item.add<SphereCollider>(0.1f);
        item.add<RigidBody>();
        item.add<ThrowableItem>();
        return item;
    }

    Ref<Visitor> addVisitor(Vec3 position, float annoyance, Grumbler::Fall fall = Grumbler::Fall::Faints) {
        Ref<Object> person;
        run.build([&](Scene& scene) {
            person = scene.add("Grumbler", position);
            buildGrumbler(*person, people::banker, annoyance, fall).monkey = monkey->object();
        });
        return person->get<Visitor>();
    }

    TestRun run;
    Ref<MonkeyController> monkey;
    Ref<Button> button;
};

TEST_F(AutoThrow, HoldsTheNearestItemUntilSomeoneIsAnnoyedEnoughThenHitsTheMostAnnoyed) {
    // Seen from the player at the origin this item is 2.5 m away and the next one 2 m, so the
    // order of adding cannot pass for nearness.
    addItem({-2.5f, 0, 0});
    const Ref<Object> nearest = addItem({0, 0, -2});
    const auto calm = addVisitor({2, 0, 0}, 0.4f);
    const auto worst = addVisitor({0, 0, 3.5f}, 0.4f);
    EXPECT_FALSE(button->interactable);
    run.wait(3);
    EXPECT_EQ(monkey->heldItem, nearest);
    EXPECT_TRUE(button->interactable);

    // Both visitors started at 0.4. The annoying action must lift the worst one above the calm
    // one's 0.5, or the throw would go to the wrong visitor.
    calm->annoyanceLevel = 0.5f;
    worst->DoAnnoyingAction();
    button->onClick.raise();
    // The velocity has no sideways part because the worst visitor stands straight ahead at x = 0.
    // A throw at the calm one, at x = 2, would show one.
    EXPECT_TRUE(near(nearest->get<RigidBody>()->velocity(), {0, 0.536f, 10}));
    run.wait(1.9f);
    EXPECT_EQ(run.log.count("Mr Grumble was hit! Annoyance now: 0.9"), 1);
    EXPECT_EQ(calm->annoyanceLevel, 0.5f);
    ASSERT_TRUE(monkey->IsHoldingItem());
    button->onClick.raise();
    EXPECT_TRUE(monkey->IsHoldingItem()) << "threw within the cool-down";
    // No press follows the refused one, so the second throw comes by itself, and it has landed by
    // 2.9 s after the first.
    run.wait(1);
    EXPECT_EQ(worst->annoyanceLevel, 1);
}

TEST_F(AutoThrow, TauntsWithNothingToThrowAndCarriesOnAfterBeingHidden) {
    // The visitor arrives while the player is hidden, so the taunt shows that the controller works
    // again once it is active.
    monkey->object().setActive(false);
    addVisitor({0, 0, 9}, 0.5f);
    monkey->object().setActive(true);
    EXPECT_TRUE(monkey->audioSource->playing());

    // The nearer item goes after 1 s, in the middle of its pick-up. The controller must turn to
    // the other one and throw it before 2 s are over.
    addItem({1, 0, 0})->destroy(1);
    addItem({2, 0, 0});
    EXPECT_TRUE(run.waitUntil([&] { return monkey->lastThrowTime > 0; }, 2))
        << "gave up when an item vanished during its pick-up";
}

TEST_F(AutoThrow, AGentleTouchIsNoHit) {
    const auto visitor = addVisitor({20, 0, 0}, 0);
    // At 2 m/s the gap of 0.7 m closes in under 0.35 s, so the contact falls well within the wait
    // of 1 s.
    addItem({19.3f, 1, 0})->get<RigidBody>()->setVelocity({2, 0, 0});
    run.wait(1);
    EXPECT_EQ(visitor->annoyanceLevel, 0);
}

TEST_F(AutoThrow, BothRagdollsFallInOnePieceAndGetUpAgain) {
    for (const Grumbler::Fall fall : {Grumbler::Fall::Faints, Grumbler::Fall::IsFlung}) {
        SCOPED_TRACE(static_cast<int>(fall));
        const Vec3 home{20, 0, 0};
        const auto visitor = addVisitor(home, 1, fall);
        Object& person = visitor->object();
        const Object& head = *person.descendant("head");
        const Object& hips = *person.descendant("hips");
        run.wait(1);
        // The standing distance from head to hips is the measure for the fall: a ragdoll that
        // comes apart would stretch it by more than 0.1 m.
        const float spine = distanceBetween(head, hips);

        visitor->hit.raise();
        run.wait(2.5f);
        EXPECT_FALSE(person.get<Animator>()->enabled());
        EXPECT_NEAR(head.position().y, 0.3f, 0.25f);
        EXPECT_NEAR(distanceBetween(head, hips), spine, 0.1f);
        // The flung body must land more than 1.5 m towards negative z, while the fainting one need
        // only stay short of z = 0.5.
        EXPECT_LT(hips.position().z, fall == Grumbler::Fall::IsFlung ? -1.5f : 0.5f);

        // By 8.5 s after the hit the visitor must stand at home again, with its collider back on.
        run.wait(6);
        EXPECT_TRUE(near(person.position(), home, 0.02f));
        EXPECT_GT(head.position().y, 1.2f);
        EXPECT_TRUE(person.get<Collider>()->enabled());
        // The next pass builds its visitor on the same spot, so this one has to be gone first.
        person.destroy();
        run.frame();
    }
}

}  // namespace
}  // namespace tocalune
