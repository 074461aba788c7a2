#pragma once

#include "engine/core/behaviour.h"
#include "engine/graphics/material.h"

namespace tocalune {

/// Says which bicycle is ridden, and switches it on.
class GameManager : public Behaviour {
public:
    static inline Ref<GameManager> Instance;

    Ref<Object> Player;

private:
    void onCreate() override { Instance = this; }
    void onStart() override { Player->setActive(true); }
};

/// The settings of a bicycle track. Nothing reads them.
class Levels : public Component {
public:
    static inline Ref<Levels> Instance;

    Ref<Object> PlayerPosition;
    float timerSeconds = 0;
    Ref<Object> EndPointParticles;
    MaterialPtr skyMaterial;
    Ref<Object> EvnParticle;

private:
    void onCreate() override { Instance = this; }
};

}  // namespace tocalune
