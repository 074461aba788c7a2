/*
 * Advances the registered sources and flattens their playbacks into a list of voices, with volume,
 * muting and position worked into gain and pan.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace tocalune {
namespace {

constexpr float nearDistance = 2;  // metres within which a source is at full volume, and drifts to the middle
constexpr float widestPan = 0.8f;

struct Placement {
    float gain = 1;
    float pan = 0;
};

Placement place(const AudioSource& source, const Object* listener) {
    if (!source.spatial) return {};
    if (!listener) return {.gain = 0};
    const Vec3 offset = source.object().position() - listener->position();
    const float distance = glm::length(offset);
    const float nearness = 1 - inverseLerp(nearDistance, source.range, distance);
    // The squared nearness makes sound fall off quickly: with a range of 10, a source 6 m away has
    // a nearness of 0.5 and a gain of 0.25. Dividing by at least nearDistance eases the pan near
    // the listener: 1 m to the right gives 0.4, and 2 m or more gives 0.8.
    return {.gain = nearness * nearness,
            .pan = widestPan * glm::dot(offset, listener->right()) / std::max(distance, nearDistance)};
}

}  // namespace

void Audio::advance(float realElapsed) {
    if (paused) return;
    sources_.forEach([&](AudioSource& source) { source.advance(realElapsed); });
}

std::vector<Voice> Audio::voices(const Object* listener) {
    std::vector<Voice> heard;
    sources_.forEach([&](const AudioSource& source) {
        if (!source.playing()) return;
        const Placement placement = place(source, listener);
        // Muted playbacks are still listed, with a gain of 0, so their ids and times carry on and
        // the sound returns in place.
        const bool muted = source.mute || (effectsMuted && !source.isMusic);
        for (const AudioSource::Playback& playback : source.playbacks_) {
            heard.push_back({.id = playback.id,
                             .clip = playback.clip,
                             .time = playback.time,
                             .loop = source.loops(playback),
                             .gain = muted ? 0 : source.volume * playback.volumeScale * placement.gain,
                             .pitch = source.pitch,
                             .pan = placement.pan});
        }
    });
    return heard;
}

}  // namespace tocalune
