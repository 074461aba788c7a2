#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace tocalune {

class AudioSource;

/// The game's one sound player: it outlives the scenes, picks each one's music and plays the effects.
class SoundManager : public Behaviour {
public:
    /// The kept manager; failing that, the first in the scene; failing that, a new one that plays nothing.
    static SoundManager& Instance();

    Ref<AudioSource> bgMusic;
    Ref<AudioSource> sound;
    Ref<Object> soundEffectSource;  ///< each effect gets a source of its own here
    ClipPtr ButtonSound;
    ClipPtr GunShootSound;
    ClipPtr FailSound;
    ClipPtr confittiSound;
    ClipPtr ElephantSound;
    ClipPtr PooSound;
    ClipPtr DoorOpenSound;
    ClipPtr SuccessSound;
    ClipPtr mainMenuMusic;
    ClipPtr CutSceneMusic;
    std::vector<ClipPtr> gameplayMusic;

    // Nothing plays these.
    ClipPtr PickItemsSound;
    ClipPtr DropItemsSound;
    ClipPtr EatingSound;
    ClipPtr ConfittiSound;

    void PlaySoundEffect(const ClipPtr& soundClip, float volume);
    void PlayClip(const ClipPtr& clip, float volume);
    void PlayMusicForCurrentScene();
    void PlayRandomGameplayMusic();

private:
    static inline Ref<SoundManager> _instance;

    void onCreate() override;
    void onStart() override;
    void onSceneLoaded() override;
    void onUpdate() override;
    void loopMusic(const ClipPtr& track);
};

/// Plays one clip of the manager's table: `playEffect(&SoundManager::PooSound, 0.15f)`.
void playEffect(ClipPtr SoundManager::*clip, float volume);
void playButtonClick();

}  // namespace tocalune
