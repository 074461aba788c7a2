#pragma once

#include "content/models/kit_shape.h"

/// The pieces of the car and the motorbike. Each stands on the origin and faces +z; a moving piece is built around
/// its own pivot. Paintwork is white, to take a livery.
namespace tocalune {

inline constexpr float motorWheelRadius = 0.32f;
kit::Shape motorWheel();

namespace car {

inline constexpr Vec3 frontRightHub{0.66f, motorWheelRadius, 0.78f};
inline constexpr Vec3 seat{0, 0.68f, -0.32f};
inline constexpr Vec3 steeringColumn{0, 1, 0.1f};  ///< its top
inline constexpr float steeringWheelRadius = 0.18f;
inline constexpr Vec3 exhaust{0.38f, 0.3f, -1.4f};

kit::Shape paintwork();
kit::Shape fittings();
/// Upright, around the z axis.
kit::Shape steeringWheel();

}  // namespace car

namespace motorbike {

inline constexpr Vec3 frontHub{0, motorWheelRadius, 0.68f};
inline constexpr Vec3 seat{0, 0.8f, -0.2f};
inline constexpr Vec3 rightGrip{0.32f, 1.12f, 0.24f};
inline constexpr Vec3 rightPeg{0.27f, 0.46f, 0.02f};
inline constexpr Vec3 exhaust{0.24f, 0.52f, -0.98f};

kit::Shape paintwork();
kit::Shape fittings();
/// With the handlebar and the lamp, around the front hub.
kit::Shape fork();

}  // namespace motorbike
}  // namespace tocalune
