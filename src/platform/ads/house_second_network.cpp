/*
 * Hands out banners and full-screen ads as objects of their own, all of which show through one
 * AdHouse. Starting and loading are answered through the house's thread. A banner's pending
 * callbacks hold it weakly, so dropping it cancels them; a full-screen ad's hold it strongly, so
 * it lives until it has closed.
 */
#include "platform/ads/house_second_network.h"

namespace tocalune {
namespace {

// Canvas units
constexpr float standardWidth = 320;
constexpr float leaderboardWidth = 728;

// The impression comes first and its payment second, with nothing but the currency filled in.
void reportImpression(const AdObject& ad) {
    ad.impressionRecorded.raise();
    ad.paid.raise({.currencyCode = "USD"});
}

class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    // A banner is wanted from the start, so it appears on loading without a call to show.
    HouseBanner(AdHouse& house, const AdViewLayout& layout) : house_(house) {
        view_.layout = layout;
        view_.wanted = true;
    }
    // This goes to view_ directly, because a weak pointer to a banner that is being destroyed can
    // no longer be locked.
    ~HouseBanner() override {
        view_.wanted = false;
        view_.refresh();
    }

    void load() override {
        later([](HouseBanner& banner) {
            banner.view_.loaded = true;
            banner.refresh();
            banner.loaded.raise();
        });
    }
    void show() override {
        view_.wanted = true;
        refresh();
    }
    void hide() override {
        view_.wanted = false;
        refresh();
    }
    void setPosition(AdPosition position) override {
        view_.layout.position = position;
        refresh();
    }

private:
    void refresh() {
        // Going through later puts the impression after the loaded event of the same load.
        if (view_.refresh()) later(reportImpression);
    }
    // The banner must be owned by a shared_ptr, as makeBanner sees to; otherwise the weak pointer
    // is empty and the callback is dropped. Locking it keeps the banner alive while the callback
    // runs.
    void later(std::function<void(HouseBanner&)> callback) {
        house_.answer([banner = weak_from_this(), callback = std::move(callback)] {
            if (const auto alive = banner.lock()) callback(*alive);
        });
    }

    AdHouse& house_;
    HouseView view_;
};

class HouseFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(AdHouse& house, AdFormat format) : house_(house), format_(format) {}

    bool canShow() const override { return !used_ && house_.fills(format_); }
    void show() override {
        const auto self = shared_from_this();
        if (!canShow()) {
            // The failure is reported through the house's thread too, not from inside this call.
            house_.answer([self] { self->showFailed.raise("The ad is not ready."); });
            return;
        }
        // Set before the house takes the ad, so a second show fails even while the first still
        // waits its turn.
        used_ = true;
        const auto onOpened = [self] {
            self->opened.raise();
            reportImpression(*self);
        };
        house_.show({.format = format_, .opened = onOpened, .closed = [self](bool) { self->closed.raise(); }});
    }

private:
    AdHouse& house_;
    AdFormat format_;
    bool used_ = false;
};

}  // namespace

void HouseSecondNetwork::start(std::function<void(const std::vector<AdapterStatus>&)> completed) {
    house_.answer([completed = std::move(completed)] {
        completed({{.className = "house.MobileAds", .description = "The zoo's own ads", .ready = true}});
    });
}

std::shared_ptr<BannerView> HouseSecondNetwork::makeBanner(const std::string& /*unit*/, AdSize size,
                                                           AdPosition position) {
    // Leaderboard gives a width of 728 without spanning; Smart gives 320 with spansScreen set.
    const AdViewLayout layout{.position = position,
                              .width = size == AdSize::Leaderboard ? leaderboardWidth : standardWidth,
                              .spansScreen = size == AdSize::Smart || size == AdSize::AdaptiveFullWidth};
    return std::make_shared<HouseBanner>(house_, layout);
}

void HouseSecondNetwork::load(AdFormat format, const std::string& /*unit*/,
                              std::function<void(const LoadResult&)> completed) {
    house_.answer([this, format, completed = std::move(completed)] {
        // Every load makes a new object, since each can be shown just once.
        completed({.ad = std::make_shared<HouseFullScreenAd>(house_, format)});
    });
}

}  // namespace tocalune
