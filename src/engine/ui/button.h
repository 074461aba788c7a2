#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/key.h"

namespace tocalune {

/// Makes its object's rectangle pressable. It works at any time scale.
class Button : public Component {
public:
    Event<> onPress;
    /// Follows every press, even if the button was hidden, covered or made not interactable meanwhile.
    Event<> onRelease;
    /// When a finger is lifted on the button itself, or its key goes down.
    Event<> onClick;

    bool interactable = true;  ///< if not, it still blocks touches
    /// Presses it while it is shown and its centre is not covered. Of several with one key, the topmost is pressed.
    Key key = Key::None;

    bool held() const { return holders_ > 0; }

private:
    friend class Ui;

    void press();
    void release();

    int holders_ = 0;  ///< fingers and keys
};

}  // namespace tocalune
