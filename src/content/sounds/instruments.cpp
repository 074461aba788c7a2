/*
 * Turns written notes into sound. A line of music is split into words, each note word becomes a
 * pitch in hertz, and an instrument renders it for phrase() to mix in at its step. Struck
 * instruments and several drums are sums of decaying overtones, while the sustained ones filter or
 * layer longer tones and follow the length they are given. The voice is built the same way, from a
 * buzzing tone sent through two moving resonances.
 */
#include "content/sounds/instruments.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace tocalune::synth {
namespace {

constexpr float middleC = 261.63f;  // hertz, of C4

struct Overtone {
    float ratio;  ///< to the note's pitch
    float volume;
    float decay;  ///< seconds
};

Sound struck(float pitch, std::initializer_list<Overtone> overtones) {
    // After five decays a tone is down to about 0.7 percent, so it can end there unheard. A decay
    // of 0.19 s thus gives a tone of 0.95 s.
    constexpr float decaysHeard = 5;
    Sound sound;
    for (const Overtone& overtone : overtones) {
        // A tone at or above half the sample rate can't be represented and would fold back as a
        // false lower pitch.
        if (pitch * overtone.ratio >= sampleRate / 2.0f) continue;
        sound.add(tone(overtone.decay * decaysHeard, {pitch * overtone.ratio}).decay(overtone.decay), 0,
                  overtone.volume);
    }
    return sound;
}

}  // namespace

float pitchOf(std::string_view note) {
    // The index of a letter is its number of semitones above C, with the spaces standing for the
    // black keys. Bb3 gives 11 for B, less 1 for the flat and 12 for the octave: -2, or about 233
    // Hz.
    constexpr std::string_view keyboard = "C D EF G A B";
    // The length is tested first, because the accidental is read from the second character.
    const std::size_t key = note.size() < 2 ? keyboard.npos : keyboard.find(note.front());
    if (key == keyboard.npos) throw std::invalid_argument("not a note: " + std::string(note));
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    return transposed(middleC, 12 * (note.back() - '4') + static_cast<int>(key) + accidental);
}

float transposed(float pitch, int semitones) {
    return pitch * std::exp2(static_cast<float>(semitones) / 12);
}

// The words are views into the line, so its text must outlive them.
std::vector<std::string_view> wordsOf(std::string_view line) {
    constexpr std::string_view separators = " |";
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(separators); start != line.npos;) {
        const std::size_t end = line.find_first_of(separators, start);
        // For the last word `end` is npos; substr then stops at the end of the line, and the next
        // search finds nothing, which ends the loop.
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(separators, end);
    }
    return words;
}

Sound marimba(float pitch, float /*length*/) {
    return struck(pitch, {{1, 1, 0.19f}, {4, 0.28f, 0.04f}, {9.2f, 0.06f, 0.012f}});
}

Sound steelDrum(float pitch, float /*length*/) {
    return struck(pitch, {{1, 0.7f, 0.22f}, {2.006f, 0.4f, 0.18f}, {3, 0.18f, 0.1f}, {4.02f, 0.08f, 0.06f}});
}

Sound bell(float pitch, float /*length*/) {
    return struck(pitch, {{1, 0.7f, 0.28f}, {2, 0.15f, 0.16f}, {2.76f, 0.15f, 0.09f}, {5.4f, 0.05f, 0.03f}});
}

Sound ukulele(float pitch, float /*length*/) {
    return tone(0.45f, {pitch}, Wave::Saw).lowPass({pitch * 7, pitch * 2, pitch}).decay(0.11f);
}

Sound flute(float pitch, float length) {
    const Vibrato vibrato{.rate = 5.5f, .depth = 0.005f};
    // The extra 0.04 s lets a note fade out beneath the start of the next.
    const float held = length + 0.04f;
    Sound sound = tone(held, {pitch}, Wave::Sine, vibrato) + tone(held, {pitch * 2}, Wave::Sine, vibrato).gain(0.2f) +
                  noise(held).bandPass({pitch * 2}, 6).gain(0.3f);
    return sound.fade(0.035f, 0.09f).gain(0.55f);
}

Sound horn(float pitch, float length) {
    return tone(length, {pitch}, Wave::Saw, {.rate = 6, .depth = 0.008f})
        .lowPass({pitch * 1.5f, pitch * 5, pitch * 3, pitch * 1.5f})
        .fade(0.02f, 0.05f);
}

/// With enough overtones to carry on a phone's speaker.
Sound bass(float pitch, float /*length*/) {
    return struck(pitch, {{1, 1, 0.17f}, {2, 0.5f, 0.12f}, {3, 0.22f, 0.07f}, {4, 0.1f, 0.04f}});
}

Sound phrase(Instrument instrument, std::string_view line, float step, float swing) {
    const std::vector<std::string_view> words = wordsOf(line);
    // Keyed by word and length, so a note that returns with the same length is rendered once and
    // mixed in again. The keys view the caller's line, which outlasts this call.
    std::map<std::pair<std::string_view, std::size_t>, Sound> notes;
    Sound sound;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "." || words[i] == "-") continue;
        // Counts the dashes that follow: "G5 - -" is three steps, or 0.3 s at a step of 0.1. Bar
        // lines are already gone, so a note can be held across them.
        std::size_t steps = 1;
        while (i + steps < words.size() && words[i + steps] == "-") ++steps;
        const auto [note, isNew] = notes.try_emplace({words[i], steps});
        if (isNew) note->second = instrument(pitchOf(words[i]), step * static_cast<float>(steps));
        const bool offBeat = i % 2 == 1;
        // With a step of 0.1 and a swing of 0.28, the second step starts at 0.128 s instead of
        // 0.1. The time comes from the index, so the delay doesn't add up along the line.
        sound.add(note->second, step * (static_cast<float>(i) + (offBeat ? swing : 0)), offBeat ? 0.85f : 1);
    }
    return sound;
}

Sound kick() {
    return tone(0.2f, {150, 62, 50, 46}).decay(0.06f);
}

Sound bongo(float pitch) {
    return tone(0.16f, {pitch * 1.2f, pitch, pitch, pitch}).decay(0.04f) +
           noise(0.03f).bandPass({pitch * 5}).decay(0.008f).gain(0.6f);
}

Sound woodBlock(float pitch) {
    return struck(pitch, {{1, 1, 0.016f}, {2.6f, 0.35f, 0.007f}});
}

Sound shaker() {
    return noise(0.085f).bandPass({7000}, 1.5f).fade(0.018f, 0.065f);
}

Sound clap() {
    // The repeats come 9, 18 and 27 ms after the first burst, too close to be heard apart.
    return noise(0.12f).bandPass({1500}, 1.2f).decay(0.025f).echo(0.009f, 0.7f);
}

// Needs at least one vowel, as a filter can't follow an empty glide. A single vowel keeps the
// mouth still, and several share the length evenly.
Sound syllable(float length, const Glide& pitch, const std::vector<Vowel>& vowels) {
    Glide low;
    Glide high;
    for (const Vowel& shape : vowels) {
        low.push_back(shape.low);
        high.push_back(shape.high);
    }
    const Sound throat = tone(length, pitch, Wave::Saw, {.rate = 7, .depth = 0.015f}) + noise(length).gain(0.08f);
    // The two resonances run side by side on copies; one after the other, each would remove most
    // of what the other lets through.
    Sound mouth = Sound(throat).bandPass(low, 4) + Sound(throat).bandPass(high, 6).gain(0.7f);
    return mouth.lowPass({4000}).fade(length * 0.15f, length * 0.35f);
}

}  // namespace tocalune::synth
