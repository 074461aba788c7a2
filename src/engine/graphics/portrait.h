#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace tocalune {

class Template;

/// A model posed for a small picture, which it is made to fill. It is seen looking along +z.
struct Portrait {
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
        Mat4 pose;
    };

    std::vector<Part> parts;
};

/// Shows a model whose front is +z from the front, a little from the side and above.
inline constexpr Vec3 threeQuarterView{15, 150, 0};

/// A square picture of a model on a clear ground, for an icon. `turn` is the model's Euler angles.
TexturePtr portraitOf(MeshPtr mesh, Vec3 turn = threeQuarterView, int size = 192);
/// The same of everything that a template shows.
TexturePtr portraitOf(const Template& recipe, Vec3 turn = threeQuarterView, int size = 192);

}  // namespace tocalune
