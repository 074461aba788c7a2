/*
 * Gives references that notice when their target dies. The target holds the only shared_ptr to a
 * small token, a Ref pairs a plain pointer with a weak_ptr to that token, and the pointer counts
 * only while the token lives. A Ref therefore never keeps its target alive.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace tocalune {

/// Something that a Ref can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

private:
    template <class>
    friend class Ref;

    // As a member of the base class it outlasts the derived destructors, so Refs still reach the
    // target while those run.
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

[[noreturn]] void throwEmptyRef(const std::type_info& refType);

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (target) life_ = static_cast<const Referable*>(target)->life_;
    }
    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    // get() yields null for a dead target, so the conversion to T* never touches a destroyed
    // object.
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.get()), life_(other.life_) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throwEmptyRef(typeid(Ref));
        return *target_;
    }

    // Two empty Refs are equal, even if they once had different targets.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

template <std::derived_from<Referable> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

}  // namespace tocalune
