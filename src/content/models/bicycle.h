#pragma once

#include "content/models/kit_shape.h"

/// The pieces of the bicycle. It stands on the origin and faces +z; each moving piece is built around its own pivot.
namespace tocalune::bicycle {

inline constexpr float wheelRadius = 0.31f;
inline constexpr float wheelBase = 1.1f;
inline constexpr Vec3 saddle{0, 0.66f, -0.26f};
inline constexpr Vec3 crankAxle{0, 0.35f, -0.08f};
inline constexpr Vec3 rightPedal{0.16f, 0.09f, 0};  ///< from the crank's axle
inline constexpr Vec3 swingArmPivot{0, 0.36f, -0.04f};
inline constexpr Vec3 steeringPivot{0, 0.9f, 0.43f};
inline constexpr Vec3 rightGrip{0.28f, 1, 0.3f};

// Where the physics holds the fork and the swing arm while the suspension rests.
inline constexpr Vec3 restingFork{0, -0.225f, 0};  ///< from the steering pivot
inline constexpr float restingSwingArmPitch = -15.5f;

/// Its tubes are white, to take a livery.
kit::Shape frame();
/// What is fixed to the frame.
kit::Shape fittings();
kit::Shape handlebar();
kit::Shape lowerFork();
kit::Shape swingArm();
kit::Shape crank();
kit::Shape pedal();
kit::Shape wheel();
/// A white band around the tyre, which takes the colour of pedalling and braking.
kit::Shape tread();

}  // namespace tocalune::bicycle
