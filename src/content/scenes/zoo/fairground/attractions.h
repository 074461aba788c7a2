#pragma once

#include <string>

#include "content/scenes/zoo/zoo.h"

/// What stands on the fairground. The games are played from the south.
namespace tocalune {

void addDartStall(Zoo& zoo, Vec3 centre);
void addBasketballCourt(Zoo& zoo, Vec3 foot);
void addAirplaneRide(Zoo& zoo, Vec3 centre);
void addTornadoRide(Zoo& zoo, Vec3 centre);
void addRollercoaster(Zoo& zoo, Vec3 centre);
void addBalloon(Zoo& zoo, Vec3 mooring);
/// The floor, the booths and the lamps between the attractions.
void addMidway(Scenery& scenery);

/// The floor, the fence and the sign of a round ride, which is closed to walkers.
void addRoundEnclosure(Zoo& zoo, Vec3 centre, float radius, Color color, const std::string& title);

}  // namespace tocalune
