/*
 * Follows single visitors from their arrival to their end: watching and feeding, teasing and
 * fleeing, dying in several ways, dancing and being hit. The fixture builds the crowd scene, so a
 * test admits a visitor, waits for a state and then checks its timers from both sides. References
 * to visitors and food turn empty once the object is destroyed, and the tests use that to see that
 * something is gone.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "game/player/damage_receiver.h"
#include "game/visitors/cash_on.h"
#include "game/visitors/skeleton_replace.h"
#include "support/crowd_fixture.h"

namespace tocalune {
namespace {

struct Visitors : CrowdTest {
    Visitors() { build(); }

    bool foodIsThrown() {
        return run.waitUntil([] { return static_cast<bool>(findByName("VisitorFood")); });
    }
};

TEST_F(Visitors, WatchFeedTheBabyInAnArcAndLeave) {
    const auto visitor = admit();
    // A chance of 1 makes the throw certain, so the result does not hang on a random draw.
    visitor->throwChance = 1;
    ASSERT_TRUE(reaches(visitor, State::Reacting));
    EXPECT_EQ(visitor->object().position(), Vec3(4, 0, 1));
    // From (4, 0, 1) the way to the origin is (-4, 0, -1), so the visitor must have turned to face
    // the middle.
    EXPECT_TRUE(near(visitor->object().forward(), normalized({-4, 0, -1})));

    ASSERT_TRUE(foodIsThrown());
    const Ref<Object> food = findByName("VisitorFood");
    run.wait(0.4f);
    // The food has to rise above 2.9 m first and then come down to about 1 m over the origin. A
    // straight throw would fail the first check.
    EXPECT_GT(food->position().y, 2.9f);
    run.frame(22);
    EXPECT_TRUE(near(food->position(), worldUp, 0.25f));

    ASSERT_TRUE(reaches(visitor, State::Idle));
    EXPECT_FALSE(food);
    EXPECT_EQ(visitor->object().position(), spawner->exitPoint->position());
    // The visitor keeps its slot while it stands idle at the exit. Both must last until 9.3 s and
    // be gone by 9.7 s.
    run.wait(9.3f);
    EXPECT_TRUE(visitor && spawner->viewOccupied[0]);
    run.wait(0.4f);
    EXPECT_FALSE(visitor || spawner->viewOccupied[0]);
}

TEST_F(Visitors, TeaseUntilThePlayerComesNearThenRunOutByTheCageDoor) {
    const auto visitor = admit(true);
    ASSERT_TRUE(reaches(visitor, State::Teasing));
    spawner->player->setPosition({7, 0, 0});
    run.wait(1);
    EXPECT_EQ(visitor->animator->stateName(), "Tease") << "fled a player at exactly the detection range";
    EXPECT_EQ(baby->stateName(), baby_state::angry);
    EXPECT_TRUE(visitor->audioSource->loop);

    spawner->player->setPosition({6.9f, 0, 0});
    run.wait(0.3f);
    EXPECT_EQ(visitor->currentTarget, spawner->cageEntryPoint);
    EXPECT_EQ(baby->stateName(), baby_state::idle);
    // Teasing and screaming share one audio source. Fleeing has to end the loop without stopping
    // the source, or the scream would go silent too.
    EXPECT_FALSE(visitor->audioSource->loop);
    EXPECT_TRUE(visitor->audioSource->playing()) << "the scream was cut off with the teasing";
    EXPECT_TRUE(reaches(visitor, State::Idle, 2.2f));
    EXPECT_TRUE(run.waitUntil([&] { return !visitor; }, 11));
}

TEST_F(Visitors, WithNoSpawnerSetOffThemselvesAndAreHeldByAPause) {
    const auto visitor = instantiate(visitors::naughtyOnes()[0], {8, 0, 0}).get<VisitorScript>();
    // No spawner hands this visitor its way into the cage, so the points are set here.
    visitor->cageEntryPoint = spawner->cageEntryPoint;
    visitor->cageInsidePoint = spawner->cageInsidePoint;
    visitor->isPaused = true;
    EXPECT_FALSE(reaches(visitor, State::WalkingToView, 1));
    visitor->isPaused = false;
    // A frame of 0.1 s at speed 8 covers 0.8 m in one step. The visitor must still notice that it
    // has arrived and not step back and forth over its goal.
    run.frameTime = 0.1f;
    visitor->moveSpeed = 8;
    EXPECT_TRUE(reaches(visitor, State::Teasing, 2));
}

TEST_F(Visitors, BurnForThreeSecondsAndAreGoneAfterSix) {
    const auto visitor = admit();
    touch(visitor, "Lighter");
    run.wait(2.9f);
    // A second touch must not start the 3 s of burning again. If it did, death would come at 5.9
    // s, and the check at 5.8 s would find the visitor alive.
    touch(visitor, "Lighter");
    EXPECT_TRUE(visitor->fireEffect->playing() && !visitor->isDead);
    EXPECT_EQ(visitor->object().position(), Vec3(8, 0, 0));
    run.wait(2.9f);
    EXPECT_TRUE(visitor->isDead && !visitor->fireEffect->object().active());
    // The dead take no further harm: a shock now must not set off its reaction.
    touch(visitor, "ELectric");
    EXPECT_FALSE(visitor->isElectricReaction);
    // This makes 6.1 s since the first touch.
    run.wait(0.3f);
    EXPECT_FALSE(visitor);
}

TEST_F(Visitors, ShowTheirSkeletonOnceWhenShocked) {
    const auto visitor = admit();
    const auto models = visitor->object().get<skeletonreplace>();
    touch(visitor, "ELectric");
    // The second touch comes during the first shock and must be ignored, so the log holds a single
    // entry.
    touch(visitor, "ELectric");
    EXPECT_EQ(run.log.count("ElectricReaction"), 1);
    EXPECT_TRUE(models->skeleton->active() && !models->VisitorMesh->active());
    run.wait(3.4f);
    EXPECT_TRUE(visitor->isDead);
    run.wait(0.2f);
    EXPECT_FALSE(visitor);
}

TEST_F(Visitors, StopForGoodWhenShotOrPunchedAndOnlyTheShotOnesStay) {
    const auto shot = admit();
    const auto punched = admit();
    // Half a second of walking comes first, so that standing still afterwards means they were
    // stopped on their way.
    run.wait(0.5f);
    const Vec3 shotAt = shot->object().position();
    const Vec3 punchedAt = punched->object().position();
    // The fire is lit first because the bullet has to put it out. A burning visitor is removed
    // after 6 s, but this one must still lie there 22 s later.
    touch(shot, "Lighter");
    touch(shot, "Bullet");
    punched->object().get<DamageReceiver>()->TakeDamage(100);
    run.wait(2);
    EXPECT_EQ(punched->object().position(), punchedAt);
    run.wait(20);
    EXPECT_FALSE(punched);
    EXPECT_EQ(shot->object().position(), shotAt);
    EXPECT_EQ(shot->animator->stateName(1), "Die");
    EXPECT_FALSE(shot->object().get<Collider>()->enabled());
    EXPECT_FALSE(shot->fireEffect->playing());
}

TEST_F(Visitors, LeaveNoFoodInTheAirAndNoTeasingWhenTheyDie) {
    const auto feeder = admit();
    feeder->throwChance = 1;
    ASSERT_TRUE(foodIsThrown());
    touch(feeder, "Bullet");
    // The food was in the air when its thrower died, and has one frame to disappear.
    run.frame();
    EXPECT_FALSE(findByName("VisitorFood"));

    const auto teaser = admit(true);
    ASSERT_TRUE(reaches(teaser, State::Teasing));
    touch(teaser, "Bullet");
    // No frame runs after the shot, so the sound and the baby's anger must end within the touch
    // itself.
    EXPECT_FALSE(teaser->audioSource->playing());
    EXPECT_EQ(baby->stateName(), baby_state::idle);
}

TEST_F(Visitors, DanceUnderCashAndACelebrationEndsOnlyTheSteps) {
    Ref<Object> cash;
    run.build(
        [&](Scene& scene) { scene.add("CashOn").add<CashOn>().Cash = cash = scene.add("Cash").setActive(false); });
    const auto visitor = admit();
    // At speed 0 the visitor never arrives, so no change of state on arrival can disturb the
    // dance.
    visitor->moveSpeed = 0;
    visitor->StartDance();
    // The celebration ends between 2.9 and 3.1 s and takes the dance steps and the pause with it.
    // Cash and music belong to the dance and stay until StopDance.
    visitor->Celebrate();
    run.wait(2.9f);
    EXPECT_EQ(visitor->animator->stateName(1), "Dance");
    run.wait(0.2f);
    EXPECT_FALSE(visitor->animator->getBool("Dance") || visitor->isPaused);
    EXPECT_TRUE(cash->active() && visitor->audioSource->playing());
    visitor->StopDance();
    EXPECT_FALSE(cash->active() || visitor->audioSource->playing());
}

TEST_F(Visitors, FallRageAndStandIdleAfterAHit) {
    const auto visitor = admit();
    run.frame();
    visitor->ReactToHit();
    // Each wait starts where the last one ended, so the four states must come in this order, each
    // within 3.6 s.
    for (const char* state : {"Fall", "Angry", "StandUp", "Unharmed"}) {
        EXPECT_TRUE(run.waitUntil([&] { return visitor->animator->stateName(1) == state; }, 3.6f)) << state;
    }
    run.wait(1);
    EXPECT_EQ(visitor->currentState, State::Idle);
    EXPECT_FALSE(visitor->isPaused || visitor->isReactingToHit);
}

}  // namespace
}  // namespace tocalune
