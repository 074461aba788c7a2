#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"

namespace tocalune {

/// What a particle system gives off. Lengths are metres, whatever the object's scale.
struct ParticleStyle {
    /// Each particle draws its own value from it.
    struct Range {
        float low = 0;
        float high = 0;
    };

    int burst = 0;       ///< particles at once, when it begins to play
    float rate = 0;      ///< particles a second
    float duration = 0;  ///< seconds for which the stream runs; 0 runs until it is stopped

    Range lifetime{1, 1};      ///< seconds
    Range speed{1, 1};         ///< metres a second
    Vec3 direction = worldUp;  ///< in the object's space
    float spread = 25;         ///< degrees off the direction; 180 is all around
    Vec3 area;                 ///< they begin within an ellipsoid of these radii
    float gravity = 0;         ///< metres a second squared; negative rises
    float drag = 0;            ///< share of the speed lost each second

    Range size{0.1f, 0.1f};
    float endSize = 1;  ///< times the first size
    float aspect = 1;   ///< width over height
    float spin = 0;     ///< at most, in degrees a second either way; also gives each a random first angle
    float flutter = 0;  ///< turns a second about its own axis, like falling paper

    std::vector<Color> colors{Color{}};  ///< each particle takes one
    Color endTint;                       ///< multiplies the colour, more and more over its life
    float fadeOut = 0.3f;                ///< the share of its life over which it fades away
    TexturePtr texture;                  ///< a soft round dot without one
    bool glows = false;                  ///< adds some of its light to what lies behind
};

/// Gives off small pictures that face the camera and move through the world, on scaled time. Disabling it
/// clears them.
class ParticleSystem : public Visual<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;  ///< degrees
        float spin = 0;   ///< degrees a second
        float age = 0;    ///< seconds
        float lifetime = 0;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleStyle look) : style(std::move(look)) {}

    ParticleStyle style;
    bool playOnEnable = true;

    /// Begins again: the burst, then the stream. Systems on the objects below it play and stop with it.
    void play();
    /// Ends the stream; the particles live out their lives.
    void stop();
    /// While it gives off particles or any is left.
    bool playing() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    void advance(float elapsed);

private:
    void onEnable() override;
    void onDisable() override;

    void begin();
    void emitDue(float elapsed);
    void emitOne();
    Vec3 randomDirection();

    std::vector<Particle> particles_;
    Random random_{1};
    bool emitting_ = false;
    float played_ = 0;  ///< seconds
    float owed_ = 0;    ///< particles
};

}  // namespace tocalune
