/*
 * A small software synthesiser. tone() and noise() make raw samples, the methods of Sound reshape
 * them in place and return the sound for chaining, and add() mixes sounds together. The order in a
 * chain matters, because envelopes and glides are spread over the sound as it is at that moment.
 * effectClip() and loopClip() wrap a recipe in a function stored in the clip, which renders it,
 * fits it to the length and scales it to its peak. Levels in between may therefore exceed 1
 * without harm.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace tocalune::synth {
namespace {

constexpr float secondsPerSample = 1.0f / sampleRate;
constexpr float shortestAttack = 0.002f;  // seconds; anything quicker is heard as a click
constexpr float shortestRelease = 0.015f;
constexpr float lowestHeard = 25;  // hertz; what lies below only wastes headroom
constexpr float flatResponse = 0.707f;
constexpr int echoRepeats = 3;

std::size_t samplesIn(float time) {
    // Rounds to the nearest sample, so that a float just below a whole number doesn't lose one.
    // The time must not be negative, since the result is unsigned.
    return static_cast<std::size_t>(std::lround(time * sampleRate));
}

float timeOf(std::size_t sample) {
    return static_cast<float>(sample) * secondsPerSample;
}

/// Glides by equal intervals, as the ear hears them.
float frequencyAt(const Glide& glide, std::size_t sample, std::size_t count) {
    if (glide.size() == 1) return glide.front();
    // The whole part picks the leg and the fraction the place on it. Halfway through {900, 1700,
    // 1500, 1000} the place is 1.5, midway between 1700 and 1500, which gives about 1597 Hz.
    const float place = static_cast<float>(sample * (glide.size() - 1)) / static_cast<float>(count);
    // Rounding can lift the place to the very end of the glide; the limit keeps `leg + 1` inside
    // the list.
    const std::size_t leg = std::min(static_cast<std::size_t>(place), glide.size() - 2);
    return glide[leg] * std::pow(glide[leg + 1] / glide[leg], place - static_cast<float>(leg));
}

/// A saw whose drop is rounded over two samples, which keeps it from aliasing.
float saw(float phase, float step) {
    // Both corrections are zero except within one step of the drop. At phase 0 the plain saw is -1
    // and this adds 1, so the wave passes through 0 there instead of jumping.
    const float afterDrop = std::max(0.0f, 1 - phase / step);
    const float beforeDrop = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterDrop * afterDrop - beforeDrop * beforeDrop;
}

float waveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * pi * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw: return saw(phase, step);
    }
    return 0;
}

// Scales quiet sounds up as well as loud ones down. At least one sample must differ from zero,
// because the loudest is the divisor.
Samples withPeak(Samples samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
    return samples;
}

}  // namespace

float Sound::length() const {
    return timeOf(samples_.size());
}

template <class Level>
Sound& Sound::shape(Level levelAt) {
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= levelAt(timeOf(i));
    return *this;
}

Sound& Sound::gain(float factor) {
    return shape([=](float) { return factor; });
}

Sound& Sound::decay(float time) {
    // After `time` seconds the level is down to about 37 percent. The fade over the last quarter
    // brings what is left to zero, so that the end doesn't click.
    return shape([=](float t) { return std::exp(-t / time); }).fade(shortestAttack, length() / 4);
}

Sound& Sound::fade(float in, float out) {
    // The two slopes are multiplied, so they may overlap in a short sound, which then stays below
    // full level.
    return shape([=, end = length()](float t) { return smoothStep(0, in, t) * smoothStep(0, out, end - t); });
}

Sound& Sound::tremolo(float rate, float depth) {
    // Starts at full level and dips to 1 - depth: a depth of 0.8 swings between 1 and 0.2.
    return shape([=](float t) { return 1 - depth * (1 - std::cos(2 * pi * rate * t)) / 2; });
}

Sound& Sound::lowPass(const Glide& cutoff) {
    return filter(cutoff, flatResponse, &Bands::low);
}

Sound& Sound::highPass(const Glide& cutoff) {
    return filter(cutoff, flatResponse, &Bands::high);
}

Sound& Sound::bandPass(const Glide& centre, float sharpness) {
    return filter(centre, sharpness, &Bands::band);
}

/// A state-variable filter, which stays stable while its frequency moves.
Sound& Sound::filter(const Glide& frequency, float sharpness, float Bands::*kept) {
    const float damping = 1 / sharpness;
    float bandState = 0;
    float lowState = 0;
    float rate = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const bool retune = i == 0 || frequency.size() > 1;
        // The tangent is costly, so a fixed frequency computes it only for the first sample.
        if (retune) rate = std::tan(pi * frequencyAt(frequency, i, samples_.size()) * secondsPerSample);
        // The high band is solved first, since the other two follow from it within the same
        // sample.
        const float high = (samples_[i] - (damping + rate) * bandState - lowState) / (1 + rate * (rate + damping));
        const float band = rate * high + bandState;
        const float low = rate * band + lowState;
        bandState = rate * high + band;
        lowState = rate * band + low;
        // Scaling the band by the damping keeps the level at the centre frequency at 1, however
        // sharp the filter is.
        samples_[i] = Bands{low, band * damping, high}.*kept;
    }
    return *this;
}

Sound& Sound::echo(float delay, float feedback) {
    // The repeats are added from a copy; otherwise each would also echo the ones before it. A
    // feedback of 0.7 gives 0.7, 0.49 and 0.343.
    const Sound dry = *this;
    for (float repeat = 1; repeat <= echoRepeats; ++repeat) add(dry, delay * repeat, std::pow(feedback, repeat));
    return *this;
}

Sound& Sound::at(float time) {
    samples_.insert(samples_.begin(), samplesIn(time), 0.0f);
    return *this;
}

Sound& Sound::add(const Sound& other, float time, float volume) {
    const std::size_t start = samplesIn(time);
    // Grows the sound when the other ends later, and never shortens it.
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i] * volume;
    return *this;
}

Sound operator+(Sound a, const Sound& b) {
    a.add(b);
    return a;
}

Sound tone(float length, const Glide& pitch, Wave wave, Vibrato vibrato) {
    Samples samples(samplesIn(length));
    float phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float wobble = vibrato.depth > 0 ? vibrato.depth * std::sin(2 * pi * vibrato.rate * timeOf(i)) : 0;
        const float step = frequencyAt(pitch, i, samples.size()) * (1 + wobble) * secondsPerSample;
        samples[i] = waveAt(wave, phase, step);
        // The phase is summed step by step and not computed from the time, so the wave stays
        // continuous while the pitch glides or wobbles.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return Sound(std::move(samples));
}

Sound noise(float length, std::uint64_t seed) {
    // The same seed gives the same noise, which keeps a clip identical each time it is rendered.
    Random dice(seed);
    Samples samples(samplesIn(length));
    for (float& sample : samples) sample = dice.range(-1, 1);
    return Sound(std::move(samples));
}

ClipPtr effectClip(std::string name, float length, Recipe recipe, float peak) {
    auto synthesise = [=, recipe = std::move(recipe)] {
        Samples samples = recipe().highPass({lowestHeard}).samples();
        samples.resize(samplesIn(length));
        // The fade follows the cut, so that a tail chopped off by the resize still ends softly.
        // The peak comes last, because filter and fade both change the loudest sample.
        return withPeak(Sound(std::move(samples)).fade(shortestAttack, shortestRelease).samples(), peak);
    };
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length, std::move(synthesise)});
}

ClipPtr loopClip(std::string name, float length, Recipe recipe, float peak) {
    auto synthesise = [=, recipe = std::move(recipe)] {
        Samples samples = recipe().samples();
        const std::size_t count = samplesIn(length);
        // What rings on past the end is mixed into the beginning, where it would sound on the next
        // round. With a 3.6 s loop, a tail reaching 4 s lands on the first 0.4 s. There is no
        // fade, since it would leave a dip at the join.
        for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
        samples.resize(count);
        return withPeak(std::move(samples), peak);
    };
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length, std::move(synthesise)});
}

}  // namespace tocalune::synth
