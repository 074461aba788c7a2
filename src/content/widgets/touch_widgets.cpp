/*
 * Assembles the touch controls of a play screen and keeps its action buttons in order. The
 * builders create the visible parts and attach the components that read the touches. ButtonSeats
 * then reassigns places and keys on each late update, following which buttons are active.
 */
#include "content/widgets/touch_widgets.h"

#include "engine/ui/touch_controls.h"

namespace tocalune {
namespace {

constexpr Vec2 stickArea{330, 330};
constexpr float stickBaseWidth = 184;
constexpr float stickKnobWidth = 88;

void addStickArrows(Object& base) {
    // The arrows sit 69 units from the centre and cover 58 to 80, between the resting knob's edge
    // at 44 and the base's edge at 92.
    constexpr float out = stickBaseWidth / 2 - 23;
    constexpr Vec2 size{22, 22};
    constexpr Color faint = Color::white().withAlpha(0.85f);
    addSymbol(base, Symbol::Up, centred(size, {0, out}), faint);
    addSymbol(base, Symbol::Down, centred(size, {0, -out}), faint);
    addSymbol(base, Symbol::Left, centred(size, {-out, 0}), faint);
    addSymbol(base, Symbol::Right, centred(size, {out, 0}), faint);
}

void seatButton(Button& button, const ButtonSeats::Seat& seat) {
    button.object().setLocalPosition(Vec3(seat.offset, 0)).setLocalScale(seat.scale);
    // This runs on each late update, so the key is changed only when it differs from the seat's.
    if (button.key != seat.key) changeKey(button, seat.key);
}

}  // namespace

Object& addStick(Object& parent) {
    Object& area = addRect(parent, "Stick", at(anchor::bottomLeft, stickArea / 2.0f, stickArea));

    Image& base = addShape(area, "StickBase", centred(Vec2(stickBaseWidth)), palette::ink.withAlpha(0.28f));
    base.outlineWidth = 4;
    base.outlineColor = Color::white().withAlpha(0.75f);
    addStickArrows(base.object());

    Image& knob = addShape(base.object(), "StickKnob", centred(Vec2(stickKnobWidth)), Color::white());
    knob.bottomColor = palette::path;
    knob.shadowColor = palette::ink.withAlpha(0.4f);
    knob.shadowBlur = 4;

    auto& stick = area.add<TouchStick>();
    stick.base = base.object();
    stick.knob = knob.object();
    return area;
}

Object& addLookArea(Object& parent) {
    Object& area = addRect(parent, "LookArea");
    area.add<LookArea>();
    return area;
}

Button& addKeyButton(Object& parent, std::string name, const Placement& placement, const ButtonLook& look) {
    Button& button = addButton(parent, std::move(name), placement, look);
    button.object().add<KeyHolder>(look.key);
    return button;
}

void ButtonSeats::onLateUpdate() {
    auto seat = seats_.begin();
    for (const auto& child : object().children()) {
        if (seat == seats_.end()) return;
        // A hidden child uses up no seat: if the second of three buttons is hidden, the third
        // takes the second seat. Shown children must carry a Button, since the result of get is
        // used untested. Once the seats run out, the remaining children keep their place and key.
        if (child->activeSelf()) seatButton(*child->get<Button>(), *seat++);
    }
}

}  // namespace tocalune
