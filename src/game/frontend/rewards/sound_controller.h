#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"

namespace tocalune::Velkaro {

/// Plays the reward windows' clips by name, on three sources in turn.
class SoundController : public Behaviour {
public:
    static inline Ref<SoundController> instance;

    Ref<Object> AudioListenerObject;  ///< carries the sources
    std::vector<ClipPtr> sounds;      ///< their names must differ

    /// Both give the source that plays, or nothing when there is no such clip.
    Ref<AudioSource> PlaySoundEffect(const std::string& name, bool loop, float volume);
    Ref<AudioSource> PlaySound(const ClipPtr& clip, bool loop, float volume);
    ClipPtr GetSoundByName(const std::string& name) const;
    Ref<AudioSource> GetAudioSource(const std::string& name) const;
    void StopSound(AudioSource& source) { source.stop(); }
    void StopAllSounds();

private:
    void onCreate() override;
    AudioSource& _GetAudioSource();

    std::array<Ref<AudioSource>, 3> audioSourceSlots;
    std::map<std::string, ClipPtr> _soundsMap;
    int audioSlotIndex = -1;  ///< the slot used last
};

/// Plays that clip once at full volume, if there is a player for it.
void playRewardSound(const std::string& name);

}  // namespace tocalune::Velkaro
