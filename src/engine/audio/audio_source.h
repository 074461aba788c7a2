#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace tocalune {

/// Plays clips. It follows them on the engine's real-time clock, so it behaves the same with no sound card.
/// It plays only while it runs, and an empty clip plays nothing.
class AudioSource : public Component {
public:
    ClipPtr clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;  ///< also its speed
    bool mute = false;
    bool playOnEnable = false;
    bool spatial = false;  ///< heard from its object's place, rather than everywhere alike
    float range = 25;      ///< metres at which a spatial source has faded out
    bool isMusic = false;  ///< goes on when the effects are muted

    /// Starts `clip` from its beginning.
    void play();
    /// Plays a clip once, over whatever else this source is playing.
    void playOneShot(ClipPtr oneShot, float volumeScale = 1);
    /// Stops the one-shots too.
    void stop() { playbacks_.clear(); }
    /// A source that the global pause holds still counts as playing.
    bool playing() const { return !playbacks_.empty(); }

private:
    friend class Audio;

    struct Playback {
        std::uint64_t id = 0;
        ClipPtr clip;
        bool oneShot = false;
        float volumeScale = 1;
        float time = 0;  ///< seconds into the clip
    };

    void onEnable() override;
    void onDisable() override;
    void begin(Playback playback);
    void advance(float elapsed);
    bool loops(const Playback& playback) const { return loop && !playback.oneShot; }

    std::vector<Playback> playbacks_;
};

}  // namespace tocalune
