#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"

namespace tocalune {

class AudioSource;

/// Shows the selected character on a ride, and plays that ride's animation.
class RV_DummyPlayerSetting : public Behaviour {
public:
    enum class DummyType { Airplane, Tornado, Rollercoaster, bikeRider };

    DummyType DummPlayertype = DummyType::Airplane;
    std::vector<Ref<Object>> playersDummy;  ///< one body for each character
    Ref<Animator> anim;
    std::vector<Avatar> avatar;  ///< likewise
    Ref<Object> Tornadopart;

private:
    void onEnable() override;
    void onStart() override;

    void hideBodies();
    // Both fail when the selected character has no entry.
    bool showBody();
    bool takeAvatar();
    void ride();
};

/// The tornado's sound: plays when it is enabled.
class Grenade : public Behaviour {
public:
    Ref<AudioSource> explosionSound;
    bool baseball = false;  ///< starts the sound again every frame

    // Nothing reads these.
    float blastRadius = 10;
    float blastForce = 100;
    float explosionDelay = 2;
    LayerMask enemyLayer;
    Ref<Object> explosionEffect;
    bool hasExploded = false;

    void Explode();

private:
    void onEnable() override { Explode(); }
    void onUpdate() override;
};

}  // namespace tocalune
