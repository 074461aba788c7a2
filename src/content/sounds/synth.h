#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

/// The synthesiser. Times are in seconds and pitches in hertz.
///
///     tone(0.3f, {900, 300}).decay(0.05f) + noise(0.1f).lowPass({2000}).decay(0.02f).gain(0.5f).at(0.1f)
namespace tocalune::synth {

/// Frequencies, spread evenly over a sound's length, that it glides through.
using Glide = std::vector<float>;

/// A stretch of sound in the making. Each step changes it and hands it on.
class Sound {
public:
    Sound() = default;
    explicit Sound(Samples samples) : samples_(std::move(samples)) {}

    const Samples& samples() const& { return samples_; }
    Samples samples() && { return std::move(samples_); }
    float length() const;

    Sound& gain(float factor);
    /// Strikes it: it dies away to about a third in each `time`, and to nothing at its end.
    Sound& decay(float time);
    Sound& fade(float in, float out);
    /// `depth` is the share of its volume that comes and goes.
    Sound& tremolo(float rate, float depth);

    Sound& lowPass(const Glide& cutoff);
    Sound& highPass(const Glide& cutoff);
    /// A greater `sharpness` lets a narrower band through.
    Sound& bandPass(const Glide& centre, float sharpness = 2);
    /// Adds a few fading repeats, as a wall across a lawn would.
    Sound& echo(float delay, float feedback);

    /// Puts silence before it.
    Sound& at(float time);
    /// Mixes another sound in, growing as needed.
    Sound& add(const Sound& other, float time = 0, float volume = 1);

private:
    struct Bands {
        float low, band, high;
    };

    template <class Level>
    Sound& shape(Level levelAt);
    Sound& filter(const Glide& frequency, float sharpness, float Bands::*kept);

    Samples samples_;
};

Sound operator+(Sound a, const Sound& b);

enum class Wave { Sine, Triangle, Saw };

struct Vibrato {
    float rate = 0;
    float depth = 0;  ///< share of the pitch
};

Sound tone(float length, const Glide& pitch, Wave wave = Wave::Sine, Vibrato vibrato = {});
Sound noise(float length, std::uint64_t seed = 1);

using Recipe = std::function<Sound()>;

/// A clip that begins and ends in silence. `peak` is its loudest sample.
ClipPtr effectClip(std::string name, float length, Recipe recipe, float peak = 0.9f);
/// A clip whose sound rings on past its end into its beginning.
ClipPtr loopClip(std::string name, float length, Recipe recipe, float peak = 0.9f);

}  // namespace tocalune::synth
