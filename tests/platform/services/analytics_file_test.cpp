/*
 * Writes events through a background client into a temporary file, closes the client and reads the
 * file back, first for an event logged before collection is enabled, then for a file held to a
 * size cap.
 */
#include "platform/services/analytics_file.h"

#include <gmock/gmock.h>

#include "platform/files/data_folder.h"
#include "platform/files/whole_file.h"
#include "support/bare_run.h"

namespace tocalune {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct ThreadedAnalyticsFile : testing::Test {
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "analytics.jsonl";
    BareRun run;
};

TEST_F(ThreadedAnalyticsFile, KeepsWhatWasSentBeforeCollectionBegan) {
    {
        // The inner scope ends the client before the file is read, as the checks below count on
        // finished writing.
        AnalyticsFile client(file, Threading::Background);
        client.logEvent("Game_Start", {{"value", 0.5}, {"by", "a \"monkey\""}});
        client.enableCollection();
        client.reportAdRevenue({.networkName = "House", .extras = {{"ad_unit", "u"}}});
    }
    const std::string text = readWholeFile(file).value();
    EXPECT_EQ(std::ranges::count(text, '\n'), 2);
    EXPECT_THAT(text, HasSubstr(R"("event":"Game_Start","parameters":{"value":0.5,"by":"a \"monkey\""}})"));
    EXPECT_THAT(text, EndsWith("\"ad_unit\":\"u\"}}\n"));
}

TEST_F(ThreadedAnalyticsFile, DropsWholeOldLinesToStayUnderItsCap) {
    {
        AnalyticsFile client(file, Threading::Background, 1000);
        client.enableCollection();
        for (int i = 0; i < 100; ++i) client.logEvent(fmt::format("event{}", i));
    }
    const std::string text = readWholeFile(file).value();
    EXPECT_LE(text.size(), 1000);
    // The text must still begin with the start of a record, so the cut has to fall between two
    // lines.
    EXPECT_THAT(text, StartsWith("{\"time_ms\""));
    EXPECT_THAT(text, HasSubstr("event95"));
    EXPECT_THAT(text, EndsWith("\"event99\"}\n"));
}

}  // namespace
}  // namespace tocalune
