#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace tocalune {

class BabyMonkeyInteraction;
class ElephantTaskSystem;
class GateInteraction;
struct TaskData;

/// Keeps the tasks' destination on what is needed next: the thing itself wherever it lies, then whoever wants it.
/// Build it before the guidance line, which then draws what this frame has brought.
class ErrandGuide : public Behaviour {
public:
    Ref<Object> player;
    Ref<ElephantTaskSystem> elephant;
    Ref<GateInteraction> gate;
    Ref<BabyMonkeyInteraction> baby;
    std::vector<Ref<Object>> lostThings;

    // What it moves.
    Ref<Object> lineStart;
    Ref<Object> destination;
    Ref<Object> goalMarker;  ///< stays on the goal while the destination is only the way to it
    Ref<Object> beacon;      ///< on the marker, shown over a thing that is to be picked up

private:
    /// Where to go, and whether there is something to pick up there.
    struct Goal {
        Vec3 position;
        bool pickUp = false;
    };

    void onLateUpdate() override;

    Goal goalOf(const TaskData& task);
    Goal goalForKey();
    Goal goalForApple();
    Goal atElephant() const;
    /// Whether the hand holds something with that tag, which is then remembered.
    bool carries(const std::string& tag);
    /// The remembered thing if it has that tag and can be fetched; otherwise the elephant, who has more.
    Goal fetchAgain(const std::string& tag) const;

    /// Where the line ends for a thing to be picked up: just in front of it.
    Vec3 pickingPlace(Vec3 thing, Vec3 here, Vec3 viewForward);

    Ref<Object> lastCarried_;
    struct Approach {
        Vec3 direction;  ///< level
        float distance;  ///< metres short of the thing
    };
    std::optional<Approach> approach_;
    Vec3 chosenFor_{};  ///< the thing's middle when the approach was chosen
};

}  // namespace tocalune
