#pragma once

#include <functional>

#include "platform/render/draw_list.h"
#include "platform/render/shadow_map.h"

namespace tocalune {

/// Lays each moving part flat on the ground along the sunbeams, and darkens what that covers, once.
class MovingShadowPass {
public:
    MovingShadowPass();

    /// Without `groundHeight` the ground is at 0.
    void draw(const DrawItems& casters, const View& view, const ShadowMap& shadows,
              const std::function<float(Vec3)>& groundHeight) const;

private:
    gl::Program program_;
};

}  // namespace tocalune
