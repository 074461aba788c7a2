#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/graphics/texture.h"

namespace tocalune {

class Fonts;

/// Pictures of the lines of text that stand in the world and on the map.
class LabelCache {
public:
    explicit LabelCache(Fonts& fonts) : fonts_(fonts) {}

    /// `height` is in pixels.
    const TexturePtr& picture(const std::string& text, int height, Color ink = {});
    /// Starts over once it holds more than any scene shows, as texts that keep changing would bring about.
    void trim();

private:
    Fonts& fonts_;
    std::map<std::tuple<std::string, int, std::uint32_t>, TexturePtr> pictures_;
};

}  // namespace tocalune
