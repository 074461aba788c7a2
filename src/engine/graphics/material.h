#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/graphics/texture.h"

namespace tocalune {

/// How a surface looks. Its colour is the product of `color`, the vertex colours and the main texture.
struct Material {
    static inline const std::string mainTextureName = "_MainTexture";

    Color color;
    float gloss = 0;           ///< the strength of the sun's highlight, 0..1
    bool unlit = false;        ///< shows its colour as it is, in sun, shade and haze alike
    bool translucent = false;  ///< blends by alpha, after everything solid
    Vec2 textureOffset;        ///< added to the texture coordinates; move it to make a texture flow
    std::map<std::string, TexturePtr> textures;

    /// Empty when that property has none.
    TexturePtr texture(const std::string& property) const {
        const auto found = textures.find(property);
        return found == textures.end() ? nullptr : found->second;
    }
    void setTexture(const std::string& property, TexturePtr texture) { textures[property] = std::move(texture); }
    TexturePtr mainTexture() const { return texture(mainTextureName); }
    void setMainTexture(TexturePtr texture) { setTexture(mainTextureName, std::move(texture)); }
};

using MaterialPtr = std::shared_ptr<Material>;

/// As in `makeMaterial({.unlit = true}, stripes)`.
inline MaterialPtr makeMaterial(Material look = {}, TexturePtr mainTexture = {}) {
    if (mainTexture) look.setMainTexture(std::move(mainTexture));
    return std::make_shared<Material>(std::move(look));
}

}  // namespace tocalune
