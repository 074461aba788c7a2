/*
 * Runs the configuration client against an HTTP server on the loopback address and against local
 * files, and checks where its values came from and what they are. The server offers good, failing,
 * slow, silent, oversized and redirecting answers. Each fetch replaces the client but keeps the
 * folder, so a good answer reaches later clients through the cache file.
 */
#include "platform/services/configuration_client.h"

#include <future>

#include <httplib.h>

#include "platform/files/data_folder.h"
#include "platform/files/whole_file.h"
#include "support/bare_run.h"

namespace tocalune {
namespace {

using namespace std::chrono_literals;

// 1e300 is beyond the range of a float, and the nested "ads" contradicts the outer one, so that a
// lookup that mixed the two would show.
constexpr const char* goodAnswer =
    R"({"period": 90, "ads": true, "link": "x", "huge": 1e300, "nested": {"ads": false}})";

class LoopbackServer {
public:
    LoopbackServer() {
        serve("/good", 200, goodAnswer);
        serve("/error", 500, R"({"period": 1})");
        serve("/garbage", 200, R"({"period": 1, )");
        serve("/list", 200, "[1]");
        // The JSON is valid and comes with status 200, so its length, 100,013 bytes, is the one
        // ground for refusing it.
        serve("/oversized", 200, R"({"period": 1})" + std::string(100'000, ' '));
        server_.Get("/slow", [](const auto&, httplib::Response& response) {
            std::this_thread::sleep_for(600ms);
            response.set_content(goodAnswer, "application/json");
        });
        server_.Get("/silent", [this](const auto&, auto&) { ended_.wait(); });
        server_.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/good"); });
        server_.Get("/local",
                    [](const auto&, httplib::Response& response) { response.set_redirect("file:///dev/zero"); });
        // ThreadSanitizer cannot see how the prebuilt library keeps several threads apart.
        server_.new_task_queue = [] { return new httplib::ThreadPool(1); };
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // The silent handler holds the pool's one thread until this promise is kept, so it comes
        // before the stop. The listening thread is joined after both.
        ending_.set_value();
        server_.stop();
    }

    std::string url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

private:
    void serve(const std::string& path, int status, const std::string& body) {
        server_.Get(path, [=](const auto&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    std::promise<void> ending_;
    std::shared_future<void> ended_ = ending_.get_future();
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

struct ThreadedConfigurationClient : testing::Test {
    struct Nothing {};
    using Outcome = std::pair<ConfigOrigin, float>;

    void request(const std::string& source, std::chrono::milliseconds limit) {
        client.emplace(
            ConfigurationClient::Settings{source, folder.path() / "cache.json", {{"period", 180.0f}}, {.time = limit}},
            Threading::Background);
        client->fetch(Nothing{}, Nothing{});
    }
    Outcome fetch(const std::string& source) {
        // The slow path sleeps 600 ms against a limit of 200 ms. The next request may find the
        // server's one worker still asleep, which a limit of 20 s leaves room for.
        request(source, source.ends_with("slow") ? 200ms : 20s);
        std::optional<ConfigOrigin> origin;
        client->fetchCompleted.add(createObject("Listener"),
                                   [&](const ConfigResponse& response) { origin = response.origin; });
        run.waitForThreads([&] { return origin.has_value(); });
        return {origin.value(), client->get<float>("period")};
    }

    TemporaryFolder folder;
    LoopbackServer server;
    std::optional<ConfigurationClient> client;
    BareRun run;
};

TEST_F(ThreadedConfigurationClient, ABadAnswerFallsBackToTheLastGoodOneOrElseTheDefaults) {
    const std::vector<std::string> badSources{
        server.url("/slow"),      server.url("/error"), server.url("/garbage"),        server.url("/list"),
        server.url("/oversized"), server.url("/local"), folder.path() / "missing.json"};
    // No good answer has been cached yet, so the default period of 180 remains.
    for (const std::string& source : badSources)
        EXPECT_EQ(fetch(source), Outcome(ConfigOrigin::Default, 180)) << source;
    // Following the redirect yields 90, which the cache then holds for the failures below.
    EXPECT_EQ(fetch(server.url("/moved")), Outcome(ConfigOrigin::Remote, 90));
    for (const std::string& source : badSources) EXPECT_EQ(fetch(source), Outcome(ConfigOrigin::Cached, 90)) << source;
    EXPECT_EQ(fetch(""), Outcome(ConfigOrigin::Default, 180));
}

TEST_F(ThreadedConfigurationClient, ReadsAFileWhoseValuesCountOnlyAsTheirOwnType) {
    replaceWholeFile(folder.path() / "settings.json", goodAnswer);
    EXPECT_EQ(fetch(folder.path() / "settings.json"), Outcome(ConfigOrigin::Remote, 90));
    EXPECT_TRUE(client->get<bool>("ads"));
    EXPECT_EQ(client->get<std::string>("link"), "x");
    EXPECT_FALSE(client->get<bool>("period"));
    EXPECT_EQ(client->get<float>("huge"), 0);
}

TEST_F(ThreadedConfigurationClient, NeitherAFrameNorQuittingWaitsForASilentServer) {
    // The server stays silent until its destructor and the request may last 60 s, so waiting for
    // it in either call would overrun the 20 s.
    const auto began = std::chrono::steady_clock::now();
    request(server.url("/silent"), 60s);
    run.frame();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 20s);
}

}  // namespace
}  // namespace tocalune
