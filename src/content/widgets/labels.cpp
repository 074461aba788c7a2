/*
 * Makes the text widgets, all of them resting on addLabel, which puts a Text on a rectangle of its
 * own. Titles add an outline to it; badges and the coin pill put it inside a shape and return the
 * letters, so that callers can change the text directly.
 */
#include "content/widgets/labels.h"

#include "content/widgets/panels.h"
#include "content/widgets/shapes.h"
#include "engine/core/object.h"
#include "game/services/ad_triggers.h"

namespace tocalune {

Text& addLabel(Object& parent, std::string name, const Placement& placement, std::string text, float fontSize,
               Color color) {
    Text& label = addRect(parent, std::move(name), placement).add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    // Titles and badges inherit this; a caller that wants a single line turns it off afterwards,
    // as buttons do.
    label.wraps = true;
    return label;
}

Text& addTitle(Object& parent, std::string name, const Placement& placement, std::string text, float fontSize,
               Color color) {
    Text& title = addLabel(parent, std::move(name), placement, std::move(text), fontSize, color);
    // A font of 40 gets an outline of 3.6; below about 22 the minimum of 2 takes over.
    title.outlineWidth = std::max(2.0f, fontSize * 0.09f);
    title.outlineColor = palette::ink;
    return title;
}

Text& addBadge(Object& parent, std::string name, const Placement& placement, std::string text, Color color) {
    Image& pill = addShape(parent, std::move(name), placement, color);
    pill.outlineWidth = 2;
    return addLabel(pill.object(), "Letters", stretched({5, 0}), std::move(text), placement.size.y * 0.62f,
                    Color::white());
}

Object& addAdBadge(Object& control, std::string name) {
    const Text& letters =
        addBadge(control, std::move(name), at(anchor::topRight, {-16, -4}, {46, 28}), "AD", palette::grape);
    // The letters' parent is the pill, which is the part that must carry the behaviour and be
    // returned.
    Object& badge = *letters.object().parent();
    badge.add<Adtext>();
    return badge;
}

Text& addCoinPill(Object& parent, std::string name, Vec2 anchorPoint, Vec2 offset) {
    Image& pill = addPanel(parent, "CoinPill", at(anchorPoint, offset, coinPillSize));
    pill.cornerRadius = Image::fullyRound;
    addIcon(pill.object(), "Coin", at(anchor::left, {30, 0}, {46, 46}), coinSprite());
    return addLabel(pill.object(), std::move(name), stretched({38, 6}, {22, 0}), "0", 30);
}

}  // namespace tocalune
