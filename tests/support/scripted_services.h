/*
 * Lets a test play the part of the ad networks, the analytics and the remote configuration: public
 * fields set how they answer and keep a record of the calls, while the overrides are what the
 * engine reaches. In the mediation double, a loaded unit waits in a private map until it is shown,
 * and views leave their traces in a set and a map. ScriptedServices gathers the four doubles into
 * one object for a test to hold.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/analytics.h"
#include "engine/services/mediation_network.h"
#include "engine/services/remote_configuration.h"
#include "engine/services/second_network.h"

/// Stand-ins for the outside services. They answer in the next frame, as a test tells them to, and remember what they
/// were asked.
namespace tocalune {

enum class Fill { Succeeds, Fails, NeverAnswers };

class ScriptedMediation : public MediationNetwork {
public:
    Fill fill = Fill::Succeeds;
    std::map<AdFormat, int> loads;
    std::vector<AdFormat> shown;
    // Holds units, each at most once: showing a view twice leaves one entry, and hiding one that
    // is not visible changes nothing.
    std::set<std::string> visibleViews;
    std::map<std::string, AdPosition> viewPositions;

    /// Ends the ad shown last as a player would, paying for it first if `pay`.
    void close(bool pay = false);

    void setUserConsent(bool) override {}
    void start(const std::string& key) override;
    void createView(AdFormat format, const std::string& unit, AdPosition position) override;
    void setViewParameter(const std::string&, const std::string&, const std::string&) override {}
    void setViewBackground(const std::string&, Color) override {}
    void setViewWidth(const std::string&, float) override {}
    void moveView(const std::string& unit, AdPosition position) override { viewPositions[unit] = position; }
    void showView(const std::string& unit) override { visibleViews.insert(unit); }
    void hideView(const std::string& unit) override { visibleViews.erase(unit); }
    void load(AdFormat format, const std::string& unit) override;
    bool ready(const std::string& unit) const override { return loaded_.contains(unit); }
    // The unit must be loaded, for extract gives an empty node otherwise and mapped() needs a full
    // one. Taking the entry out makes ready() false again, so each load pays for one showing.
    void show(const std::string& unit) override { shown.push_back(loaded_.extract(unit).mapped()); }

private:
    std::map<std::string, AdFormat> loaded_;
};

class ScriptedSecondNetwork : public SecondNetwork {
public:
    Fill fill = Fill::Succeeds;
    std::vector<std::string> loads;  ///< units
    std::vector<std::string> shown;  ///< units
    bool bannerVisible = false;

    /// Closes the ad shown last.
    void close();

    void start(std::function<void(const std::vector<AdapterStatus>&)> completed) override;
    std::shared_ptr<BannerView> makeBanner(const std::string& unit, AdSize size, AdPosition position) override;
    void load(AdFormat format, const std::string& unit, std::function<void(const LoadResult&)> completed) override;

private:
    struct Ad;
    struct Banner;

    // Shares ownership, so the ad lives on while it is held here, even if its other owners let go.
    std::shared_ptr<FullScreenAd> shownLast_;
};

class ScriptedAnalytics : public Analytics, public Attribution {
public:
    CheckResult checkResult{.status = DependencyStatus::Available};
    int checks = 0;
    bool collecting = false;
    std::vector<std::string> events;
    Parameters lastParameters;
    std::vector<AdRevenue> revenues;

    void checkDependencies(std::function<void(const CheckResult&)> completed) override;
    void enableCollection() override { collecting = true; }
    void reportAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }

private:
    void send(const std::string& name, const Parameters& parameters) override;
};

class ScriptedConfiguration : public RemoteConfiguration {
public:
    ScriptedConfiguration();

    ConfigValues values;  ///< the game's built-in ones at first
    std::optional<std::string> coreError;

    void startCore(CoreStarted completed) override;
    void request() override;
};

// TestRun declares this before its engine, so the doubles exist before the engine is built and
// outlive it. They also stay through TestRun::restart, so their records run on across it.
struct ScriptedServices {
    ScriptedMediation mediation;
    ScriptedSecondNetwork second;
    ScriptedAnalytics analytics;
    ScriptedConfiguration configuration;
};

}  // namespace tocalune
