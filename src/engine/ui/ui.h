#pragma once

#include <vector>

#include "engine/core/current.h"
#include "engine/core/roster.h"
#include "engine/input/key.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace tocalune {

class Button;
class Canvas;
class Graphic;
struct FingerEvent;

/// A graphic as it is to be drawn.
struct UiItem {
    const Graphic* graphic;
    UiFrame frame;
    float opacity;
};

/// Hands fingers and keys to the controls, and says what lies where.
class Ui : public Current<Ui> {
public:
    void dispatchInput();
    /// Everything shown, from back to front.
    std::vector<UiItem> drawList();

    /// The control, or else the blocking object, that a finger on that pixel would meet; empty if there is none.
    Ref<Object> topmostAt(Vec2 pixel);
    /// In pixels.
    Vec2 screenCentre(const Object& object);
    /// Whether a finger on its centre would be on screen and meet the object, or something below it in the hierarchy.
    bool reachable(const Object& object);
    /// The buttons that are reachable and interactable, from back to front.
    std::vector<Ref<Button>> pressableButtons();

private:
    friend class Canvas;

    /// A finger or a key that is down on a control: a Button or a PointerHandler.
    struct Hold {
        Ref<Component> control;
        Pointer pointer;
        Key key = Key::None;
    };

    void handleFinger(const FingerEvent& event);
    void pressFinger(const Pointer& pointer);
    void pressKeys();
    void releaseLapsedHolds();
    static void release(const Hold& hold);

    Roster<Canvas> canvases_;
    std::vector<Hold> holds_;
};

inline Ui& ui() {
    return Ui::current();
}

}  // namespace tocalune
