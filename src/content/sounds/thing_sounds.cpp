/*
 * Mixes the sounds of things and gadgets out of tones and filtered noise. The unnamed helpers each
 * make one small sound, strewn scatters many of them over a stretch of time, and the public
 * functions put such pieces together in a recipe. A recipe goes to effectClip for a sound heard
 * once, or to loopClip for one that must run round without a seam. Each clip is a function-local
 * static, made on the first call and shared by later ones.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"
#include "engine/core/random.h"

namespace tocalune::sounds {
namespace {

using namespace synth;

/// Small sounds of random pitch, strewn over a time and growing fainter.
Sound strewn(Sound (*bit)(float pitch), int count, float length, float lowest, float highest) {
    // The count also sets up the dice, so changing how many bits there are can move and retune all
    // of them.
    Random dice(count);
    Sound all;
    for (int i = 0; i < count; ++i) {
        // One throw sets both time and volume, which makes late bits the faint ones: a share of
        // 0.5 over 0.9 s starts at 0.45 s with volume 0.6. Only the start lies within `length`;
        // the last bit rings on past it.
        const float share = dice.value();
        all.add(bit(dice.range(lowest, highest)), share * length, 1 - 0.8f * share);
    }
    return all;
}

// The upper tone is no whole multiple of the lower, 2600 Hz going with 3978 Hz, so the pair clinks
// instead of sounding like one note.
Sound shard(float pitch) {
    return tone(0.2f, {pitch}).decay(0.04f) + tone(0.1f, {pitch * 1.53f}).decay(0.02f).gain(0.5f);
}

Sound bubble(float pitch) {
    return tone(0.07f, {pitch, pitch * 1.9f}).decay(0.025f);
}

// The noise has the same seed every time, so only the band's pitch tells one crackle from another.
Sound crackle(float pitch) {
    return noise(0.025f).bandPass({pitch}).decay(0.005f);
}

// The two fades add up to the whole length, so the air swells and ebbs with no steady stretch
// between: 0.28 s rises for 0.112 s and falls for 0.168 s.
Sound rushOfAir(float length, const Glide& pitch) {
    return noise(length).bandPass(pitch, 2.5f).lowPass({4000}).fade(length * 0.4f, length * 0.6f);
}

Sound thud(float pitch) {
    return tone(0.18f, {pitch, pitch / 2}).decay(0.045f) + noise(0.06f).lowPass({900}).decay(0.015f);
}

/// One second of a small engine's firings.
Sound putters() {
    constexpr float firings = 32;
    Random dice(4);
    Sound engine;
    // Firings start 1/32 s apart but last 0.07 s, so neighbours overlap into a hum. The last
    // starts at 0.969 s and ends after the full second; engineLoop relies on loopClip to carry
    // that tail into the beginning.
    for (float i = 0; i < firings; ++i) {
        const Sound firing = tone(0.07f, {130, 90}, Wave::Saw).lowPass({900, 300}).decay(0.022f).highPass({60});
        engine.add(firing, i / firings, dice.range(0.75f, 1));
    }
    return engine;
}

}  // namespace

ClipPtr pickUp() {
    // The second tone enters at 0.06 s, just before the bubble ends at 0.07 s, so the two join up.
    // It ends at 0.2 s, inside the clip's 0.22 s.
    const auto recipe = [] { return bubble(420) + tone(0.14f, {640, 1150}).decay(0.05f).at(0.06f); };
    static const ClipPtr clip = effectClip("pick up", 0.22f, recipe, 0.6f);
    return clip;
}

ClipPtr drop() {
    const auto recipe = [] { return thud(220) + thud(260).gain(0.35f).at(0.13f); };
    static const ClipPtr clip = effectClip("drop", 0.32f, recipe, 0.6f);
    return clip;
}

ClipPtr throwing() {
    const auto recipe = [] {
        return rushOfAir(0.28f, {500, 2200, 1200}) + tone(0.2f, {300, 700}).fade(0.06f, 0.12f).gain(0.08f);
    };
    static const ClipPtr clip = effectClip("throw", 0.28f, recipe, 0.6f);
    return clip;
}

ClipPtr whoosh() {
    const auto recipe = [] { return rushOfAir(1.3f, {250, 900, 1300, 600, 300}).tremolo(7, 0.35f); };
    static const ClipPtr clip = effectClip("whoosh", 1.3f, recipe, 0.7f);
    return clip;
}

ClipPtr gunShot() {
    static const ClipPtr clip = effectClip("gun shot", 0.3f, [] {
        const Sound pew = tone(0.22f, {1500, 420, 190}, Wave::Triangle).decay(0.06f);
        return pew + noise(0.15f).lowPass({5000, 700}).decay(0.03f) + thud(170);
    });
    return clip;
}

ClipPtr explosion() {
    static const ClipPtr clip = effectClip("explosion", 1.5f, [] {
        // Gains in a recipe only balance its parts against each other. How loud the clip ends up
        // is set by the peak given to effectClip.
        const Sound blast = noise(1.5f).lowPass({3000, 600, 250, 120}).decay(0.4f).gain(2.5f);
        const Sound boom = tone(0.8f, {130, 55, 40}).decay(0.22f);
        return blast + boom + strewn(crackle, 16, 0.9f, 600, 2200).gain(0.6f).at(0.2f);
    });
    return clip;
}

ClipPtr glass() {
    const auto recipe = [] {
        return noise(0.2f).bandPass({4200}, 1).decay(0.045f).gain(2) + strewn(shard, 18, 0.5f, 2100, 5600).gain(0.5f);
    };
    static const ClipPtr clip = effectClip("glass", 0.75f, recipe, 0.65f);
    return clip;
}

ClipPtr zap() {
    const auto recipe = [] {
        const Sound hum =
            tone(0.6f, {110, 140, 95}, Wave::Saw, {.rate = 43, .depth = 0.3f}).bandPass({1200, 2400, 900}, 1);
        // Tremolo and fade work on the sum, so hum and crackles flicker and die away together.
        return (hum + strewn(crackle, 30, 0.55f, 2500, 6000).gain(0.8f)).tremolo(19, 0.6f).fade(0.005f, 0.2f);
    };
    static const ClipPtr clip = effectClip("zap", 0.65f, recipe, 0.65f);
    return clip;
}

ClipPtr splash() {
    const auto recipe = [] {
        return noise(0.7f).bandPass({900, 2800, 1800}, 0.9f).fade(0.02f, 0.2f).decay(0.16f) +
               strewn(bubble, 13, 0.65f, 350, 1100).gain(0.3f);
    };
    static const ClipPtr clip = effectClip("splash", 0.8f, recipe, 0.65f);
    return clip;
}

ClipPtr doorOpen() {
    static const ClipPtr clip = effectClip("door", 1.5f, [] {
        const Sound latch = woodBlock(700) + woodBlock(480).at(0.07f);
        const Sound creak =
            tone(0.55f, {45, 80, 62, 110}, Wave::Saw).bandPass({800, 1300}, 7).fade(0.1f, 0.2f).gain(2).at(0.12f);
        return latch + creak + phrase(bell, "E6 C6", 0.2f).at(0.5f);
    });
    return clip;
}

ClipPtr machine() {
    const auto recipe = [] {
        const Sound coin = shard(2600) + shard(3100).at(0.07f);
        // The delay comes last: put before the fade, its 0.15 s of silence would use up the 0.08 s
        // fade-in and the motor would start abruptly. It runs until 0.9 s, so the thud at 0.88 s
        // covers its stop.
        const Sound motor = tone(0.75f, {70, 125, 130, 125, 80}, Wave::Saw)
                                .lowPass({800})
                                .tremolo(14, 0.5f)
                                .fade(0.08f, 0.15f)
                                .at(0.15f);
        return Sound()
            .add(coin, 0, 0.4f)
            .add(motor, 0, 0.6f)
            .add(thud(190), 0.88f)
            .add(bell(pitchOf("A5"), 0), 0.95f, 0.8f);
    };
    static const ClipPtr clip = effectClip("machine", 1.6f, recipe, 0.6f);
    return clip;
}

ClipPtr fireLoop() {
    const auto recipe = [] {
        // Longer than the 2 s loop on purpose: the last 0.3 s lie over the beginning, where the
        // roar is still fading in.
        const Sound roar =
            noise(2.3f).bandPass({320}, 0.8f).lowPass({1100}).tremolo(3.5f, 0.35f).fade(0.25f, 0.25f).gain(1.5f);
        // A strewing grows fainter towards its end, so a second one starts halfway to fill in. Its
        // later half runs past 2 s and wraps round to the start of the loop.
        const Sound crackles = strewn(crackle, 22, 2, 1200, 4500) + strewn(crackle, 19, 2, 900, 3500).at(1);
        return roar + crackles;
    };
    static const ClipPtr clip = loopClip("fire", 2, recipe, 0.55f);
    return clip;
}

ClipPtr engineLoop() {
    const auto recipe = [] { return putters(); };
    static const ClipPtr clip = loopClip("engine", 1, recipe, 0.6f);
    return clip;
}

ClipPtr skidLoop() {
    const auto recipe = [] {
        // With 1.2 s of sound in a 1 s loop, the fade-out from 1 to 1.2 s falls exactly on the
        // fade-in from 0 to 0.2 s. Change the length, the fades and the clip together.
        const Sound squeal = tone(1.2f, {880, 940, 860}, Wave::Triangle, {.rate = 23, .depth = 0.03f}).gain(0.3f);
        return (squeal + noise(1.2f).bandPass({1300}, 5)).fade(0.2f, 0.2f);
    };
    static const ClipPtr clip = loopClip("skid", 1, recipe, 0.5f);
    return clip;
}

}  // namespace tocalune::sounds
