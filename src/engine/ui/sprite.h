#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tocalune {

class Object;
struct Mesh;
struct Texture;

/// What an Image shows; nothing by default.
struct Sprite {
    /// A small render of a mesh, made once.
    struct Portrait {
        std::shared_ptr<Mesh> mesh;
        Vec3 viewAngles;

        bool operator==(const Portrait&) const = default;
    };
    /// The scenery from above, north up.
    struct Map {
        Ref<Object> centre;
        float span = 0;  ///< metres across

        bool operator==(const Map&) const = default;
    };

    /// Stretched over the image's shape.
    static Sprite texture(std::shared_ptr<Texture> texture) { return {std::move(texture)}; }
    /// Fitted into the image's rectangle, as is a portrait.
    static Sprite emoji(std::string character) { return {std::move(character)}; }
    /// `viewAngles` are the camera's; by default it looks at the mesh's front (+z), a little from above and aside.
    static Sprite portrait(std::shared_ptr<Mesh> mesh, Vec3 viewAngles = {15, 205, 0}) {
        return {Portrait{std::move(mesh), viewAngles}};
    }
    static Sprite map(Ref<Object> centre, float span) { return {Map{std::move(centre), span}}; }

    explicit operator bool() const { return source.index() != 0; }
    bool operator==(const Sprite&) const = default;

    std::variant<std::monostate, std::shared_ptr<Texture>, std::string, Portrait, Map> source;
};

}  // namespace tocalune
