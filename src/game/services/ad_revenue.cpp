/*
 * Passes the revenue of one ad impression on to the reporting services. Both public functions end
 * in attribute, which differs between them just in the network type; mediation impressions go to
 * analytics first, those of the second network to attribution alone.
 */
#include "game/services/ad_revenue.h"

#include "engine/services/analytics.h"

namespace tocalune {
namespace {

// Both services get this same label, and the revenue is passed on unconverted, so the amount in an
// impression must already be in this currency.
constexpr const char* currency = "USD";

void attribute(const AdImpression& impression, AdRevenue::NetworkType networkType) {
    attribution().reportAdRevenue({.networkName = impression.networkName,
                                   .networkType = networkType,
                                   .revenue = impression.revenue,
                                   .currency = currency,
                                   .extras = {{"ad_unit", impression.unitId}, {"ad_type", impression.format}}});
}

}  // namespace

void reportImpression(const AdImpression& impression) {
    analytics().logEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                           {"ad_source", impression.networkName},
                                           {"ad_unit_name", impression.unitId},
                                           {"ad_format", impression.format},
                                           {"value", impression.revenue},
                                           {"currency", currency}});
    attribute(impression, AdRevenue::NetworkType::Mediation);
}

void reportSecondNetworkRevenue(const AdImpression& impression) {
    attribute(impression, AdRevenue::NetworkType::Second);
}

}  // namespace tocalune
