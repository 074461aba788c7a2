/*
 * Declares a mediation network that remembers by unit name which banners exist and which
 * full-screen ads are loaded, and leaves the showing to an AdHouse that it shares.
 */
#pragma once

#include <map>
#include <string>

#include "engine/services/mediation_network.h"
#include "platform/ads/ad_house.h"

namespace tocalune {

/// A mediation network whose only advertiser is the zoo itself.
class HouseMediation : public MediationNetwork {
public:
    explicit HouseMediation(AdHouse& house) : house_(house) {}

    /// House ads know nothing about the player, with consent or without.
    void setUserConsent(bool /*given*/) override {}
    void start(const std::string& key) override;

    void createView(AdFormat format, const std::string& unit, AdPosition position) override;
    void setViewParameter(const std::string& unit, const std::string& name, const std::string& value) override;
    // The colour is only stored here, and createView for the same unit resets it.
    void setViewBackground(const std::string& unit, Color color) override { views_[unit].layout.background = color; }
    void setViewWidth(const std::string& unit, float width) override { views_[unit].layout.width = width; }
    void moveView(const std::string& unit, AdPosition position) override;
    void showView(const std::string& unit) override;
    void hideView(const std::string& unit) override;

    void load(AdFormat format, const std::string& unit) override;
    bool ready(const std::string& unit) const override;
    void show(const std::string& unit) override;

private:
    void refreshView(const std::string& unit);
    void reportImpression(AdFormat format, const std::string& unit);

    // The house must outlive this network. Callbacks handed to it hold a plain pointer back, so
    // the network must still exist when they run.
    AdHouse& house_;
    // Set by the answer to start, not by the call itself.
    bool started_ = false;
    std::map<std::string, HouseView> views_;
    // A unit is in here from the answer to its load until show takes it out.
    std::map<std::string, AdFormat> loaded_;
};

}  // namespace tocalune
