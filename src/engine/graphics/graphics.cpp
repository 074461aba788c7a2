#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"

namespace tocalune {

Ref<Camera> Graphics::camera() {
    Camera* best = nullptr;
    all<Camera>().forEach([&best](Camera& camera) {
        if (!best || camera.priority >= best->priority) best = &camera;
    });
    return best;
}

void Graphics::advanceParticles(float elapsed) {
    all<ParticleSystem>().forEach([elapsed](ParticleSystem& system) { system.advance(elapsed); });
}

}  // namespace tocalune
