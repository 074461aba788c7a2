#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/instruments.h"

namespace tocalune::synth {

/// What the band does in every bar, a character to each of its eight steps. A dot rests.
struct Groove {
    std::string_view bass;    ///< 1, 3, 5 or 8 of the bar's chord
    std::string_view chords;  ///< x strums the chord; 1, 3, 5 or 8 picks that note
    std::string_view drums;   ///< k kick, c clap, w wood block, b and B the small and the big bongo
    std::string_view shaker;  ///< s softly, S hard
};

/// A piece of music that goes round and round.
struct Tune {
    float beatsPerMinute = 110;  ///< a beat is two steps
    float swing = 0;
    std::string_view chords;        ///< one to a bar, such as "C Am F G"
    std::string_view melody;        ///< see phrase
    std::vector<Instrument> leads;  ///< the tune is played through once by each
    Groove groove;
};

ClipPtr tuneClip(std::string name, const Tune& tune);

}  // namespace tocalune::synth
