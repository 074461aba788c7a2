#pragma once

#include "content/scenery/scenery.h"
#include "content/scenes/zoo/hud.h"
#include "engine/core/scene.h"

namespace tocalune {

class Camera;
class PlayerController;
class ElephantTaskSystem;
class GateInteraction;

inline namespace TessarkCharacter {
class TessarkCharacterAIO;
}

/// What the builders of the zoo's places share.
struct Zoo {
    Scene& scene;
    Scenery scenery{scene, 4.5f};  // the zoo is dense
    Hud hud = addHud(scene);

    Ref<Object> player;  ///< its origin is the middle of its capsule, 0.8 m above its feet
    Ref<TessarkCharacterAIO> body;
    Ref<Camera> camera;
    Ref<PlayerController> hands;
    Ref<Object> leftPalm;  ///< where the monkey holds what it picks up by itself

    Ref<ElephantTaskSystem> elephant;
    Ref<GateInteraction> gate;
    Ref<Object> babyMonkey;
};

void buildZoo(Scene& scene);

}  // namespace tocalune
