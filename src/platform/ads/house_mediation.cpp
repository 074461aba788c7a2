/*
 * Plays the part of a mediation network by itself. Starting and loading are answered through the
 * house's thread, so their events come in a later frame. Banners live in views_ and full-screen
 * ads in loaded_, both keyed by unit name. A load counts only once start has been answered; it
 * fills loaded_, which ready consults and show empties again.
 */
#include "platform/ads/house_mediation.h"

namespace tocalune {

void HouseMediation::start(const std::string& /*key*/) {
    house_.answer([this] {
        started_ = true;
        started.raise();
    });
}

void HouseMediation::createView(AdFormat format, const std::string& unit, AdPosition position) {
    // This replaces the whole layout, so a width, background or parameter set for the unit earlier
    // is lost.
    views_[unit].layout = {.format = format, .position = position};
    house_.answer([this, format, unit] {
        views_[unit].loaded = true;
        refreshView(unit);
        events(format).loaded.raise();
    });
}

void HouseMediation::setViewParameter(const std::string& unit, const std::string& name, const std::string& value) {
    if (name == "adaptive_banner") views_[unit].layout.spansScreen = value == "true";
}

void HouseMediation::moveView(const std::string& unit, AdPosition position) {
    views_[unit].layout.position = position;
    refreshView(unit);
}

void HouseMediation::showView(const std::string& unit) {
    // Showing may come before or after loading: if the answer to createView is still on its way,
    // its own refresh puts the view up.
    views_[unit].wanted = true;
    refreshView(unit);
}

void HouseMediation::hideView(const std::string& unit) {
    views_[unit].wanted = false;
    refreshView(unit);
}

void HouseMediation::load(AdFormat format, const std::string& unit) {
    // A load before start has been answered is dropped, and no event follows.
    if (!started_) return;
    house_.answer([this, format, unit] {
        loaded_[unit] = format;
        events(format).loaded.raise();
    });
}

bool HouseMediation::ready(const std::string& unit) const {
    return loaded_.contains(unit) && house_.fills(loaded_.at(unit));
}

void HouseMediation::show(const std::string& unit) {
    if (!ready(unit)) return;
    // Taking the entry out makes a second show of the unit do nothing until it is loaded again.
    const AdFormat format = loaded_.extract(unit).mapped();
    house_.show({.format = format,
                 .opened = [this, format, unit] { reportImpression(format, unit); },
                 .closed =
                     [this, format](bool watchedToEnd) {
                         // The reward comes before hidden, so a listener that sums up on hidden
                         // already knows of it.
                         if (format == AdFormat::Rewarded && watchedToEnd) events(format).rewardReceived.raise();
                         events(format).hidden.raise();
                     }});
}

void HouseMediation::refreshView(const std::string& unit) {
    HouseView& view = views_[unit];
    if (view.refresh()) house_.answer([this, format = view.layout.format, unit] { reportImpression(format, unit); });
}

void HouseMediation::reportImpression(AdFormat format, const std::string& unit) {
    events(format).revenuePaid.raise({.unitId = unit, .format = nameOf(format), .networkName = "House"});
}

}  // namespace tocalune
