/*
 * Checks the small language that drives the game from scripts: how a line is split into words, how
 * an answer is compared with what was expected, and which failures a command must report. The last
 * test runs commands against a live scene and compares the exact complaints.
 */
#include "pilot/pilot.h"

#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "pilot/queries.h"
#include "support/scene_pilot.h"

namespace tocalune::pilot {
namespace {

TEST(PilotScript, SplitsWordsAtSpacesOutsideQuotes) {
    // An empty pair of quotes still counts as a word, and a # inside quotes does not start a
    // comment.
    EXPECT_EQ(splitLine(R"(  expect text "a #1 b" "" # why)"), (Words{"expect", "text", "a #1 b", ""}));
    EXPECT_EQ(splitLine("# only a comment"), Words{});
}

TEST(PilotScript, NumbersMatchToTheDecimalsExpected) {
    // With one decimal expected, 1.26 rounds to 1.3 and matches while 1.24 does not. A whole
    // number is stricter: 1.00 equals 1, but 0.3 is not taken for 0.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"0.3", "0.30", true},      {"1.26", "1.3", true}, {"1.24", "1.3", false},
        {"0.3", "0", false},        {"0007", "7", false},  {"1.00 2.50 -3.00", "* >2 <0", true},
        {"none", ">0", false},      {"3", ">3", false},    {"Give Cap", "Give", false},
        {"1.00 2.00", "1 2", true},
    };
    for (const auto& [answer, expected, same] : cases)
        EXPECT_EQ(matches(answer, expected), same) << answer << " / " << expected;
}

TEST(Pilot, FailsOnWhatAScriptMustNotPassOver) {
    ScenePilot pilot("Tocalune");
    const auto complaint = [&pilot](std::string_view line) -> std::string {
        try {
            pilot.perform(line);
            return "none";
        } catch (const Failure& failure) {
            return failure.what();
        }
    };
    EXPECT_EQ(complaint("expect scene Tocalune"), "none");
    EXPECT_EQ(complaint("expect scene MainMenu within 0.1"), "expected scene MainMenu, found Tocalune");
    EXPECT_EQ(complaint("wait soon"), "expected a number, found soon");
    EXPECT_EQ(complaint("dance"), "expected a command, found dance");

    Object& stray = createObject("Stray").setActive(false);
    EXPECT_EQ(complaint("tap Stray"), "expected Stray within reach, found it hidden");
    // A logged fault fails the next command, whatever that command is. It is reported once, since
    // the wait after it complains of the pose instead.
    logFault("a defect");
    EXPECT_EQ(complaint("wait 0.1"), "expected no error, found a defect");
    stray.setActive(true).setLocalPosition(Vec3(NAN));
    EXPECT_THAT(complaint("wait 0.1"), testing::HasSubstr("a finite pose for Stray"));
}

}  // namespace
}  // namespace tocalune::pilot
