#pragma once

#include "engine/animation/animation_graph.h"
#include "game/vehicles/ride_dummy.h"

namespace tocalune {

/// Seats a monkey with its seat on that point of a ride: one body for each character, of which the selected one shows.
/// Without a graph of its own it has the states of the three rides.
RV_DummyPlayerSetting& addRideDummy(Object& ride, Vec3 seat, RV_DummyPlayerSetting::DummyType type,
                                    AnimationGraphPtr graph = {});

}  // namespace tocalune
