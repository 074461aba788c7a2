/*
 * Builds canvases, cards and dialogs as small trees of objects. A dialog is a veil over its whole
 * parent with a panel on top, and a heading is a ribbon shape with a title inside. The functions
 * return references into the tree, so a caller can restyle or fill the parts afterwards.
 */
#include "content/widgets/panels.h"

#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/shapes.h"
#include "engine/core/scene.h"

namespace tocalune {
namespace {

constexpr float panelRadius = 28;

}  // namespace

Object& addCanvas(Scene& scene, std::string name, int sortOrder) {
    Object& object = scene.add(std::move(name));
    object.add<Canvas>().sortOrder = sortOrder;
    return object;
}

Image& addPanel(Object& parent, std::string name, const Placement& placement, Color color) {
    Image& panel = addShape(parent, std::move(name), placement, color, panelRadius);
    panel.outlineWidth = 4;
    panel.outlineColor = color.lighter(0.8f);
    panel.shadowColor = palette::ink.withAlpha(0.35f);
    panel.shadowBlur = 10;
    return panel;
}

Text& addHeading(Object& panel, std::string text, Color color) {
    // The ribbon grows by 20 units for each byte of the text, but leaves 110 units of the panel's
    // width free. Ten plain letters ask for 320 units, which a panel 400 wide cuts to 290.
    const float width = std::min(120 + 20 * static_cast<float>(text.size()), uiFrame(panel).size.x - 110);
    Image& ribbon = addShape(panel, "Ribbon", at(anchor::top, {0, 4}, {width, 68}), color.lighter(0.2f), 24);
    ribbon.bottomColor = color;
    ribbon.shadowColor = color.darker(0.35f);
    Text& heading = addTitle(ribbon.object(), "Heading", stretched({20, 6}), std::move(text), 36);
    heading.outlineColor = color.darker(0.55f);
    return heading;
}

Dialog addDialog(Object& parent, std::string name, Vec2 size, std::string heading, Color color) {
    Image& dimmer = addShape(parent, std::move(name), stretched(), veilColor, 0);
    dimmer.blocksTouches = true;
    // The root is switched off before the card is added, so the dialog is put together while
    // hidden.
    Object& root = dimmer.object().setActive(false);

    Object& card = addPanel(root, "Card", centred(size)).object();
    card.add<PopIn>();
    if (!heading.empty()) addHeading(card, std::move(heading), color);
    return {root, card};
}

void addEmblem(Object& card, std::string emoji, float height) {
    Object& emblem = addIcon(card, "Emblem", centred({120, 120}, {0, height}), std::move(emoji)).object();
    emblem.add<Sway>(Sway::Reach{.turn = 7, .swell = 0.04f});
}

}  // namespace tocalune
