#pragma once

#include <functional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/shadow_map.h"

namespace tocalune {

/// Lays each moving part flat on the ground along the sunbeams, and darkens what that covers, once.
class MovingShadowPass {
public:
    MovingShadowPass();

    /// Finds the ground under each caster, on the game's thread, which alone may ask `groundHeight`. Without it the
    /// ground is at 0.
    void prepare(const DrawItems& casters, const View& view, const std::function<float(Vec3)>& groundHeight);
    /// For each caster, how its shadow's corners are moved in the world, from where it stands onto the ground.
    const std::vector<Mat4>& flattenings() const { return flattenings_; }
    /// The casters that were prepared.
    void draw(const DrawItems& casters, const View& view, const ShadowMap& shadows) const;

private:
    gl::Program program_;
    std::vector<Vec4> grounds_;  ///< a plane under each caster
    std::vector<Mat4> flattenings_;
};

}  // namespace tocalune
