#pragma once

#include "platform/render/effects_pass.h"
#include "platform/render/map_painter.h"
#include "platform/render/moving_shadow_pass.h"
#include "platform/render/outline_pass.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/render/sky_pass.h"
#include "platform/render/surface_pass.h"
#include "platform/render/triangle_sieve.h"

namespace tocalune {

class Camera;

/// Takes the scene through the passes that draw it, in order.
class WorldPainter {
public:
    WorldPainter(TextureCache& textures, Fonts& fonts, const EdgeFilter& edges);

    /// Draws what the camera sees on the target, and brings the maps up to date.
    Renderer::Load draw(const Camera& camera, const RenderTarget& target);

private:
    void refreshShadowsAndMaps(const Camera& camera, const Daylight& light);
    void drawSolids(DrawList& list, const View& view);

    MeshCache meshes_;
    LabelCache labels_;
    Gatherer gatherer_;
    ShadowPainter shadowPainter_;
    ShadowMap shadows_;
    std::size_t shadowedParts_ = 0;  ///< the signature of the fixed parts that the shadows were drawn from
    SurfacePass surfaces_;
    SkyPass sky_;
    MovingShadowPass movingShadows_;
    OutlinePass outlines_;
    EffectsPass effects_;
    MapPainter maps_;
    TriangleSieve sieve_;
};

}  // namespace tocalune
