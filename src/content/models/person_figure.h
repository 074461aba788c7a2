#pragma once

#include "content/models/figure.h"
#include "content/models/person_looks.h"

namespace tocalune {

/// The measures of a person whose stature is 1, in metres.
namespace person_size {
inline constexpr float hipHeight = 0.66f;
inline constexpr float waist = 0.05f;           ///< above the hips
inline constexpr float neck = 0.48f;            ///< above the waist
inline constexpr float shoulderHeight = 0.39f;  ///< above the waist
inline constexpr float legBone = 0.29f;
inline constexpr float armBone = 0.21f;
inline constexpr float headRadius = 0.25f;
inline constexpr Vec3 headCentre{0, 0.22f, 0.01f};  ///< from the neck
}  // namespace person_size

/// From the soles to the top of the head.
float heightOf(const PersonLook& look);

/// The pieces of a two-legged body, each about its joint. Those of the limbs are the left ones.
struct BodyPieces {
    kit::Shape hips, chest, head, upperArm, forearm, thigh, shin;
};

/// The joints hips > chest > head; chest > upperArmL > forearmL > handL; hips > thighL > shinL; the same with R.
Figure planBody(const BodyPieces& pieces, float girth);
/// Builds a plan as a child of that name, at that stature but with a head of the one size.
Object& addBody(Object& parent, std::string name, const Figure& plan, float stature);

/// Adds a jointed person, standing on the origin and facing +z. Besides the joints of planBody it has, below the
/// head, headwear (at the head's centre), eyes, browL, browR and mouth.
Object& addPersonFigure(Object& parent, const PersonLook& look);

}  // namespace tocalune
