/*
 * Works out world poses lazily. Setters store the local pose and mark the object and those below
 * it as moved; the next read rebuilds the world matrix, rotation and scale, refreshing parents as
 * far up as needed. World values are first turned into local ones through the parent.
 */
#include "engine/core/object.h"

#include <utility>

namespace tocalune {
namespace {

/// Axis by axis. An axis that has been scaled away cannot be undone, and gives `otherwise`.
Vec3 unscaled(Vec3 value, Vec3 scale, Vec3 otherwise) {
    // Value 6 with scale 2 gives 3; with scale 0 the axis comes from `otherwise`, so nothing is
    // divided by zero.
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(scale[axis]) > 1e-9f ? value[axis] / scale[axis] : otherwise[axis];
    }
    return value;
}

}  // namespace

Object& Object::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) markMoved();
    return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return *this;
    // Products of rotations drift from unit length; one that has not is kept to the bit.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) < 1e-5f ? rotation : glm::normalize(rotation);
    markMoved();
    return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
    return *this;
}

Object& Object::setLocalPose(Vec3 position, Quat rotation) {
    return setLocalPosition(position).setLocalRotation(rotation);
}

Quat Object::rotation() const {
    refreshWorldPose();
    return worldRotation_;
}

Vec3 Object::worldScale() const {
    refreshWorldPose();
    return worldScale_;
}

const Mat4& Object::worldMatrix() const {
    refreshWorldPose();
    return worldMatrix_;
}

Object& Object::setPosition(Vec3 position) {
    return setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

Object& Object::setRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left; for a unit
    // quaternion that is the conjugate.
    return setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Object& Object::setPose(Vec3 position, Quat rotation) {
    return setPosition(position).setRotation(rotation);
}

void Object::setWorldScale(Vec3 scale) {
    setLocalScale(parent_ ? unscaled(scale, parent_->worldScale(), localScale_) : scale);
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    return Vec3(worldMatrix() * Vec4(localPoint, 1));
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // Undoes the poses from the root down, each as move, rotation, scale. With position 1, scale 2
    // and no rotation, 5 on an axis becomes (5 - 1) / 2 = 2.
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    return unscaled(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_, {});
}

// Whatever lies below a moved object is already marked, as reading a pose refreshes all above it.
void Object::markMoved() {
    // Several moves in a row call onMoved once, until a read of the pose clears the flag.
    if (std::exchange(moved_, true)) return;
    for (const auto& component : components_) {
        if (component->created_) component->onMoved();
    }
    for (const auto& below : children_) below->markMoved();
}

void Object::refreshWorldPose() const {
    if (!moved_) return;
    moved_ = false;
    worldMatrix_ = poseMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    if (!parent_) return;
    // worldMatrix() brings the parent up to date, so it must run before the parent's
    // worldRotation_ and worldScale_ are read directly.
    worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
    worldRotation_ = parent_->worldRotation_ * worldRotation_;
    worldScale_ *= parent_->worldScale_;
}

}  // namespace tocalune
