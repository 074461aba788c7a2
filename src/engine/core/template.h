#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace tocalune {

class Object;

/// The recipe for an object that can be made many times; empty by default. Copies of one template are equal.
class Template {
public:
    using Build = std::function<void(Object&)>;

    Template() = default;
    /// `build` fills in a new object of that name, before any of its components is created.
    Template(std::string name, Build build);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& name() const { return recipe().name; }
    void build(Object& object) const { recipe().build(object); }

    /// Builds a copy that never comes to life, and lets `look` read it.
    void inspect(const std::function<void(Object&)>& look) const;

private:
    struct Recipe {
        std::string name;
        Build build;
    };

    const Recipe& recipe() const;

    std::shared_ptr<const Recipe> recipe_;
};

/// The copy's components are created and enabled at once (inside a build, with the rest of it), and start later.
Object& instantiate(const Template& recipe, Vec3 position = {}, Quat rotation = {});
/// Makes the copy under `parent`, with the local pose that the template gives it.
Object& instantiate(const Template& recipe, Object& parent);

/// The template that the game's resources hold under that name, or an empty one.
Template loadResource(const std::string& name);

}  // namespace tocalune
