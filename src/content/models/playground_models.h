#pragma once

#include "content/models/kit_shape.h"

/// The things of the yard's playground. Each stands on the origin unless it says otherwise.
namespace tocalune::playground_models {

inline constexpr float deckWidth = 3;         ///< metres
inline constexpr float deckThickness = 0.2f;  ///< metres
inline constexpr float postRise = 2.7f;       ///< metres
inline constexpr float railHeight = 0.8f;     ///< metres
inline constexpr Vec3 doorSize{1.2f, 1.9f, 0.1f};
inline constexpr Vec3 platformSize{1.8f, deckThickness, 2};
inline constexpr float tunnelLength = 3.2f;  ///< metres
inline constexpr float tunnelHeight = 1.1f;  ///< metres, inside
inline constexpr float podiumHeight = 0.2f;  ///< metres
inline constexpr float podiumRadius = 2.1f;  ///< metres

/// A deck at that height, between four posts that rise `postRise` above it.
kit::Shape tower(float deckHeight, Color color);
/// To rest on a tower's posts.
kit::Shape roof(Color color);
/// A ball and a pennant for each of a tower's posts.
kit::Shape finials();
/// Along x, centred.
kit::Shape railing(float length, Color color);
/// Upright boards along x, centred.
kit::Shape boardWall(Vec2 size, Color color);
/// Rungs and ropes over a wall, seen from -z.
kit::Shape climbingFence(Vec2 size);
/// Hinged at the origin, and reaching along +x.
kit::Shape door();
/// Its top is at the origin, and it is open toward both ends of z.
kit::Shape platform();
/// Open at both ends of x.
kit::Shape tunnel();
kit::Shape podium();
/// A gallows for the bell, which hangs 1.9 m up.
kit::Shape bellFrame();
/// Hangs from the origin.
kit::Shape bell();
/// Centred on the origin.
kit::Shape gem();
kit::Shape trophy();
/// A board with an arrow that points down, centred on the origin.
kit::Shape hoveringSign();

}  // namespace tocalune::playground_models
