#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/search.h"

namespace tocalune {

/// The bicycle's input record: the controls write it, and the physics, the rider and the camera read it.
class controlHub : public Component {
public:
    /// The throttle of plain pedalling; anything above it is a wheelie.
    static constexpr float fullThrottle = 0.9f;

    float Vertical = 0;    ///< above 0 pedals, below 0 brakes the front wheel
    float Horizontal = 0;  ///< steers; positive is right
    float VerticalMassShift = 0;
    float HorizontalMassShift = 0;
    bool rearBrakeOn = false;
    bool restartBike = false;      ///< a request, which the physics clears
    bool fullRestartBike = false;  ///< a restart also returns to the start of the track
    bool reverse = false;          ///< a request to change gear, which the physics clears
};

/// Base of the behaviours that work with the input record.
class ControlHubUser : public Behaviour {
public:
    Ref<Object> ctrlHub;
    Ref<controlHub> outsideControls;

protected:
    void findControls() {
        ctrlHub = findByName("gameScenario");
        outsideControls = ctrlHub->get<controlHub>();
    }
};

}  // namespace tocalune
