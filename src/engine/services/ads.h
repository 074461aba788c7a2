#pragma once

#include <cstdint>
#include <string>

/// What the two ad networks have in common. Whichever thread a network works on, it raises its events and calls its
/// callbacks on the main thread, in a later frame. While one of its full-screen ads is up it holds the game's time.
namespace tocalune {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

constexpr const char* nameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::MediumRectangle: return "mrec";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "appopen";
    }
    return "";
}

/// A paid impression of the mediation network.
struct AdImpression {
    std::string unitId;
    std::string format;
    std::string networkName;  ///< of the network that served the ad
    double revenue = 0;       ///< US dollars
};

/// What an impression of the second network paid.
struct AdValue {
    std::string currencyCode;
    std::int64_t micros = 0;
};

}  // namespace tocalune
