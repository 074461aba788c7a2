/*
 * Synthesises the game's clips in memory and measures the samples, without playing anything.
 * Effects and loops pass through the same check of length and loudness, and are then held to
 * different rules for their ends. A last test checks the note names against known frequencies.
 */
#include "content/sounds/sounds.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/sounds/instruments.h"

namespace tocalune::sounds {
namespace {

std::vector<ClipPtr> joined(std::initializer_list<std::vector<ClipPtr>> lists) {
    std::vector<ClipPtr> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

Samples audibleAndUnclipped(const AudioClip& clip) {
    const Samples samples = clip.synthesise();
    EXPECT_NEAR(samples.size(), clip.length * sampleRate, 1);
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    // The root mean square measures loudness over the whole clip, so one lone spike cannot make a
    // nearly silent clip pass.
    EXPECT_GT(std::sqrt(power / samples.size()), 0.015);
    // Takes the larger swing of either sign: samples from -0.9 to 0.5 count as 0.9.
    EXPECT_LT(std::max(-std::ranges::min(samples), std::ranges::max(samples)), 0.95f);
    return samples;
}

TEST(Sounds, EffectsBeginAndEndInSilence) {
    const auto effects = joined({{buttonClick(), success(), fail(), confetti(), handOverChime(), gem(), typing(),
                                  spinTick(), spinWin(), collection()},
                                 {eating(), poo(), taunt(), elephantCall(), scared()},
                                 {pickUp(), drop(), throwing(), whoosh(), gunShot(), explosion(), glass(), zap(),
                                  splash(), doorOpen(), machine()},
                                 footsteps(),
                                 visitorReactions()});
    for (const ClipPtr& clip : effects) {
        SCOPED_TRACE(clip->name);
        const Samples samples = audibleAndUnclipped(*clip);
        EXPECT_NEAR(samples.front(), 0, 0.001f);
        EXPECT_NEAR(samples.back(), 0, 0.001f);
    }
}

TEST(Sounds, LoopsJoinWithoutAStep) {
    for (const ClipPtr& clip :
         joined({{menuMusic(), cutSceneMusic(), danceLoop(), teaseLoop(), fireLoop(), engineLoop(), skidLoop()},
                 playMusic()})) {
        SCOPED_TRACE(clip->name);
        const Samples samples = audibleAndUnclipped(*clip);
        // The last sample is followed by the first when a loop comes round, and a jump between
        // them would be heard as a click.
        EXPECT_NEAR(samples.front(), samples.back(), 0.03f);
    }
}

TEST(Sounds, NotesAreInTune) {
    EXPECT_NEAR(synth::pitchOf("A4"), 440, 0.05f);
    // Bb2 lies 23 semitones below A4, and 440 * 2^(-23/12) is about 116.54.
    EXPECT_NEAR(synth::pitchOf("Bb2"), 116.54f, 0.05f);
    EXPECT_NEAR(synth::pitchOf("F#5"), 739.99f, 0.05f);
}

}  // namespace
}  // namespace tocalune::sounds
