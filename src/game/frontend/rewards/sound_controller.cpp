/*
 * Plays clips by name through sources that onCreate adds to the listener object. A clip that is
 * found starts on the slot after the one used last, which cuts off whatever that slot was still
 * playing. A failed lookup gives nothing and leaves the slots as they were.
 */
#include "game/frontend/rewards/sound_controller.h"

namespace tocalune::Velkaro {

void SoundController::onCreate() {
    instance = this;
    // emplace keeps the first clip of a name, so a second one under that name could not be found.
    for (const ClipPtr& clip : sounds) _soundsMap.emplace(clip->name, clip);
    for (Ref<AudioSource>& slot : audioSourceSlots) slot = AudioListenerObject->add<AudioSource>();
}

Ref<AudioSource> SoundController::PlaySoundEffect(const std::string& name, bool loop, float volume) {
    return PlaySound(GetSoundByName(name), loop, volume);
}

Ref<AudioSource> SoundController::PlaySound(const ClipPtr& clip, bool loop, float volume) {
    if (!clip) return {};
    AudioSource& source = _GetAudioSource();
    source.stop();
    source.clip = clip;
    source.loop = loop;
    source.volume = volume;
    source.play();
    return source;
}

ClipPtr SoundController::GetSoundByName(const std::string& name) const {
    const auto found = _soundsMap.find(name);
    return name.empty() || found == _soundsMap.end() ? nullptr : found->second;
}

Ref<AudioSource> SoundController::GetAudioSource(const std::string& name) const {
    const ClipPtr clip = GetSoundByName(name);
    for (const Ref<AudioSource>& source : AudioListenerObject->getAll<AudioSource>()) {
        // An unknown name gives a null clip, which must not match a source that has no clip yet.
        if (clip && source->clip == clip) return source;
    }
    return {};
}

void SoundController::StopAllSounds() {
    // Goes through the sources on the object rather than the slots, so one added there by other
    // code is stopped too.
    for (const Ref<AudioSource>& source : AudioListenerObject->getAll<AudioSource>()) {
        if (source->clip && source->playing()) source->stop();
    }
}

AudioSource& SoundController::_GetAudioSource() {
    // From the initial -1, calls take slots 0, 1, 2 and then 0 again.
    audioSlotIndex = (audioSlotIndex + 1) % static_cast<int>(audioSourceSlots.size());
    return *audioSourceSlots[audioSlotIndex];
}

void playRewardSound(const std::string& name) {
    if (SoundController::instance) SoundController::instance->PlaySoundEffect(name, false, 1);
}

}  // namespace tocalune::Velkaro
