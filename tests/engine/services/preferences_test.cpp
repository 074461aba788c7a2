/*
 * Checks when preferences reach the store and how they read back, and which links the device
 * agrees to open. Values change in memory at once, while the store is written at the end of a
 * frame after a save, or on certain occasions without one. The tests count the writes and compare
 * the stored values of the fake store in TestRun.
 */
#include "engine/services/preferences.h"

#include <gmock/gmock.h>

#include "support/test_run.h"

namespace tocalune {
namespace {

TEST(Preferences, WhatChangesInOneFrameIsStoredTogetherAtItsEnd) {
    TestRun run;
    preferences().setInt("Coins", 20);
    preferences().save();
    // This is set after the save but in the same frame, so it must be part of the same write.
    preferences().setText("when", "today");
    EXPECT_EQ(run.store.writes, 0);
    // Two further frames show that one save does not lead to repeated writes.
    run.frame(3);
    EXPECT_EQ(run.store.writes, 1);
    EXPECT_EQ(run.store.stored, (PreferenceValues{{"Coins", 20}, {"when", "today"}}));
    EXPECT_EQ(preferences().getInt("when", 7), 7);
}

TEST(Preferences, UnsavedChangesAreWrittenOnASceneLoadALostFocusAndExit) {
    const std::vector<std::function<void(TestRun&)>> occasions{
        [](TestRun& run) { run.load("Tocalune"); },
        [](TestRun& run) { run.engine().setFocus(false); },
        [](TestRun& run) { run.restart(); },
    };
    for (const auto& occasion : occasions) {
        TestRun run;
        preferences().setInt("Level", 2);
        // A frame that ends without a save leaves the change in memory; it is the occasion that
        // must store it.
        run.frame();
        EXPECT_EQ(run.store.writes, 0);
        occasion(run);
        EXPECT_EQ(run.store.stored, (PreferenceValues{{"Level", 2}}));
    }
}

TEST(Preferences, AFailedWriteIsTriedAgainAtTheNextSave) {
    TestRun run;
    // While this is set the write fails, and the change must still count as unsaved afterwards. If
    // it were dropped, the second save would find nothing to store.
    run.store.full = true;
    preferences().setInt("Level", 2);
    preferences().save();
    run.frame();
    run.store.full = false;
    preferences().save();
    run.frame();
    EXPECT_EQ(run.store.stored, (PreferenceValues{{"Level", 2}}));
}

TEST(Preferences, AValueOfTheOtherTypeReadsAsAbsent) {
    const TestRun run;
    // The text looks like a number, but it is not converted: reading it as an integer gives the
    // default 7, not 12.
    preferences().setText("Coins", "12");
    preferences().setInt("SignUp", 3);
    EXPECT_FALSE(preferences().hasInt("Coins"));
    EXPECT_EQ(preferences().getInt("Coins", 7), 7);
    EXPECT_FALSE(preferences().hasText("SignUp"));
    EXPECT_EQ(preferences().getText("SignUp", "never"), "never");
}

TEST(Links, OnlyPlainWebAndMarketLinksAreOpened) {
    TestRun run;
    // The refused entries are empty, lack a web or market scheme, or contain a space or a line
    // break. A query with "?" and "&" is allowed.
    for (const char* link : {"", "file:///etc/passwd", "--help", "javascript:1", "https://a.example/ ; reboot",
                             "http://a.example/\n", "https://a.example/?x=1&y=2", "market://details?id=zoo"}) {
        device().openLink(link);
    }
    EXPECT_THAT(run.device.openedLinks, testing::ElementsAre("https://a.example/?x=1&y=2", "market://details?id=zoo"));
}

}  // namespace
}  // namespace tocalune
