/*
 * Builds a tiered fountain: still stonework merged into the scenery, and a live object for the
 * water, the statue and the splashes. The two pools and the jets form one mesh with one ripple
 * texture, so a single drift moves all the water. The water levels, the jet count and the landing
 * point are shared constants, which keep the stone, water, texture and particles lined up.
 */
#include "content/animations/texture_drift.h"
#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/core/behaviour.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"

namespace tocalune {

namespace {

using namespace kit;

constexpr float basinRadius = 2.5f;
constexpr float waterLevel = 0.6f;
constexpr float bowlLevel = 1.95f;
constexpr int jets = 6;
// Where the jet toward +z meets the basin. Both the jet's end and the splashes use it, so they
// move together.
constexpr Vec3 jetLanding(0, waterLevel, 1.85f);

Shape stonework() {
    constexpr float r = basinRadius;
    const Shape wall =
        lathe({{r + 0.12f, 0}, {r + 0.12f, 0.14f}, {r - 0.05f, 0.16f}, {r - 0.05f, 0.6f}}, palette::teal, 20);
    const Shape rim =
        lathe({{r - 0.05f, 0.56f}, {r + 0.06f, 0.64f}, {r, 0.76f}, {r - 0.25f, 0.76f}, {r - 0.33f, 0.55f}},
              palette::panel, 20);
    // Starts at 0.5, under the water at 0.6, so the foot of the stem doesn't show. The plinth
    // starts below the bowl's water in the same way.
    const Shape stem = lathe({{0.7f, 0.5f}, {0.6f, 0.8f}, {0.3f, 1.0f}, {0.28f, 1.45f}}, palette::panel, 12);
    const Shape bowl = lathe({{0.28f, 1.4f}, {0.85f, 1.58f}, {1.15f, bowlLevel}}, palette::coral, 16);
    const Shape lip = torus(1.12f, 0.09f, palette::panel, 16, 5).at(0, bowlLevel, 0);
    const Shape plinth = lathe({{0.3f, bowlLevel - 0.1f}, {0.16f, 2.3f}, {0.3f, 2.5f}, {0, 2.55f}}, palette::panel);
    return wall + rim + stem + bowl + lip + plinth;
}

Shape goldenBanana() {
    // One centre point for each of the five radii below, thick in the middle and thin at the tips.
    const std::vector<Vec3> spine{
        {-0.75f, 0.65f, 0}, {-0.45f, 0.22f, 0}, {0.1f, 0.14f, 0}, {0.6f, 0.55f, 0}, {0.72f, 1.15f, 0}};
    return tube(spine, {0.05f, 0.22f, 0.26f, 0.22f, 0.07f}, palette::banana, 8) +
           rod(spine.back(), spine.back() + Vec3(-0.02f, 0.22f, 0), 0.07f, palette::wood) +
           sphere(0.07f, palette::ink, 6).at(spine.front());
}

/// A round pool whose v runs outward.
Shape pool(float radius) {
    constexpr int sides = 20;
    Shape water;
    // The last spoke lies on the first but needs its own vertices, because its u is 1 where the
    // first has 0.
    for (int i = 0; i <= sides; ++i) {
        const float around = static_cast<float>(i) / sides;
        const Vec3 outward = alongYaw(360 * around);
        const std::uint32_t inner = water.addVertex(outward * 0.1f, worldUp, {}, {around, 0});
        // Scaling v by the radius gives both pools ripples about 0.7 m wide, instead of stretching
        // them across the larger one.
        water.addVertex(outward * radius, worldUp, {}, {around, radius * 1.3f});
        // Vertices alternate inner and outer, so inner - 2 and inner - 1 are the previous spoke.
        // The first spoke has none to join.
        if (i > 0) water.addQuad(inner, inner + 1, inner - 1, inner - 2);
    }
    return water;
}

Shape water() {
    const Shape jet = tube({{0, bowlLevel + 0.08f, 1.05f}, {0, bowlLevel - 0.05f, 1.4f}, {0, 1.35f, 1.7f}, jetLanding},
                           {0.09f, 0.05f}, {}, 5);
    // Each pool reaches under the stone around it, which hides its outer edge.
    return pool(basinRadius - 0.25f).at(0, waterLevel, 0) + pool(1.1f).at(0, bowlLevel, 0) + jet.ring(jets);
}

const TexturePtr& ripples() {
    static const TexturePtr texture = paintTexture(64, 64, [](Vec2 uv) {
        // One ripple per unit of v, bent by a whole number of waves round u, so the texture meets
        // itself at its edges. With six jets there are six bends to a turn.
        const float wave = std::sin(2 * pi * uv.y + 0.5f * std::sin(2 * pi * uv.x * jets));
        // Only the crests above 0.55 turn pale, leaving thin bright lines on darker water.
        return lerp(palette::water.lighter(0.1f), Color::hex(0xC4F4FF), smoothStep(0.55f, 1, wave));
    });
    return texture;
}

ParticleStyle splash() {
    // The fastest drops rise about 2.2² / (2 * 7) = 0.35 and fade before they fall back to the
    // water.
    return {.rate = 12,
            .lifetime = {0.35f, 0.55f},
            .speed = {1.2f, 2.2f},
            .spread = 35,
            .gravity = 7,
            .size = {0.07f, 0.16f},
            .colors = {Color::white(), Color::hex(0xC4F4FF)}};
}

/// Four crossed boxes make the basin eight-sided.
void addCollider(Scenery& scenery) {
    constexpr float height = 0.76f;
    // Each box supplies two opposite sides of the octagon, so its width is one side's length: 5 *
    // tan(22.5°), about 2.07.
    const Vec3 size(2 * basinRadius, height, 2 * basinRadius * std::tan(pi / 8));
    for (const float yaw : {22.5f, 67.5f, 112.5f, 157.5f})
        scenery.addBox(layout::fountain + worldUp * (height / 2), size, yaw);
    // The boxes stop at the rim's height, so the middle of the fountain needs a taller collider of
    // its own.
    scenery.addPost(layout::fountain, 0.8f, 3);
}

}  // namespace

void addFountain(Zoo& zoo) {
    static const Shape stone = stonework();
    zoo.scenery.add(stone.at(layout::fountain));
    addCollider(zoo.scenery);

    Object& fountain = zoo.scene.add("Fountain", layout::fountain);
    fountain.add<MapMarker>("⛲");
    fountain.addChild("Statue", {0, 2.6f, 0})
        .add<MeshRenderer>(meshOf<goldenBanana>(), makeMaterial({.gloss = 0.9f}), Shadow::Fixed);
    fountain.add<MeshRenderer>(meshOf<water>(), makeMaterial({}, ripples()), Shadow::None);
    // Drifts along v alone, which is radial in the pools, so the ripples don't circle.
    fountain.add<TextureDrift>(Vec2(0, -0.55f));
    for (int i = 0; i < jets; ++i) {
        // The same even turns as the ring of jets, which puts a splash at the foot of each. The
        // float in 360.0f keeps the division from truncating.
        fountain.addChild("Splash", euler(0, 360.0f * i / jets, 0) * jetLanding).add<ParticleSystem>(splash());
    }
}

}  // namespace tocalune
