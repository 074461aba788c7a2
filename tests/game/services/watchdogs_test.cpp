/*
 * Takes the connection or the analytics client away from three managers and checks how each
 * recovers. Simulated time moves only through the run's waits, so the lengths chosen around a
 * check decide how many checks have happened. The results are read from the panels, the time
 * scale, the log and the client's counters.
 */
#include "content/scenes/kept_managers.h"
#include "game/services/analytics_manager.h"
#include "game/services/connectivity.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

// Only the change of connection stops or starts the game; whoever sets the time scale after it wins.
TEST(InternetManager, StopsTheGameOnceForEachLoss) {
    TestRun run;
    run.build(addFirstManagers);
    InternetManager& manager = *InternetManager::instance;
    run.device.setOnline(false);
    run.wait(2.1f);
    EXPECT_TRUE(manager.noInternetPanel->active());
    EXPECT_EQ(timeScale(), 0);

    // Starts the game by hand while still offline; neither the new scene, the retry nor five more
    // seconds may stop it again.
    setTimeScale(1);
    run.load("Tocalune");
    manager.RetryConnection();
    manager.OpenInternetSettings();
    run.wait(5);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(manager.noInternetPanel->active());
    EXPECT_EQ(run.log.count("No Network ❌"), 1);
    EXPECT_EQ(run.log.count("Failed to open settings: "), 1);

    run.device.setOnline(true);
    manager.RetryConnection();
    EXPECT_FALSE(manager.noInternetPanel->active());
    EXPECT_EQ(timeScale(), 1);
}

TEST(NetCheck, BringsItsPanelBackUntilTheConnectionIs) {
    TestRun run;
    createObject("Watchdog").add<NetCheck>().noInternetPanelPrefab = Template("Panel", [](Object&) {});
    run.device.setOnline(false);
    // The two waits put the panel's first appearance between 4.9 and 5.1 seconds.
    run.wait(4.9f);
    EXPECT_FALSE(findByName("Panel"));
    run.wait(0.2f);
    const Ref<Object> panel = findByName("Panel");
    panel->setActive(false);
    run.wait(5);
    EXPECT_TRUE(panel->active());
    run.device.setOnline(true);
    run.wait(5);
    // The panel is destroyed on reconnection, not just hidden, so the reference turns empty.
    EXPECT_FALSE(panel);
}

TEST(AnalyticsManager, RetriesAFailedCheckButNotAnUnavailableClient) {
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
        TestRun run;
        ScriptedAnalytics& client = run.services.analytics;
        client.checkResult = {.error = "busy"};
        auto& manager = createObject("Analytics").add<FirebaseManager>();
        run.wait(4.2f);
        manager.LogEvent("early");
        EXPECT_EQ(client.checks, 2);

        // Either status is an answer, so one more check is the last: three in all after ten
        // seconds. The early event is not kept for later, which leaves one event at most.
        client.checkResult = {.status = status};
        run.wait(10);
        manager.LogEvent("late");
        EXPECT_EQ(client.checks, 3);
        EXPECT_EQ(client.collecting, status == DependencyStatus::Available);
        EXPECT_EQ(client.events.size(), client.collecting ? 1 : 0);
    }
}

}  // namespace
}  // namespace tocalune
