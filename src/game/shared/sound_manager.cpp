/*
 * Keeps one manager alive across scenes and has it loop music chosen by the active scene's name,
 * at start and again after a scene load. Effects go two ways: PlaySoundEffect builds a temporary
 * source for each clip, whereas PlayClip shares the one fixed source. The stored switches are read
 * afresh for each PlaySoundEffect call and on every update.
 */
#include "game/shared/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/search.h"
#include "game/shared/player_prefs_constants.h"

namespace tocalune {
namespace {

constexpr float clickVolume = 0.5f;
constexpr float sourceLinger = 0.5f;  // seconds that an effect's source outlasts its clip

}  // namespace

SoundManager& SoundManager::Instance() {
    if (!_instance) {
        _instance = findFirst<SoundManager>();
        if (!_instance) _instance = createObject("SoundManager").add<SoundManager>();
        _instance->object().keepAcrossScenes();
    }
    return *_instance;
}

void SoundManager::PlaySoundEffect(const ClipPtr& soundClip, float volume) {
    if (switchedOff(PlayerPrefsConstants::sound) || !soundClip || !soundEffectSource) return;
    auto& source = soundEffectSource->add<AudioSource>();
    source.volume = volume;
    source.clip = soundClip;
    source.playOnEnable = true;  // for an effect asked for while a scene is still being created
    source.play();
    // A clip of 2 seconds loses its source after 2.5, so finished sources do not pile up on the
    // shared object.
    source.destroyComponent(soundClip->length + sourceLinger);
}

void SoundManager::PlayClip(const ClipPtr& clip, float volume) {
    if (!sound) return;
    sound->volume = volume;
    sound->playOneShot(clip);
}

void SoundManager::PlayMusicForCurrentScene() {
    if (!bgMusic) return;
    bgMusic->stop();
    const std::string& scene = activeSceneName();
    if (scene == "MainMenu" || scene == "Character Selection") {
        loopMusic(mainMenuMusic);
    } else if (scene == "Cutscene") {
        loopMusic(CutSceneMusic);
    } else {
        PlayRandomGameplayMusic();
    }
}

void SoundManager::PlayRandomGameplayMusic() {
    // With no tracks to pick from, the music stays stopped when PlayMusicForCurrentScene calls
    // this, because it has already stopped the old track.
    if (bgMusic && !gameplayMusic.empty()) loopMusic(random().pick(gameplayMusic));
}

void SoundManager::onCreate() {
    // A scene may bring a manager of its own; the newcomer removes its whole object and the kept
    // one plays on.
    if (_instance && _instance.get() != this) {
        object().destroy();
        return;
    }
    _instance = this;
    object().keepAcrossScenes();
}

void SoundManager::onStart() {
    const bool soundOff = switchedOff(PlayerPrefsConstants::sound);
    if (sound && soundOff) sound->mute = true;
    // The sound switch silences the music too, whatever the music switch says.
    if (bgMusic && (soundOff || switchedOff(PlayerPrefsConstants::music))) bgMusic->mute = true;
    PlayMusicForCurrentScene();
}

void SoundManager::onSceneLoaded() {
    PlayMusicForCurrentScene();
}

/// Visitors, machines and vehicles have sources of their own, which the sound switch must reach too.
void SoundManager::onUpdate() {
    audio().effectsMuted = switchedOff(PlayerPrefsConstants::sound);
}

void SoundManager::loopMusic(const ClipPtr& track) {
    // Without a track the previous clip starts again. Callers check bgMusic first, as it is not
    // checked here.
    if (track) bgMusic->clip = track;
    bgMusic->loop = true;
    bgMusic->play();
}

void playEffect(ClipPtr SoundManager::*clip, float volume) {
    SoundManager& manager = SoundManager::Instance();
    manager.PlaySoundEffect(manager.*clip, volume);
}

void playButtonClick() {
    playEffect(&SoundManager::ButtonSound, clickVolume);
}

}  // namespace tocalune
