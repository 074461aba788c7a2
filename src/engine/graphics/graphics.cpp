/*
 * Walks the lists of running cameras and particle systems; the last camera visited is the one
 * returned, or null when none is running.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"

namespace tocalune {

Ref<Camera> Graphics::camera() {
    Camera* last = nullptr;
    all<Camera>().forEach([&last](Camera& camera) { last = &camera; });
    return last;
}

void Graphics::advanceParticles(float elapsed) {
    all<ParticleSystem>().forEach([elapsed](ParticleSystem& system) { system.advance(elapsed); });
}

}  // namespace tocalune
