/*
 * Makes the basic images of the interface: plain shapes, icons and signs. Shapes and icons each
 * put an Image on a new rectangle under the parent. Signs are composed of such shapes, mostly
 * strokes whose ends are given as shares of the sign's size, so one set of numbers serves each
 * size.
 */
#include "content/widgets/shapes.h"

#include "content/models/treasure.h"
#include "engine/core/object.h"

namespace tocalune {
namespace {

constexpr float strokeWidth = 0.24f;  // share of a symbol's size

/// A line with round ends, between points given as shares of the symbol's size from its centre.
void addStroke(Object& symbol, Vec2 from, Vec2 to, Color color) {
    const float side = symbol.get<UiRect>()->size.x;
    // The stroke is longer than the distance between its points by one stroke width, half for the
    // round cap at each end. In a symbol of 100 units, a pause bar from (-0.22, -0.32) to (-0.22,
    // 0.32) becomes 88 by 24 units, centred at (-22, 0) and turned by 90 degrees.
    const Vec2 size = Vec2(glm::distance(from, to) + strokeWidth, strokeWidth) * side;
    addShape(symbol, "Stroke", centred(size, (from + to) * side / 2.0f), color)
        .object()
        .setLocalEuler({0, 0, toDegrees(std::atan2(to.y - from.y, to.x - from.x))});
}

void addChevron(Object& symbol, float degrees, Color color) {
    // The sign is drawn pointing right and then turned. At 90 degrees the tip (0.2, 0) moves to
    // (0, 0.2), which points up. Both strokes end on the tip, so their round caps form the joint.
    const Vec2 tip = turned({0.2f, 0}, degrees);
    addStroke(symbol, turned({-0.14f, 0.34f}, degrees), tip, color);
    addStroke(symbol, turned({-0.14f, -0.34f}, degrees), tip, color);
}

void addCross(Object& symbol, Color color) {
    const Vec2 arm = turned({0.38f, 0}, 45);
    addStroke(symbol, -arm, arm, color);
    addStroke(symbol, -turned(arm, 90), turned(arm, 90), color);
}

void addPlayTriangle(Object& symbol, Color color) {
    const float side = symbol.get<UiRect>()->size.x;
    // The points are shares of the box and may lie outside 0..1, as the tip at 1.1 does.
    addShape(symbol, "Triangle", stretched(), color, side * 0.12f).polygon = {
        {0.15f, -0.05f}, {1.1f, 0.5f}, {0.15f, 1.05f}};
}

}  // namespace

Image& addShape(Object& parent, std::string name, const Placement& placement, Color color, float cornerRadius) {
    Image& image = addRect(parent, std::move(name), placement).add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& addIcon(Object& parent, std::string name, const Placement& placement, Sprite sprite) {
    Image& image = addRect(parent, std::move(name), placement).add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& addIcon(Object& parent, std::string name, const Placement& placement, std::string emoji) {
    return addIcon(parent, std::move(name), placement, Sprite::emoji(std::move(emoji)));
}

Object& addSymbol(Object& parent, Symbol symbol, const Placement& placement, Color color) {
    Object& object = addRect(parent, "Symbol", placement);
    switch (symbol) {
        case Symbol::Play: addPlayTriangle(object, color); break;
        case Symbol::Pause:
            for (const float x : {-0.22f, 0.22f}) addStroke(object, {x, -0.32f}, {x, 0.32f}, color);
            break;
        case Symbol::Check:
            addStroke(object, {-0.36f, 0}, {-0.1f, -0.26f}, color);
            addStroke(object, {-0.1f, -0.26f}, {0.38f, 0.28f}, color);
            break;
        case Symbol::Close: addCross(object, color); break;
        case Symbol::Right: addChevron(object, 0, color); break;
        case Symbol::Up: addChevron(object, 90, color); break;
        case Symbol::Left: addChevron(object, 180, color); break;
        case Symbol::Down: addChevron(object, 270, color); break;
    }
    return object;
}

Sprite coinSprite() {
    // The portrait is made on the first call only; later calls return a copy of the same sprite.
    static const Sprite coin = Sprite::portrait(treasure::oneCoin().build(), {0, 165, 0});
    return coin;
}

}  // namespace tocalune
