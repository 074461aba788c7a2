#pragma once

#include "platform/render/glyph_atlas.h"
#include "platform/render/ui_batch.h"

namespace tocalune {

class Image;
class Text;
class TextureCache;
struct UiFrame;

/// Draws the interface over whatever the bound framebuffer holds.
class UiPass {
public:
    UiPass(TextureCache& textures, Fonts& fonts);

    /// Lays out the interface as it stands, ready to be drawn.
    void prepare();
    /// Draws what was prepared. The viewport must be the whole screen. Leaves blending on, and depth tests and
    /// culling off.
    void draw();

private:
    void fillBatch();
    void addImage(const Image& image, const UiFrame& frame, float opacity);
    void addText(const Text& label, const UiFrame& frame, float opacity);
    void addQuad(const UiFrame& frame, Vec2 corner, Vec2 size, Vec2 uvMin, Vec2 uvMax, Color color);

    TextureCache& textures_;
    Fonts& fonts_;
    GlyphAtlas atlas_;
    UiBatch batch_;
    gl::Program plain_;
    gl::Program textured_;
    gl::VertexArray vertexArray_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
};

}  // namespace tocalune
