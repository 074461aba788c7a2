#pragma once

#include <string>

#include "engine/services/remote_configuration.h"

namespace tocalune {

/// The remotely configured values, each named as its key, as they stand until the first fetch completes.
struct RemoteValues {
    // App-open ads
    bool FirstAppOpen = true;  ///< show the first one that loads; 2 and 3 are the second network's further units
    bool FirstAppOpen2 = false;
    bool FirstAppOpen3 = false;
    bool InGameAppOpen = false;  ///< show one on a return of focus and after another ad
    bool InGameAppOpen2 = false;
    bool InGameAppOpen3 = false;
    bool AdAppopen = true;    ///< the switch over all of them
    bool AppOpenAd2 = false;  ///< load that unit at the start
    bool AppOpenAd3 = false;
    bool AdmobAppOpen = false;  ///< they come from the second network
    bool OpenAdBeforeInter = false;
    bool OpenAdBeforeInter2 = false;

    // The other formats
    bool AdmobIntertital = true;  ///< load the second network's interstitial at the start
    bool AdmobBanner = false;     ///< the banner comes from the second network
    bool AdBanner = true;
    bool AdBanner2 = true;
    bool AdMrec = true;
    bool AdInter = true;
    bool IsShowMediumBannerAds = true;

    // The menus' interstitial slots; the second, third and fourth also let the menu chain go on
    bool FirstMenuAd = true;
    bool SecondMenuAd = true;
    bool thirdMenuAd = true;
    bool FourthMenuAd = true;
    bool FiveMenuAd = true;
    bool SixMenuAd = false;

    // Which slots the second network serves
    bool FirstMenuAdAdmob = false;
    bool SecondMenuAdAdmob = false;
    bool thirdMenuAdAdmob = false;
    bool FourthMenuAdAdmob = false;
    bool FiveMenuAdAdmob = false;
    bool SixMenuAdAdmob = false;

    // The other placements
    bool IsOtherAds = true;  ///< ad breaks and special items
    bool IsExitAds = true;
    bool IsPauesAds = true;
    bool IsFailAds = true;
    bool IsShowAdtext = true;
    bool IsCompleteAds = true;
    bool ConvterMaxAdToAdmobAd = true;  ///< with no interstitial ready, ask the second network

    float GamePlayAdTime = 60;  ///< seconds between ad breaks
    std::string israteus;       ///< the rate-us link
};

/// A key that the configuration lacks reads as false, 0 or empty.
RemoteValues readRemoteValues(const RemoteConfiguration& configuration);

/// What the service delivers when it has neither an answer nor a cached one.
ConfigValues builtInConfiguration();

}  // namespace tocalune
