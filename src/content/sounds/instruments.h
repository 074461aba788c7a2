#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/synth.h"

/// What the tunes and the effects are played on.
namespace tocalune::synth {

/// The pitch of a note such as "C5", "F#4" or "Bb3". Throws for anything else.
float pitchOf(std::string_view note);
float transposed(float pitch, int semitones);
/// The words of a written line of music, without its bar lines.
std::vector<std::string_view> wordsOf(std::string_view line);

/// Plays one note. One that is struck rings for as long as it likes.
using Instrument = Sound (*)(float pitch, float length);

Sound marimba(float pitch, float length);
Sound steelDrum(float pitch, float length);
Sound bell(float pitch, float length);
Sound ukulele(float pitch, float length);
Sound flute(float pitch, float length);
Sound horn(float pitch, float length);
Sound bass(float pitch, float length);

/// Plays a line such as "C5 . E5 G5 - - | C6", one word to a step. A dot rests, and a dash holds the note before it.
/// `swing` is the share of a step by which every second one comes late.
Sound phrase(Instrument instrument, std::string_view line, float step, float swing = 0);

Sound kick();
Sound bongo(float pitch);
Sound woodBlock(float pitch);
Sound shaker();
Sound clap();

/// The two resonances that make a vowel.
struct Vowel {
    float low, high;
};

namespace vowel {
inline constexpr Vowel ah{850, 1350};
inline constexpr Vowel eh{600, 2000};
inline constexpr Vowel ee{350, 2600};
inline constexpr Vowel oh{520, 900};
inline constexpr Vowel oo{360, 780};
}  // namespace vowel

/// One syllable of a cartoon voice, whose mouth moves through the vowels.
Sound syllable(float length, const Glide& pitch, const std::vector<Vowel>& vowels);

}  // namespace tocalune::synth
