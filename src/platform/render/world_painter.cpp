/*
 * Draws one frame: it brings shadows and maps up to date, gathers what the view can see, then runs
 * the passes from solids to effects. The occluders are blocked before gathering, so that the view
 * handed to the gatherer already knows what they hide. The shadow map is kept between frames and
 * redrawn only when the signature of the fixed parts changes. The arms and the rest of the world
 * share one depth range, split in drawSolids().
 */
#include "platform/render/world_painter.h"

#include <optional>

#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/occluder.h"
#include "platform/render/portrait_painter.h"

namespace tocalune {

namespace {

/// The nearest share of the depth range, which is kept for the arms and what they hold.
constexpr float firstPersonDepth = 0.1f;

Renderer::Load loadOf(const DrawList& list) {
    Renderer::Load load;
    for (const DrawItems* items : {&list.firstPerson, &list.solid, &list.translucent, &list.movingCasters}) {
        load.draws += static_cast<int>(items->size());
        for (const DrawItem& item : *items) load.triangles += item.triangles();
    }
    return load;
}

}  // namespace

WorldPainter::WorldPainter(TextureCache& textures, Fonts& fonts, const EdgeFilter& edges)
    : labels_(fonts),
      gatherer_(meshes_, textures),
      effects_(textures, labels_),
      maps_(textures, labels_, effects_, edges) {
    // The callback keeps `this`, so the textures must not ask for a portrait once this painter is
    // gone.
    textures.paintPortrait = [this](const Texture& picture) { return paintPortrait(picture, gatherer_, surfaces_); };
}

Renderer::Load WorldPainter::draw(const Camera& camera, const RenderTarget& target) {
    meshes_.beginFrame();
    labels_.trim();

    const Ref<Environment> environment = graphics().latest<Environment>();
    const Vec2 size(target.size());
    View view(camera.viewMatrix(), camera.projectionMatrix(size.x / size.y), target.size(),
              environment ? environment->daylight : Daylight{});
    graphics().all<Occluder>().forEach([&view](const Occluder& occluder) { view.block(occluder); });
    refreshShadowsAndMaps(camera, view.daylight);

    DrawList list = gatherer_.visible(view);
    // Has to come before drawSolids(), which passes flattenings() to the sieve.
    movingShadows_.prepare(list.movingCasters, view, environment ? environment->groundHeight : nullptr);
    target.begin(view.daylight.horizon);
    drawSolids(list, view);
    gl::startFilling();  // the solids' last batch is filled while the rest is handed over
    sky_.draw(view);     // after the solids, so that only the sky that shows is shaded
    movingShadows_.draw(list.movingCasters, view, shadows_);
    outlines_.draw(gatherer_, view);
    {
        const Blending blending;
        surfaces_.draw(list.translucent, view, shadows_);
    }
    effects_.draw(view);
    glDepthRangef(0, 1);
    Renderer::Load load = loadOf(list);
    load.meshCopies = static_cast<int>(meshes_.copies());
    return load;
}

void WorldPainter::refreshShadowsAndMaps(const Camera& camera, const Daylight& light) {
    std::optional<FixedParts> parts;
    // Gathers the fixed parts at most once a call, and not at all when neither the shadows nor a
    // chart needs them.
    const auto gathered = [&]() -> const FixedParts& { return parts ? *parts : parts.emplace(gatherer_.fixed()); };
    if (const std::size_t signature = gatherer_.fixedSignature();
        std::exchange(shadowedParts_, signature) != signature) {
        // The chart was drawn with the old parts and shadows, so it goes too; the next map to be
        // drawn has it made anew.
        maps_.dropChart();
        shadows_ = {};  // makes room first
        shadows_ = shadowPainter_.draw(gathered(), light.towardSun);
    }
    graphics().all<MapView>().forEach([&](const MapView& map) {
        if (!maps_.hasChart()) maps_.drawChart(gathered(), light, surfaces_, shadows_);
        maps_.draw(map, camera.object());
    });
    maps_.endFrame();
}

void WorldPainter::drawSolids(DrawList& list, const View& view) {
    // They are sifted while the arms are drawn.
    sieve_.start({{&list.solid}, {&list.movingCasters, movingShadows_.flattenings()}}, view);
    // A depth of 0.9 on the arms is stored as 0.09, and one of 0.5 in the world as 0.55, so the
    // arms stay nearer than a wall they would reach into.
    glDepthRangef(0, firstPersonDepth);
    surfaces_.draw(list.firstPerson, view, shadows_);
    sieve_.finish();
    glDepthRangef(firstPersonDepth, 1);
    surfaces_.draw(list.solid, view, shadows_);
}

}  // namespace tocalune
