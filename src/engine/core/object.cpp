/*
 * Keeps the scene tree: objects own their children and components, and the world owns the roots. A
 * change of activity goes down the tree in two steps, first the flags and then settling the
 * components, so none settles while flags below are out of date. A new parent means handing the
 * owning pointer from one sibling list to another, while destroying only queues the object with
 * the world.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace tocalune {

Object& createObject(std::string name, Vec3 position) {
    return world().createRoot(std::move(name)).setLocalPosition(position);
}

Object& Object::setLayer(Layer layer) {
    if (std::exchange(layer_, layer) != layer) markRearranged();
    return *this;
}

Object& Object::setActive(bool active) {
    if (activeSelf_ == active || world().unloading_) return *this;
    activeSelf_ = active;
    refreshActivity();
    return *this;
}

void Object::destroy(float delay) {
    if (creating_ && delay <= 0) {
        // Destroyed at once while one of its components is being created, the object takes the
        // flag together with all below it, so walk passes over the whole branch from here on.
        std::vector<Object*> whole;
        walk(Among::All, [&whole](Object& part) { whole.push_back(&part); });
        for (Object* part : whole) part->stillborn_ = true;
    }
    world().doomedObjects_.push_back({this, GameTime::current().now() + delay});
}

void Object::keepAcrossScenes() {
    setParent(nullptr);
    // Set last, as setParent clears the flag whenever the parent changes.
    kept_ = true;
}

Object& Object::addChild(std::string childName, Vec3 localPosition) {
    Object& added = *children_.emplace_back(new Object(std::move(childName)));
    added.parent_ = this;
    // A new child's own switch is on and it has no components yet, so the parent's flag can be
    // copied without settling anything.
    added.active_ = active_;
    added.stillborn_ = stillborn_;
    added.localPosition_ = localPosition;
    return added;
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

void Object::setParent(const Ref<Object>& parent, Keep keep) {
    Object* next = parent.get();
    if (next == parent_) return;
    if (next && next->isWithin(*this)) throw std::logic_error(name + " cannot hang below itself");

    // The world pose has to be read while the old parent still applies. detach also finds the
    // owning list through parent_, so it must run before parent_ changes.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    std::unique_ptr<Object> self = detach();
    parent_ = next;
    kept_ = false;
    siblings().push_back(std::move(self));
    markMoved();
    if (keep == Keep::WorldPose) {
        setPose(oldPosition, oldRotation);
        setWorldScale(oldScale);
    }
    markRearranged();
    refreshActivity();
}

Ref<Object> Object::child(std::string_view childName) const {
    for (const auto& below : children_) {
        if (below->name == childName) return *below;
    }
    return {};
}

Ref<Object> Object::descendant(std::string_view descendantName) const {
    for (const auto& below : children_) {
        if (below->name == descendantName) return *below;
        if (Ref<Object> found = below->descendant(descendantName)) return found;
    }
    return {};
}

bool Object::isWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->isWithin(other));
}

void Object::adopt(Component* component) {
    components_.emplace_back(component);
    component->object_ = this;
    component->settle();
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
    return parent_ ? parent_->children_ : world().roots_;
}

std::unique_ptr<Object> Object::detach() {
    auto& list = siblings();
    const auto place = std::ranges::find(list, this, &std::unique_ptr<Object>::get);
    // Moving the pointer out first means that erasing its slot does not delete the object.
    std::unique_ptr<Object> self = std::move(*place);
    list.erase(place);
    return self;
}

void Object::spreadActivity(std::vector<Component*>& concerned) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    // With this flag unchanged nothing below changes either, as a flag depends only on the
    // object's own state and the flag above it. A child that was already switched off ends the
    // descent there.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->objectDeactivated();
        concerned.push_back(component.get());
    }
    for (const auto& below : children_) below->spreadActivity(concerned);
}

void Object::refreshActivity() {
    std::vector<Component*> concerned;
    spreadActivity(concerned);
    for (Component* component : concerned) component->settle();
}

void Object::markRearranged() {
    for (const auto& component : components_) {
        if (component->created_) component->onRearranged();
    }
    for (const auto& below : children_) below->markRearranged();
}

}  // namespace tocalune
