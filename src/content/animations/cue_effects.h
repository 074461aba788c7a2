#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/graphics/particle_system.h"

namespace tocalune {

/// At every event of the animator on its object, plays a clip from there, and its particles if it has any.
class CueEffects : public Behaviour {
public:
    explicit CueEffects(ClipPtr clip) : clip_(std::move(clip)) {}

    Ref<ParticleSystem> particles;

private:
    void onStart() override {
        source_ = object().add<AudioSource>();
        source_->spatial = true;
    }
    void onAnimationEvent(std::string_view /*name*/) override {
        source_->playOneShot(clip_);
        if (particles) particles->play();
    }

    ClipPtr clip_;
    Ref<AudioSource> source_;
};

}  // namespace tocalune
