/*
 * Builds everything the player touches while on foot: look area, stick, stance, hand, attack and
 * relief buttons, and the prompts beside the cross-hair. addMonkeyControls first makes one root
 * for them all and gives it to the hub, so hiding that root hides the whole set. The helpers then
 * hang their widgets from the root and store them in the Hud or the hub, where game code finds
 * them. Attacks and prompts each live in a group with a ButtonSeats list of places and keys.
 * addPrompt can also be called later, once the prompt group exists.
 */
#include "content/scenes/zoo/hud_sections.h"
#include "content/widgets/motion.h"
#include "content/widgets/touch_widgets.h"
#include "content/widgets/widgets.h"
#include "engine/input/input.h"
#include "game/player/ui_manager.h"

namespace tocalune {
namespace {

constexpr Vec2 promptSize{240, 68};
constexpr Vec2 attackSize{104, 104};

/// Fades its object once the player has looked around, or has had time to read it.
class LookHint : public Behaviour {
private:
    static constexpr float readingTime = 12;  // seconds
    static constexpr float fadeTime = 0.5f;   // seconds

    // The countdown starts at 12 seconds, and the first mouse movement cuts it to 0.5. Taking the
    // minimum matters: with 0.3 seconds left, further movement keeps 0.3 instead of starting the
    // fade again.
    void onUpdate() override {
        if (input().rawAxis("Mouse X") != 0) timeLeft_ = std::min(timeLeft_, fadeTime);
        timeLeft_ -= deltaTime();
        // Clamping keeps the hint solid until the last half second: 12 / 0.5 = 24 counts as 1,
        // while 0.25 seconds left gives an opacity of 0.5.
        object().get<UiRect>()->opacity = clamp01(timeLeft_ / fadeTime);
        if (timeLeft_ <= 0) object().destroy();
    }

    float timeLeft_ = readingTime;
};

void addLookHint(Object& controls) {
    Object& hint =
        addShape(controls, "LookHint", at(anchor::top, {0, -108}, {310, 46}), palette::ink.withAlpha(0.55f)).object();
    hint.add<LookHint>();
    addLabel(hint, "Caption", stretched({30, 6}, {22, 0}), "Drag to look around", 24, Color::white());
    addIcon(hint, "Finger", at(anchor::left, {34, 0}, {32, 32}), "👆").object().add<Sway>(Sway::Reach{.shift = {9, 0}});
}

// Offsets count from the bottom right corner, so a negative x goes left and a positive y goes up.
// The width serves as the height too.
Placement underThumb(Vec2 offset, float width) {
    return at(anchor::bottomRight, offset, Vec2(width));
}

// Returns the button it was given, so that a button can be made, hidden and stored in one
// expression.
Button& hidden(Button& button) {
    button.object().setActive(false);
    return button;
}

void addStanceButtons(Hud& hud) {
    // The two buttons are 90 units apart and 76 wide, which leaves a gap of 14.
    const auto overStick = [](float x) { return at(anchor::bottomLeft, {x, 376}, {76, 76}); };
    hud.sprintBtn = addKeyButton(*hud.monkeyControls, "sprintBtn", overStick(64),
                                 {.icon = "👟", .label = "Run", .color = palette::steel, .key = Key::LeftShift});
    hud.crouchBtn = addKeyButton(*hud.monkeyControls, "crouchBtn", overStick(154),
                                 {.icon = "🐾", .label = "Duck", .color = palette::steel, .key = Key::C});
}

/// Whichever attack is at hand takes the seat beside the jump button.
void addAttackButtons(Hud& hud) {
    Object& attacks = addRect(*hud.monkeyControls, "Attacks");
    // Four seats for the four attack buttons, so there is a place and a key for each even if all
    // of them show at once. The later seats are scaled down.
    attacks.add<ButtonSeats>(std::vector<ButtonSeats::Seat>{
        {{-236, 80}, Key::F},
        {{-346, 66}, Key::G, 0.8f},
        {{-318, 166}, Key::H, 0.8f},
        {{-288, 288}, Key::J, 0.7f},
    });
    // Each attack button is made with the place and key of the first seat, {-236, 80} and F. When
    // several show together, it is the seat list that tells them apart, so change the first seat
    // and these values together.
    const auto addAttack = [&attacks](const char* name, const char* emoji, const char* label, Color color) -> Button& {
        return addButton(attacks, name, at(anchor::bottomRight, {-236, 80}, attackSize),
                         {.icon = emoji, .label = label, .color = color, .key = Key::F});
    };
    hud.moneyGunButton = hidden(addAttack("moneyGunButton", "💸", "Hold", palette::leaves));
    hud.shootBtn = hidden(addAttack("shootBtn", "🎯", "Shoot", palette::coral));
    // The one attack that isn't passed through `hidden`, so a player with empty hands starts with
    // the punch.
    hud.PounchButton = addAttack("PounchButton", "👊", "Punch", palette::coral);
    hud.switchGunBtn = hidden(addAttack("SwitchGun", "🔄", "Switch", palette::grape));
}

// These buttons have fixed places and keys of their own, outside the attack seats, so throw and
// eat can show beside each other and beside an attack. Jump alone begins shown.
void addHandButtons(Hud& hud) {
    Object& controls = *hud.monkeyControls;
    hud.jumpBtn = addKeyButton(controls, "Jump", underThumb({-96, 100}, 132),
                               {.icon = Symbol::Up, .label = "Jump", .color = palette::grass, .key = Key::Space});
    hud.throwBtn = hidden(addButton(controls, "throwBtn", underThumb({-200, 204}, 96),
                                    {.icon = "⚾", .label = "Throw", .color = palette::blue, .key = Key::Q}));
    hud.eatBtn = hidden(addButton(controls, "eatBtn", underThumb({-82, 240}, 96),
                                  {.icon = "🍌", .label = "Eat", .color = palette::orange, .key = Key::B}));
}

/// The pee or the poo button, with its count of uses and its lock.
struct ReliefButton {
    Button& button;
    Text& counter;
    Image& lock;
};

// `kind` is the prefix of the object names: "pee" gives "peeBtn", "peeCounterText" and
// "peeLockImage". The three parts are returned together because they go to different owners: the
// button and counter to the Hud, the lock to the hub.
ReliefButton addReliefButton(Object& controls, const std::string& kind, Vec2 offset, const ButtonLook& look) {
    Button& button = addButton(controls, kind + "Btn", underThumb(offset, 76), look);
    Object& face = faceOf(button).object();

    const Placement corner = at(anchor::bottomRight, {-8, 10}, {32, 32});
    Image& pip = addShape(face, "Uses", corner, palette::ink.lighter(0.15f));
    pip.outlineWidth = 2;
    Text& counter = addLabel(pip.object(), kind + "CounterText", stretched(), "3", 22, Color::white());
    // Made after the counter and centred on the same pip, so that it lies over the number once it
    // is shown.
    Image& lock = addIcon(pip.object(), kind + "LockImage", centred({22, 22}), "🔒");
    lock.object().setActive(false);
    return {button, counter, lock};
}

void addReliefButtons(Hud& hud) {
    const ReliefButton pee = addReliefButton(*hud.monkeyControls, "pee", {-156, 340},
                                             {.icon = "💦", .color = palette::banana, .key = Key::Z});
    hud.peeBtn = pee.button;
    hud.peeCounterText = pee.counter;
    hud.hub->peeLockImage = pee.lock;

    const ReliefButton poo =
        addReliefButton(*hud.monkeyControls, "poo", {-62, 356}, {.icon = "💩", .color = palette::face, .key = Key::X});
    hud.pooBtn = poo.button;
    hud.pooCounterText = poo.counter;
    hud.hub->pooLockImage = poo.lock;
}

void addPrompts(Hud& hud) {
    // The group has to be stored before the first addPrompt call, which dereferences it.
    hud.prompts = addRect(*hud.monkeyControls, "Prompts");
    // Three seats on each side of the cross-hair. Rows are 80 apart for buttons 68 high, leaving
    // 12 between them. A centre at 186 with half a width of 120 keeps the inner edge 66 from the
    // middle of the screen.
    hud.prompts->add<ButtonSeats>(std::vector<ButtonSeats::Seat>{
        {{186, 0}, Key::E},
        {{186, -80}, Key::R},
        {{186, 80}, Key::T},
        {{-186, 0}, Key::Y},
        {{-186, -80}, Key::U},
        {{-186, 80}, Key::O},
    });

    hud.actionButton = addPrompt(hud, "actionButton", "🐘", "Give", palette::orange);
    hud.feedButton = addPrompt(hud, "interactButton", "🍎", "Feed", palette::orange);
    hud.shockBtn = addPrompt(hud, "shockBtn", "⚡", "Shock", palette::grape);
    hud.maskBtn = addPrompt(hud, "maskBtn", "🎭", "Put on", palette::grape);
    hud.helmetBtn = addPrompt(hud, "helmetBtn", "⛑", "Put on", palette::grape);
    hud.pickBtn = addPrompt(hud, "pickBtn", "✋", "Pick up", palette::grass);
    hud.talkButton = addPrompt(hud, "talkButton", "💬", "Talk", palette::blue);

    // An unlock prompt differs from the others in two ways: its click goes straight to a hub
    // method, and its face carries an ad badge. The object is returned, not the button, since that
    // is what the hub's fields are given.
    const auto addUnlock = [&hud](const char* name, const char* emoji, const char* caption, auto request) -> Object& {
        Button& button = addPrompt(hud, name, emoji, caption, palette::teal);
        button.onClick.add(hud.hub, request);
        addAdBadge(faceOf(button).object());
        return button.object();
    };
    hud.hub->UnlockDoorButton = addUnlock("UnlockDoorButton", "🔓", "Unlock", &UI_Manager::DoorOpenBtn);
    hud.hub->UnlockCarButton = addUnlock("UnlockCarButton", "🚗", "Drive", &UI_Manager::CarOpenBtn);
    hud.hub->UnlockBikeButton = addUnlock("UnlockBikeButton", "🛵", "Ride", &UI_Manager::BikeOpenBtn);
}

void addFillBar(Hud& hud) {
    // The holder is what begins hidden. The ring inside stays active, so showing or hiding the
    // holder is enough.
    hud.fillBarObject = addRect(*hud.monkeyControls, "fillBarObject", centred({92, 92})).setActive(false);
    hud.fillBar = addRingBar(*hud.fillBarObject, "fillBar", centred({92, 92}));
}

}  // namespace

void addMonkeyControls(Hud& hud) {
    hud.monkeyControls = addRect(*hud.controls, "MainMonkeyController");
    hud.hub->MainMonkeyController = hud.monkeyControls;

    // The look area is added first, so that it lies behind the stick and buttons that follow.
    addLookArea(*hud.monkeyControls);
    addLookHint(*hud.monkeyControls);
    addStick(*hud.monkeyControls);
    addStanceButtons(hud);
    addHandButtons(hud);
    addAttackButtons(hud);
    addReliefButtons(hud);
    addPrompts(hud);
    addFillBar(hud);
    // Sits in the same row as the pause button: 142 - 54 = 88 between them, less a width of 76,
    // leaves a gap of 12.
    addButton(*hud.monkeyControls, "PressInventeryPanal", at(anchor::topRight, {-142, -54}, {76, 76}),
              {.icon = "🎒", .color = palette::teal, .key = Key::Tab})
        .onClick.add(hud.hub, &UI_Manager::PressInventeryPanal);
}

// The place and key are those of the first prompt seat, {186, 0} and E. The button starts hidden,
// so the caller keeps the reference and activates its object when the prompt applies.
Button& addPrompt(const Hud& hud, std::string name, const std::string& emoji, const std::string& caption, Color color) {
    return hidden(addButton(*hud.prompts, std::move(name), centred(promptSize, {186, 0}),
                            {.icon = emoji, .label = caption, .color = color, .key = Key::E}));
}

}  // namespace tocalune
