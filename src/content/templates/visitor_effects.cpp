/*
 * Builds the effects that hang on a visitor: fire, smoke, sparks, cash and a ring of stars. Each
 * is a child object that starts inactive, and activating it is what sets it off. addEffect makes
 * the four particle effects and adds a looping sound where a clip is given, while the stars are a
 * mesh turned by an animator. The flame and bolt pictures are computed from formulas on first use
 * and then shared.
 */
#include "content/templates/visitor_effects.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "content/templates/item_particles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"

namespace tocalune::visitor_effects {
namespace {

constexpr int pictureSize = 48;  // pixels

/// White, and clear where `outside` is above 0.
Color cutOut(float outside) {
    // The edge is a soft band 0.04 wide, about two of the 48 pixels, with an alpha of one half
    // where outside is 0.
    return Color{}.withAlpha(1 - smoothStep(-0.02f, 0.02f, outside));
}

Color flamePicture(Vec2 uv) {
    // The half width is 0 at both ends and greatest a third of the way along, where it is about
    // 0.37. That gives a drop with one blunt and one pointed end.
    const float width = 0.95f * std::sqrt(uv.y) * (1 - uv.y);
    // The sine shifts the centre line by up to 0.06, which bends the flame.
    const float outside = std::abs(uv.x - 0.5f - 0.06f * std::sin(uv.y * 7)) - width;
    // The limits run downwards on purpose: the colour is orange up to 0.05 inside the edge and
    // turns white from 0.22 inside.
    return cutOut(outside) * lerp(Color{1, 0.72f, 0.3f}, Color{}, smoothStep(-0.05f, -0.22f, outside));
}

Color boltPicture(Vec2 uv) {
    // The fmod runs through 2.5 sawteeth, and abs folds each into a V. The centre line so swings
    // between 0.35 and 0.65, while the sine below tapers the bolt to a point at both ends.
    const float zigzag = 0.6f * std::abs(std::fmod(uv.y * 2.5f, 1.0f) - 0.5f) + 0.35f;
    return cutOut(std::abs(uv.x - zigzag) - 0.11f * std::sin(pi * uv.y));
}

template <auto picture>
const TexturePtr& textureOf() {
    // Each picture function gets its own instance of this template and so its own static texture,
    // painted once.
    static const TexturePtr texture = paintTexture(pictureSize, pictureSize, picture);
    return texture;
}

ParticleSystem& addEffect(Object& parent, std::string name, ParticleStyle style, ClipPtr loop = {}) {
    // Switched off before the sound and particles are added. With playOnEnable the sound would
    // otherwise start as soon as the visitor is made.
    Object& effect = parent.addChild(std::move(name)).setActive(false);
    if (loop) {
        auto& sound = effect.add<AudioSource>();
        sound.clip = std::move(loop);
        sound.loop = sound.playOnEnable = sound.spatial = true;
        sound.volume = 0.6f;
    }
    return effect.add<ParticleSystem>(std::move(style));
}

kit::Shape starRing() {
    // The order matters: the star is moved 0.33 out from the centre, then repeated four times
    // around it, and only then is the whole ring tilted by 10 degrees.
    const kit::Shape star = kit::extrude(kit::starOutline(5, 0.11f, 0.05f), 0.03f, palette::banana);
    return star.at(0, 0, 0.33f).ring(4).turned(10, 0, 0);
}

}  // namespace

ParticleSystem& addFire(Object& parent) {
    // Negative gravity makes the flames rise. At 48 a second and a mean life of 0.5 seconds about
    // 24 burn at a time, and the burst puts 10 of them there at once.
    return addEffect(parent, "Fire",
                     {.burst = 10,
                      .rate = 48,
                      .lifetime = {0.35f, 0.65f},
                      .speed = {1.1f, 2},
                      .spread = 14,
                      .area = {0.3f, 0.45f, 0.3f},
                      .gravity = -2,
                      .size = {0.4f, 0.7f},
                      .endSize = 0.3f,
                      .colors = {Color::hex(0xFFF06A), palette::banana},
                      .endTint = {1, 0.5f, 0.3f},
                      .texture = textureOf<flamePicture>()},
                     sounds::fireLoop());
}

ParticleSystem& addSmoke(Object& parent) {
    // The burst of 8 makes a full cloud from the start, since 10 puffs a second that live about
    // 0.9 seconds keep only some 9 in the air.
    return addEffect(parent, "Smoke",
                     {.burst = 8,
                      .rate = 10,
                      .duration = 1.8f,
                      .lifetime = {0.7f, 1.1f},
                      .speed = {0.4f, 0.9f},
                      .area = Vec3(0.2f),
                      .gravity = -1.2f,
                      .size = {0.3f, 0.45f},
                      .endSize = 2,
                      .colors = {Color::hex(0x4A4548, 0.7f)},
                      .fadeOut = 0.6f});
}

ParticleSystem& addSparks(Object& parent) {
    // Bolts live for 0.22 seconds at most, so the picture changes constantly and seems to crackle.
    // The area is about as tall as it is wide, to surround the body.
    return addEffect(parent, "Sparks",
                     {.burst = 10,
                      .rate = 50,
                      .lifetime = {0.1f, 0.22f},
                      .speed = {1, 3},
                      .spread = 180,
                      .area = {0.7f, 0.95f, 0.7f},
                      .size = {0.4f, 0.7f},
                      .spin = 90,
                      .colors = {palette::banana, Color::hex(0x8FE9FF), Color{}},
                      .texture = textureOf<boltPicture>()},
                     sounds::zap());
}

ParticleSystem& addCash(Object& parent) {
    // There is no burst, so the shower builds up over the first two seconds to about 70 notes. The
    // aspect has to match the shape of the banknote picture, or the notes look squashed.
    return addEffect(parent, "Cash",
                     {.rate = 34,
                      .lifetime = {1.8f, 2.3f},
                      .speed = {1, 2.2f},
                      .spread = 180,
                      .area = {0.7f, 0.2f, 0.7f},
                      .gravity = 4.5f,
                      .drag = 2.2f,
                      .size = {0.13f, 0.16f},
                      .aspect = 2,
                      .spin = 140,
                      .flutter = 1.3f,
                      .fadeOut = 0.1f,
                      .texture = particles::banknote()});
}

Object& addStars(Object& parent) {
    // A full turn ends in the pose in which it began, so the loop has no visible jump. All rings
    // of stars share this one graph.
    static const AnimationGraphPtr whirl = graphOf(AnimationClip::loop(1.1f).turn("", {{0, {}}, {1, {0, 360, 0}}}));
    Object& stars = parent.addChild("Stars").setActive(false);
    stars.add<MeshRenderer>(kit::meshOf<starRing>(), makeMaterial({.unlit = true}), Shadow::None);
    stars.add<Animator>(whirl);
    return stars;
}

}  // namespace tocalune::visitor_effects
