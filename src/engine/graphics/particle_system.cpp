/*
 * Runs the particles: begin() only notes what is owed, and advance() moves the living ones, drops
 * the expired, then emits what has come due. Particles keep world positions and velocities, so
 * those already out do not follow the object when it moves. The emission state carries over from
 * one advance to the next.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/object.h"

namespace tocalune {

void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : object().getAllInChildren<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
    for (const Ref<ParticleSystem>& system : object().getAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::advance(float elapsed) {
    // Held at zero so that a long step cannot reverse the motion: a drag of 3 over 0.5 s would
    // otherwise give -0.5.
    const float kept = std::max(0.0f, 1 - style.drag * elapsed);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity - worldUp * (style.gravity * elapsed)) * kept;
        particle.position += particle.velocity * elapsed;
        particle.angle += particle.spin * elapsed;
        particle.age += elapsed;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) emitDue(elapsed);
}

void ParticleSystem::onEnable() {
    Visual::onEnable();
    if (playOnEnable) begin();
}

void ParticleSystem::onDisable() {
    Visual::onDisable();
    particles_.clear();
    emitting_ = false;
}

// The burst waits for the frame's advance, so that whoever made the object can still move it.
void ParticleSystem::begin() {
    emitting_ = true;
    played_ = 0;
    owed_ = static_cast<float>(style.burst);
}

void ParticleSystem::emitDue(float elapsed) {
    played_ += elapsed;
    // Fractions are carried over: a rate of 30 over 0.05 s owes 1.5, so one particle is emitted
    // and 0.5 waits.
    owed_ += style.rate * elapsed;
    for (; owed_ >= 1; --owed_) emitOne();
    // With a rate of 0 this ends the emission after the first advance, once the burst is out.
    emitting_ = style.rate > 0 && (style.duration <= 0 || played_ < style.duration);
}

void ParticleSystem::emitOne() {
    const auto draw = [this](ParticleStyle::Range range) { return random_.range(range.low, range.high); };
    const Quat rotation = object().rotation();
    Particle& particle = particles_.emplace_back();
    particle.position = object().position() + rotation * (random_.insideUnitSphere() * style.area);
    particle.velocity = rotation * randomDirection();
    particle.velocity *= draw(style.speed);
    particle.color = random_.pick(style.colors);
    particle.size = draw(style.size);
    particle.angle = style.spin > 0 ? random_.range(0, 360) : 0;
    particle.spin = random_.range(-style.spin, style.spin);
    particle.lifetime = draw(style.lifetime);
}

Vec3 ParticleSystem::randomDirection() {
    // The cosine is drawn evenly, not the angle, so that directions do not crowd around the
    // middle. A spread of 180 gives -1..1, the whole sphere.
    const float ahead = random_.range(std::cos(toRadians(style.spread)), 1);
    const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
    const float around = random_.range(0, 2 * pi);
    return lookRotation(style.direction) * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

}  // namespace tocalune
