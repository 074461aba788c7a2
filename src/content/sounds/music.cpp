/*
 * Holds the game's tunes as written scores and turns them into clips. Each private function
 * returns a Tune with its tempo, chords, melody, lead instruments and groove, and each public one
 * passes such scores to tuneClip on its first call and keeps the result in a static local. In
 * these scores a bar of melody has eight words, each bar has one chord, and each groove pattern
 * has eight characters. An edit has to keep those counts in step.
 */
#include "content/sounds/sounds.h"
#include "content/sounds/tune.h"

namespace tocalune::sounds {
namespace {

using namespace synth;

Tune welcomeCalypso() {
    return {
        .beatsPerMinute = 124,
        .chords = "C F G C | C F G C | F C Dm G | F C G C",
        .melody =
            "E5 -  G5 C6 -  G5 E5 .  | F5 -  A5 C6 -  A5 F5 .  | D5 -  G5 B5 -  A5 G5 F5 | E5 -  G5 .  C5 -  .  .  |"
            "E5 E5 G5 C6 -  G5 E5 .  | F5 F5 A5 C6 -  D6 C6 A5 | B5 -  G5 D5 -  F5 E5 D5 | C5 -  E5 .  C5 -  .  .  |"
            "A5 -  -  A5 C6 -  A5 .  | G5 -  -  G5 E5 -  C5 .  | F5 -  E5 D5 -  F5 A5 .  | G5 -  -  D5 G5 A5 B5 .  |"
            "C6 -  A5 F5 -  A5 C6 .  | G5 -  E5 C5 -  E5 G5 .  | F5 -  D5 B4 -  D5 G5 F5 | E5 -  C5 .  C5 -  .  .  |",
        .leads = {marimba, steelDrum},
        .groove = {.bass = "1..3..5.", .chords = "..x..x.x", .drums = "k..wk.wb", .shaker = "ssSsssSs"}};
}

// Eight bars over eight chords. The drum pattern is all dots, and long runs of dashes hold the
// melody's notes, which keeps this tune the calmest and, at 92 beats, the slowest.
Tune morningOverTheZoo() {
    return {
        .beatsPerMinute = 92,
        .chords = "F Am Bb C | Dm Bb C F",
        .melody =
            "C5 -  F5 -  A5 -  -  G5 | E5 -  -  C5 E5 -  -  .  | D5 -  F5 -  Bb5 - -  A5 | G5 -  -  -  -  .  E5 G5 |"
            "A5 -  -  F5 D5 -  F5 A5 | Bb5 - -  A5 F5 -  D5 -  | E5 -  G5 -  C6 -  Bb5 G5 | F5 - -  -  -  -  .  .  |",
        .leads = {flute, bell},
        .groove = {.bass = "1...5...", .chords = "15853585", .drums = "........", .shaker = "..s...s."}};
}

// Sixteen bars in G. The swing delays every second step by 0.28 of a step. Designated initialisers
// must follow the order in which Tune declares its fields, so it stands between tempo and chords.
Tune sunnyStroll() {
    return {
        .beatsPerMinute = 112,
        .swing = 0.28f,
        .chords = "G Em C D | G Em D G | C Bm Am D | C G D G",
        .melody =
            "B4 -  D5 .  G5 -  .  D5 | E5 G5 E5 B4 -  .  .  .  | C5 -  E5 .  G5 -  A5 G5 | F#5 - D5 .  A4 -  .  .  |"
            "B4 -  D5 .  G5 -  .  A5 | B5 A5 G5 E5 -  .  G5 .  | F#5 E5 D5 A4 - C5 B4 A4 | G4 -  -  .  .  .  .  .  |"
            "E5 -  -  G5 -  .  E5 .  | D5 -  -  F#5 - .  D5 .  | C5 -  E5 .  A5 -  G5 E5 | F#5 - -  .  D5 E5 F#5 . |"
            "G5 -  E5 C5 -  .  E5 .  | D5 -  B4 G4 -  .  B4 .  | A4 B4 C5 D5 -  F#5 A5 . | G5 -  -  .  .  .  .  .  |",
        .leads = {marimba, flute},
        .groove = {.bass = "1...5..3", .chords = "..x...x.", .drums = "k.w.k.wb", .shaker = "SsSsSsSs"}};
}

// Sixteen bars, with only a light swing. The last one steps down to G#4 over an E chord, which
// pulls back to the A4 that opens the tune when it starts over.
Tune monkeyBusiness() {
    return {
        .beatsPerMinute = 126,
        .swing = 0.12f,
        .chords = "Am Am Dm Am | Am Am E Am | F C G C | F C E E",
        .melody =
            "A4 .  C5 .  E5 D#5 E5 . | A5 -  E5 .  C5 .  .  .  | D5 .  F5 .  A5 G#5 A5 F5 | E5 - -  .  .  .  .  .  |"
            "A4 .  C5 .  E5 D#5 E5 . | A5 -  C6 .  B5 A5 E5 .  | G#5 . E5 .  D5 .  B4 .  | A4 -  -  .  .  .  .  .  |"
            "A5 -  -  F5 -  .  C5 .  | G5 -  -  E5 -  .  C5 .  | D5 D5 G5 .  F5 .  D5 .  | E5 -  G5 .  C5 -  .  .  |"
            "A5 -  -  C6 -  .  A5 .  | G5 -  -  E5 -  .  G5 .  | G#5 . E5 .  B4 .  E5 .  | D5 .  C5 .  B4 .  G#4 . |",
        .leads = {marimba, steelDrum},
        .groove = {.bass = "1..5.85.", .chords = "..x...x.", .drums = "k.bbkB.b", .shaker = "s.Sss.Ss"}};
}

// Only four bars and one lead, the shortest of the scores. It ends on G, the chord that leads back
// to the opening C.
Tune moneyDance() {
    return {.beatsPerMinute = 138,
            .chords = "C C F G",
            .melody = "C5 C5 . E5 . G5 A5 G5 | C6 - G5 . E5 G5 - . | F5 F5 . A5 . C6 A5 F5 | G5 - B5 . D6 B5 G5 .",
            .leads = {steelDrum},
            .groove = {.bass = "18181858", .chords = ".x.x.x.x", .drums = "k.c.k.cc", .shaker = "sSsSsSsS"}};
}

}  // namespace

ClipPtr menuMusic() {
    static const ClipPtr clip = tuneClip("welcome calypso", welcomeCalypso());
    return clip;
}

ClipPtr cutSceneMusic() {
    static const ClipPtr clip = tuneClip("morning over the zoo", morningOverTheZoo());
    return clip;
}

// Both tunes are made on the first call, and later calls return copies of the list that share the
// same clips. The stroll stays first, which matters to a caller that picks by position.
std::vector<ClipPtr> playMusic() {
    static const std::vector clips{tuneClip("sunny stroll", sunnyStroll()),
                                   tuneClip("monkey business", monkeyBusiness())};
    return clips;
}

ClipPtr danceLoop() {
    static const ClipPtr clip = tuneClip("money dance", moneyDance());
    return clip;
}

}  // namespace tocalune::sounds
