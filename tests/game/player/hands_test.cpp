/*
 * Exercises the hands on the real play screen: where each kind of item is held, how it is offered
 * and taken, and what eating, throwing, dropping and swapping do to it. An item is put before the
 * eye or given straight to the controller, time is run, and parent, scale, physics and buttons are
 * read back. Several checks sit just before and just after a delay, so a changed delay shows up
 * here.
 */
#include "engine/core/search.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/services/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/skin_zone.h"
#include "game/shared/layers.h"
#include "game/shared/player_item_holder.h"
#include "hands_rig.h"

namespace tocalune {
namespace {

using Hands = HandsRig;
using Player = PlayerController;

// One row of the table below: the function that makes the recipe, the controller's member that
// holds the anchor, and the world scale expected in the hand.
struct Kind {
    Template (*item)();
    Ref<Object> Player::*anchor;
    float scale;
};

// Anchors may be shared, as by the three sodas; itemPositionInHand also receives names that no
// special anchor claims.
constexpr Kind kinds[] = {
    {items::gateKey, &Player::KeyPositionInHand, 0.8f},
    {items::cap, &Player::capPositionInHand, 1},
    {items::headphones, &Player::itemPositionInHand, 1},
    {items::waterBottle, &Player::waterBottlePositionInHand, 0.7f},
    {items::glasses, &Player::glassesPositionInHand, 0.7f},
    {items::camera, &Player::cameraPositionInHand, 0.7f},
    {items::apple, &Player::applePositionInHand, 0.18f},
    {items::orange, &Player::orangePositionInHand, 0.2f},
    {items::banana, &Player::bananaPositionInHand, 0.25f},
    {items::coconut, &Player::coconutPositionInHand, 0.8f},
    {items::pineapple, &Player::PineApplePositionInHand, 0.005f},
    {items::watermelon, &Player::ThrowitemPositionInHand, 1},
    {items::cola, &Player::SodaPositionInHand, 0.5f},
    {items::limeSoda, &Player::SodaPositionInHand, 0.5f},
    {items::grapeSoda, &Player::SodaPositionInHand, 0.5f},
    {items::coffee, &Player::CoffeaPositionInHand, 0.8f},
    {items::bottle, &Player::BearBottlePositionInHand, 0.5f},
    {items::pistol, &Player::gunPositionInHand, 1},
    {items::rifle, &Player::gunPositionInHand1, 0.25f},
    {items::drumGun, &Player::gunPositionInHand2, 0.4f},
    {items::blunderbuss, &Player::gunPositionInHand3, 0.7f},
    {items::bananaGun, &Player::gunPositionInHand4, 0.7f},
    {items::electricGun, &Player::GunSpacePositionInHand, 0.4f},
    {items::moneyGun, &Player::MoneyGunPositionInHand, 0.4f},
    {items::bomb, &Player::IsBoombPositionInHand, 0.3f},
    {items::poo, &Player::PooPositionInHand, 0.8f},
    {items::dart, &Player::IsDartPositionInHand, 0.8f},
    {items::basketball, &Player::itemPositionInHand, 1},
    {items::knife, &Player::IsKnifePositionInHand, 0.45f},
    {items::baseballBat, &Player::IsBaseBallBatPositionInHand, 0.35f},
    {items::cricketBat, &Player::IsIsChappoBatPositionInHand, 0.3f},
    {items::lighter, &Player::IsLighterBatPositionInHand, 0.7f},
    {items::boxingGlove, &Player::IsGlovePositionInHand, 0.6f},
    {items::axe, &Player::IsAxePositionInHand, 0.25f},
    {items::knuckleDuster, &Player::IsCastetPositionInHand, 0.4f},
    {items::cactus, &Player::IsCactusPositionInHand, 0.7f},
    {items::shocker, &Player::IsShockerPositionInHand, 0.5f},
    {items::faceMask, &Player::IsFaceMaskPositionInHand, 0.8f},
    {items::helmet, &Player::IsHalmetPositionInHand, 0.8f},
    {items::pacifier, &Player::IsPacifierPositionInHand, 0.6f},
};

/// The least angle between the line of sight and any corner of the item's model.
float degreesFromCrosshair(Object& item, const Object& view) {
    const Ref<MeshRenderer> model = item.getInChildren<MeshRenderer>();
    float least = 180;
    for (const Vec3& corner : model->mesh->vertices) {
        // Corners are taken to world space first, so the anchor's pose and the scale in the hand
        // both count.
        least = std::min(least, angleBetween(model->object().toWorld(corner) - view.position(), view.forward()));
    }
    return least;
}

TEST_F(Hands, HoldEveryKindAtItsAnchorAndScaleClearOfTheCrosshair) {
    for (const Kind& kind : kinds) {
        Object& item = hold(kind.item());
        SCOPED_TRACE(item.name);
        run.wait(0.5f);
        EXPECT_EQ(item.parent(), (*hands).*kind.anchor);
        EXPECT_TRUE(near(item.localPosition(), {}));
        // Dividing by the expected scale makes the tolerance relative; compared directly, the
        // pineapple's 0.005 could pass even if the scale were zero.
        EXPECT_TRUE(near(item.worldScale() / kind.scale, Vec3(1)));
        EXPECT_GT(degreesFromCrosshair(item, hands->mainCamera->object()), 5);
        // One rig serves the whole table, so the hand has to be empty before the next kind.
        item.destroy();
        run.frame();
    }
}

TEST_F(Hands, GoByTheFirstRowThatTheNameMatchesInItsCase) {
    for (const auto& [name, anchor] :
         {std::pair{"KnifePoo", &Player::PooPositionInHand}, {"Monkey", &Player::itemPositionInHand}}) {
        Object& item = hang(items::knife());
        // The name decides, not the template, which is a knife both times. KnifePoo fits two kinds
        // and goes to the poo anchor. Monkey contains "key" in small letters, which does not count
        // as a key, so it lands on the general anchor.
        item.name = name;
        hands->HoldItem(item);
        EXPECT_EQ(item.parent(), (*hands).*anchor) << name;
    }
}

TEST_F(Hands, OfferAPlainItemWithinReachAndTakeOnlyOne) {
    Object& banana = hang(items::banana(), {0, 0, hands->pickableItemDistance + 0.5f});
    run.frame();
    EXPECT_FALSE(shown(hud.pickBtn));

    banana.setPosition(eye() + worldForward * 2.0f);
    run.frame();
    EXPECT_TRUE(shown(hud.pickBtn));
    EXPECT_TRUE(banana.get<Outline>()->highlighted);

    hud.pickBtn->onClick.raise();
    EXPECT_EQ(hands->GetHeldItemType(), "Banana");
    EXPECT_TRUE(shown(hud.eatBtn) && shown(hud.throwBtn) && hands->_PlayerAnim->getBool("Grab"));

    Object& orange = hang(items::orange());
    run.frame(2);
    // Raising the event directly bypasses the button's visibility, so the controller itself has to
    // refuse a second item.
    hud.pickBtn->onClick.raise();
    EXPECT_EQ(hands->heldItem.get(), &banana);

    orange.setActive(false);
    run.frame();
    EXPECT_FALSE(shown(hud.pickBtn));
    EXPECT_FALSE(hands->hitObject);
}

TEST_F(Hands, TakeASpecialItemAfterAnUnbrokenFillAndAsAPlainOneOnceThrown) {
    Object& knife = hang(items::knife());
    // The flag alone does not make a special item a plain one: the fill still runs, and 1.5 s of
    // its 2 s give 0.75.
    knife.get<PickableObject>()->isThrown = true;
    run.wait(1.5f);
    EXPECT_NEAR(hud.fillBar->fillAmount, 0.75f, 0.02f);
    EXPECT_FALSE(shown(hud.pickBtn));

    // One frame out of sight empties the bar. Were the first 1.5 s kept, the fill would end 0.5 s
    // after the knife returns, not between 1.9 s and 2.1 s.
    knife.setActive(false);
    run.frame();
    knife.setActive(true);
    run.wait(1.9f);
    EXPECT_FALSE(hands->IsHoldingItem());
    run.wait(0.2f);
    EXPECT_EQ(hands->heldItem.get(), &knife);

    throwIt();
    knife.get<RigidBody>()->setKinematic(true);
    knife.setPose(eye() + worldForward * 2.0f, {});
    run.frame(2);
    EXPECT_TRUE(shown(hud.pickBtn));
}

TEST_F(Hands, AskForAGunOnlyOnceForEachFill) {
    Object& gun = hang(items::pistol());
    run.wait(2.1f);
    // The full bar leaves the gun waiting in PendingGunReward instead of putting it in the hand,
    // and the filling stops.
    EXPECT_EQ(Player::PendingGunReward, gun.get<Gun>());
    EXPECT_FALSE(hands->IsHoldingItem());
    EXPECT_FALSE(hands->isFilling);
    EXPECT_TRUE(shown(hud.pickBtn));
}

TEST_F(Hands, EatOnlyWhatIsEdible) {
    Object& knife = hold(items::knife());
    hands->EatItemInHand();
    run.wait(0.4f);
    EXPECT_EQ(hands->heldItem.get(), &knife);

    Object& apple = hold(items::apple());
    hands->EatItemInHand();
    // The apple outlasts 0.25 s and is gone by 0.35 s, so eating takes effect in between.
    run.wait(0.25f);
    EXPECT_TRUE(apple.active());
    run.wait(0.1f);
    EXPECT_FALSE(apple.active() || hands->IsHoldingItem() || hands->_PlayerAnim->getBool("Eat"));
}

TEST_F(Hands, ThrowAlongTheViewAndGiveAWeaponItsSizeBack) {
    // An axe in the hand is scaled to 0.25, as listed in kinds, so 0.5 after the throw must have
    // been restored.
    Object& axe = hang(items::axe()).setLocalScale(0.5f);
    hands->HoldItem(axe);
    throwIt();
    EXPECT_FALSE(hands->IsHoldingItem() || axe.parent());
    EXPECT_NEAR(axe.get<RigidBody>()->velocity().z, axe.get<PickableObject>()->throwForce, 0.01f);
    EXPECT_TRUE(near(axe.localScale(), Vec3(0.5f)));
    EXPECT_EQ(axe.layer(), layers::Item);
}

TEST_F(Hands, NeverLetGoBeyondAWallThatTheyReachThrough) {
    // The wall spans z from 0.37 to 0.47, near enough for the hand to reach through it. Both ways
    // of letting go, throwing and dropping, must leave the item on the near side.
    createObject("Wall", {0, 2, 0.42f}).add<BoxCollider>(Vec3{20, 4, 0.1f});
    Object& thrown = hold(items::gateKey());
    throwIt();
    Object& dropped = hold(items::apple());
    hands->DropItem();
    run.wait(1);
    EXPECT_LT(thrown.position().z, 0.42f);
    EXPECT_LT(dropped.position().z, 0.42f);
}

TEST_F(Hands, SendAHomeKindHomeUnlessItIsTakenAgain) {
    Object& lighter = items::place(items::lighter(), {5, 0, 0});
    const Vec3 home = lighter.position();
    run.frame();
    hands->HoldItem(lighter);
    throwIt();
    run.wait(2);
    EXPECT_TRUE(near(lighter.position(), home, 0.01f));
    EXPECT_TRUE(lighter.get<RigidBody>()->isKinematic());

    hands->HoldItem(lighter);
    throwIt();
    // Taking it again must cancel the pending return: 2.5 s on top of the 0.35 s in throwIt()
    // outlasts the first trip home.
    hands->HoldItem(lighter);
    run.wait(2.5f);
    EXPECT_TRUE(near(lighter.localPosition(), {}));
}

TEST_F(Hands, SetOffABombAfterItsFuse) {
    // A Ref turns empty once its object is destroyed, which the last check relies on.
    const Ref<Object> bomb = hold(items::bomb());
    throwIt();
    // Counted from the throw, with the 0.35 s in throwIt(): nothing at 1.7 s, an explosion with
    // the bomb still there at 1.9 s, no bomb at 2.45 s.
    run.wait(1.35f);
    EXPECT_FALSE(findByName("Explosion"));
    run.wait(0.2f);
    EXPECT_TRUE(findByName("Explosion") && bomb);
    run.wait(0.55f);
    EXPECT_FALSE(bomb);
}

TEST_F(Hands, ChangeSkinOnlyToOneThatExists) {
    const TexturePtr fur = hands->PlayerHandMaterial->mainTexture();
    // The nearest indices outside the list, one below the first and one past the last.
    for (const int missing : {-1, static_cast<int>(hands->PlayerHandTexture.size())}) {
        preferences().setInt(offeredSkinKey, missing);
        hands->ChangeTexture();
        EXPECT_EQ(hands->PlayerHandMaterial->mainTexture(), fur);
    }
    preferences().setInt(offeredSkinKey, 2);
    hands->ChangeTexture();
    EXPECT_EQ(hands->PlayerHandMaterial->mainTexture(), hands->PlayerHandTexture[2]);
}

TEST_F(Hands, ReadOddSavedReliefsSoundly) {
    run.store.stored = {{"PooCount", -2}, {"PeeCount", 2}, {"PeeLocked", 7}};
    // The rig already entered once in its constructor, so the game must start over to read these
    // values.
    run.restart();
    enter();
    EXPECT_FALSE(hud.hub->pooLockImage->object().activeSelf());

    hands->DoPoo();
    hands->DoPee();
    run.wait(0.5f);
    EXPECT_FALSE(findByName("Poo"));
    EXPECT_TRUE(hud.hub->pooLockImage->object().activeSelf());
    EXPECT_EQ(findByName("Pee")->parent(), hands->peeSpawnPoint);
    // A negative count acts as none left: it is stored as 0 and locked. The other count drops from
    // 2 to 1, and its odd lock value 7 is replaced by 0.
    EXPECT_EQ(run.store.stored,
              (PreferenceValues{{"PooCount", 0}, {"PooLocked", 1}, {"PeeCount", 1}, {"PeeLocked", 0}}));
    run.wait(5);
    EXPECT_FALSE(findByName("Pee"));
}

TEST_F(Hands, ThePlainHolderSwapsOneItemForAnother) {
    const Ref<PlayerItemHolder> holder = findFirst<PlayerItemHolder>();
    Object& apple = hang(items::apple());
    holder->HoldItem(apple);
    holder->HoldItem(hang(items::coconut()));
    EXPECT_EQ(holder->GetHeldItemType(), "Coconut");
    // hang() had made the apple kinematic, so false here shows that the swap gave it back to
    // physics.
    EXPECT_FALSE(apple.parent() || apple.get<RigidBody>()->isKinematic());
}

}  // namespace
}  // namespace tocalune
