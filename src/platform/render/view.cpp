#include "platform/render/view.h"

namespace tocalune {

View::View(const Mat4& worldToEye, const Mat4& projection, glm::ivec2 pixels, const Daylight& light)
    : worldToClip(projection * worldToEye), size(pixels), daylight(light), focalLength_(projection[1].y * static_cast<float>(pixels.y) / 2) {
    const Mat4 pose = glm::inverse(worldToEye);
    right = pose[0];
    up = pose[1];
    eye = pose[3];
    daylight.towardSun = normalized(daylight.towardSun);

    const Mat4 rows = glm::transpose(worldToClip);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::sees(const Bounds& bounds) const {
    const Vec4 centre(bounds.centre(), 1);
    const Vec3 reach = bounds.size() / 2.0f;
    return !bounds.empty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
    });
}

float View::pixelsCovered(float length, float distance) const {
    return length * focalLength_ / std::max(distance, tinyLength);
}

Daylight withoutHaze(Daylight daylight) {
    daylight.hazeStart = 1e6f;
    daylight.hazeEnd = 2e6f;
    return daylight;
}

}  // namespace tocalune
