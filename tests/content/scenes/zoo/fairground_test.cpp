/*
 * Tries the zoo's fairground pieces and the rides' looks. Darts and the basketball are thrown
 * through the screen and followed until they can be used again. The tornado, the ride dummies and
 * the vehicle skins are checked directly, the last two in small scenes that set the saved choice
 * first.
 */
#include "content/models/monkey_looks.h"
#include "content/templates/ride_dummies.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/player_controller.h"
#include "game/vehicles/basket_ball.h"
#include "game/vehicles/darts.h"
#include "game/vehicles/vehicle_skins.h"
#include "support/scene_pilot.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

using DummyType = RV_DummyPlayerSetting::DummyType;

struct FairGames : testing::Test {
    ScenePilot pilot{"Tocalune"};
};

TEST_F(FairGames, ADartSticksAndComesBackUnlessItIsInTheHand) {
    pilot.play({"warp StallDart2 1.2", "tap pickBtn", "expect held StallDart2"});
    const Ref<Object> dart = PlayerController::Instance->heldItem;
    const Ref<ParticleSystem> confetti = dart->get<Darts>()->CelebrationParticle;
    pilot.play({"face DartBoard", "tap throwBtn", "wait 0.6"});
    // A short distance together with a kinematic body shows that the dart is stuck in the board
    // and not falling past it.
    EXPECT_LT(distanceBetween(*dart, *findByName("DartBoard")), 0.9f);
    EXPECT_TRUE(dart->get<RigidBody>()->isKinematic() && confetti->playing());
    EXPECT_FALSE(dart->get<Outline>()->enabled());
    pilot.play({"wait 10.5"});
    // After about ten seconds the dart lies near the player, free to move again.
    EXPECT_LT(distanceBetween(*dart, PlayerController::Instance->object()), 2.2f);
    EXPECT_FALSE(dart->get<RigidBody>()->isKinematic());

    PlayerController::Instance->HoldItem(*dart);
    PlayerController::Instance->ThrowObjectInHand();
    pilot.play({"wait 1"});
    // Without a dart that has stuck, no return would be pending and the rest would prove nothing.
    ASSERT_TRUE(dart->get<RigidBody>()->isKinematic());
    PlayerController::Instance->HoldItem(*dart);
    // The wait outlasts the pending return, which must not pull the dart out of the hand.
    pilot.play({"wait 10.5", "expect held StallDart2"});
    EXPECT_TRUE(near(dart->localPosition(), {}));
    EXPECT_TRUE(dart->get<RigidBody>()->isKinematic() && dart->get<Outline>()->enabled());
}

TEST_F(FairGames, ABallThrownAtTheBackboardDropsThroughAndArmsTheHoopAgain) {
    const Ref<BasketBall> basket = findFirst<BasketBall>();
    pilot.play({"warp CourtBall1 1.2", "tap pickBtn", "expect held CourtBall1"});
    const Ref<Object> ball = PlayerController::Instance->heldItem;
    // Three spots at different angles and distances, so that scoring does not depend on one lucky
    // line.
    for (const char* spot : {"walk -10 25.2", "walk -11.5 25.6", "walk -10 26.5"}) {
        pilot.play({spot, "face Backboard", "tap throwBtn"});
        EXPECT_TRUE(pilot.stage().waitUntil([&] { return basket->CelebrationParticle->playing(); }, 2)) << spot;
        EXPECT_TRUE(near(ball->position(), basket->object().position(), 0.4f));
        pilot.play({"wait 3.5"});
        // The collider has to be on again before the next throw can count.
        EXPECT_TRUE(basket->dropBasketBall->object().get<Collider>()->enabled());
        PlayerController::Instance->HoldItem(*ball);
        // The next turn taps this button, so it must be showing once the ball is back in the hand.
        PlayerController::Instance->throwBtn->setActive(true);
    }
}

TEST(RideDummies, TheSelectedCharacterRidesAndAnUnknownOneLeavesTheSeatEmpty) {
    for (const int selected : {0, 3, 4, -1}) {
        TestRun run;
        // Zero is left unsaved, which also checks that the first character is the default.
        if (selected != 0) preferences().setInt("SelectedPlayer", selected);
        Ref<RV_DummyPlayerSetting> dummy;
        run.build([&dummy](Scene& scene) { dummy = addRideDummy(scene.add("Ride"), {}, DummyType::Rollercoaster); });
        run.wait(0.5f);
        const bool known = selected >= 0 && selected < std::ssize(monkeyDolls);
        // For an index outside the list no doll matches, so all of them must be hidden.
        for (int i = 0; i < std::ssize(monkeyDolls); ++i) EXPECT_EQ(dummy->playersDummy[i]->active(), i == selected);
        EXPECT_EQ(dummy->anim->stateName() == "DanceRoller", known);
    }
}

TEST_F(FairGames, TheTornadoWhirlsAndSoundsAgainWhenItIsShownAgain) {
    const Ref<Grenade> wind = findFirst<Grenade>();
    EXPECT_TRUE(findByName("Tornadopart"));
    EXPECT_TRUE(wind->explosionSound->playing());
    // Silenced by hand first, so that the sound heard afterwards must come from showing the object
    // again.
    wind->explosionSound->stop();
    wind->object().setActive(false).setActive(true);
    EXPECT_TRUE(wind->explosionSound->playing());
}

TEST(VehicleSkins, EachKindGoesByItsOwnKeyAndIgnoresAnIndexItLacks) {
    using Skins = TextureSetVehicles;
    using Type = Skins::VehicleType;
    // The pointer to a member lets one loop fill and read a different texture list for each kind.
    const std::vector<std::tuple<Type, const char*, std::vector<TexturePtr> Skins::*>> kinds{
        {Type::AirBalloon, "balloon", &Skins::AirBalloon},
        {Type::Cycle, "Bicycle", &Skins::Cycle},
        {Type::Drone, "drone", &Skins::Drone},
        {Type::Helicopter, "heli", &Skins::Helicopter},
        {Type::Flycar, "flycar", &Skins::Flycar}};
    for (const auto& [type, key, textures] : kinds) {
        // A new run for each kind starts without a saved index, so the first texture is expected.
        TestRun run;
        auto& skins = createObject("Vehicle").add<Skins>();
        skins.type = type;
        skins.Main = makeMaterial();
        skins.*textures = {std::make_shared<Texture>(), std::make_shared<Texture>()};
        skins.ApplyTexture();
        EXPECT_EQ(skins.Main->mainTexture(), (skins.*textures)[0]) << key;
        // Index 1 selects the second texture. With two textures, 2 and -1 are out of range and
        // must leave it on, where clamping -1 to 0 would bring back the first.
        for (const int index : {1, 2, -1}) {
            preferences().setInt(key, index);
            skins.ApplyTexture();
            EXPECT_EQ(skins.Main->mainTexture(), (skins.*textures)[1]) << key;
        }
    }
}

}  // namespace
}  // namespace tocalune
