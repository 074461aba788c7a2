/*
 * Bends limbs and head on top of the pose that a figure already has, and can undo it. solve takes
 * each goal once, lets reach turn the two joints above a hand or foot, then turns the end itself.
 * Each turn goes through rotate, which notes the former local rotation in bent_ for relax to
 * restore.
 */
#include "engine/animation/inverse_kinematics.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace tocalune {
namespace {

struct LimbJoints {
    const char* end;
    Vec3 bendDirection;  ///< where the elbow or the knee points, in the figure's space
};

// Indexed by Limb, like goals_, so the rows must keep the order of that enum.
constexpr std::array<LimbJoints, 4> limbJoints{{
    {"handL", {-0.7f, -0.4f, -0.6f}},
    {"handR", {0.7f, -0.4f, -0.6f}},
    {"footL", {-0.15f, 0.3f, 1}},
    {"footR", {0.15f, 0.3f, 1}},
}};

Ref<Object> jointOf(const Object& figure, const char* name) {
    Ref<Object> joint = figure.descendant(name);
    if (!joint) logFault("{} has no joint \"{}\" to reach with", figure.name, name);
    return joint;
}

}  // namespace

void InverseKinematics::lookAt(Vec3 point, float weight) {
    lookPoint_ = point;
    lookWeight_ = weight;
}

void InverseKinematics::solve(Object& figure) {
    for (std::size_t limb = 0; limb < goals_.size(); ++limb) {
        // Taking the goal also resets it, so a goal that is not set again has no weight in the
        // next solve.
        const LimbGoal wanted = std::exchange(goals_[limb], {});
        if (wanted.positionWeight <= 0 && wanted.rotationWeight <= 0) continue;
        const Ref<Object> end = jointOf(figure, limbJoints[limb].end);
        if (!end) continue;
        if (wanted.positionWeight > 0) {
            reach(*end, lerp(end->position(), wanted.position, wanted.positionWeight),
                  figure.rotation() * limbJoints[limb].bendDirection);
        }
        // Comes after reach, which turns the joints above and so carries the end's own rotation
        // along.
        rotate(*end, slerp(end->rotation(), wanted.rotation, wanted.rotationWeight));
    }

    const float lookWeight = std::exchange(lookWeight_, 0);
    if (lookWeight <= 0) return;
    if (const Ref<Object> head = jointOf(figure, "head")) {
        rotate(*head, slerp(head->rotation(), lookRotation(lookPoint_ - head->position(), figure.up()), lookWeight));
    }
}

void InverseKinematics::relax() {
    // Goes from the newest entry to the oldest, so a joint that was turned twice ends with its
    // first rotation.
    for (; !bent_.empty(); bent_.pop_back()) {
        if (bent_.back().joint) bent_.back().joint->setLocalRotation(bent_.back().localRotation);
    }
}

void InverseKinematics::reach(Object& end, Vec3 target, Vec3 bendDirection) {
    Object& middle = *end.parent();
    Object& top = *middle.parent();
    const float upper = distanceBetween(top, middle);
    const float lower = distanceBetween(middle, end);
    // Keeps the triangle possible. With bones of 3 and 4, a target 10 away is treated as 7 away,
    // which gives a straight limb.
    const float span = std::clamp(glm::distance(top.position(), target), std::abs(upper - lower), upper + lower);
    if (span <= tinyLength) return;

    // The law of cosines places the middle joint along the line to the target; the rest of its length goes sideways.
    const Vec3 toward = normalized(target - top.position());
    const Vec3 sideways = normalized(bendDirection - toward * glm::dot(bendDirection, toward));
    // With bones of 3 and 4 and a span of 5, along is (25 + 9 - 16) / 10 = 1.8 and the sideways
    // part is 2.4. Rounding can push the difference under the root just below 0, hence the max.
    const float along = (span * span + upper * upper - lower * lower) / (2 * span);
    const Vec3 upperBone = toward * along + sideways * std::sqrt(std::max(upper * upper - along * along, 0.0f));

    // The top joint goes first, because its turn moves the middle one, whose new position the next
    // step reads.
    rotate(top, fromToRotation(middle.position() - top.position(), upperBone) * top.rotation());
    rotate(middle, fromToRotation(end.position() - middle.position(), target - middle.position()) * middle.rotation());
}

void InverseKinematics::rotate(Object& joint, Quat rotation) {
    bent_.push_back({joint, joint.localRotation()});
    joint.setRotation(rotation);
}

}  // namespace tocalune
