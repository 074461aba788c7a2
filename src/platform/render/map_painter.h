#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/render/effects_pass.h"
#include "platform/render/surface_pass.h"

namespace tocalune {

class EdgeFilter;
class MapMarker;
class MapView;
class Object;

/// Keeps the picture of a map view up to date, from a chart of the fixed parts that is drawn once.
class MapPainter {
public:
    MapPainter(TextureCache& textures, LabelCache& labels, EffectsPass& effects, const EdgeFilter& edges);

    bool hasChart() const { return chart_.has_value(); }
    void drawChart(const FixedParts& parts, const Daylight& light, const SurfacePass& surfaces,
                   const ShadowMap& shadows);
    void dropChart() {
        chart_.reset();
        drawnInFrame_.clear();
    }

    /// Needs the chart. A map that was drawn in the frame before is left as it is, which halves its cost and
    /// cannot be seen.
    void draw(const MapView& map, const Object& viewer);
    void endFrame() { ++frame_; }

private:
    void addMarker(const MapMarker& marker, const Mat4& worldToClip);
    void addSymbol(const TexturePtr& symbol, Vec2 spot, float size, Color color = {});

    TextureCache& textures_;
    LabelCache& labels_;
    EffectsPass& effects_;
    const EdgeFilter& edges_;
    QuadBatch quads_;
    TexturePtr dot_;
    TexturePtr arrow_;
    TexturePtr corners_;
    std::optional<gl::Texture> chart_;
    Bounds charted_;
    std::unordered_map<const Texture*, std::uint64_t> drawnInFrame_;
    std::uint64_t frame_ = 2;  ///< so that no map seems to have been drawn in the frame before the first
};

}  // namespace tocalune
