#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace tocalune {

/// One switch of the settings.
struct OnOffSystem {
    Ref<Object> OnAndOffBar;  ///< shown while the switch is off
    Event<> OnSystemEvent;
    Event<> OffSystemEvent;
};

/// The switches for sound, music and vibration. Every press applies all three.
class SettingsManager : public Behaviour {
public:
    static inline Ref<SettingsManager> Instance;

    OnOffSystem vibration;
    OnOffSystem sound;
    OnOffSystem music;

    void SoundBtn();
    void MusicBtn();
    void VibrationBtn();

    // For the switches' events.
    void SoundOn();
    void SoundOff();
    void MusicOn();
    void MusicOff();
    void VibrationOn() {}  ///< nothing in the game vibrates
    void VibrationOff() {}

    void Refresh();
    void Refresh(const std::string& myPlayerPrefs, const OnOffSystem& onOffSystem);

private:
    void onCreate() override { Instance = this; }
    void onStart() override { Refresh(); }
    void flip(const std::string& key);
};

}  // namespace tocalune
