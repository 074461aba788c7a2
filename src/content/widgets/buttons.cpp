/*
 * Builds each button as a bare rectangle that holds the Button, with a child "Face" that carries
 * everything visible. A ButtonFace on that child reads the button's state every frame and scales
 * the face, so icon, caption and key badge move with it while the button's own rectangle keeps its
 * size. The layout is worked out once, from the size in the placement, so that must be the real
 * size. The functions at the end find the parts by name, so the names here and there must agree.
 */
#include "content/widgets/buttons.h"

#include "content/widgets/labels.h"
#include "engine/core/behaviour.h"

namespace tocalune {
namespace {

constexpr float wideShape = 1.5f;  // width over height from which the icon stands beside the label
constexpr Vec2 pressedScale{0.95f, 0.86f};
constexpr float squashRate = 30;  // per second
constexpr float disabledOpacity = 0.5f;

/// Shows a button's state on its face.
class ButtonFace : public Behaviour {
public:
    explicit ButtonFace(Button& button) : button_(button) {}

private:
    // Starts unsquashed, so a button that was hidden while held does not come back pressed, and
    // its opacity is right before the first update.
    void onEnable() override { show(0); }
    // Closes a share of the remaining gap each frame: half of it at 60 frames a second. Real time
    // keeps buttons lively while game time is slowed or stopped.
    void onUpdate() override { show(lerp(squash_, button_->held() ? 1.0f : 0.0f, squashRate * realDeltaTime())); }

    void show(float squash) {
        squash_ = squash;
        object().setLocalScale(Vec3(lerp(Vec2(1), pressedScale, squash), 1));
        object().get<UiRect>()->opacity = button_->interactable ? 1 : disabledOpacity;
    }

    Ref<Button> button_;
    float squash_ = 0;
};

struct FaceLayout {
    Placement icon;
    Placement label;
    float fontSize = 0;
};

// With only an icon or only a label, that one gets the middle, and the caller ignores the other
// placement. With both, 200 x 80 has a ratio of 2.5 and sets them side by side with a font of
// 35.2; 96 x 96 puts a 48 icon above a caption of 19.2.
FaceLayout layOutFace(Vec2 size, bool hasIcon, bool hasLabel) {
    const float side = std::min(size.x, size.y);
    const float fontSize = std::min(side * 0.44f, 48.0f);
    if (!hasIcon || !hasLabel) return {centred(Vec2(side * 0.6f)), stretched({side * 0.16f, side * 0.1f}), fontSize};
    if (size.x >= size.y * wideShape) {
        return {at(anchor::left, {side * 0.56f, 0}, Vec2(side * 0.58f)),
                stretched({side * 0.6f, side * 0.1f}, {side * 0.32f, 0}), fontSize};
    }
    return {centred(Vec2(side * 0.5f), {0, size.y * 0.12f}),
            centred({size.x * 0.82f, size.y * 0.26f}, {0, size.y * -0.26f}), std::min(side * 0.2f, 28.0f)};
}

Image& addFace(Button& button, Vec2 size, const ButtonLook& look) {
    const float side = std::min(size.x, size.y);
    Image& face = addShape(button.object(), "Face", stretched(), look.color.lighter(0.22f), look.cornerRadius);
    face.bottomColor = look.color;
    face.outlineWidth = std::clamp(side * 0.045f, 2.5f, 4.5f);
    face.outlineColor = look.color.lighter(0.75f);
    face.shadowColor = look.color.darker(0.42f);
    face.shadowOffset = {0, -std::clamp(side * 0.075f, 4.0f, 8.0f)};
    // The low pivot makes a press look like a push downward: of 14 units lost from a height of
    // 100, the top sinks 9.8 and the bottom rises 4.2.
    face.object().get<UiRect>()->pivot = {0.5f, 0.3f};
    face.object().add<ButtonFace>(button);
    return face;
}

// The variant holds one kind at a time, so at most one branch runs, and none for a look without an
// icon.
void addFaceIcon(Object& face, const Placement& placement, const ButtonLook& look) {
    if (const auto* emoji = std::get_if<std::string>(&look.icon)) addIcon(face, "Icon", placement, *emoji);
    if (const auto* sprite = std::get_if<Sprite>(&look.icon)) addIcon(face, "Icon", placement, *sprite);
    if (const auto* symbol = std::get_if<Symbol>(&look.icon)) {
        const Vec2 size = placement.size * 0.85f;
        // The dark copy goes first and 2.5 lower, so that it shows as a shadow beneath the second.
        addSymbol(face, *symbol, at(placement.anchorMin, placement.offset - Vec2(0, 2.5f), size),
                  look.color.darker(0.35f));
        addSymbol(face, *symbol, at(placement.anchorMin, placement.offset, size));
    }
}

void addKeyBadge(Object& face, Vec2 size, Key key) {
    const std::string name = keyName(key);
    // The width follows the length of the key's name: one letter gives 22 x 22, three give 38 x
    // 22.
    const Vec2 badgeSize{14 + 8 * static_cast<float>(name.size()), 22};
    const float inset = std::min(std::min(size.x, size.y) * 0.12f, 14.0f);
    addBadge(face, "KeyBadge", at(anchor::topLeft, {inset, -inset * 0.7f}, badgeSize), name,
             palette::ink.lighter(0.15f));
}

}  // namespace

Button& addButton(Object& parent, std::string name, const Placement& placement, const ButtonLook& look) {
    Button& button = addRect(parent, std::move(name), placement).add<Button>();
    button.key = look.key;

    Object& face = addFace(button, placement.size, look).object();
    // Index 0 is the variant's empty state, meaning no icon.
    const FaceLayout layout = layOutFace(placement.size, look.icon.index() != 0, !look.label.empty());
    addFaceIcon(face, layout.icon, look);
    if (!look.label.empty()) {
        // A caption keeps to one line, and its letters shrink for a long one.
        Text& caption = addTitle(face, "Label", layout.label, look.label, layout.fontSize);
        caption.outlineColor = look.color.darker(0.55f);
        caption.wraps = false;
    }
    if (look.key != Key::None) addKeyBadge(face, placement.size, look.key);
    return button;
}

Button& addCloseButton(Object& panel, std::string name) {
    Button& button = addButton(panel, std::move(name), at(anchor::topRight, {-14, -14}, {68, 68}),
                               {.icon = Symbol::Close, .color = palette::coral});
    // Set after addButton rather than in the look, so Escape works but no key badge is drawn. For
    // that reason changeKey cannot be used on this button.
    button.key = Key::Escape;
    return button;
}

void changeKey(Button& button, Key key) {
    // Changes the key and the letters but not the badge's width, and needs the badge that
    // addButton makes only for a look with a key.
    button.key = key;
    button.object().descendant("KeyBadge")->getInChildren<Text>(Among::All)->text = keyName(key);
}

Image& faceOf(const Button& button) {
    return *button.object().child("Face")->get<Image>();
}

Image& iconOf(const Button& button) {
    return *faceOf(button).object().child("Icon")->get<Image>();
}

Text& labelOf(const Button& button) {
    return *faceOf(button).object().child("Label")->get<Text>();
}

}  // namespace tocalune
