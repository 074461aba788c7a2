#pragma once

#include "engine/core/behaviour.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {

/// Slides the texture of its object's mesh steadily along, as ripples on water. The material must be its own.
class TextureDrift : public Behaviour {
public:
    explicit TextureDrift(Vec2 repeatsPerSecond) : speed_(repeatsPerSecond) {}

private:
    void onUpdate() override {
        object().get<MeshRenderer>()->material->textureOffset = glm::fract(speed_ * gameTime());
    }

    Vec2 speed_;
};

}  // namespace tocalune
