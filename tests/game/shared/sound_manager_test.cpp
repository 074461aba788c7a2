/*
 * Checks which clips can be heard as scenes change, effects end and switches are off. The kept
 * managers supply the clips and the music lists, so a test that leaves them out gets a manager
 * without sounds. Most checks read the audio engine's voices rather than the manager's own state.
 */
#include "game/shared/sound_manager.h"

#include "content/scenes/kept_managers.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

// A muted voice may still be running, so only a gain above zero counts as heard.
std::vector<ClipPtr> audibleClips() {
    std::vector<ClipPtr> clips;
    for (const Voice& voice : audio().voices(nullptr)) {
        if (voice.gain > 0) clips.push_back(voice.clip);
    }
    return clips;
}

TEST(SoundManager, KeepsTheFirstManagerAndPicksEachScenesMusic) {
    TestRun run;
    run.build(addFirstManagers);
    run.load("Character Selection");
    EXPECT_EQ(audibleClips(), std::vector{sounds::menuMusic()});

    // A second manager gives way to the first, which must still choose the music for the next
    // scene.
    run.build([](Scene& scene) { scene.add("Second").add<SoundManager>(); });
    run.load("Tocalune");
    SoundManager& manager = SoundManager::Instance();
    EXPECT_EQ(findAll<SoundManager>().size(), 1);
    ASSERT_EQ(audibleClips().size(), 1);
    EXPECT_EQ(std::ranges::count(manager.gameplayMusic, audibleClips().front()), 1);

    // A scene whose clip is null keeps the tune that was playing, whereas an empty gameplay list
    // silences it.
    const auto playTune = audibleClips();
    manager.CutSceneMusic = nullptr;
    run.load("Cutscene");
    EXPECT_EQ(audibleClips(), playTune);

    manager.gameplayMusic.clear();
    run.load("Tocalune");
    EXPECT_TRUE(audibleClips().empty());
}

TEST(SoundManager, EachEffectHasASourceThatOutlastsItByHalfASecond) {
    TestRun run;
    run.build(addFirstManagers);
    const auto sources = [] { return SoundManager::Instance().soundEffectSource->getAll<AudioSource>().size(); };
    playEffect(&SoundManager::FailSound, 0.5f);
    playEffect(&SoundManager::FailSound, 0.5f);
    // Both effects are alive 0.45 seconds after the clip's end and gone at 0.55. Playing the same
    // clip twice makes two sources.
    run.wait(sounds::fail()->length + 0.45f);
    EXPECT_EQ(sources(), 2);
    run.wait(0.1f);
    EXPECT_EQ(sources(), 0);
}

TEST(SoundManager, WhatWasSwitchedOffIsSilentFromTheFirstFrame) {
    for (const std::string key : {"music", "sound"}) {
        TestRun run;
        // A stored 1 means off, and it is there before the managers are built so that no frame is
        // heard first. Turning the sound off also silences the visitor, whose source is not the
        // manager's.
        preferences().setInt(key, 1);
        run.build(addFirstManagers);
        playButtonClick();
        createObject("Visitor").add<AudioSource>().playOneShot(sounds::scared());
        run.frame();
        const auto expected =
            key == "music" ? std::vector{sounds::buttonClick(), sounds::scared()} : std::vector<ClipPtr>{};
        EXPECT_EQ(audibleClips(), expected) << key;
    }
}

TEST(SoundManager, OneThatMadeItselfPlaysNothing) {
    TestRun run;
    // Asking for the instance creates the object when there is none.
    SoundManager::Instance().PlaySoundEffect(sounds::gem(), 1);
    run.load("Tocalune");
    EXPECT_TRUE(findByName("SoundManager"));
    EXPECT_TRUE(audibleClips().empty());
}

}  // namespace
}  // namespace tocalune
