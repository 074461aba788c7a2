#pragma once

#include "platform/render/draw_list.h"

namespace tocalune {

/// The soft shadows of the fixed parts, drawn once. Each texel stands for the sunbeam that lands on one spot of the
/// ground, and holds how much of the beam is blocked and at what height. Unlike depths, those can be blurred
/// beforehand, so one plain look-up gives a soft edge.
class ShadowMap {
public:
    /// Shader code. The vertex stage calls `shadowSpot(worldPosition)` and hands the result to the fragment stage's
    /// `sunAt`, which gives 1 in full sun and 0 in full shade.
    static const char* const vertexCode;
    static const char* const fragmentCode;

    /// Begins with no shadow anywhere.
    ShadowMap();

    /// Gives the program in use what that code needs.
    void applyTo(const gl::Program& program) const;

private:
    friend class ShadowPainter;

    gl::Texture texture_;
    Mat4 worldToMap_{1};  ///< x and y across the texture, z up to the highest part, each 0..1
    float height_ = 1;    ///< metres
};

/// Makes shadow maps.
class ShadowPainter {
public:
    ShadowPainter();

    ShadowMap draw(const FixedParts& parts, Vec3 towardSun) const;

private:
    gl::Texture drawCasters(const DrawItems& casters, const Mat4& worldToMap, glm::ivec2 size) const;
    gl::Texture blurred(const gl::Texture& sharp, glm::ivec2 size) const;

    gl::Program caster_;
    gl::Program blur_;
};

}  // namespace tocalune
