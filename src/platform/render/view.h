#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/graphics/environment.h"

namespace tocalune {

class Occluder;

/// Where a picture is seen from, and in what light.
class View {
public:
    View(const Mat4& worldToEye, const Mat4& projection, glm::ivec2 pixels, const Daylight& light);

    /// A space that the occluders hide, given by its planes, which face inward.
    using HiddenSpace = std::array<Vec4, 5>;

    /// From now on it does not see what that hides.
    void block(const Occluder& occluder);
    const std::vector<HiddenSpace>& hiddenSpaces() const { return hidden_; }
    bool sees(const Bounds& bounds) const;
    /// How many pixels a length covers at that distance.
    float pixelsCovered(float length, float distance) const;

    Mat4 worldToClip;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    glm::ivec2 size;
    Daylight daylight;

private:
    float focalLength_;  ///< pixels
    std::array<Vec4, 6> inSight_;
    std::vector<HiddenSpace> hidden_;
};

/// Whether some of `bounds` lies on the inner side of every one of those planes.
bool partlyWithin(std::span<const Vec4> planes, const Bounds& bounds);

/// The same light with the air perfectly clear.
Daylight withoutHaze(Daylight daylight);

inline Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace tocalune
