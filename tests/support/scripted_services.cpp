/*
 * Answers the game's calls to ad, analytics and configuration services from values that a test
 * sets, and records much of what was asked. Answers to loads, starts and requests are posted to
 * the main thread's queue instead of being given within the call. A shown ad stays open until the
 * test calls close.
 */
#include "support/scripted_services.h"

#include "engine/core/main_thread_queue.h"
#include "game/services/remote_values.h"

namespace tocalune {

void ScriptedMediation::close(bool pay) {
    const Events& ad = events(shown.back());
    // The reward comes before the hiding, so a listener to hidden can already know of it. An ad
    // must have been shown before.
    if (pay) ad.rewardReceived.raise();
    ad.hidden.raise();
}

void ScriptedMediation::start(const std::string& /*key*/) {
    mainThread().post([this] { started.raise(); });
}

void ScriptedMediation::createView(AdFormat format, const std::string& unit, AdPosition position) {
    moveView(unit, position);
    load(format, unit);
}

void ScriptedMediation::load(AdFormat format, const std::string& unit) {
    ++loads[format];
    mainThread().post([this, format, unit] {
        // The fill is read when the job runs, so a test can still change it after the call. A
        // value other than the two named here raises neither event.
        if (fill == Fill::Fails) events(format).loadFailed.raise("NoFill");
        if (fill != Fill::Succeeds) return;
        loaded_[unit] = format;
        events(format).loaded.raise();
    });
}

struct ScriptedSecondNetwork::Ad : FullScreenAd, std::enable_shared_from_this<Ad> {
    Ad(ScriptedSecondNetwork& owner, std::string adUnit) : network(owner), unit(std::move(adUnit)) {}

    bool canShow() const override { return !used; }
    void show() override {
        used = true;
        network.shown.push_back(unit);
        network.shownLast_ = shared_from_this();
    }

    ScriptedSecondNetwork& network;
    std::string unit;
    bool used = false;
};

struct ScriptedSecondNetwork::Banner : BannerView, std::enable_shared_from_this<Banner> {
    // The flag belongs to the network, so a new banner counts as visible there until it is hidden.
    explicit Banner(bool& visibleFlag) : visible(visibleFlag) { visible = true; }

    void load() override {
        // Holding self keeps the banner alive until the job has run.
        mainThread().post([self = shared_from_this()] { self->loaded.raise(); });
    }
    void show() override { visible = true; }
    void hide() override { visible = false; }
    void setPosition(AdPosition) override {}

    bool& visible;
};

void ScriptedSecondNetwork::close() {
    // The slot is emptied before closed is raised, so a listener may show the next ad at once,
    // while the temporary pointer keeps the old one alive. An ad must have been shown since the
    // last close.
    std::exchange(shownLast_, nullptr)->closed.raise();
}

void ScriptedSecondNetwork::start(std::function<void(const std::vector<AdapterStatus>&)> completed) {
    mainThread().post([completed] {
        completed({{.className = "test.Other", .ready = true}, {.className = "test.MobileAds", .ready = true}});
    });
}

std::shared_ptr<BannerView> ScriptedSecondNetwork::makeBanner(const std::string& unit, AdSize, AdPosition) {
    loads.push_back(unit);
    return std::make_shared<Banner>(bannerVisible);
}

void ScriptedSecondNetwork::load(AdFormat, const std::string& unit, std::function<void(const LoadResult&)> completed) {
    loads.push_back(unit);
    mainThread().post([this, unit, completed] {
        if (fill == Fill::Succeeds) completed({.ad = std::make_shared<Ad>(*this, unit)});
        if (fill == Fill::Fails) completed({.error = "no fill"});
    });
}

void ScriptedAnalytics::checkDependencies(std::function<void(const CheckResult&)> completed) {
    ++checks;
    mainThread().post([this, completed] { completed(checkResult); });
}

void ScriptedAnalytics::send(const std::string& name, const Parameters& parameters) {
    events.push_back(name);
    lastParameters = parameters;
}

ScriptedConfiguration::ScriptedConfiguration() : values(builtInConfiguration()) {}

void ScriptedConfiguration::startCore(CoreStarted completed) {
    mainThread().post([this, completed] { completed(coreError); });
}

void ScriptedConfiguration::request() {
    // The values are read at delivery, so changes made after the request still count.
    mainThread().post([this] { deliver(ConfigOrigin::Remote, values); });
}

}  // namespace tocalune
