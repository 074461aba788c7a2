#pragma once

#include <string>

#include "engine/graphics/portrait.h"
#include "engine/graphics/texture.h"

namespace tocalune {

/// What an Image shows; nothing by default. An emoji or a portrait is fitted into the image's rectangle, and any other
/// texture is stretched over its shape.
struct Sprite {
    static Sprite emoji(std::string character) { return {.character = std::move(character)}; }
    static Sprite texture(TexturePtr picture) { return {.picture = std::move(picture)}; }
    /// Of a mesh or a template. Each one is rendered anew, so keep it in a static.
    template <class Model>
    static Sprite portrait(const Model& model, Vec3 turn = threeQuarterView) {
        return texture(portraitOf(model, turn));
    }

    explicit operator bool() const { return picture || !character.empty(); }
    bool operator==(const Sprite&) const = default;

    std::string character;
    TexturePtr picture;
};

}  // namespace tocalune
