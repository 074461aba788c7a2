/*
 * Flips the stored switches and applies them to the bars and the audio. A press goes through flip
 * to Refresh, which reads each preference back and raises the matching event; the on and off
 * methods are there for those events to call.
 */
#include "game/frontend/settings_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/services/preferences.h"
#include "game/shared/player_prefs_constants.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

void setMuted(const Ref<AudioSource>& source, bool muted) {
    if (source) source->mute = muted;
}

}  // namespace

void SettingsManager::SoundBtn() {
    flip(PlayerPrefsConstants::sound);
}

void SettingsManager::MusicBtn() {
    flip(PlayerPrefsConstants::music);
}

void SettingsManager::VibrationBtn() {
    flip(PlayerPrefsConstants::vibrate);
}

void SettingsManager::SoundOn() {
    setMuted(SoundManager::Instance().sound, false);
}

void SettingsManager::SoundOff() {
    setMuted(SoundManager::Instance().sound, true);
}

void SettingsManager::MusicOn() {
    setMuted(SoundManager::Instance().bgMusic, false);
}

void SettingsManager::MusicOff() {
    setMuted(SoundManager::Instance().bgMusic, true);
}

void SettingsManager::Refresh() {
    Refresh(PlayerPrefsConstants::vibrate, vibration);
    Refresh(PlayerPrefsConstants::sound, sound);
    Refresh(PlayerPrefsConstants::music, music);
}

// The event is raised even if this switch has not changed, so its handlers must bear being called
// repeatedly. Setting mute to the same value does.
void SettingsManager::Refresh(const std::string& myPlayerPrefs, const OnOffSystem& onOffSystem) {
    const bool off = switchedOff(myPlayerPrefs);
    onOffSystem.OnAndOffBar->setActive(off);
    (off ? onOffSystem.OffSystemEvent : onOffSystem.OnSystemEvent).raise();
}

void SettingsManager::flip(const std::string& key) {
    // Stored before the refresh, which reads the preference again: a switch that was off gets 0,
    // one that was on gets 1.
    preferences().setInt(key, switchedOff(key) ? 0 : 1);
    Refresh();
}

}  // namespace tocalune
