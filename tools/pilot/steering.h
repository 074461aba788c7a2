#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "pilot/fingers.h"

namespace tocalune::pilot {

/// Gets the monkey about with the stick and drags of the view, watching what they do as a player would.
class Steering {
public:
    Steering(Stage& stage, Fingers& fingers) : stage_(stage), fingers_(fingers) {}

    void face(const std::string& name);
    void walkTo(const std::string& name, float within);
    /// Where something keeps it from getting `within`, it settles for `nearEnough`.
    void walkTo(Vec3 place, float within, float nearEnough);
    void followGuidance(float within);
    /// Stands the player on free ground that far from the object, and faces it.
    void warpTo(const std::string& name, float distance);

private:
    /// The point to head for now; nothing once the walk has arrived.
    using Route = std::function<std::optional<Vec3>()>;

    void walk(const Route& route, const std::string& goal);
    /// `error` gives the yaw and the upward pitch still to turn, in degrees.
    void turnView(const std::function<Vec2()>& error, float tolerance, const std::string& goal);
    void stroke(Vec2 degrees);
    Vec2 freeSpotToDrag();
    void letViewSettle();

    Stage& stage_;
    Fingers& fingers_;
    float degreesPerPixel_ = 0.25f;  ///< a guess, which each stroke improves
};

}  // namespace tocalune::pilot
