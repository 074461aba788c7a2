/*
 * Assembles what is seen of the car and the bike, and hands back references to the parts that
 * move. Everything hangs from one shell, so tilting that tilts the whole vehicle. The hubs are
 * listed front first, and code that takes the first or the last of them relies on it.
 */
#include "content/scenes/zoo/motor_park/coachwork.h"

#include "content/models/kit.h"
#include "content/models/motor_vehicles.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {
namespace {

using kit::addPart;
using kit::meshOf;

// Multiplied into a place, these mirror it, so only the front right one need be given.
constexpr Vec3 toLeft{-1, 1, 1};
constexpr Vec3 toRear{1, 1, -1};

Coachwork addShell(Object& vehicle, MeshPtr paintwork, MeshPtr fittings, const std::vector<Vec3>& hubs) {
    Coachwork coachwork;
    coachwork.shell = addPart(vehicle, "Shell", std::move(fittings));
    coachwork.paintwork =
        coachwork.shell->addChild("Paintwork").add<MeshRenderer>(std::move(paintwork), makeMaterial({.gloss = 0.7f}));
    for (const Vec3& place : hubs) {
        Object& hub = coachwork.shell->addChild("Hub", place);
        addPart(hub, "Wheel", meshOf<motorWheel>());
        coachwork.hubs.emplace_back(hub);
    }
    return coachwork;
}

void addHolds(Coachwork& coachwork, Object& on, Limb left, Limb right, Vec3 rightPlace) {
    // The holds are children of the part they lie on and move along with it.
    coachwork.holds.emplace_back(left, on.addChild("Hold", rightPlace * toLeft));
    coachwork.holds.emplace_back(right, on.addChild("Hold", rightPlace));
}

}  // namespace

Coachwork addCarCoachwork(Object& vehicle) {
    using namespace car;
    const Vec3 hub = frontRightHub;
    Coachwork coachwork = addShell(vehicle, meshOf<paintwork>(), meshOf<fittings>(),
                                   {hub, hub * toLeft, hub * toRear, hub * toLeft * toRear});
    // The tilt is on the column, so that the steering wheel's own rotation can be overwritten
    // without losing it.
    Object& column = coachwork.shell->addChild("Column", steeringColumn).setLocalEuler({28, 0, 0});
    coachwork.steeringWheel = addPart(column, "SteeringWheel", meshOf<steeringWheel>());
    addHolds(coachwork, *coachwork.steeringWheel, Limb::LeftHand, Limb::RightHand, {steeringWheelRadius, 0, -0.07f});
    coachwork.exhaust = exhaust;
    // At 9 m/s and 1.7 radians a second, 15.3 * -0.2 rolls it about 3 degrees outward.
    coachwork.lean = -0.2f;
    return coachwork;
}

Coachwork addBikeCoachwork(Object& vehicle) {
    using namespace motorbike;
    Coachwork coachwork = addShell(vehicle, meshOf<paintwork>(), meshOf<fittings>(), {frontHub, frontHub * toRear});
    // Hung from the front hub, the fork and its grips turn with the steering. The grips' place is
    // therefore taken relative to that hub.
    Object& handlebar = addPart(*coachwork.hubs.front(), "Fork", meshOf<motorbike::fork>());
    addHolds(coachwork, handlebar, Limb::LeftHand, Limb::RightHand, rightGrip - frontHub + Vec3{0, 0.03f, -0.07f});
    addHolds(coachwork, *coachwork.shell, Limb::LeftFoot, Limb::RightFoot, rightPeg + Vec3{0, 0.08f, -0.04f});
    coachwork.exhaust = exhaust;
    // At 10.5 m/s and 1.8 radians a second this comes to about 28 degrees.
    coachwork.lean = 1.5f;
    return coachwork;
}

}  // namespace tocalune
