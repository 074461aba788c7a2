#pragma once

#include "engine/core/component.h"

/// Components that only mark an object.
namespace tocalune {

class BoomParticle : public Component {};
class SwapAdBreak : public Component {};

}  // namespace tocalune
