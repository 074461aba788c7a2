/*
 * Paints small textures from functions that give the colour at one point of the picture. Stripes
 * and fur come from sine waves bent by further waves; the skins are painted once and kept, plain
 * fur on each call.
 */
#include "content/models/hand_skins.h"

#include <array>

#include "content/palette.h"

namespace tocalune {
namespace {

constexpr int skinSize = 96;  // pixels

float wave(float cycles) {
    return std::sin(2 * pi * cycles);
}

Color striped(Vec2 uv, Color coat, float stripeShare) {
    const float stripe = wave(3 * uv.y + 0.16f * wave(2 * uv.x) + 0.05f * wave(5 * uv.x + uv.y));
    // Where `stripe` exceeds this, the ink begins. It wanders by 0.3, so a tiger's lies between
    // 0.2 and 0.8 and the stripes swell and thin out.
    const float edge = 1 - 2 * stripeShare + 0.3f * wave(uv.x + 2 * uv.y);
    return lerp(coat, palette::ink, smoothStep(edge - 0.1f, edge + 0.1f, stripe));
}

Color tiger(Vec2 uv) {
    return striped(uv, palette::orange, 0.25f);
}

Color zebra(Vec2 uv) {
    return striped(uv, Color::white(), 0.46f);
}

Color leopard(Vec2 uv) {
    constexpr float spots = 4;  // across the picture
    // Half a cell more for each row, so that the spots do not line up in columns.
    const float stagger = std::floor(uv.y * spots) / 2;
    const Vec2 inCell = glm::fract(uv * spots + Vec2{stagger, 0}) - 0.5f;
    const float out = glm::length(inCell) + 0.04f * wave(7 * uv.x) * wave(5 * uv.y);
    if (out < 0.17f) return palette::wood;
    return lerp(palette::ink, palette::banana, smoothStep(0.3f, 0.35f, out));
}

Color rainbow(Vec2 uv) {
    constexpr std::array bands{palette::coral, palette::orange, palette::banana,
                               palette::grass, palette::sky,    palette::grape};
    // Needs uv.y below 1: 0.99 gives band 5, the last, while 1 would give 6.
    return bands[static_cast<std::size_t>(uv.y * bands.size())];
}

}  // namespace

TexturePtr furTexture(Color fur) {
    return paintTexture(32, 8, [fur](Vec2 uv) {
        const float streak = wave(7 * uv.x + 0.2f * wave(uv.y)) * wave(3 * uv.x + uv.y);
        return fur.lighter(0.08f + 0.04f * streak);
    });
}

const std::vector<TexturePtr>& handSkins() {
    static const std::vector<TexturePtr> skins{
        paintTexture(skinSize, skinSize, tiger),
        paintTexture(skinSize, skinSize, zebra),
        paintTexture(skinSize, skinSize, leopard),
        paintTexture(skinSize, skinSize, rainbow),
    };
    return skins;
}

}  // namespace tocalune
