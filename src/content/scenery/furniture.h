#pragma once

#include <string>
#include <vector>

#include "content/palette.h"
#include "content/scenery/scenery.h"

namespace tocalune {

/// What a park is furnished with.
namespace props {

/// 1.7 m wide, with its seat 0.45 m high.
const Prop& bench();
const Prop& lamp();
const Prop& bin();

/// The height at which bunting hangs from a lamp.
inline constexpr float lampHook = 3.1f;

}  // namespace props

/// A solid fence of posts and rails.
void addFence(Scenery& scenery, Vec3 from, Vec3 to, float height = 1, Color color = palette::wood);
/// A sagging string of pennants between two points in the air.
void addBunting(Scenery& scenery, Vec3 from, Vec3 to);
/// A board on two posts, written on both sides, one of which faces the direction `yaw`. The text may hold emoji.
void addSign(Scenery& scenery, Vec3 foot, float yaw, const std::string& text, Color color = palette::teal);

/// One arm of a signpost.
struct SignArm {
    std::string text;
    float yaw;  ///< the way it points
};

void addSignpost(Scenery& scenery, Vec3 foot, const std::vector<SignArm>& arms);

}  // namespace tocalune
