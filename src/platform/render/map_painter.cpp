/*
 * Draws the fixed parts once from straight above into a chart, then composes each map from it: the
 * chart as one quad turned to the viewer's heading, map lines, markers, the viewer's arrow in the
 * middle, and last a mask that makes the picture round. The chart has to exist before a map is
 * drawn, and its bounds place the quad in the world. A frame counter, advanced at the end of each
 * frame, decides which maps are left alone.
 */
#include "platform/render/map_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/object.h"
#include "engine/graphics/map_view.h"
#include "platform/render/render_target.h"

namespace tocalune {

namespace {

constexpr glm::ivec2 chartSize{768, 768};
constexpr Color uncharted = Color::hex(0x7CC850);
constexpr int symbolPixels = 48;
constexpr float arrowSize = 0.17f;

/// Opaque where `inside` is positive, with a soft edge of that width.
Color filled(Color color, float inside, float edge) {
    return color.withAlpha(clamp01(inside / edge));
}

float insideCircle(Vec2 uv) {
    return 0.5f - glm::distance(uv, Vec2(0.5f));
}

/// A red arrowhead in a white border, pointing up.
Color arrowhead(Vec2 uv) {
    const float aside = std::abs(uv.x - 0.5f);
    // 0.42 and 0.9 nearly form a unit vector, so each term is close to a distance, from a slanted
    // side or from the notched base, and the smaller one decides. At the middle they are 0.21 and
    // 0.234, well past the 0.07 of white border.
    const float inside = std::min((1 - uv.y) * 0.42f - aside * 0.9f, (uv.y - 0.24f) * 0.9f + aside * 0.42f);
    return filled(lerp(Color::white(), Color::hex(0xF5402C), (inside - 0.07f) / 0.02f), inside, 0.02f);
}

/// Looks straight down, with the direction `yaw` at the top.
Mat4 fromAbove(Vec3 eye, float yaw) {
    return glm::inverse(poseMatrix(eye, euler(90, yaw, 0), Vec3(1)));
}

Mat4 flatProjection(Vec2 reach) {
    constexpr float depth = 500;
    return glm::orthoLH_NO(-reach.x, reach.x, -reach.y, reach.y, -depth, depth);
}

}  // namespace

MapPainter::MapPainter(TextureCache& textures, LabelCache& labels, EffectsPass& effects, const EdgeFilter& edges)
    : textures_(textures),
      labels_(labels),
      effects_(effects),
      edges_(edges),
      dot_(paintTexture(32, 32, [](Vec2 uv) { return filled({}, insideCircle(uv), 0.06f); })),
      arrow_(paintTexture(64, 64, arrowhead)),
      corners_(paintTexture(192, 192, [](Vec2 uv) { return filled({}, 0.01f - insideCircle(uv), 0.01f); })) {}

void MapPainter::drawChart(const FixedParts& parts, const Daylight& light, const SurfacePass& surfaces,
                           const ShadowMap& shadows) {
    // With no items there is nothing to measure, and the small box still gives the projection a
    // width.
    charted_ = parts.items.empty() ? Bounds{Vec3(-1), Vec3(1)} : parts.bounds;
    chart_ = gl::makeTexture(chartSize, nullptr);
    const gl::Framebuffer result = drawOn(*chart_, chartSize);
    // With the projection reaching 500 either way from this eye, the chart takes in what lies from
    // 700 above the centre to 300 below it.
    const Vec3 eye = charted_.centre() + worldUp * 200.0f;
    const Vec2 reach = Vec2(charted_.size().x, charted_.size().z) / 2.0f;
    const FilteredTarget target(chartSize, edges_);
    target.begin(uncharted);
    surfaces.draw(parts.items, {fromAbove(eye, 0), flatProjection(reach), chartSize, withoutHaze(light)}, shadows,
                  gl::Pace::InStep);
    target.copyTo(result);
}

void MapPainter::draw(const MapView& map, const Object& viewer) {
    std::uint64_t& drawn = drawnInFrame_[map.picture().get()];
    // A new map starts at 0, which can't be the frame before, as frames count from 2. A map drawn
    // in frame 5 is skipped in 6 and drawn again in 7.
    if (drawn + 1 == frame_) return;
    drawn = frame_;

    // The viewer's right stays level however far it looks up or down.
    const float heading = toDegrees(std::atan2(-viewer.right().z, viewer.right().x));
    // The radius becomes 1 in clip space and the viewer lands at its origin, so the arrow needs no
    // position and marker sizes are fractions of the radius.
    const Mat4 worldToClip = flatProjection(Vec2(map.radius)) * fromAbove(viewer.position(), heading);
    const TexturePtr& picture = map.picture();
    const gl::Framebuffer target = drawOn(textures_.nameOf(picture), {picture->width, picture->height});
    glClearColor(uncharted.r, uncharted.g, uncharted.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Blending blending;

    const Vec3 reach = charted_.size() / 2.0f;
    quads_.add(*chart_, charted_.centre(), worldRight * reach.x, worldForward * reach.z, Color::white());
    quads_.flush(worldToClip);
    effects_.drawMapLines(worldToClip);
    graphics().all<MapMarker>().forEach([&](const MapMarker& marker) { addMarker(marker, worldToClip); });
    addSymbol(arrow_, {}, arrowSize);
    quads_.flush(Mat4(1));

    // Nothing is added now; what is there is multiplied by one minus the mask's alpha, which
    // clears colour and alpha outside the circle. The earlier quads must be flushed before this
    // change.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    addSymbol(corners_, {}, 1);
    quads_.flush(Mat4(1));
}

void MapPainter::addMarker(const MapMarker& marker, const Mat4& worldToClip) {
    Vec2 spot(worldToClip * Vec4(marker.object().position(), 1));
    // A marker of size 0.1 at distance 3 is pulled in to 0.9, so that its edge meets the rim; one
    // that doesn't stay is dropped beyond 1.1.
    if (marker.staysOnRim) spot = clampLength({spot, 0}, 1 - marker.size);
    if (glm::length(spot) > 1 + marker.size) return;
    if (marker.emoji.empty()) {
        addSymbol(dot_, spot, marker.size, marker.color);
    } else {
        addSymbol(labels_.picture(marker.emoji, symbolPixels), spot, marker.size);
    }
}

void MapPainter::addSymbol(const TexturePtr& symbol, Vec2 spot, float size, Color color) {
    quads_.add(textures_.nameOf(symbol), {spot, 0}, worldRight * size, worldUp * size, premultiplied(color));
}

}  // namespace tocalune
