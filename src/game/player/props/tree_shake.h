#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class Button;

/// Offers the shake button under a tree; a shake wobbles the tree and drops fruit.
class TreeShake : public Behaviour {
public:
    std::string playerTag = "Player";
    Ref<Button> shakeButton;
    std::vector<Template> fruitPrefabs;  ///< with none, the tree just wobbles
    Ref<Object> spawnPoint;
    int fruitsToSpawn = 3;
    float shakeAngle = 8;    ///< degrees
    float shakeSpeed = 15;   ///< radians of the wobble a second
    float shakeTime = 0.5f;  ///< seconds

    void OnShakeButtonPressed();

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Routine shake();

    bool playerNear = false;
    bool shaking = false;
    Quat startRot;
};

}  // namespace tocalune
