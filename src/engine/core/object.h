#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tocalune {

/// Which objects a search sees.
enum class Among { Active, All };
/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;

    Layer layer() const { return layer_; }
    Object& setLayer(Layer layer);

    /// Its own switch; it is active when that and every switch above it are on.
    bool activeSelf() const { return activeSelf_; }
    bool active() const { return active_; }
    Object& setActive(bool active);

    /// Takes effect at the end of the frame in which `delay` scaled seconds have passed.
    void destroy(float delay = 0);
    /// Makes it a root that scene loads leave alone.
    void keepAcrossScenes();

    // Hierarchy

    Object& addChild(std::string childName, Vec3 localPosition = {});
    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// An empty `parent` makes it a root.
    void setParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// The direct child of that name, active or not.
    Ref<Object> child(std::string_view childName) const;
    /// The first object of that name anywhere below, active or not.
    Ref<Object> descendant(std::string_view descendantName) const;
    /// Whether this is `other` or lies below it.
    bool isWithin(const Object& other) const;

    /// Visits this object and those below it, parents first. The visit must not rearrange them.
    template <class Visit>
    void walk(Among among, Visit&& visit) {
        if (stillborn_ || (among == Among::Active && !active_)) return;
        visit(*this);
        for (const auto& below : children_) below->walk(among, visit);
    }

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        adopt(component);
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a T; T may also be a plain interface, for which this gives a pointer.
    template <class T>
    auto get() const {
        T* found = nullptr;
        for (auto it = components_.begin(); !found && it != components_.end(); ++it)
            found = dynamic_cast<T*>(it->get());
        if constexpr (std::derived_from<T, Referable>) {
            return Ref<T>(found);
        } else {
            return found;
        }
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> found;
        collect(found);
        return found;
    }
    /// On this object or the nearest above it.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }
    /// On this object and those below it.
    template <class T>
    std::vector<Ref<T>> getAllInChildren(Among among = Among::Active) {
        std::vector<Ref<T>> found;
        walk(among, [&found](const Object& object) { object.collect(found); });
        return found;
    }
    template <class T>
    Ref<T> getInChildren(Among among = Among::Active) {
        Ref<T> found;
        walk(among, [&found](const Object& object) {
            if (!found) found = object.get<T>();
        });
        return found;
    }

    // Pose

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return eulerAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    Object& setLocalPosition(Vec3 position);
    Object& setLocalRotation(Quat rotation);
    Object& setLocalEuler(Vec3 degrees) { return setLocalRotation(euler(degrees)); }
    Object& setLocalScale(Vec3 scale);
    Object& setLocalScale(float scale) { return setLocalScale(Vec3(scale)); }
    Object& setLocalPose(Vec3 position, Quat rotation);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 worldEuler() const { return eulerAngles(rotation()); }
    /// The product of the scales above it, axis by axis.
    Vec3 worldScale() const;
    const Mat4& worldMatrix() const;
    Object& setPosition(Vec3 position);
    Object& setRotation(Quat rotation);
    Object& setPose(Vec3 position, Quat rotation);
    /// Turns about its own axes.
    Object& turn(Quat by) { return setLocalRotation(localRotation_ * by); }
    Object& lookAt(Vec3 point) { return setRotation(lookRotation(point - position())); }

    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    Vec3 forward() const { return rotation() * worldForward; }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class World;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    template <class T>
    void collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    void adopt(Component* component);
    /// The list that owns this object.
    std::vector<std::unique_ptr<Object>>& siblings() const;
    std::unique_ptr<Object> detach();
    /// Brings the activity flags up to date from here down, and lists the components that this concerns.
    void spreadActivity(std::vector<Component*>& concerned);
    void refreshActivity();
    void markMoved();
    void markRearranged();
    void refreshWorldPose() const;
    void setWorldScale(Vec3 scale);

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool dying_ = false;
    bool stillborn_ = false;  ///< destroyed while being created
    bool creating_ = false;   ///< one of its components is inside onCreate

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable bool moved_ = true;
    mutable Mat4 worldMatrix_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_{1};
};

/// A new, empty root object in the current scene.
Object& createObject(std::string name, Vec3 position = {});

inline float distanceBetween(const Object& a, const Object& b) {
    return glm::distance(a.position(), b.position());
}

}  // namespace tocalune
