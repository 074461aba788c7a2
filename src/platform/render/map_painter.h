#pragma once

#include <optional>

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
    void dropChart() { chart_.reset(); }

    /// Needs the chart.
    void draw(const MapView& map, const Object& viewer);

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
};

}  // namespace tocalune
