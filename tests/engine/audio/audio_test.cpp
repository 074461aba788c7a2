/*
 * Plays a one-second clip from a single source and checks, as time is advanced, which voices are
 * sounding, how far they have got and how they are heard.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

struct AudioTest : testing::Test {
    TestRun run;
    ClipPtr oneSecond = std::make_shared<AudioClip>(AudioClip{.name = "beep", .length = 1});
    // Members are initialised in order of declaration, so run has to stay above this one: the
    // speaker is created in the engine that run sets up.
    AudioSource& source = createObject("Speaker").add<AudioSource>();
};

TEST_F(AudioTest, AClipRunsOnRealTimeAtItsPitchAndThePauseHoldsIt) {
    source.clip = oneSecond;
    source.pitch = 2;
    source.play();
    setTimeScale(0);
    run.wait(0.4f);
    audio().paused = true;
    run.wait(5);
    EXPECT_TRUE(source.playing());
    audio().paused = false;
    // At pitch 2 the clip lasts half a second. It has had 0.4 before the pause, the 5 seconds of
    // pause do not count, and 0.15 more takes it past the end.
    run.wait(0.15f);
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, OneShotsOverlapALoopAndEndWithoutIt) {
    source.clip = oneSecond;
    source.loop = true;
    source.playOneShot(oneSecond);
    source.play();
    source.play();
    // The second play() adds no voice, which leaves the loop and the one-shot.
    EXPECT_EQ(audio().voices(nullptr).size(), 2);
    run.wait(2.5f);
    ASSERT_EQ(audio().voices(nullptr).size(), 1);
    EXPECT_NEAR(audio().voices(nullptr).front().time, 0.5f, 0.01f);

    source.object().setActive(false);
    // Playing while inactive does nothing, and it is not made up for when the object is shown
    // again.
    source.play();
    source.object().setActive(true);
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    // Turned right round, the listener has positive x on the left, hence the negative pan below.
    Object& listener = createObject("Ears").setLocalEuler({0, 180, 0});
    source.spatial = true;
    source.playOneShot(oneSecond);
    const auto heardAt = [&](float x) {
        source.object().setPosition({x, 0, 0});
        return audio().voices(&listener).front();
    };
    EXPECT_EQ(heardAt(0).gain, 1);
    EXPECT_EQ(heardAt(0).pan, 0);
    EXPECT_LT(heardAt(5).pan, -0.5f);
    EXPECT_LT(heardAt(15).gain, heardAt(5).gain);
    EXPECT_EQ(heardAt(source.range).gain, 0);
}

}  // namespace
}  // namespace tocalune
