/*
 * Measures characters and paints them, singly or as a line of text, with SDL_ttf. metricsOf()
 * decides once for each character whether it is an emoji and how far it moves the pen; rasterise()
 * uses that to choose between the two ways of making a glyph. paintLine() adds up the advances to
 * size its picture, then stamps glyph after glyph along the pen. Pictures hold straight alpha with
 * the bottom row first, while the arithmetic on pixels is done premultiplied, through pixelAt()
 * and setPixel().
 */
#include "platform/render/fonts.h"

#include <filesystem>
#include <stdexcept>

#include <SDL_ttf.h>

#include "engine/ui/text.h"

namespace tocalune {
namespace {

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int measuringSize = 1000;  // pixels to the em, at which whole pixels are fine enough
constexpr SDL_Color white{255, 255, 255, 255};

std::filesystem::path findFontFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"}) {
        // With an error code, a folder that does not exist gives an empty walk instead of an
        // exception.
        std::error_code unreadable;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, unreadable)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    throw std::runtime_error("the font " + fileName + " is not installed");
}

Font openFont(const std::string& fileName) {
    Font font(TTF_OpenFont(findFontFile(fileName).c_str(), measuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error("cannot read the font " + fileName + ": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

/// Joiners and variation selectors, which only modify their neighbours.
bool isInvisible(char32_t character) {
    return character < ' ' || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F);
}

Texture blankPicture(int width, int height) {
    return {.width = width,
            .height = height,
            .pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4),
            .repeats = false};
}

/// Premultiplied, and clear outside the picture.
Vec4 pixelAt(const Texture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return {};
    const std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    // Alpha 128 turns a red of 200 into 0.39, and the 255 in the last place yields the alpha
    // itself, 0.5.
    return Vec4(pixel[0], pixel[1], pixel[2], 255) * (static_cast<float>(pixel[3]) / (255 * 255));
}

void setPixel(Texture& picture, int x, int y, Vec4 premultiplied) {
    // A clear colour leaves the pixel as it was, which also avoids dividing by an alpha of zero.
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || premultiplied.a <= 0) return;
    const Vec4 straight(Vec3(premultiplied) / premultiplied.a, premultiplied.a);
    std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    for (int channel = 0; channel < 4; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(std::lround(clamp01(straight[channel]) * 255));
    }
}

/// Empty for a character that takes no room.
Texture render(TTF_Font* font, char32_t character) {
    const Surface drawn(TTF_RenderGlyph32_Blended(font, character, white), SDL_FreeSurface);
    if (!drawn) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};

    Texture picture = blankPicture(rgba->w, rgba->h);
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{rgba->w} * 4;
    for (std::ptrdiff_t row = 0; row < rgba->h; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        // SDL puts the top row first and may pad its rows, so they are copied one at a time and
        // turned upside down.
        std::copy_n(source, rowBytes, picture.pixels.begin() + (rgba->h - 1 - row) * rowBytes);
    }
    return picture;
}

/// Removes the clear rows above and below the ink, and gives the number of those below.
int trimRows(Texture& picture) {
    const auto inked = [&picture](int row) {
        for (int x = 0; x < picture.width; ++x) {
            if (pixelAt(picture, x, row).a > 0) return true;
        }
        return false;
    };
    // Row 0 is the lowest. In a picture without ink, first reaches the end, and a height of 0
    // remains.
    int first = 0;
    int end = picture.height;
    while (first < end && !inked(first)) ++first;
    while (end > first && !inked(end - 1)) --end;

    const std::ptrdiff_t rowBytes = std::ptrdiff_t{picture.width} * 4;
    // The new vector is built before the old one gives way, so the iterators hold while they are
    // read.
    picture.pixels = {picture.pixels.begin() + first * rowBytes, picture.pixels.begin() + end * rowBytes};
    picture.height = end - first;
    return first;
}

/// Each new pixel is the average of the area that it covers.
Texture shrunk(const Texture& source, float scale) {
    const glm::ivec2 size = glm::max(glm::round(Vec2(source.width, source.height) * scale), 1.0f);
    const Vec2 step = Vec2(source.width, source.height) / Vec2(size);
    Texture picture = blankPicture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            const Vec2 to = from + step;
            // For 10 pixels shrunk to 3 the step is 3.33: the middle one spans 3.33 to 6.67 and
            // takes two thirds of columns 3 and 6 and the whole of 4 and 5.
            const glm::ivec2 first = from;
            const glm::ivec2 end = glm::ceil(to);
            Vec4 sum;
            for (int v = first.y; v < end.y; ++v) {
                for (int u = first.x; u < end.x; ++u) {
                    const Vec2 covered = glm::min(to, Vec2(u + 1, v + 1)) - glm::max(from, Vec2(u, v));
                    sum += pixelAt(source, u, v) * covered.x * covered.y;
                }
            }
            setPixel(picture, x, y, sum / (step.x * step.y));
        }
    }
    return picture;
}

void stamp(Texture& target, const Texture& picture, glm::ivec2 corner, Color tint) {
    const Vec4 factor = Vec4(tint.r, tint.g, tint.b, 1) * tint.a;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec4 over = pixelAt(picture, x, y) * factor;
            if (over.a <= 0) continue;
            const Vec4 under = pixelAt(target, corner.x + x, corner.y + y);
            // The picture goes over what is there. Parts outside the target read as clear and are
            // not written, so the corner may lie beyond its edges.
            setPixel(target, corner.x + x, corner.y + y, over + under * (1 - over.a));
        }
    }
}

}  // namespace

struct Fonts::Faces {
    struct Library {
        Library() {
            if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
        }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    // Must stay first: members are built in this order and destroyed in reverse, so the fonts open
    // after TTF_Init and close before TTF_Quit.
    Library library;
    // Kept at measuringSize for metricsOf(), while rasteriseLetter() changes the size and outline
    // of the other.
    Font measured = openFont("Quicksand-Bold.ttf");
    Font letters = openFont("Quicksand-Bold.ttf");
    Font emoji = openFont("NotoColorEmoji.ttf");
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}

// Stands here because the header does not know what Faces holds, which unique_ptr needs for
// deleting it.
Fonts::~Fonts() = default;

const Fonts::Metrics& Fonts::metricsOf(char32_t character) {
    const auto [entry, isNew] = metrics_.try_emplace(character);
    Metrics& metrics = entry->second;
    if (!isNew || isInvisible(character)) return metrics;

    TTF_Font* letters = faces_->measured.get();
    // The letter font goes first: what it has is a letter, even if the emoji font has it too.
    metrics.emoji = !TTF_GlyphIsProvided32(letters, character) && TTF_GlyphIsProvided32(faces_->emoji.get(), character);
    int advance = 0;
    TTF_GlyphMetrics32(letters, character, nullptr, nullptr, nullptr, nullptr, &advance);
    metrics.advance = metrics.emoji ? emojiSize : static_cast<float>(advance) / measuringSize;
    return metrics;
}

Glyph Fonts::rasterise(char32_t character, int pixelsPerEm, int outline) {
    if (character == ' ' || isInvisible(character)) return {};
    if (!isEmoji(character)) return rasteriseLetter(character, pixelsPerEm, outline);
    return outline > 0 ? Glyph{} : rasteriseEmoji(character, pixelsPerEm);
}

Glyph Fonts::rasteriseLetter(char32_t character, int pixelsPerEm, int outline) {
    TTF_Font* font = faces_->letters.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelsPerEm);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    top = std::max(top, TTF_FontAscent(font));

    TTF_SetFontOutline(font, outline);
    Texture picture = render(font, character);
    // Worked out before trimRows() changes the height. With top 40, an outline of 2 and 54 rows it
    // is -12; 10 clear rows cut off below raise the corner to -2.
    const int bottom = top + outline - picture.height;
    const Vec2 corner(std::min(left, 0) - outline, bottom + trimRows(picture));
    const Vec2 size(picture.width, picture.height);
    const auto em = static_cast<float>(pixelsPerEm);
    return {std::move(picture), corner / em, size / em};
}

Glyph Fonts::rasteriseEmoji(char32_t character, int pixelsPerEm) {
    Texture picture = render(faces_->emoji.get(), character);
    if (picture.pixels.empty()) return {};

    // Fixes the width at emojiSize and lets the height follow: 136 by 128 pixels become 1.15 by
    // 1.08 ems.
    const Vec2 size = Vec2(picture.width, picture.height) * (emojiSize / static_cast<float>(picture.width));
    const float scale = emojiSize * static_cast<float>(pixelsPerEm) / static_cast<float>(picture.width);
    if (scale < 1) picture = shrunk(picture, scale);
    return {std::move(picture), {0, middleOfLetters - size.y / 2}, size};
}

TexturePtr Fonts::paintLine(std::string_view text, int height, Color ink) {
    // For height 64 the em is 52, the margin 2.1 and a lone emoji 59.8 wide, which adds up to 64
    // again.
    const float em = std::floor(static_cast<float>(height) / lineHeight);
    const float margin = (static_cast<float>(height) - emojiSize * em) / 2;  // makes a lone emoji's picture square
    float width = 2 * margin;
    // Measures on a copy of the view, as takeCharacter() uses it up and the loop below needs it
    // whole.
    for (std::string_view rest = text; !rest.empty();) width += advance(takeCharacter(rest)) * em;

    Texture line = blankPicture(std::max(1, static_cast<int>(std::lround(width))), height);
    Vec2 pen(margin, static_cast<float>(height) / 2 - middleOfLetters * em);
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        const Glyph glyph = rasterise(character, static_cast<int>(em));
        // Rounds where the glyph lands but not the pen, so the errors do not add up along the
        // line.
        stamp(line, glyph.picture, glm::round(pen + glyph.corner * em), isEmoji(character) ? Color::white() : ink);
        pen.x += advance(character) * em;
    }
    return std::make_shared<Texture>(std::move(line));
}

}  // namespace tocalune
