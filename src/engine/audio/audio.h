#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/core/roster.h"

namespace tocalune {

class AudioSource;
class Object;

/// One playing clip, as the listener hears it.
struct Voice {
    std::uint64_t id = 0;  ///< new each time a clip is started
    ClipPtr clip;
    float time = 0;  ///< seconds into the clip
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 is left, 1 is right
};

/// Keeps the audio sources in time, and tells a sound output what there is to hear.
class Audio : public Current<Audio> {
public:
    bool paused = false;        ///< holds every source where it is
    bool effectsMuted = false;  ///< silences every source but the music

    void advance(float realElapsed);
    /// With no listener, spatial sources are not heard.
    std::vector<Voice> voices(const Object* listener);

private:
    friend class AudioSource;

    Roster<AudioSource> sources_;
    std::uint64_t playbacksBegun_ = 0;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace tocalune
