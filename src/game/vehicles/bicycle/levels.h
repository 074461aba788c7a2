#pragma once

#include "engine/core/component.h"
#include "engine/graphics/material.h"

namespace tocalune {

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
