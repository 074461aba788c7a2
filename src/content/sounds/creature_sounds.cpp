/*
 * Synthesises the footsteps, bites, calls and voices of the creatures from tones, filtered noise
 * and sung vowels. The unnamed namespace holds the parts, and each public function wraps a recipe
 * of them in a clip held in a static local, so the first call makes the clip and later calls share
 * it. A recipe places its parts by start time, and they have to end within the length given to the
 * clip, which cuts off the rest.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/sounds.h"
#include "engine/core/random.h"

namespace tocalune::sounds {
namespace {

using namespace synth;

constexpr float spoken = 0.55f;  // the peak of a voice

// The variant lowers the pitch and also seeds the grass noise, so no two steps match. Variant 3
// has a weight of 1.27, which starts the pad at about 118 Hz instead of 150.
Sound footfall(int variant) {
    const float weight = 1 + 0.09f * static_cast<float>(variant);
    const Sound pad = tone(0.1f, {150 / weight, 70}).decay(0.025f);
    const Sound grass = noise(0.15f, variant).bandPass({1900 / weight, 900}, 1).fade(0.012f, 0.1f).decay(0.05f);
    return pad + grass;
}

Sound bite(std::uint64_t seed) {
    return noise(0.15f, seed).bandPass({2600, 900}, 1.2f).tremolo(75, 0.8f).decay(0.05f) +
           tone(0.1f, {210, 120}).decay(0.03f).gain(0.3f);
}

Sound trumpetBlast(float length, const Glide& pitch) {
    const Sound trunk = tone(length, pitch, Wave::Saw, {.rate = 31, .depth = 0.03f}) + noise(length).gain(0.15f);
    // Filters change a sound in place, so each branch works on its own copy of the trunk.
    Sound blast = Sound(trunk).bandPass({900, 1700, 1500, 1000}, 2) + Sound(trunk).lowPass({900}).gain(0.5f);
    return blast.lowPass({4500}).tremolo(31, 0.3f).fade(0.05f, length * 0.4f);
}

Sound ooh() {
    return syllable(0.7f, {230, 340, 330, 250}, {vowel::oo, vowel::oo, vowel::oh});
}

Sound wow() {
    return syllable(0.65f, {170, 260, 230, 150}, {vowel::oo, vowel::ah, vowel::ah, vowel::oo});
}

Sound aww() {
    return syllable(0.75f, {360, 390, 300, 250}, {vowel::ah, vowel::oh});
}

// Five syllables fall from 440 to 328 Hz and from full volume to 0.52. The last starts at 0.56 s
// and ends at 0.66, just inside the 0.7 s clip.
Sound giggle() {
    Sound laugh;
    for (float i = 0; i < 5; ++i) {
        const float pitch = 440 - 28 * i;
        laugh.add(syllable(0.1f, {pitch * 1.1f, pitch}, {vowel::eh, vowel::ah}), 0.14f * i, 1 - 0.12f * i);
    }
    return laugh;
}

// Has the signature of an Instrument so that phrase() can sing it. Sounding for nine tenths of the
// length leaves a small gap between notes.
Sound nyah(float pitch, float length) {
    return syllable(length * 0.9f, {pitch * 0.93f, pitch, pitch, pitch * 0.97f}, {vowel::ee, vowel::eh, vowel::ah});
}

}  // namespace

std::vector<ClipPtr> footsteps() {
    const auto step = [](int variant) {
        // The variant is captured by value because the clip keeps the recipe after this call has
        // returned.
        return effectClip(
            "footstep", 0.16f, [variant] { return footfall(variant); }, 0.3f);
    };
    static const std::vector clips{step(0), step(1), step(2), step(3)};
    return clips;
}

ClipPtr eating() {
    static const ClipPtr clip = effectClip("eating", 1, [] {
        // The fade comes before the shift, since it counts from the start of the sound and would
        // otherwise fall on the silence put in front.
        const Sound gulp = tone(0.16f, {330, 150, 380}).fade(0.03f, 0.07f).gain(0.35f).at(0.8f);
        return bite(1) + bite(2).at(0.24f) + bite(3).gain(0.8f).at(0.48f) + gulp;
    });
    return clip;
}

ClipPtr poo() {
    static const ClipPtr clip = effectClip("poo", 0.65f, [] {
        const Sound raspberry = tone(0.38f, {120, 85, 70, 105}, Wave::Saw, {.rate = 27, .depth = 0.2f})
                                    .lowPass({1300, 600})
                                    .tremolo(27, 0.6f)
                                    .fade(0.02f, 0.1f);
        // Starts 0.08 s after the raspberry has ended and is over at 0.61 s, within the clip's
        // 0.65.
        const Sound plop = tone(0.15f, {220, 620, 800}).decay(0.04f).at(0.46f);
        return raspberry + plop;
    });
    return clip;
}

ClipPtr taunt() {
    const auto recipe = [] {
        const Sound hoot = syllable(0.15f, {330, 450, 400}, {vowel::oo});
        const Sound screech = syllable(0.19f, {600, 900, 720}, {vowel::eh, vowel::ah});
        return Sound().add(hoot, 0).add(hoot, 0.2f).add(screech, 0.42f).add(screech, 0.64f).add(screech, 0.86f, 0.7f);
    };
    static const ClipPtr clip = effectClip("taunt", 1.1f, recipe, spoken);
    return clip;
}

ClipPtr elephantCall() {
    static const ClipPtr clip = effectClip("elephant call", 1.9f, [] {
        // The echo covers both blasts. They end at 1.4 s and the third repeat comes 0.48 s later,
        // so the tail stops at 1.88 s, just short of the clip's end.
        return (trumpetBlast(0.28f, {290, 450, 420}) + trumpetBlast(1.1f, {330, 560, 590, 570, 540, 380}).at(0.3f))
            .echo(0.16f, 0.22f);
    });
    return clip;
}

std::vector<ClipPtr> visitorReactions() {
    static const std::vector clips{effectClip("ooh", 0.7f, ooh, spoken), effectClip("wow", 0.65f, wow, spoken),
                                   effectClip("aww", 0.75f, aww, spoken), effectClip("giggle", 0.7f, giggle, spoken)};
    return clips;
}

ClipPtr teaseLoop() {
    static const ClipPtr clip =
        loopClip("tease", 3.6f, [] { return phrase(nyah, "G4 - G4 E4 - A4 G4 - - E4 - -", 0.15f); });
    return clip;
}

ClipPtr scared() {
    const auto recipe = [] {
        return syllable(0.8f, {380, 720, 760, 690, 420}, {vowel::oo, vowel::ah, vowel::ah, vowel::eh})
            .tremolo(11, 0.3f);
    };
    static const ClipPtr clip = effectClip("scared", 0.8f, recipe, 0.7f);
    return clip;
}

}  // namespace tocalune::sounds
