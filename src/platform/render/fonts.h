#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace tocalune {

/// The picture of one character.
struct Glyph {
    Texture picture;  ///< white, unless it is an emoji
    Vec2 corner;      ///< the picture's bottom left from the pen on the baseline, in ems
    Vec2 size;        ///< ems
};

/// The game's two typefaces, one for letters and one for emoji. It needs no GL.
class Fonts {
public:
    static constexpr float lineHeight = 1.22f;       ///< ems
    static constexpr float middleOfLetters = 0.34f;  ///< ems above the baseline
    static constexpr float emojiSize = 1.15f;        ///< ems

    /// Throws std::runtime_error when a font is missing.
    Fonts();
    ~Fonts();

    bool isEmoji(char32_t character) { return metricsOf(character).emoji; }
    /// In ems.
    float advance(char32_t character) { return metricsOf(character).advance; }
    /// With an `outline` (pixels), only the stroke around a letter.
    Glyph rasterise(char32_t character, int pixelsPerEm, int outline = 0);
    /// One line on a clear ground, `height` pixels tall and as wide as it needs. Emoji keep their own colours.
    TexturePtr paintLine(std::string_view text, int height, Color ink = Color::white());

private:
    struct Faces;
    struct Metrics {
        float advance = 0;
        bool emoji = false;
    };

    const Metrics& metricsOf(char32_t character);
    Glyph rasteriseLetter(char32_t character, int pixelsPerEm, int outline);
    Glyph rasteriseEmoji(char32_t character, int pixelsPerEm);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

}  // namespace tocalune
