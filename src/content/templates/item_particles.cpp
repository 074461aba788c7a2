/*
 * Holds the looks of the particle effects that items use, and paints their small textures. Most
 * styles stand alone, but stars and splash are also starting points that others copy and then
 * alter, so a change to either spreads to those. The star, blob and banknote pictures are painted
 * once and shared. addWaiting and burstOf turn a style into a system on an object, the first
 * silent until played, the second wrapped in a template.
 */
#include "content/templates/item_particles.h"

#include "content/palette.h"
#include "engine/core/object.h"
#include "engine/graphics/texture.h"

namespace tocalune::particles {
namespace {

constexpr Color electricBlue = Color::hex(0x7DF3FF);
constexpr Color peeYellow = Color::hex(0xFFE24D);
// Shared by the stream and its splash, which have to end in step.
constexpr float peeTime = 3.8f;  // seconds

TexturePtr star() {
    static const TexturePtr picture = paintTexture(64, 64, [](Vec2 uv) {
        const Vec2 point = uv * 2.0f - 1.0f;
        // Folds the circle into five equal points, leaving the angle from the nearest tip, 0 to 36
        // degrees: 80 degrees is 8 from the tip at 72. Taking atan2 of x over y puts one tip on
        // the vertical axis.
        const float fromTip = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * pi / 5));
        // A straight line in polar form, giving the star straight sides: the edge lies at 0.95 on
        // a tip and at about 0.45 in the notch, 36 degrees away.
        const float edge = 0.95f / (std::cos(fromTip) + 2.2f * std::sin(fromTip));
        // The alpha fades over the last 0.06 before the edge, which keeps the rim from looking
        // jagged.
        return Color::white().withAlpha(1 - smoothStep(edge - 0.06f, edge, glm::length(point)));
    });
    return picture;
}

TexturePtr blob() {
    static const TexturePtr picture = paintTexture(32, 32, [](Vec2 uv) {
        // Fully opaque out to 0.42 and gone at 0.5, so the disc just fits the picture. The shading
        // makes one side up to 0.15 darker.
        return Color::white().darker(0.15f * (1 - uv.y)).withAlpha(1 - smoothStep(0.42f, 0.5f, glm::length(uv - 0.5f)));
    });
    return picture;
}

// `size` and `speed` are the upper ends of their ranges; the lower ends are derived from them.
ParticleStyle stars(int count, float size, float speed) {
    return {.burst = count,
            .lifetime = {0.45f, 0.8f},
            .speed = {speed / 2, speed},
            .spread = 180,
            .gravity = 3,
            .drag = 2,
            .size = {size * 0.6f, size},
            .endSize = 0.5f,
            .spin = 360,
            .colors = {palette::banana, palette::orange, Color::white()},
            .texture = star()};
}

}  // namespace

TexturePtr banknote() {
    static const TexturePtr picture = paintTexture(32, 16, [](Vec2 uv) {
        // Doubling x matches the picture's shape, twice as wide as high, so the border is equally
        // thick on all sides, 0.12, and the disc in the middle comes out round.
        const Vec2 out = glm::abs(uv - 0.5f) * Vec2{2, 1};
        const bool pale = out.x > 0.88f || out.y > 0.38f || glm::length(out) < 0.24f;
        return pale ? Color::hex(0xD9F5C9) : Color::hex(0x4DB358);
    });
    return picture;
}

ParticleStyle muzzleFlash() {
    ParticleStyle flash = stars(5, 0.16f, 2.5f);
    flash.lifetime = {0.06f, 0.12f};
    flash.direction = worldForward;
    // The stars fly all ways by default; this narrows them to a cone ahead of the muzzle.
    flash.spread = 45;
    flash.glows = true;
    return flash;
}

ParticleStyle bulletStars() {
    return stars(9, 0.2f, 3.5f);
}

ParticleStyle punchStars() {
    return stars(16, 0.3f, 4.5f);
}

ParticleStyle sparkTrail() {
    ParticleStyle trail = stars(4, 0.28f, 1.5f);
    // Comes on top of the burst of 4. At 120 a second and 0.35 s at most, some 42 more sparks are
    // alive at once.
    trail.rate = 120;
    trail.lifetime = {0.15f, 0.35f};
    trail.colors = {electricBlue, Color::white(), palette::blue};
    trail.glows = true;
    return trail;
}

ParticleStyle banknotes() {
    return {.rate = 18,
            .lifetime = {1.6f, 2.4f},
            .speed = {6, 9},
            .direction = normalized({0, 0.3f, 1}),
            .spread = 16,
            .gravity = 2.2f,
            .drag = 1.8f,
            .size = {0.09f, 0.11f},
            .endSize = 1.6f,
            .aspect = 2,
            .spin = 200,
            .flutter = 1.5f,
            .texture = banknote()};
}

ParticleStyle fuseSparks() {
    // A count of 0 cancels the burst, so only the steady rate is left.
    ParticleStyle sparks = stars(0, 0.04f, 0.5f);
    sparks.rate = 22;
    sparks.lifetime = {0.12f, 0.28f};
    sparks.gravity = 0;
    sparks.glows = true;
    return sparks;
}

ParticleStyle fireball() {
    return {.burst = 22,
            .lifetime = {0.35f, 0.6f},
            .speed = {2, 7},
            .spread = 100,
            .drag = 4,
            .size = {0.7f, 1.2f},
            .endSize = 1.5f,
            .colors = {palette::banana, palette::orange, palette::coral},
            .texture = blob()};
}

ParticleStyle smokeCloud() {
    return {.burst = 12,
            .lifetime = {1.1f, 1.9f},
            .speed = {1, 4},
            .spread = 70,
            .gravity = -1.5f,
            .drag = 2.5f,
            .size = {0.4f, 0.7f},
            .endSize = 2.2f,
            .colors = {Color::hex(0x77727D), Color::hex(0xA9A4AD)},
            .fadeOut = 0.6f,
            .texture = blob()};
}

ParticleStyle splash(Color color) {
    return {.burst = 26,
            .lifetime = {0.4f, 0.8f},
            .speed = {1.5f, 4.5f},
            .spread = 75,
            .gravity = 9,
            .size = {0.05f, 0.13f},
            .colors = {color, color.lighter(0.4f)},
            .texture = blob()};
}

// Neither a burst nor a rate is set, so the amount comes from the defaults unless the caller adds
// one.
ParticleStyle sparkles(Color color) {
    return {.lifetime = {0.6f, 1.1f},
            .speed = {0.3f, 1.2f},
            .spread = 180,
            .area = Vec3(0.3f),
            .size = {0.06f, 0.14f},
            .endSize = 0.2f,
            .colors = {color, Color::white()},
            .glows = true};
}

ParticleStyle confetti() {
    return {.burst = 60,
            .rate = 50,
            .lifetime = {2, 3},
            .speed = {4, 7.5f},
            .spread = 30,
            .gravity = 4,
            .drag = 1.4f,
            .size = {0.1f, 0.16f},
            .aspect = 0.6f,
            .spin = 300,
            .flutter = 2,
            .colors = {palette::coral, palette::banana, palette::teal, palette::pink, palette::blue}};
}

ParticleStyle crumbs() {
    ParticleStyle bits = splash(palette::face);
    bits.speed = {0.6f, 1.5f};
    bits.gravity = 4;
    bits.size = {0.008f, 0.02f};
    return bits;
}

// The narrow ranges keep the drops together in a single arc. The direction gives about 2.85 m/s
// upwards and 3.5 m/s backwards at the lower speed, so without drag a drop fades 0.8 s later,
// about 2.8 m away and 0.86 m below its start. Change speed, gravity or lifetime and the place of
// landing moves.
ParticleStyle peeStream() {
    return {.rate = 110,
            .duration = peeTime,
            .lifetime = {0.78f, 0.8f},
            .speed = {4.5f, 4.65f},
            .direction = normalized({0, 0.82f, -1}),
            .spread = 1.5f,
            .gravity = 9.81f,
            .size = {0.03f, 0.045f},
            .endSize = 1.8f,
            .colors = {peeYellow, peeYellow.lighter(0.3f)},
            .fadeOut = 0.05f,
            .texture = blob()};
}

ParticleStyle peeSplash() {
    ParticleStyle drops = splash(peeYellow);
    // Drops the burst inherited from splash in favour of a steady patter.
    drops.burst = 0;
    drops.rate = 25;
    // The last drops leave at peeTime and need nearly 0.8 s to come down, so the splashing goes on
    // for about one flight longer.
    drops.duration = peeTime + 0.7f;
    drops.speed = {1, 2.2f};
    drops.lifetime = {0.25f, 0.4f};
    drops.size = {0.03f, 0.07f};
    return drops;
}

// Whoever adds it must keep the returned system or find it again, because nothing here plays it.
ParticleSystem& addWaiting(Object& object, ParticleStyle style) {
    auto& system = object.add<ParticleSystem>(std::move(style));
    system.playOnEnable = false;
    return system;
}

// The style is copied into the template, which can therefore outlive the caller's. The particles
// sit on a child, so `height` lifts them without moving the object itself.
Template burstOf(std::string name, const ParticleStyle& style, float height) {
    return {std::move(name), [style, height](Object& object) {
                object.addChild("Particles", worldUp * height).add<ParticleSystem>(style);
            }};
}

}  // namespace tocalune::particles
