/*
 * Runs the game fifteen times, each time on preferences and remote configuration files that are
 * valid JSON but hold unlikely values. Two key lists feed the file writer, and the turn number
 * shifts which value lands under which key and also seeds the pilot. Each run must start, offer a
 * task, and survive a little random play in each scene of the catalogue.
 */
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "game/services/remote_values.h"
#include "game/tasks/task_manager.h"
#include "pilot/pilot.h"
#include "platform/files/whole_file.h"

namespace tocalune {
namespace {

using Keys = std::vector<std::string>;

/// As they are written in a file.
constexpr std::array oddValues{
    "-1",
    "1",
    "7",
    "2147483647",
    "-2147483648",
    "3e38",
    "1e-30",
    "0.5",
    "true",
    "null",
    "{}",
    "[{}]",
    R"("%s{}\u0000\ud83d\ude48")",
    R"("0000-01-01T00:00:00")",
    R"("9999-12-31T23:59:59")",
};

Keys preferenceKeys() {
    Keys keys = pilot::splitLine(
        "AdBreaktime Bicycle CONTROLLERTYPE CameraPickPlaced CapPickPlaced Coins ConsentAd Currency DollSelect "
        "GateOpened_OpenGateWithKey GlassesPickPlaced HeadFonePickPlaced Level Modes PeeCount PeeLocked "
        "PlayerHasGateKey PlayerMaterialChanged PooCount PooLocked Reward SelectedPlayer TaskManager_Progress_Index "
        "WaterBottlePickPlaced WelcomeGift balloon drone flycar heli music next_reward_time sign_up_time sound "
        "vibrate");
    // These keys carry an index, so five families with ten indices each add fifty keys, from
    // "Doll0" to "reward_claimed_9".
    for (const std::string family :
         {"Doll", "TaskManager_Progress_Task_", "quest_claimed_", "quest_value_", "reward_claimed_"}) {
        for (int index = 0; index < 10; ++index) keys.push_back(family + std::to_string(index));
    }
    return keys;
}

Keys configurationKeys() {
    Keys keys;
    for (const auto& [key, value] : builtInConfiguration()) keys.push_back(key);
    return keys;
}

/// Each key takes the value after its neighbour's, so that over all the turns it meets every one.
std::string spoiledFile(const Keys& keys, std::size_t turn) {
    std::string members;
    for (const std::string& key : keys) {
        // The value goes in unquoted, so it keeps its own JSON type. On turn 14 the first key gets
        // the last value and the second wraps round to "-1".
        members += fmt::format(R"({}"{}": {})", members.empty() ? "" : ", ", key, oddValues[turn++ % oddValues.size()]);
    }
    return "{" + members + "}";
}

void playWithSpoiledFiles(std::size_t turn) {
    // Declared before the pilot, so the folder outlives the game that runs on it.
    const TemporaryFolder data;
    const std::filesystem::path configuration = data.path() / "remote.json";
    replaceWholeFile(data.path() / "preferences.json", spoiledFile(preferenceKeys(), turn));
    replaceWholeFile(configuration, spoiledFile(configurationKeys(), turn));

    pilot::Pilot pilot({
        .game =
            {.dataDir = data.path(), .config = configuration, .network = NetworkOption::Online, .scene = "Tocalune"},
        .seed = turn,
        .framesPerSecond = 20,
    });
    // The files are well formed, so odd values must not get them rejected as a whole.
    pilot.perform("expect logged unreadable 0");
    pilot.perform("expect logged \"Using remote configuration\" 1 within 1");

    // A chain that the save calls finished starts over first.
    pilot.perform("wait 0.5");
    if (!TaskManager::Instance->currentTask) pilot.perform("wait 6");
    EXPECT_TRUE(TaskManager::Instance->currentTask);
    pilot.perform("walk 0 -36");

    for (const Catalogue::Entry& scene : gameCatalogue().scenes) {
        SCOPED_TRACE(scene.name);
        pilot.perform("closeads");
        pilot.perform(fmt::format("load \"{}\"", scene.name));
        pilot.perform("random 3");
    }
    pilot.stage().quit();
}

TEST(SpoiledFiles, AnyValueUnderAnyKeyStartsAPlayableGame) {
    setPrintedLogLevel(LogLevel::Fault);
    for (std::size_t turn = 0; turn < oddValues.size(); ++turn) {
        SCOPED_TRACE(turn);
        // A pilot command that fails throws, which ends this turn but lets the later ones run.
        EXPECT_NO_THROW(playWithSpoiledFiles(turn));
    }
}

}  // namespace
}  // namespace tocalune
