/*
 * Synthesises the clicks, jingles and rewards of the interface. The jingles layer short phrases on
 * several instruments, with offsets chosen so that the layers meet on a shared beat. Each recipe
 * is stored in a clip that a static local keeps, so repeated calls return the same one. What rings
 * on past the clip's length is cut off and faded by effectClip.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"
#include "engine/core/random.h"

namespace tocalune::sounds {
namespace {

using namespace synth;

constexpr float soft = 0.5f;  // the peak of what is played at full volume

Sound keystrokes(float length) {
    // The fixed seed gives the same typing on each run. The draws share one sequence, so adding or
    // reordering one changes all the keys after it.
    Random dice(3);
    Sound keys;
    for (float time = 0; time < length; time += dice.range(0.05f, 0.13f)) {
        const Sound key = woodBlock(dice.range(620, 900)) + noise(0.02f).bandPass({3200}).decay(0.005f);
        keys.add(key, time, dice.range(0.5f, 1));
    }
    return keys;
}

}  // namespace

ClipPtr buttonClick() {
    static const ClipPtr clip = effectClip("button click", 0.12f, [] {
        return tone(0.11f, {480, 860, 900}).decay(0.03f) + woodBlock(1300).gain(0.3f);
    });
    return clip;
}

ClipPtr success() {
    static const ClipPtr clip = effectClip("success", 1.7f, [] {
        // Marimba and horn both reach their last note on step six, at 0.6 s, which is where the
        // bells are shifted to. The horn holds that note for five steps, until 1.1 s.
        return phrase(marimba, "C5 E5 G5 C6 . G5 C6", 0.1f) +
               phrase(horn, "C4 E4 G4 C5 - G4 C5 - - - -", 0.1f).gain(0.45f) +
               phrase(bell, "E6 G6 C7", 0.05f).gain(0.35f).at(0.6f);
    });
    return clip;
}

ClipPtr fail() {
    const auto recipe = [] {
        const Sound sigh = tone(0.85f, {196, 196, 190, 165}, Wave::Saw, {.rate = 6.5f, .depth = 0.025f})
                               .lowPass({400, 1300, 800, 300})
                               .fade(0.03f, 0.3f)
                               .at(0.9f);
        return phrase(horn, "Bb3 A3 Ab3", 0.3f) + sigh;
    };
    static const ClipPtr clip = effectClip("fail", 1.8f, recipe, 0.7f);
    return clip;
}

ClipPtr confetti() {
    static const ClipPtr clip = effectClip("confetti", 1.1f, [] {
        const Sound pop = tone(0.1f, {700, 180, 120}).decay(0.03f) + noise(0.08f).bandPass({1600}, 1).decay(0.02f);
        const Sound flutter = noise(0.8f).bandPass({5000, 7500}).tremolo(23, 0.8f).decay(0.25f).gain(0.35f);
        return pop + flutter + phrase(bell, "G6 E7 C7 G7", 0.06f).gain(0.22f).at(0.05f);
    });
    return clip;
}

ClipPtr handOverChime() {
    // The marimba is struck and ignores its length, so 0 still gives a full note.
    const auto recipe = [] { return phrase(bell, "G5 C6 E6 G6", 0.09f) + marimba(pitchOf("C5"), 0).gain(0.6f); };
    static const ClipPtr clip = effectClip("hand-over chime", 1.4f, recipe, soft);
    return clip;
}

ClipPtr gem() {
    const auto recipe = [] {
        // The second pair is the first an octave higher and much quieter. It enters at 0.15 s,
        // after the two steps of 0.075, like a sparkle on the tail.
        return phrase(bell, "B5 E6", 0.075f) + phrase(bell, "B6 E7", 0.075f).gain(0.2f).at(0.15f);
    };
    static const ClipPtr clip = effectClip("gem", 0.9f, recipe, 0.7f);
    return clip;
}

ClipPtr typing() {
    // The last key starts before 5.9 s and rings for 0.08, so it finishes inside the 6 s clip.
    const auto recipe = [] { return keystrokes(5.9f); };
    static const ClipPtr clip = effectClip("typing", 6, recipe, 0.25f);
    return clip;
}

ClipPtr spinTick() {
    const auto recipe = [] { return woodBlock(980) + woodBlock(410).gain(0.5f); };
    static const ClipPtr clip = effectClip("spin_tuk", 0.08f, recipe, 0.35f);
    return clip;
}

ClipPtr spinWin() {
    const auto recipe = [] {
        return phrase(steelDrum, "G4 C5 E5 G5 C5 E5 G5 C6 . . C6", 0.07f) +
               phrase(horn, "G4 G4 C5 - - - -", 0.105f).gain(0.5f).at(0.49f) +
               phrase(bell, "C7 G6 E7 C7 G7", 0.08f).gain(0.3f).at(0.75f);
    };
    static const ClipPtr clip = effectClip("spin_win", 2, recipe, soft);
    return clip;
}

ClipPtr collection() {
    const auto recipe = [] {
        // The two steps differ on purpose in length: eight quick bells take 0.44 s while three
        // marimba notes climb below them in 0.39.
        return phrase(bell, "E6 G6 E6 A6 G6 C7 A6 E7", 0.055f) + phrase(marimba, "C5 G5 C6", 0.13f);
    };
    static const ClipPtr clip = effectClip("collection", 1.5f, recipe, soft);
    return clip;
}

}  // namespace tocalune::sounds
