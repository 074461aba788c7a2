/*
 * Turns the camera's matrices into planes that say which boxes a picture can show. Six planes
 * enclose the visible space, and block() adds five more for the space behind each occluder. sees()
 * tests a box against both, so occluders have to be blocked before the first question is asked.
 */
#include "platform/render/view.h"

#include "engine/core/object.h"
#include "engine/graphics/occluder.h"

namespace tocalune {

View::View(const Mat4& worldToEye, const Mat4& projection, glm::ivec2 pixels, const Daylight& light)
    : worldToClip(projection * worldToEye),
      size(pixels),
      daylight(light),
      focalLength_(projection[1].y * static_cast<float>(pixels.y) / 2) {
    const Mat4 pose = glm::inverse(worldToEye);
    right = pose[0];
    up = pose[1];
    eye = pose[3];
    daylight.towardSun = normalized(daylight.towardSun);

    // A visible point has -w <= x <= w in clip space, so the sum and difference of rows 3 and 0
    // are two of the planes; rows 1 and 2 give the rest.
    const Mat4 rows = glm::transpose(worldToClip);
    inSight_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

void View::block(const Occluder& occluder) {
    const Object& wall = occluder.object();
    // The eye mirrored through the wall's centre lies on the wall's far side, which tells
    // planeThrough which way each normal has to face.
    const Vec3 behind = wall.position() * 2.0f - eye;
    const auto planeThrough = [behind](Vec3 point, Vec3 normal) {
        const Vec3 inward = glm::dot(normal, behind - point) < 0 ? -normal : normal;
        return Vec4(inward, -glm::dot(inward, point));
    };
    const Vec2 half = occluder.size / 2.0f;
    const std::array<Vec2, 5> rim{{-half, {-half.x, half.y}, half, {half.x, -half.y}, -half}};

    HiddenSpace& space = hidden_.emplace_back();
    for (std::size_t side = 0; side + 1 < rim.size(); ++side) {
        const Vec3 from = wall.toWorld({rim[side], 0});
        const Vec3 to = wall.toWorld({rim[side + 1], 0});
        space[side] = planeThrough(eye, glm::cross(from - eye, to - eye));
    }
    space.back() = planeThrough(wall.position(), wall.forward());
}

bool View::sees(const Bounds& bounds) const {
    const Vec4 centre(bounds.centre(), 1);
    const Vec3 half = bounds.size() / 2.0f;
    const auto whollyInside = [&](const Vec4& plane) {
        return glm::dot(plane, centre) - glm::dot(glm::abs(Vec3(plane)), half) > 0;
    };
    // One space must hide the whole box; two that cover it only between them do not count.
    const auto hides = [&](const HiddenSpace& space) { return std::ranges::all_of(space, whollyInside); };
    return !bounds.empty() && partlyWithin(inSight_, bounds) && std::ranges::none_of(hidden_, hides);
}

bool partlyWithin(std::span<const Vec4> planes, const Bounds& bounds) {
    const Vec4 centre(bounds.centre(), 1);
    const Vec3 half = bounds.size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

float View::pixelsCovered(float length, float distance) const {
    // With projection[1].y at 1 and 720 pixels of height, a length of 2 at distance 10 covers 2 *
    // 360 / 10 = 72 pixels.
    return length * focalLength_ / std::max(distance, tinyLength);
}

Daylight withoutHaze(Daylight daylight) {
    daylight.hazeStart = 1e6f;
    daylight.hazeEnd = 2e6f;
    return daylight;
}

}  // namespace tocalune
