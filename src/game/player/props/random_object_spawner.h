#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

/// Now and then puts a random object on the ground around the player, keeping only so many alive.
class RandomObjectSpawner : public Behaviour {
public:
    std::vector<Template> spawnPrefabs;
    float spawnInterval = 10;  ///< seconds
    int maxSpawnedObjects = 5;
    float spawnRadius = 20;  ///< metres
    Ref<Object> player;

private:
    void onUpdate() override;
    void drop();

    float timer = 0;  ///< seconds since the last drop
    std::vector<Ref<Object>> activeSpawns;
};

}  // namespace tocalune
