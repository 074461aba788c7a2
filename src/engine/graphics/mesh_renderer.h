#pragma once

#include <limits>

#include "engine/graphics/bounds.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace tocalune {

enum class Shadow {
    None,
    Moving,  ///< its shape laid flat on the ground, near the camera
    Fixed,   ///< soft, on everything, drawn once for the scene; the part is also on the map, and must stay where it is
};

/// Shows a mesh at its object's pose.
class MeshRenderer : public Visual<MeshRenderer> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, MaterialPtr look = {}, Shadow casts = Shadow::Moving)
        : mesh(std::move(shape)), material(std::move(look)), shadow(casts) {}

    MeshPtr mesh;
    /// Without one, the mesh shows its vertex colours, lit and solid.
    MaterialPtr material;
    Shadow shadow = Shadow::Moving;
    /// Metres from the camera beyond which it is left out. Parts too small to see are left out anyway.
    float drawDistance = std::numeric_limits<float>::max();
    /// A cheaper stand-in, shown from `farDistance` metres on.
    MeshPtr farMesh;
    float farDistance = 25;

    /// Its own material, made on first use, for those who change it.
    Material& ensureMaterial();
    /// In world space.
    Bounds bounds() const;
};

/// Marks the arms: what is drawn on this object and below it shows in front of the world, so it never sinks into a
/// wall, and casts no shadow.
class FirstPerson : public Visual<FirstPerson> {
public:
    /// Whether the object is, or lies below, one that is marked.
    static bool holds(const Object& object);
};

}  // namespace tocalune
