#pragma once

#include "engine/services/ads.h"

namespace tocalune {

/// Tells the analytics service, and then the attribution service, of a paid impression of the mediation network.
void reportImpression(const AdImpression& impression);
/// Tells the attribution service what an impression of the second network paid.
void reportSecondNetworkRevenue(const AdImpression& impression);

}  // namespace tocalune
