#pragma once

#include <map>
#include <tuple>

#include "platform/render/gl.h"

namespace tocalune {

class Fonts;

/// One premultiplied texture that holds the glyphs in use, each at the size that it is shown in.
class GlyphAtlas {
public:
    struct Entry {
        Vec2 corner;  ///< from the pen, in ems
        Vec2 size;    ///< ems; zero when there is nothing to draw
        Vec2 uvMin;
        Vec2 uvMax;
    };

    explicit GlyphAtlas(Fonts& fonts);

    /// Adding a new glyph changes the texture that is bound.
    const Entry& find(char32_t character, int pixelsPerEm, int outline);
    GLuint texture() const { return texture_; }

    /// Whether a glyph has been left out for want of room.
    bool overflowed() const { return overflowed_; }
    void clear();
    /// Clears it too.
    void enlarge();

private:
    Entry add(char32_t character, int pixelsPerEm, int outline);

    Fonts& fonts_;
    int side_ = 1024;  ///< pixels
    gl::Texture texture_;
    std::map<std::tuple<char32_t, int, int>, Entry> entries_;
    glm::ivec2 freeCorner_;
    int shelfHeight_ = 0;
    bool overflowed_ = false;
};

}  // namespace tocalune
