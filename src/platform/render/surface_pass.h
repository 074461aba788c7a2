#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/shadow_map.h"

namespace tocalune {

/// Draws meshes in their materials. The light is worked out for each vertex, which leaves each pixel only the choice
/// between its colour in the sun and in the shade.
class SurfacePass {
public:
    SurfacePass();

    void draw(const DrawItems& items, const View& view, const ShadowMap& shadows,
              gl::Pace pace = gl::Pace::Overlapped) const;

private:
    gl::Program plain_;
    gl::Program textured_;
};

}  // namespace tocalune
