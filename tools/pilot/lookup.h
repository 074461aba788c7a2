#pragma once

#include <string>

#include "engine/core/object.h"

namespace tocalune::pilot {

/// The object that a script calls `name` or `parent/child`, at any depth below that parent. Among equals, a control
/// that can be touched comes first, then an object that is shown.
Ref<Object> lookUp(const std::string& name);
/// The same, but fails when there is none.
Object& require(const std::string& name);

/// Where a player would aim to hit it.
Vec3 aimPoint(Object& object);

}  // namespace tocalune::pilot
