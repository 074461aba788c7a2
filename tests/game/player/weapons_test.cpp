/*
 * Puts weapons and wearables into the monkey's hands and checks which buttons appear, what is held
 * and what happens to targets and visitors. The rig supplies the hands, the HUD and the helpers
 * that hold, hang or throw an item; tests then raise button events or call the hands directly and
 * let frames pass. Most delays are pinned from both sides, by one check just before the change and
 * one just after it.
 */
#include "content/templates/visitors.h"
#include "engine/core/search.h"
#include "game/player/damage_receiver.h"
#include "game/shared/layers.h"
#include "game/visitors/visitor_script.h"
#include "hands_rig.h"

namespace tocalune {
namespace {

class Weapons : public HandsRig {
protected:
    /// Something to hit that does nothing by itself, `yaw` degrees off the monkey's facing.
    DamageReceiver& target(float yaw, float distance) const {
        Object& dummy = createObject("Target", hands->object().position() + alongYaw(yaw) * distance);
        dummy.tag = "Visitor";
        dummy.setLayer(layers::Enemy).add<CapsuleCollider>(0.3f, 2.4f, worldUp * 0.5f);
        // A kinematic body is not moved by gravity or collisions, so the target keeps the distance
        // and angle it was given.
        dummy.add<RigidBody>().setKinematic(true);
        // Callers that expect the target to be destroyed must keep a Ref, since a plain reference
        // would dangle.
        return dummy.add<DamageReceiver>();
    }

    static VisitorScript& visitorAt(Vec3 position) {
        return *instantiate(visitors::dayTrippers().front(), position).get<VisitorScript>();
    }

    /// Holds the wearable and presses the button that it is offered through.
    Object& offer(const Template& wearable, const Ref<Button>& button) {
        Object& item = hold(wearable);
        run.frame(3);
        EXPECT_TRUE(shown(button));
        // Two different booleans mean that exactly one of the two wearable buttons is up.
        EXPECT_NE(shown(hud.maskBtn), shown(hud.helmetBtn));
        // The item is returned while still on its way: it reaches the visitor about two seconds
        // after this press.
        button->onClick.raise();
        return item;
    }
};

// The bag sets the buttons of what it gives and leaves the others as they were: a displaced gun keeps the shoot
// button, and the money gun's button stays until the money gun is thrown.
TEST_F(Weapons, TheBagShowsTheButtonsOfWhatItGivesAndLeavesTheRest) {
    const std::vector<std::pair<Template, std::vector<Ref<Button>>>> steps{
        {items::pistol(), {hud.shootBtn, hud.throwBtn}},
        {items::moneyGun(), {hud.shootBtn, hud.moneyGunButton, hud.throwBtn}},
        {items::baseballBat(), {hud.PounchButton, hud.moneyGunButton}},
        {items::rifle(), {hud.shootBtn, hud.throwBtn, hud.switchGunBtn, hud.moneyGunButton}},
        {items::lighter(), {hud.throwBtn, hud.moneyGunButton}},
    };
    // The rows build on one another, as the hands keep what earlier rows gave them. The rifle is
    // the second gun after the pistol, which is when the switch button appears. A button missing
    // from a row must be hidden, so eatBtn, listed in none, has to stay down throughout.
    for (const auto& [item, expected] : steps) {
        hold(item);
        for (const auto& button :
             {hud.shootBtn, hud.throwBtn, hud.moneyGunButton, hud.PounchButton, hud.switchGunBtn, hud.eatBtn}) {
            EXPECT_EQ(shown(button), std::ranges::count(expected, button) == 1)
                << item.name() << ": " << button->object().name;
        }
    }
    hands->GiveItem(nullptr);
    EXPECT_EQ(run.log.count("Trying to give a NULL item!"), 1);
}

TEST_F(Weapons, SwitchingCyclesTheGunsThroughTheHandAndAThrowTakesOneOut) {
    const std::vector<Ref<Object>> guns{hold(items::pistol()), hold(items::rifle()), hold(items::drumGun())};
    // The drum gun, taken last, is at index 2, so the first switch wraps round to the pistol at 0.
    for (const int index : {0, 1, 2, 0, 1}) {
        hud.switchGunBtn->onClick.raise();
        run.frame();
        EXPECT_EQ(hands->currentGunIndex, index);
        EXPECT_EQ(hands->heldItem, guns[index]);
        // The search must turn up the gun in the hand alone, while the other two stay in the bag.
        EXPECT_EQ(findAll<Gun>(), std::vector{guns[index]->get<Gun>()});
    }
    // The loop ended on index 1, so the rifle is thrown. The pistol and the drum gun close up and
    // the index returns to 0, but the shoot button stays hidden although two guns are left.
    throwIt();
    EXPECT_EQ(hands->gunsInHand, (std::vector{guns[0]->get<Gun>(), guns[2]->get<Gun>()}));
    EXPECT_EQ(hands->currentGunIndex, 0);
    EXPECT_FALSE(shown(hud.shootBtn));
}

TEST_F(Weapons, AGunTakenWithThePickButtonIsOnlyCarried) {
    // The pick button stays up when the hand is emptied while the aim rests on a gun.
    hold(items::apple());
    const Object& taken = hang(items::blunderbuss());
    hands->EatItemInHand();
    run.wait(0.5f);
    ASSERT_TRUE(shown(hud.pickBtn));
    hud.pickBtn->onClick.raise();
    run.frame(2);

    EXPECT_EQ(hands->heldItem.get(), &taken);
    // Held but not current: picking up this way does not arm the player, so there is a throw
    // button and no shoot button.
    EXPECT_FALSE(hands->CurrentGun());
    EXPECT_TRUE(shown(hud.throwBtn));
    EXPECT_FALSE(shown(hud.shootBtn) || shown(hud.switchGunBtn));
    EXPECT_TRUE(taken.get<PickableObject>()->AD->activeSelf());
    EXPECT_FALSE(hands->_PlayerAnim->getBool("Grab"));
}

// A gun made current where it lies, by a reward or a switch, or fired while the bag has displaced it, comes into
// the hand first: it never fires from the ground.
TEST_F(Weapons, TheCurrentGunIsBroughtIntoTheHandWhereverItLay) {
    // The hands refer to the gun in three places, heldItem, pickableObjectInHand and CurrentGun(),
    // and these must agree once two frames have passed.
    const auto expectArmedWith = [this](const Object& gun) {
        run.frame(2);
        EXPECT_EQ(hands->heldItem.get(), &gun) << gun.name;
        EXPECT_EQ(hands->pickableObjectInHand.get(), &gun) << gun.name;
        EXPECT_EQ(hands->CurrentGun(), gun.get<Gun>()) << gun.name;
        EXPECT_TRUE(gun.active() && shown(hud.shootBtn)) << gun.name;
    };

    // Earned with a full hand, as the electric gun's fill allows.
    Object& apple = hold(items::apple());
    const Object& earned = hang(items::electricGun());
    hands->PickGun(*earned.get<Gun>());
    expectArmedWith(earned);
    // The apple must have been let go, not left attached beneath the new gun.
    EXPECT_FALSE(apple.parent());

    // Granted while it lies out of sight.
    Object& granted = hang(items::bananaGun(), {0, 0, 30});
    granted.setActive(false);
    hands->PickGun(*granted.get<Gun>());
    expectArmedWith(granted);
    // The gun earned before gives way to the granted one and is switched off.
    EXPECT_FALSE(earned.active());

    // Fired after the bag has put something else into the hand.
    hold(items::moneyGun());
    ASSERT_TRUE(shown(hud.shootBtn));
    hud.shootBtn->onClick.raise();
    expectArmedWith(granted);
    EXPECT_EQ(findAllByTag("Bullet").size(), 1);
}

TEST_F(Weapons, FourBulletsAtTheCrosshairFellATargetAndTheGunKeepsItsRate) {
    const Ref<DamageReceiver> victim = target(0, 8);
    hold(items::pistol());
    // Each round costs 25 health, although the trigger is pulled twice: the second pull, 0.1
    // seconds after the first, falls within the cooldown. The next round starts 0.5 seconds after
    // the last and hits again.
    for (const float health : {75.0f, 50.0f, 25.0f, 0.0f}) {
        hands->ShootGun();
        run.wait(0.1f);
        hands->ShootGun();
        run.wait(0.4f);
        EXPECT_EQ(victim->health, health);
        EXPECT_TRUE(findAllByTag("Bullet").empty());
    }
    // The fourth round started 0.5 seconds ago, so the felled target is still there 3.3 seconds
    // after that shot and gone by 3.6.
    run.wait(2.8f);
    EXPECT_TRUE(victim);
    run.wait(0.3f);
    EXPECT_FALSE(victim);
}

TEST_F(Weapons, AGunThatLacksAPartWarnsAndStillCoolsDown) {
    const Ref<Gun> gun = hang(items::pistol()).get<Gun>();
    gun->bulletPrefabs.clear();
    gun->Fire();
    // This second call comes while the gun is cooling down and so must not reach the check for
    // missing references. A call that warned therefore starts the cooldown just as a shot does;
    // 0.3 seconds later the same call warns.
    gun->firePoint = nullptr;
    gun->Fire();
    EXPECT_EQ(run.log.count("No bullet prefabs assigned!"), 1);
    EXPECT_EQ(run.log.count("Gun missing setup references!"), 0);
    run.wait(0.3f);
    gun->Fire();
    EXPECT_EQ(run.log.count("Gun missing setup references!"), 1);
}

TEST_F(Weapons, APunchKnocksBackAllWhoStandInFrontWithinReach) {
    // The values bracket the punch: 59 degrees is hit and -61 is not, which puts the edge near 60
    // to either side, and the reach lies between 1.5 and 2.6. The target behind is spared even at
    // distance 1.
    DamageReceiver& ahead = target(0, 1.5f);
    const Ref<DamageReceiver> aslant = target(59, 1.5f);
    const std::vector<Ref<DamageReceiver>> spared{target(-61, 1.5f), target(180, 1), target(-25, 2.6f)};
    // Copied before the punch, as the knockback is measured from here.
    const Vec3 stood = ahead.object().position();

    hands->Pounch();
    ASSERT_TRUE(run.waitUntil([&] { return ahead.health == 0; }, 0.5f));
    EXPECT_EQ(aslant->health, 0);
    aslant->object().destroy();
    run.wait(0.5f);

    // The push goes 2 units along a raised forward direction: (0, 0.5, 1) normalized and doubled
    // is about (0, 0.89, 1.79). The body is kinematic again afterwards, so it stays at that
    // height.
    EXPECT_TRUE(near(ahead.object().position(), stood + normalized({0, 0.5f, 1}) * 2.0f, 0.02f));
    EXPECT_TRUE(ahead.object().get<RigidBody>()->isKinematic());
    for (const auto& other : spared) EXPECT_EQ(other->health, 100);
}

TEST_F(Weapons, ABombScorchesThoseWhoStandClose) {
    // The bomb goes off at (0, 0, 10). This visitor is about 1.64 away, from offsets 1 and 1.3,
    // and the other one is 5 away.
    const VisitorScript& close = visitorAt({1, 0, 11.3f});
    const VisitorScript& distant = visitorAt({-5, 0, 10});
    const Object& bomb = items::place(items::bomb(), {0, 0, 10});
    hands->startRoutine(hands->HandleBombExplosion(bomb.get<PickableObject>()));
    run.wait(2.1f);
    EXPECT_TRUE(close.isOnFire);
    EXPECT_FALSE(distant.isOnFire);
}

TEST_F(Weapons, OnlyTheMoneyGunStartsTheDanceAndOnlyWithinItsRange) {
    VisitorScript& close = visitorAt({0, 0, -9});
    VisitorScript& distant = visitorAt({0, 0, 12});
    // Without the money gun in the hand, starting the hold has to change nothing.
    hands->OnMoneyGunHoldStart();
    EXPECT_FALSE(close.isPaused);

    hold(items::moneyGun());
    hud.moneyGunButton->onPress.raise();
    EXPECT_TRUE(close.isPaused);
    EXPECT_FALSE(distant.isPaused);
    // The gun is gone before the button is released, yet the dance must be over and the flag
    // cleared after the release.
    throwIt();
    hud.moneyGunButton->onRelease.raise();
    EXPECT_FALSE(close.isPaused || hands->hasMoneyGun);
}

TEST_F(Weapons, TheDanceEndsAlsoForWhoeverHasLeftTheRange) {
    VisitorScript& dancer = visitorAt({0, 0, 9});
    hold(items::moneyGun());
    hands->OnMoneyGunHoldStart();
    ASSERT_TRUE(dancer.animator->getBool("Dance"));
    // At 15 the dancer is farther out than the 12 that is already beyond range, so a fresh search
    // within range at the end would miss it.
    dancer.object().setPosition({0, 0, 15});
    hands->OnMoneyGunHoldEnd();
    EXPECT_FALSE(dancer.animator->getBool("Dance"));
}

TEST_F(Weapons, TheShockerIsOfferedWhileAVisitorIsWithinReach) {
    VisitorScript& visitor = visitorAt({0, 0, 3});
    hold(items::shocker());
    EXPECT_FALSE(shown(hud.shockBtn));
    visitor.object().setPosition({0, 0, 1.5f});
    run.frame();
    EXPECT_TRUE(shown(hud.shockBtn));
    hud.shockBtn->onClick.raise();
    EXPECT_TRUE(visitor.isElectricReaction);
}

TEST_F(Weapons, EachWearableEndsOnItsAnchorOfTheNearestVisitor) {
    // Listed first but farther away, at 2.5 against 1.5, so that taking the first visitor found
    // would fail.
    visitorAt({0, 0, 2.5f});
    const VisitorScript& nearest = visitorAt({1.5f, 0, 0});
    for (const auto& [wearable, button, anchor] : {std::tuple{items::faceMask(), hud.maskBtn, nearest.faceAnchor},
                                                   {items::helmet(), hud.helmetBtn, nearest.headAnchor},
                                                   {items::pacifier(), hud.maskBtn, nearest.PacifierAnchor}}) {
        Object& item = offer(wearable, button);
        run.wait(1.9f);
        // The item counts as held for the whole flight, and the hand empties only on arrival.
        EXPECT_EQ(hands->heldItem.get(), &item);
        run.wait(0.2f);
        EXPECT_EQ(item.parent(), anchor) << item.name;
        EXPECT_FALSE(hands->IsHoldingItem());
    }
}

TEST_F(Weapons, AWearableInFlightCopesWithWhatHappensMeanwhile) {
    VisitorScript& visitor = visitorAt({0, 0, 2});

    // A mask displaced from the hand still completes its flight, and its arrival must not take the
    // pistol that is now held.
    Object& displaced = offer(items::faceMask(), hud.maskBtn);
    Object& gun = hold(items::pistol());
    run.wait(2.1f);
    EXPECT_EQ(displaced.parent(), visitor.faceAnchor);
    EXPECT_TRUE(displaced.get<RigidBody>()->isKinematic());
    EXPECT_EQ(hands->heldItem.get(), &gun);

    // Throwing the helmet in mid-flight calls the flight off, so it ends without a parent.
    Object& thrown = offer(items::helmet(), hud.helmetBtn);
    throwIt();
    run.wait(2.1f);
    EXPECT_FALSE(thrown.parent());

    // This case comes last because it destroys the visitor that the other two need. The pacifier
    // has to drop to the ground, return to the Item layer and leave the hand empty.
    Object& orphaned = offer(items::pacifier(), hud.maskBtn);
    visitor.object().destroy();
    run.wait(3);
    EXPECT_LT(orphaned.position().y, 0.3f);
    EXPECT_EQ(orphaned.layer(), layers::Item);
    EXPECT_FALSE(hands->IsHoldingItem());
}

}  // namespace
}  // namespace tocalune
