#pragma once

#include "engine/core/math.h"

namespace tocalune {

class Object;
class ParticleSystem;

/// What shows that something has happened to a person. Each is a new, hidden child that plays when it is shown.
namespace visitor_effects {

ParticleSystem& addFire(Object& parent);
ParticleSystem& addSmoke(Object& parent);
ParticleSystem& addSparks(Object& parent);
ParticleSystem& addCash(Object& parent);
/// A turning ring of stars, for above a dazed head.
Object& addStars(Object& parent);
inline constexpr Vec3 starsAboveHead{0, 0.38f, 0};  ///< from its centre

}  // namespace visitor_effects
}  // namespace tocalune
