/*
 * Counts time each frame, forgets spawns that have been destroyed, and drops a new object when the
 * interval is over and the cap leaves room.
 */
#include "game/player/props/random_object_spawner.h"

#include "engine/core/random.h"
#include "engine/physics/queries.h"

namespace tocalune {

void RandomObjectSpawner::onUpdate() {
    timer += deltaTime();
    std::erase_if(activeSpawns, [](const Ref<Object>& spawn) { return !spawn; });
    // The timer runs on at the cap, so a freed place can be filled at once.
    if (timer < spawnInterval || std::ssize(activeSpawns) >= maxSpawnedObjects) return;
    timer = 0;
    drop();
}

void RandomObjectSpawner::drop() {
    if (spawnPrefabs.empty() || !player) return;
    constexpr float searchHeight = 10;  // metres above and below the player
    const Vec3 candidate = player->position() + horizontal(random().insideUnitSphere()) * spawnRadius;
    // Without ground within 10 metres up or down, the object appears at the player's height.
    const auto ground = rayCast({candidate + worldUp * searchHeight, -worldUp}, 2 * searchHeight);
    activeSpawns.emplace_back(
        instantiate(random().pick(spawnPrefabs), ground ? ground->point : candidate, euler(-90, 0, 0)));
}

}  // namespace tocalune
