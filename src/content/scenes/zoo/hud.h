#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace tocalune {

class Button;
class Image;
class Object;
class Scene;
class Text;
class UI_Manager;

/// The play screen. Its own buttons are bound to the hub; the rest wait for whoever uses them.
struct Hud {
    Ref<UI_Manager> hub;  ///< holds the panels, the task banner, the locks and the unlock buttons

    Ref<Object> controls;        ///< fills the screen under the read-outs; a vehicle's controls go here
    Ref<Object> monkeyControls;  ///< the part of `controls` that a swap into a vehicle hides
    Ref<Object> prompts;         ///< see addPrompt
    Ref<Object> readouts;        ///< fills the screen, over the controls
    Ref<Object> adCount;         ///< room for one line, under the buttons at the top right
    Ref<Object> panels;          ///< fills the screen, over everything else

    Ref<Object> successOffer;  ///< the ways on, after the success sequence
    Ref<Text> speech;          ///< the elephant's; its bubble shows while there is something in it
    Ref<Text> gemCount;
    Ref<Object> fillBarObject;
    Ref<Image> fillBar;

    Ref<Button> sprintBtn;
    Ref<Button> crouchBtn;

    // Under the thumb. Only jump, punch, pee and poo begin shown.
    Ref<Button> jumpBtn;
    Ref<Button> PounchButton;
    Ref<Button> shootBtn;
    Ref<Button> moneyGunButton;
    Ref<Button> switchGunBtn;
    Ref<Button> throwBtn;
    Ref<Button> eatBtn;
    Ref<Button> peeBtn;
    Ref<Button> pooBtn;
    Ref<Text> peeCounterText;
    Ref<Text> pooCounterText;

    // Prompts, all hidden at first.
    Ref<Button> pickBtn;
    Ref<Button> shockBtn;
    Ref<Button> maskBtn;
    Ref<Button> helmetBtn;
    Ref<Button> talkButton;
    Ref<Button> actionButton;  ///< the elephant's
    Ref<Button> feedButton;    ///< the baby monkey's, named "interactButton"
};

Hud addHud(Scene& scene);

/// Adds a hidden button beside the cross-hair. Those that show together line up and get a key each. The first Text
/// below the button is its caption.
Button& addPrompt(const Hud& hud, std::string name, const std::string& emoji, const std::string& caption, Color color);

}  // namespace tocalune
