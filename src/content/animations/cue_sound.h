#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"

namespace tocalune {

/// Plays a clip from its object's place at every event of the animator there.
class CueSound : public Behaviour {
public:
    explicit CueSound(ClipPtr clip) : clip_(std::move(clip)) {}

private:
    void onStart() override {
        source_ = object().add<AudioSource>();
        source_->spatial = true;
    }
    void onAnimationEvent(std::string_view /*name*/) override { source_->playOneShot(clip_); }

    ClipPtr clip_;
    Ref<AudioSource> source_;
};

}  // namespace tocalune
