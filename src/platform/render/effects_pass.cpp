/*
 * Turns lines, labels and particles into textured quads and draws them. draw() walks the three
 * kinds of component, lets the add methods put their quads into the shared batch, then sets the
 * blending and flushes the batch with the view's matrix. drawMapLines() collects and flushes the
 * lines of the OnMap style alone, which draw() skips. Colours go in premultiplied, to suit the
 * blend factors.
 */
#include "platform/render/effects_pass.h"

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/world_label.h"
#include "platform/render/render_target.h"

namespace tocalune {

namespace {

constexpr float glowOpacity = 0.55f;  // how much of what lies behind it a glowing particle hides

// Opaque up to 0.28 from the middle and clear from 0.5 on, so the square's corners do not show.
Color softDot(Vec2 uv) {
    return Color::white().withAlpha(1 - smoothStep(0.28f, 0.5f, glm::distance(uv, Vec2(0.5f))));
}

/// From the middle of a line to its edge at one of its points, for a width of 2.
Vec3 sideways(const LineRenderer& line, std::size_t index) {
    const Vec3 point = line.points[index];
    const Vec3 before = line.points[index > 0 ? index - 1 : index];
    const Vec3 after = line.points[std::min(index + 1, line.points.size() - 1)];
    const Vec3 along = normalized(point - before) + normalized(after - point);
    return normalized(glm::cross(along, worldUp));
}

/// Holds the label, whatever its letters and whichever way it is turned.
Bounds roomFor(const WorldLabel& label) {
    const float width = label.maxWidth > 0 ? label.maxWidth : label.height * static_cast<float>(label.text.size());
    // Half the diagonal, so the box holds the label at any turn. Without a maxWidth, 10 bytes of
    // text at height 0.2 are given a width of 2.
    const float reach = glm::length(Vec2(width, label.height) * Vec2(label.object().worldScale())) / 2;
    return {label.object().position() - reach, label.object().position() + reach};
}

Color colorNow(const ParticleSystem::Particle& particle, const ParticleStyle& style) {
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * lerp(Color::white(), style.endTint, life);
    // With a fadeOut of 0.2, a particle at 0.9 of its life is down to half its alpha.
    if (style.fadeOut > 0) color.a *= clamp01((1 - life) / style.fadeOut);
    // The colour keeps its full strength while the alpha drops, so a glowing particle adds light
    // to what lies behind it.
    return premultiplied(color).withAlpha(style.glows ? color.a * glowOpacity : color.a);
}

}  // namespace

EffectsPass::EffectsPass(TextureCache& textures, LabelCache& labels)
    : textures_(textures),
      labels_(labels),
      blank_(paintTexture(1, 1, [](Vec2) { return Color::white(); })),
      softDot_(paintTexture(32, 32, softDot)) {}

void EffectsPass::draw(const View& view) {
    graphics().all<LineRenderer>().forEach([&](const LineRenderer& line) {
        if (line.style != LineRenderer::Style::OnMap) addLine(line);
    });
    graphics().all<WorldLabel>().forEach([&](const WorldLabel& label) { addLabel(label, view); });
    graphics().all<ParticleSystem>().forEach([&](const ParticleSystem& system) { addParticles(system, view); });
    const Blending blending;
    // Their edges are smooth already, and letters must stay sharp: a low alpha keeps the edge filter off them.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    quads_.flush(view.worldToClip);
}

void EffectsPass::drawMapLines(const Mat4& worldToClip) {
    graphics().all<LineRenderer>().forEach([this](const LineRenderer& line) {
        if (line.style == LineRenderer::Style::OnMap) addLine(line);
    });
    quads_.flush(worldToClip);
}

void EffectsPass::addLine(const LineRenderer& line) {
    // Two points are the least that make a segment, and with one the division by last would be by
    // zero.
    if (line.points.size() < 2) return;
    const GLuint texture = textures_.nameOf(line.texture ? line.texture : blank_);
    const std::size_t last = line.points.size() - 1;

    // The texture is laid from the end, which stays put while the start follows whoever walks the line.
    float u = -std::fmod(gameTime() * line.flowSpeed / line.textureLength, 1.0f);
    // Reads u when called, hence once before and once after each step back in the loop below.
    const auto edgesAt = [&](std::size_t index) {
        // Width follows the index and not the length: the second of 5 points is a quarter of the
        // way.
        const float width = lerp(line.startWidth, line.endWidth, static_cast<float>(index) / static_cast<float>(last));
        const Vec3 aside = sideways(line, index) * (width / 2);
        return std::array<QuadBatch::Corner, 2>{
            {{line.points[index] - aside, {u, 0}}, {line.points[index] + aside, {u, 1}}}};
    };
    for (std::size_t i = last; i > 0; --i) {
        const auto ahead = edgesAt(i);
        u -= glm::distance(line.points[i], line.points[i - 1]) / line.textureLength;
        const auto behind = edgesAt(i - 1);
        quads_.add(texture, {behind[0], behind[1], ahead[1], ahead[0]}, premultiplied(line.color));
    }
}

void EffectsPass::addLabel(const WorldLabel& label, const View& view) {
    const Object& object = label.object();
    const Vec3 centre = object.position();
    if (label.text.empty() || glm::distance(centre, view.eye) > label.drawDistance) return;
    // A label that does not face the camera shows just from the side its forward points away from.
    if (!label.facesCamera && glm::dot(object.forward(), centre - view.eye) <= 0) return;
    if (!view.sees(roomFor(label))) return;

    constexpr float largeLetters = 0.45f;  // metres
    const TexturePtr& picture = labels_.picture(label.text, label.height < largeLetters ? 64 : 128, label.color);
    Vec2 size(label.height * static_cast<float>(picture->width) / static_cast<float>(picture->height), label.height);
    // Scales both sides, so letters keep their shape: 3 wide with a maxWidth of 2 shrinks to two
    // thirds.
    if (label.maxWidth > 0) size *= std::min(1.0f, label.maxWidth / size.x);
    const Vec2 reach = size * glm::abs(Vec2(object.worldScale())) / 2.0f;
    quads_.add(textures_.nameOf(picture), centre, (label.facesCamera ? view.right : object.right()) * reach.x,
               (label.facesCamera ? view.up : object.up()) * reach.y, Color::white() * label.color.a);
}

void EffectsPass::addParticles(const ParticleSystem& system, const View& view) {
    if (system.particles().empty()) return;
    const ParticleStyle& style = system.style;
    const GLuint texture = textures_.nameOf(style.texture ? style.texture : softDot_);
    for (const ParticleSystem::Particle& particle : system.particles()) {
        // Half the side: size 0.4 growing to an endSize of 2 is at 0.3 halfway through its life.
        const float reach = particle.size * lerp(1.0f, style.endSize, particle.age / particle.lifetime) / 2;
        const float cosine = std::cos(toRadians(particle.angle));
        const float sine = std::sin(toRadians(particle.angle));
        // Squeezes the height from 1 through 0 to -1 and back, like a leaf turning over; the angle
        // here staggers the phase.
        const float turned = style.flutter > 0 ? std::cos(2 * pi * style.flutter * particle.age + particle.angle) : 1;
        quads_.add(texture, particle.position, (view.right * cosine + view.up * sine) * (reach * style.aspect),
                   (view.up * cosine - view.right * sine) * (reach * turned), colorNow(particle, style));
    }
}

}  // namespace tocalune
