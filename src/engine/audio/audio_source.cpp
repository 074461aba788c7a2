/*
 * Tracks the clips a source is playing as a list of positions in time. New entries go in through
 * begin(), and advance() moves them on by elapsed time and pitch, then drops those that have
 * ended.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"

namespace tocalune {

void AudioSource::play() {
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
    begin({.clip = clip});
}

void AudioSource::playOneShot(ClipPtr oneShot, float volumeScale) {
    begin({.clip = std::move(oneShot), .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::onEnable() {
    audio().sources_.add(*this);
    // settle() marks the component as running before it calls onEnable(), so begin() accepts this.
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
    audio().sources_.remove(*this);
}

void AudioSource::begin(Playback playback) {
    if (!playback.clip || !running()) return;
    playback.id = ++audio().playbacksBegun_;
    playbacks_.push_back(std::move(playback));
}

void AudioSource::advance(float elapsed) {
    for (Playback& playback : playbacks_) {
        playback.time += elapsed * pitch;
        // The remainder keeps a loop from being erased below: with a 2 s clip, 2.1 becomes 0.1.
        if (loops(playback)) playback.time = std::fmod(playback.time, playback.clip->length);
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.time >= playback.clip->length; });
}

}  // namespace tocalune
