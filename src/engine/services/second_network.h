#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/event.h"
#include "engine/services/ads.h"

namespace tocalune {

enum class AdSize { Standard, Smart, Leaderboard, AdaptiveFullWidth };

/// One line of the second network's start report.
struct AdapterStatus {
    std::string className;
    std::string description;
    bool ready = false;
};

/// An ad of the second network. Letting go of it destroys it.
class AdObject {
public:
    virtual ~AdObject() = default;

    Event<> opened;
    Event<> closed;
    Event<> impressionRecorded;
    Event<> clicked;
    Event<const AdValue&> paid;
};

/// Shows as soon as it has loaded, unless it is hidden.
class BannerView : public AdObject {
public:
    Event<> loaded;
    Event<const std::string&> loadFailed;

    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setPosition(AdPosition position) = 0;
};

/// An interstitial or an app-open ad, which shows once.
class FullScreenAd : public AdObject {
public:
    Event<const std::string&> showFailed;

    virtual bool canShow() const = 0;
    virtual void show() = 0;
};

/// The client of the second ad network, which hands its ads over as objects.
class SecondNetwork : public Current<SecondNetwork> {
public:
    struct LoadResult {
        std::shared_ptr<FullScreenAd> ad;
        std::optional<std::string> error;
    };

    virtual ~SecondNetwork() = default;

    virtual void start(std::function<void(const std::vector<AdapterStatus>&)> completed) = 0;
    virtual std::shared_ptr<BannerView> makeBanner(const std::string& unit, AdSize size, AdPosition position) = 0;
    virtual void load(AdFormat format, const std::string& unit, std::function<void(const LoadResult&)> completed) = 0;
};

inline SecondNetwork& secondNetwork() {
    return SecondNetwork::current();
}

}  // namespace tocalune
