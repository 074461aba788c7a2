/*
 * Lets the rigged character use a lever and a platform and collect gems, and opens doors directly,
 * checking the effect on the object or on the body. Expected positions follow from the sizes and
 * offsets given in each test, so moving an object means working them out again.
 */
#include "character_rig.h"
#include "engine/ui/text.h"
#include "game/player/interaction/collectable_gem.h"
#include "game/player/interaction/door.h"
#include "game/player/interaction/moving_platform.h"

namespace tocalune {
namespace {

using Interaction = CharacterRig;

TEST_F(Interaction, TheKeyUsesWhatIsAimedAtWithinReach) {
    int uses = 0;
    // At 1.8 m the block is level with the eye. Its near face lies at 4.75 m, out of reach, and at
    // 3.75 m after the move.
    Object& lever = addBlock({0, 1.8f, 5}, Vec3(0.5f));
    lever.add<Interactable>().OnInteract.add(lever, [&uses] { ++uses; });
    press(Key::E);
    EXPECT_EQ(uses, 0);
    lever.setPosition({0, 1.8f, 4});
    press(Key::E);
    EXPECT_EQ(uses, 1);
}

TEST_F(Interaction, ADoorOpensOnceEitherWay) {
    for (const bool reverse : {false, true}) {
        Object& leaf = createObject("Door", {9, 0, 0}).setLocalEuler({0, 30, 0});
        // The component is gone once the door is open, while the leaf stays. A leaf at 30 degrees
        // turns by 105: up to 135 in reverse, otherwise down to -75, which reads as 285.
        const Ref door = leaf.add<Door>();
        door->reverse = reverse;
        EXPECT_TRUE(door->Interact());
        EXPECT_FALSE(door->Interact());
        run.wait(1.1f);
        EXPECT_FALSE(door);
        EXPECT_NEAR(leaf.localEuler().y, reverse ? 135 : 285, 0.1f);
    }
}

TEST_F(Interaction, GemsAreCollectedWithOrWithoutACounter) {
    const auto walkThroughGem = [this] {
        // Placed relative to the feet, as the second walk starts where the first one ended.
        const Ref gem = createObject("Gem", feet() + Vec3(0, 1, 2));
        gem->add<SphereCollider>().setTrigger(true);
        gem->add<CollectableGem>();
        push({0, 1}, 1);
        return !gem;
    };
    EXPECT_TRUE(walkThroughGem());

    Object& holder = createObject("Counter");
    auto& counter = holder.add<CollectableCounter>();
    counter.counter = holder.add<Text>();
    counter.currentCount = 11;
    EXPECT_TRUE(walkThroughGem());
    EXPECT_EQ(counter.counter->text, "0012");
}

TEST_F(Interaction, APlatformRestsAtEachEndAndCarriesTheBody) {
    Object& deck = addBlock({0, 2, 0}, {2, 0.2f, 2});
    deck.add<RigidBody>().setKinematic(true);
    auto& platform = deck.add<MovingPlatform>();
    platform.StartPosition = {};
    platform.EndPosition = {0, 0.9f, 1.2f};  // two seconds away
    // Deck centre 2, half its thickness 0.1 and half the body 1 make 3.1, so the body starts on
    // the deck.
    body->object().setPosition({0, 3.1f, 0});

    struct Moment {
        float time;
        float share;
    };
    // The times fit 3 s of rest and 2 s of travel: away from 3 to 5, rest to 8, back by 10, rest
    // to 13. So 4 s is halfway.
    for (const Moment moment : {Moment{2.9f, 0}, {4, 0.5f}, {5.5f, 1}, {8, 1}, {11, 0}, {13, 0}}) {
        run.wait(moment.time - gameTime());
        const Vec3 expected = Vec3(0, 2, 0) + Vec3(0, 0.9f, 1.2f) * moment.share;
        EXPECT_TRUE(near(deck.position(), expected, 0.08f)) << moment.time;
        EXPECT_TRUE(near(feet(), expected + worldUp * 0.1f, 0.25f)) << moment.time;
    }
}

}  // namespace
}  // namespace tocalune
