#pragma once

#include "engine/services/second_network.h"
#include "platform/ads/ad_house.h"

namespace tocalune {

/// A second network whose only advertiser is the zoo itself.
class HouseSecondNetwork : public SecondNetwork {
public:
    explicit HouseSecondNetwork(AdHouse& house) : house_(house) {}

    void start(std::function<void(const std::vector<AdapterStatus>&)> completed) override;
    std::shared_ptr<BannerView> makeBanner(const std::string& unit, AdSize size, AdPosition position) override;
    void load(AdFormat format, const std::string& unit, std::function<void(const LoadResult&)> completed) override;

private:
    AdHouse& house_;
};

}  // namespace tocalune
