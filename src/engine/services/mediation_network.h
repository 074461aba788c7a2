#pragma once

#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/current.h"
#include "engine/core/event.h"
#include "engine/services/ads.h"

namespace tocalune {

/// The client of the ad-mediation network, which knows its ads by their unit identifiers. It loads nothing before it
/// has started.
class MediationNetwork : public Current<MediationNetwork> {
public:
    /// The events of one format, whichever of its units they concern. A failure carries its error code's name.
    struct Events {
        Event<> loaded;
        Event<const std::string&> loadFailed;
        Event<const std::string&> displayFailed;
        Event<> clicked;
        Event<> hidden;
        Event<> rewardReceived;
        Event<const AdImpression&> revenuePaid;
    };

    virtual ~MediationNetwork() = default;

    Event<> started;
    Events& events(AdFormat format) { return events_[format]; }

    virtual void setUserConsent(bool given) = 0;
    virtual void start(const std::string& key) = 0;

    // Views: the banners and the medium rectangle, which load by themselves and begin hidden

    virtual void createView(AdFormat format, const std::string& unit, AdPosition position) = 0;
    virtual void setViewParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
    virtual void setViewBackground(const std::string& unit, Color color) = 0;
    virtual void setViewWidth(const std::string& unit, float width) = 0;
    virtual void moveView(const std::string& unit, AdPosition position) = 0;
    virtual void showView(const std::string& unit) = 0;
    virtual void hideView(const std::string& unit) = 0;

    // Full-screen ads, each of which shows once

    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool ready(const std::string& unit) const = 0;
    virtual void show(const std::string& unit) = 0;

private:
    std::map<AdFormat, Events> events_;
};

inline MediationNetwork& mediationNetwork() {
    return MediationNetwork::current();
}

}  // namespace tocalune
