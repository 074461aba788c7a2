#pragma once

#include <vector>

#include "engine/core/math.h"

/// Where the bicycle track runs. A place on it is given by metres along it from the start, and metres to its right.
namespace tocalune::course {

inline constexpr float halfWidth = 3.6f;
inline constexpr float beginning = -9;
inline constexpr float finish = 476;
inline constexpr float end = 494;

inline constexpr float pond = 230.6f;  ///< its middle
inline constexpr Vec2 pondRadii{9, 2.5f};

inline constexpr Vec3 parkCentre{59, 0, 2};
inline constexpr float parkRadius = 84;

struct Place {
    Vec3 position;
    float yaw = 0;
    float bend = 0;  ///< degrees a metre; positive is to the right

    Quat rotation() const { return euler(0, yaw, 0); }
    /// From right, up and forward of it.
    Vec3 toWorld(Vec3 offset) const { return position + rotation() * offset; }
};

Place at(float along, float across = 0);
/// How far along the track lies the place that is nearest to a point, to a metre or so.
float progressAt(Vec3 point);
float distanceFrom(Vec3 point);

/// A mound on a straight, with a flat deck and sloping sides.
struct Ramp {
    float along = 0;
    float halfWidth = 0;
    std::vector<Vec2> profile;  ///< metres on from `along`, and the height there
    bool launches = false;      ///< it ends in a drop
};

/// How far a ramp's sides reach out for each metre of height.
inline constexpr float rampSideRun = 1.2f;

const std::vector<Ramp>& ramps();
float groundHeightAt(Vec3 point);

}  // namespace tocalune::course
