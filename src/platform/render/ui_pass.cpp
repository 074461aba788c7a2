/*
 * Turns the interface's draw list into one batch of textured and plain triangles, then draws it
 * run by run. `prepare` walks the list in order, sending images to glyph quads, portrait quads or
 * `tessellate`, and labels through `typeset` to glyph quads. Positions are already in pixels when
 * they enter the batch, and colours are premultiplied there. `draw` only uploads and draws what
 * the last `prepare` left, so the two must run in that order.
 */
#include "platform/render/ui_pass.h"

#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "platform/render/fonts.h"
#include "platform/render/texture_cache.h"
#include "platform/render/typesetting.h"
#include "platform/render/ui_shapes.h"

namespace tocalune {
namespace {

constexpr float largestEm = 200;  ///< pixels; larger letters are magnified, to spare the atlas

constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = coordinates;
    tint = color;
})";

constexpr const char* plainShader = R"(
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

// Picture and tint are both premultiplied, so their plain product is premultiplied too, as the
// blending in `draw` expects.
constexpr const char* texturedShader = R"(
in vec2 uv;
in vec4 tint;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; })";

/// Glyphs are made for the canvas's scale, not the object's, so that a squash or a pop needs no new ones.
float pixelsPerEm(float fontSize) {
    return std::clamp(std::round(fontSize * canvasScale()), 1.0f, largestEm);
}

Color faded(Color color, float opacity) {
    return color.withAlpha(color.a * opacity);
}

template <class T>
void upload(GLenum target, const std::vector<T>& data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

UiPass::UiPass(TextureCache& textures, Fonts& fonts)
    : textures_(textures),
      fonts_(fonts),
      atlas_(fonts),
      plain_(vertexShader, plainShader),
      textured_(vertexShader, texturedShader) {
    using Vertex = UiBatch::Vertex;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so `draw` gets the index buffer back by binding the
    // vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl::describeVertices(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                                          {2, GL_FLOAT, offsetof(Vertex, uv)},
                                          {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    glBindVertexArray(0);
}

void UiPass::prepare() {
    // Making a texture's copy on the way changes the bound texture, so the unit is settled first.
    glActiveTexture(GL_TEXTURE0);
    fillBatch();
    // The batch holds places in the atlas, so it is filled afresh after each change to the atlas.
    // Clearing is tried first, which leaves room for just the glyphs of this frame; the atlas
    // grows only if those alone are too many.
    if (atlas_.overflowed()) {
        atlas_.clear();
        fillBatch();
    }
    if (atlas_.overflowed()) {
        atlas_.enlarge();
        fillBatch();
    }
}

void UiPass::fillBatch() {
    batch_.clear();
    const float scale = canvasScale();
    for (const auto& [graphic, onCanvas, opacity] : ui().drawList()) {
        // The size stays in the rectangle's own units while the origin and axes go to pixels, so
        // layout is done in units and `toCanvas` gives pixels.
        const UiFrame frame{onCanvas.size, onCanvas.origin * scale, onCanvas.xAxis * scale, onCanvas.yAxis * scale};
        if (const auto* image = dynamic_cast<const Image*>(graphic)) addImage(*image, frame, opacity);
        if (const auto* label = dynamic_cast<const Text*>(graphic)) addText(*label, frame, opacity);
    }
}

void UiPass::addImage(const Image& image, const UiFrame& frame, float opacity) {
    const Sprite& sprite = image.sprite;
    const float side = std::min(frame.size.x, frame.size.y);
    // A character goes before a picture, and only its first code point is drawn. The em is chosen
    // so that an emoji fills the shorter side.
    if (std::string_view character = sprite.character; !character.empty()) {
        const float em = side / Fonts::emojiSize;
        const auto& glyph = atlas_.find(takeCharacter(character), static_cast<int>(pixelsPerEm(em)), 0);
        batch_.useTexture(atlas_.texture());
        addQuad(frame, (frame.size - glyph.size * em) / 2.0f, glyph.size * em, glyph.uvMin, glyph.uvMax,
                faded(image.color, opacity));
    } else if (sprite.picture && sprite.picture->portrait) {
        batch_.useTexture(textures_.nameOf(sprite.picture));
        // A centred square: in a frame of 200 by 100 the side is 100 and the corner lies at (50,
        // 0).
        addQuad(frame, (frame.size - side) / 2.0f, Vec2(side), {0, 0}, {1, 1}, faded(image.color, opacity));
    } else {
        tessellate(image, frame, opacity, sprite.picture ? textures_.nameOf(sprite.picture) : UiBatch::noTexture,
                   batch_);
    }
}

void UiPass::addText(const Text& label, const UiFrame& frame, float opacity) {
    // The outline needs room at both ends of a line; the pen is moved right by one width below to
    // make up for it.
    const SetText set = typeset(label, frame.size - Vec2(2 * label.outlineWidth, 0), fonts_);
    const float em = pixelsPerEm(set.fontSize);
    const bool pixelForPixel = frame.yAxis == Vec2(0, canvasScale()) && em < largestEm;
    // The em was rounded to whole pixels, so upright, unscaled text takes its quads from that em
    // and each texel meets one pixel: 15.3 units at a scale of 2 give an em of 31 pixels, or 15.5
    // units. Other text keeps its exact size and lets the glyph be stretched.
    const float emInUnits = pixelForPixel ? em / canvasScale() : set.fontSize;

    const auto addGlyphs = [&](int outline, Color ink) {
        // The pen is a copy, so shifting it for the outline leaves the places intact for the
        // letters.
        for (auto [character, pen] : set.characters) {
            const auto& glyph = atlas_.find(character, static_cast<int>(em), outline);
            if (glyph.size.x == 0) continue;
            pen.x += label.outlineWidth;
            // A baseline between two rows of pixels would blur the letters.
            if (pixelForPixel) pen.y -= std::remainder(frame.toCanvas(pen).y, 1.0f) / canvasScale();
            // Emoji bring their own colours, so they take only the ink's opacity.
            addQuad(frame, pen + glyph.corner * emInUnits, glyph.size * emInUnits, glyph.uvMin, glyph.uvMax,
                    fonts_.isEmoji(character) ? Color::white().withAlpha(ink.a) : ink);
        }
    };
    batch_.useTexture(atlas_.texture());
    if (label.outlineWidth > 0) {
        // Measured against the label's own font size, so the outline shrinks along with the
        // letters: a width of 2 at size 40 and an em of 60 pixels gives 3.
        const auto outline = static_cast<int>(std::lround(label.outlineWidth / label.fontSize * em));
        // Drawn before the letters, so that they lie on top. At least 1, because 0 asks for the
        // plain glyph.
        addGlyphs(std::max(outline, 1), faded(label.outlineColor, label.color.a * opacity));
    }
    addGlyphs(0, faded(label.color, opacity));
}

void UiPass::addQuad(const UiFrame& frame, Vec2 corner, Vec2 size, Vec2 uvMin, Vec2 uvMax, Color color) {
    // The four corners are added one after another, so their indices follow from the first. The
    // caller must have chosen the texture.
    const auto first = static_cast<std::uint32_t>(batch_.vertices.size());
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        batch_.addVertex(frame.toCanvas(corner + size * share), glm::mix(uvMin, uvMax, share), color);
    }
    batch_.addQuad(first, first + 1, first + 2, first + 3);
}

void UiPass::draw() {
    glActiveTexture(GL_TEXTURE0);
    // Without depth, whatever comes later in the batch covers what came before.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const gl::Program* program : {&plain_, &textured_}) {
        program->use();
        program->set("screenSize", Vec2(screenSize()));
    }

    glBindVertexArray(vertexArray_);
    // Unlike the index buffer, this binding is not part of the vertex array, and the upload needs
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    upload(GL_ARRAY_BUFFER, batch_.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, batch_.indices);
    for (const UiBatch::Run& run : batch_.runs) {
        (run.texture == UiBatch::noTexture ? plain_ : textured_).use();
        glBindTexture(GL_TEXTURE_2D, run.texture);
        // The offset is in bytes, while a run counts indices: one that starts at index 6 begins at
        // byte 24.
        glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.first * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

}  // namespace tocalune
