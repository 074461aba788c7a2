#pragma once

#include <string>
#include <vector>

#include "content/widgets/buttons.h"
#include "engine/core/behaviour.h"

/// The controls of a play screen, for the monkey and the vehicles alike.
namespace tocalune {

/// "Stick", at the bottom left.
Object& addStick(Object& parent);
/// "LookArea", the whole parent. Add it before the controls that lie on it.
Object& addLookArea(Object& parent);
/// A button that holds its look's key down, for a component that reads that key.
Button& addKeyButton(Object& parent, std::string name, const Placement& placement, const ButtonLook& look);

/// Gives the shown buttons among its object's children the first seats, so that they never overlap and the first is
/// always in the same place and on the same key.
class ButtonSeats : public Behaviour {
public:
    struct Seat {
        Vec2 offset;
        Key key = Key::None;
        float scale = 1;
    };

    explicit ButtonSeats(std::vector<Seat> seats) : seats_(std::move(seats)) {}

private:
    void onLateUpdate() override;

    std::vector<Seat> seats_;
};

}  // namespace tocalune
