#pragma once

#include "engine/core/template.h"
#include "engine/graphics/particle_system.h"

/// The sparks, stars, splashes and confetti that the scenes share.
namespace tocalune::particles {

/// Twice as wide as it is high.
TexturePtr banknote();

ParticleStyle muzzleFlash();
ParticleStyle bulletStars();
ParticleStyle punchStars();
ParticleStyle sparkTrail();
ParticleStyle banknotes();
ParticleStyle fuseSparks();
ParticleStyle fireball();
ParticleStyle smokeCloud();
ParticleStyle splash(Color color);
/// Glints that drift off all around: give it a burst or a rate.
ParticleStyle sparkles(Color color);
ParticleStyle confetti();
ParticleStyle crumbs();
ParticleStyle peeStream();
ParticleStyle peeSplash();

/// A system on that object which waits to be played.
ParticleSystem& addWaiting(Object& object, ParticleStyle style);
/// An object that gives off the particles `height` above its origin as soon as it is made.
Template burstOf(std::string name, const ParticleStyle& style, float height = 0);

}  // namespace tocalune::particles
