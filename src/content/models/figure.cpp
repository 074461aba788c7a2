/*
 * Keeps a flat list of joints that name their parents, and turns it into a tree of objects or into
 * one posed shape. Joints are found by name, so names have to be unique.
 */
#include "content/models/figure.h"

#include "content/models/kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace tocalune {

void Figure::add(std::string name, std::string parent, Vec3 offset, kit::Shape piece) {
    // The braces leave out `mesh`, so its default builds it here from the piece, once for all
    // objects made from the plan.
    joints_.push_back({std::move(name), std::move(parent), offset, std::move(piece)});
}

void Figure::addPair(const std::string& name, const std::string& parent, Vec3 leftOffset, const kit::Shape& leftPiece) {
    const bool sided = std::ranges::any_of(joints_, [&](const Joint& joint) { return joint.name == parent + "L"; });
    add(name + "L", sided ? parent + "L" : parent, leftOffset, leftPiece);
    add(name + "R", sided ? parent + "R" : parent, leftOffset * Vec3{-1, 1, 1}, leftPiece.mirrored());
}

void Figure::build(Object& figure) const {
    for (const Joint& joint : joints_) {
        Object& above = joint.parent.empty() ? figure : *figure.descendant(joint.parent);
        Object& object = above.addChild(joint.name, joint.offset);
        if (joint.piece.triangleCount() > 0) kit::show(object, joint.mesh);
    }
}

kit::Shape Figure::posedBelow(const std::string& parent, const AnimationClip& clip) const {
    kit::Shape shape;
    for (const Joint& joint : joints_) {
        if (joint.parent != parent) continue;
        const JointPose pose = clip.poseOf(joint.name, 0);
        const kit::Shape branch = joint.piece + posedBelow(joint.name, clip);
        // The branch holds all joints further down, so they inherit this joint's pose. Scaling and
        // turning come before the move because they act around the joint.
        shape += branch.scaled(pose.scale).turned(pose.turn).at(joint.offset + pose.offset);
    }
    return shape;
}

}  // namespace tocalune
