#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "game/player/interaction/interaction.h"

namespace tocalune {

class AudioSource;
class Text;

/// Counts the collected gems and shows the count.
class CollectableCounter : public Behaviour {
public:
    /// The first one enabled.
    static inline Ref<CollectableCounter> instance;

    ClipPtr collectionSound;
    Ref<AudioSource> audioSource;  ///< its object's own when not set
    float volume = 0;
    Ref<Text> counter;
    std::string format = "0000";  ///< a zero for each digit that always shows
    int currentCount = 0;

    void AddToCount();

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
};

/// Spins and bobs until it is collected.
class CollectableGem : public Behaviour, public ICollectable {
public:
    Event<> OnCollect;
    Vec3 startPos;

    void Collect() override;
    void DestroySelf() { object().destroy(); }

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace tocalune
