/*
 * Keeps a collider's settings and passes changes on to its PlacedCollider, which exists from
 * onEnable to onDisable. Setters store first and then call changed(), which does nothing while the
 * collider is off. Each shapeAt works out a shape from the unscaled settings and a world scale.
 */
#include "engine/physics/collider.h"

#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/placed_collider.h"

namespace tocalune {

Collider::Collider(Vec3 centre) : centre_(centre) {}

Collider::~Collider() = default;

Collider& Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    changed();
    return *this;
}

Vec3 Collider::worldCentre() const {
    return object().toWorld(centre_);
}

Ref<RigidBody> Collider::body() const {
    return object().getInParents<RigidBody>();
}

void Collider::changed() {
    if (placed_) placed_->noteChange();
}

void Collider::onEnable() {
    placed_ = std::make_unique<PlacedCollider>(*this);
}

void Collider::onDisable() {
    placed_.reset();
}

void Collider::onMoved() {
    if (placed_) placed_->noteMove();
}

void Collider::onRearranged() {
    changed();
}

ColliderShape BoxCollider::shapeAt(Vec3 scale) const {
    // A mirrored scale must not give a negative extent: size 2 at scale -3 makes a half extent of
    // 3.
    return ColliderShape::box(glm::abs(size_ * scale) / 2.0f);
}

SphereCollider& SphereCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
    return *this;
}

ColliderShape SphereCollider::shapeAt(Vec3 scale) const {
    return ColliderShape::sphere(radius_ * largestOf(glm::abs(scale)));
}

CapsuleCollider& CapsuleCollider::setHeight(float height) {
    height_ = height;
    changed();
    return *this;
}

ColliderShape CapsuleCollider::shapeAt(Vec3 scale) const {
    const int along = static_cast<int>(axis_);
    Vec3 across = glm::abs(scale);
    const float height = height_ * across[along];
    // With its own axis zeroed, only the other two scales can widen the capsule: at scale (2, 3,
    // 1) along Y, height 2 becomes 6 and radius 0.5 becomes 1.
    across[along] = 0;
    return ColliderShape::capsule(radius_ * largestOf(across), height, along);
}

ColliderShape MeshCollider::shapeAt(Vec3 scale) const {
    return ColliderShape::surface(mesh_, scale);
}

}  // namespace tocalune
