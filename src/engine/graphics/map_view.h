#pragma once

#include <string>

#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"

namespace tocalune {

/// A round map: the scene's fixed parts from above, with the map's lines and markers. It is centred on the camera
/// that draws, and turns so that the way ahead is up.
class MapView : public Visual<MapView> {
public:
    float radius = 22;  ///< metres from the centre to the rim

    /// For the interface to show; clear outside the circle. The renderer keeps it up to date.
    const TexturePtr& picture() const { return picture_; }

private:
    TexturePtr picture_ = std::make_shared<Texture>(Texture{.width = 192, .height = 192, .repeats = false});
};

/// Shows its object on the map, as an emoji or else as a dot.
class MapMarker : public Visual<MapMarker> {
public:
    MapMarker() = default;
    explicit MapMarker(std::string symbol) : emoji(std::move(symbol)) {}

    std::string emoji;
    Color color;              ///< of the dot
    float size = 0.16f;       ///< as a share of the map's width
    bool staysOnRim = false;  ///< when it is out of range
};

}  // namespace tocalune
