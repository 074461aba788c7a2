#pragma once

#include "content/models/monkey_looks.h"

namespace tocalune {

class AnimationClip;
class Object;

/// The monkey's measures, in metres.
namespace monkey_size {
inline constexpr float height = 1.15f;
inline constexpr float hipHeight = 0.42f;
inline constexpr float legLength = 0.35f;  ///< from the hip to the ankle
inline constexpr float armLength = 0.38f;  ///< from the shoulder to the wrist
}  // namespace monkey_size

/// Adds a jointed monkey as a child named after its look, standing on its origin and facing +z. Its joints are
/// hips > chest > head > eyes, mouth, earL; chest > upperArmL > forearmL > handL; hips > thighL > shinL > footL;
/// the same with R; and hips > tail1 > tail2.
Object& addMonkeyFigure(Object& parent, const MonkeyLook& look = monkeyDolls.front());

/// The same monkey in one piece, held in the first pose of a clip.
kit::Shape posedMonkey(const MonkeyLook& look, const AnimationClip& pose);

}  // namespace tocalune
