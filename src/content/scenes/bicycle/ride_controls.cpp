/*
 * Builds the group of riding buttons and ties them to the bicycle. A table holds the name, place,
 * look and operations of the buttons that call BicycleController, and addRideControls walks it to
 * create and connect them. The hold button is made apart from the table because it calls
 * pedalControls instead. At the end the controller receives references to some of the finished
 * buttons, found by name, so the names in the table and in those lookups must agree.
 */
#include "content/scenes/bicycle/ride_controls.h"

#include "content/widgets/widgets.h"
#include "game/vehicles/bicycle/bicycle_controller.h"
#include "game/vehicles/bicycle/pedal_controls.h"

namespace tocalune {

namespace {

using Operation = void (BicycleController::*)();
using Controller = BicycleController;

Placement leftThumb(Vec2 offset, float size) {
    return at(anchor::bottomLeft, offset, Vec2(size));
}

// Offsets count from the bottom right corner, so a negative x moves in from the edge.
Placement rightThumb(Vec2 offset, float size) {
    return at(anchor::bottomRight, offset, Vec2(size));
}

struct Control {
    const char* name;
    Placement placement;
    ButtonLook look;
    Operation press;
    // Stays null for a button that acts on the press alone; addRideControls then connects nothing
    // to its release.
    Operation release = nullptr;
    bool pedalsReadKey = false;  ///< the pedals read its key themselves, so the button only shows it
};

ButtonLook stuntLook(std::string emoji, std::string label, Key key) {
    return {std::move(emoji), std::move(label), palette::grape, key};
}

// Used both for the button in the table and for the marker rect handed to the controller, so the
// two start in the same place.
const Placement leftPlace = leftThumb({104, 100}, 132);
const Placement brakePlace = rightThumb({-268, 84}, 108);

// Rows that leave out the release or the flag take the defaults from Control. The operations are
// member pointers, so one loop can connect them all to the same controller.
std::vector<Control> controls() {
    return {
        {"leftButton",
         leftPlace,
         {.icon = Symbol::Left, .color = palette::blue, .key = Key::A},
         &Controller::SteerLeftButtonPress,
         &Controller::SteerLeftButtonRelease},
        {"rightButton",
         leftThumb({260, 100}, 132),
         {.icon = Symbol::Right, .color = palette::blue, .key = Key::D},
         &Controller::SteerRightButtonPress,
         &Controller::SteerRightButtonRelease},
        {"WheelieButtonPress",
         leftThumb({84, 242}, 100),
         {"🚵", "Lift", palette::orange, Key::Q},
         &Controller::WheelieButtonPress,
         &Controller::WheelieButtonRelease},
        {"StuntJumpButton",
         leftThumb({202, 242}, 100),
         {"🦘", "Hop", palette::orange, Key::Space},
         &Controller::StuntJumpButton,
         nullptr,
         true},
        {"AcceleratePress",
         rightThumb({-112, 112}, 156),
         {"🚲", "Pedal", palette::grass, Key::W},
         &Controller::AcceleratePress,
         &Controller::AccelerateRelease},
        {"brakeButton",
         brakePlace,
         {"✋", "Brake", palette::coral, Key::S},
         &Controller::BrakeFrontPress,
         &Controller::BrakeFrontRelease},
        {"RearBrakePress",
         rightThumb({-238, 212}, 100),
         {"💨", "Skid", palette::teal, Key::LeftShift},
         &Controller::RearBrakePress,
         &Controller::RearBrakeRelease},
        {"reverseButton",
         rightThumb({-384, 70}, 86),
         {.icon = "🔼", .label = "Gear", .color = palette::steel, .key = Key::X},
         &Controller::ReverseButton},
        // The turn named left swings the bicycle round to the right, and the other to the left.
        {"StuntRotateRightButton", rightThumb({-152, 322}, 86), stuntLook("↩️", "Left", Key::K),
         &Controller::StuntRotateRightButton},
        {"StuntRotateLeftButton", rightThumb({-56, 322}, 86), stuntLook("↪️", "Right", Key::M),
         &Controller::StuntRotateLeftButton, nullptr, true},
        // The gentle flip only tucks the rider down over the bars; the strong one goes right round.
        {"StuntBackFlipButton", rightThumb({-152, 424}, 86), stuntLook("🙇", "Tuck", Key::N),
         &Controller::StuntBackFlipButton, nullptr, true},
        {"StuntFrontFlipButton", rightThumb({-56, 424}, 86), stuntLook("🤸", "Flip", Key::J),
         &Controller::StuntFrontFlipButton},
    };
}

}  // namespace

Object& addRideControls(Object& canvas, BicycleController& controller, pedalControls& pedals) {
    Object& group = addRect(canvas, "RideControls");
    for (const Control& control : controls()) {
        Button& button = addButton(group, control.name, control.placement, control.look);
        button.onPress.add(controller, control.press);
        if (control.release) button.onRelease.add(controller, control.release);
        // The key went in with the look so that addButton could put it on the button, and is
        // cleared only afterwards. If it stayed, one press of Space would reach the hop twice,
        // through the pedals and through the button.
        if (control.pedalsReadKey) button.key = Key::None;
    }

    // The controls have no hold of their own: its button is the pedals', as is its key.
    Button& hold =
        addButton(group, "StuntHoldButton", leftThumb({320, 242}, 100), {"✊", "Hold", palette::orange, Key::Slash});
    hold.onPress.add(pedals, &pedalControls::StuntHoldButton);
    hold.key = Key::None;

    // These lookups must follow the loop, which creates the children they name.
    controller.leftButton = group.child("leftButton");
    controller.rightButton = group.child("rightButton");
    controller.brakeButton = group.child("brakeButton");
    // Separate rects with the same placements as the buttons, so the starting places stay known
    // whatever happens to the buttons themselves.
    controller.leftButtonPosition = addRect(group, "leftButtonPosition", leftPlace);
    controller.brakeButtonPosition = addRect(group, "brakeButtonPosition", brakePlace);
    // The controller gets the icon inside the gear button, not the button, along with a sprite for
    // each direction. The drive sprite is the emoji the table gives the button, so the icon starts
    // out showing drive.
    controller.reverseButton = iconOf(*group.child("reverseButton")->get<Button>());
    controller.driveSprite = Sprite::emoji("🔼");
    controller.reverseSprite = Sprite::emoji("🔽");
    return group;
}

}  // namespace tocalune
