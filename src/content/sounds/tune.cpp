/*
 * Turns a written Tune into a looping clip. tuneClip works out the length and hands loopClip a
 * recipe that calls perform, which plays the melody once for each lead over a bar of accompaniment
 * per chord. Everything is timed in steps, eight to a bar, so melody, chords and groove have to
 * agree on that count.
 */
#include "content/sounds/tune.h"

#include <map>
#include <stdexcept>

namespace tocalune::synth {
namespace {

constexpr int stepsPerBar = 8;
constexpr float strumSpread = 0.012f;  // seconds from string to string
constexpr float ringingOn = 4;         // seconds past the last bar

// The mix, beside a lead of 1
constexpr float bassVolume = 0.7f;
constexpr float chordVolume = 0.3f;
constexpr float drumVolume = 0.45f;
constexpr float shakerVolume = 0.22f;

struct Chord {
    explicit Chord(std::string_view name) : minor(name.ends_with('m')) {
        // The m has to go before the octave is added: "Am" is looked up as "A2".
        if (minor) name.remove_suffix(1);
        root = pitchOf(std::string(name) + '2');
        // Roots below F2 go up an octave, which keeps all basses between F2 and E3: C becomes C3,
        // while G stays at G2.
        if (root < pitchOf("F2")) root *= 2;
    }

    float pitch(char degree) const {
        switch (degree) {
            case '3': return transposed(root, minor ? 3 : 4);
            case '5': return transposed(root, 7);
            case '8': return root * 2;
            default: return root;
        }
    }

    bool minor = false;
    float root = 0;  ///< in the bass's octave
};

float stepLength(const Tune& tune) {
    // A minute has 60 seconds and a beat two steps, so 120 beats a minute give steps of 0.25 s.
    return 30 / tune.beatsPerMinute;
}

float lengthOf(const Tune& tune) {
    // Four chords and two leads make 64 steps, or 16 s at 120 beats a minute.
    return static_cast<float>(wordsOf(tune.chords).size() * tune.leads.size() * stepsPerBar) * stepLength(tune);
}

Sound chordHit(const Chord& chord, char hit) {
    if (hit != 'x') return marimba(chord.pitch(hit) * 2, 0);
    return ukulele(chord.pitch('3') * 2, 0) + ukulele(chord.pitch('5') * 2, 0).at(strumSpread) +
           ukulele(chord.pitch('8') * 2, 0).at(strumSpread * 2);
}

Sound drumHit(char hit) {
    switch (hit) {
        case 'k': return kick();
        case 'c': return clap();
        case 'w': return woodBlock(1150).gain(0.6f);
        case 'b': return bongo(392).gain(0.7f);
        case 'B': return bongo(262).gain(0.8f);
        default: throw std::invalid_argument(std::string("not a drum: ") + hit);
    }
}

Sound accompaniment(const Tune& tune, const Chord& chord) {
    const Groove& groove = tune.groove;
    Sound bar;
    for (int i = 0; i < stepsPerBar; ++i) {
        // Swing delays every second step by a share of a step: with 0.2, step 1 sounds at 1.2
        // steps.
        const float time = stepLength(tune) * (static_cast<float>(i) + (i % 2 == 1 ? tune.swing : 0));
        // at() throws if a groove string has fewer than eight characters, which also covers the
        // plain index after it.
        if (groove.bass.at(i) != '.') bar.add(bass(chord.pitch(groove.bass[i]), 0), time, bassVolume);
        if (groove.chords.at(i) != '.') bar.add(chordHit(chord, groove.chords[i]), time, chordVolume);
        if (groove.drums.at(i) != '.') bar.add(drumHit(groove.drums[i]), time, drumVolume);
        if (groove.shaker.at(i) != '.')
            bar.add(shaker(), time, groove.shaker[i] == 'S' ? shakerVolume : shakerVolume / 2);
    }
    return bar;
}

Sound perform(const Tune& tune) {
    const std::vector<std::string_view> chords = wordsOf(tune.chords);
    if (wordsOf(tune.melody).size() != chords.size() * stepsPerBar) {
        throw std::invalid_argument("the melody does not fill its bars");
    }
    const float step = stepLength(tune);
    // Each distinct chord's bar is mixed once and reused, which works because the groove is the
    // same in every bar.
    std::map<std::string_view, Sound> bars;
    Sound music;
    music.at(lengthOf(tune) + ringingOn);  // growing bar by bar would take three times the memory
    float barsPlayed = 0;
    for (const Instrument lead : tune.leads) {
        music.add(phrase(lead, tune.melody, step, tune.swing).echo(step * 2, 0.16f), barsPlayed * stepsPerBar * step);
        for (const std::string_view chord : chords) {
            const auto [bar, isNew] = bars.try_emplace(chord);
            if (isNew) bar->second = accompaniment(tune, Chord(chord));
            music.add(bar->second, barsPlayed++ * stepsPerBar * step);
        }
    }
    return music;
}

}  // namespace

ClipPtr tuneClip(std::string name, const Tune& tune) {
    // The recipe owns a copy of the tune, but the copy's string views still point at the caller's
    // text, which must outlive the recipe.
    return loopClip(std::move(name), lengthOf(tune), [tune] { return perform(tune); });
}

}  // namespace tocalune::synth
