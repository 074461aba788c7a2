#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class Button;
class MonkeyController;

/// The button that has the monkey throw what it has picked up by itself; greyed out while it holds nothing.
class UIManager : public Behaviour {
public:
    Ref<Button> throwButton;
    Ref<MonkeyController> monkey;

    void OnThrowButtonPressed();

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace tocalune
