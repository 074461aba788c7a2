#pragma once

#include "engine/core/object.h"
#include "game/player/props/rotation.h"

namespace tocalune {

/// Keeps the object turning about one of its own axes.
inline Object& spinning(Object& object, bool Rotation::*axis, float degreesPerSecond) {
    auto& rotation = object.add<Rotation>();
    rotation.*axis = true;
    rotation.speed = degreesPerSecond;
    return object;
}

}  // namespace tocalune
