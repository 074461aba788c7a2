/*
 * Pairs every remote key with its field in one list, which serves both directions:
 * readRemoteValues fills the fields from a configuration, and builtInConfiguration writes the
 * fields out as one. A new field has to be added to that list, or it is neither fetched nor given
 * a built-in value.
 */
#include "game/services/remote_values.h"

namespace tocalune {
namespace {

// The visitor is called with bool, float and std::string fields, so it has to accept all three.
template <class Visit>
void forEachValue(RemoteValues& values, Visit visit) {
    // The keys are matched as text, so spellings such as "AdmobIntertital" and the small t of
    // "thirdMenuAd" have to stay as the service has them.
    visit("FirstAppOpen", values.FirstAppOpen);
    visit("FirstAppOpen2", values.FirstAppOpen2);
    visit("FirstAppOpen3", values.FirstAppOpen3);
    visit("InGameAppOpen", values.InGameAppOpen);
    visit("InGameAppOpen2", values.InGameAppOpen2);
    visit("InGameAppOpen3", values.InGameAppOpen3);
    visit("AdAppopen", values.AdAppopen);
    visit("AppOpenAd2", values.AppOpenAd2);
    visit("AppOpenAd3", values.AppOpenAd3);
    visit("AdmobAppOpen", values.AdmobAppOpen);
    visit("OpenAdBeforeInter", values.OpenAdBeforeInter);
    visit("OpenAdBeforeInter2", values.OpenAdBeforeInter2);
    visit("AdmobIntertital", values.AdmobIntertital);
    visit("AdmobBanner", values.AdmobBanner);
    visit("AdBanner", values.AdBanner);
    visit("AdBanner2", values.AdBanner2);
    visit("AdMrec", values.AdMrec);
    visit("AdInter", values.AdInter);
    visit("IsShowMediumBannerAds", values.IsShowMediumBannerAds);
    visit("FirstMenuAd", values.FirstMenuAd);
    visit("SecondMenuAd", values.SecondMenuAd);
    visit("thirdMenuAd", values.thirdMenuAd);
    visit("FourthMenuAd", values.FourthMenuAd);
    visit("FiveMenuAd", values.FiveMenuAd);
    visit("SixMenuAd", values.SixMenuAd);
    visit("FirstMenuAdAdmob", values.FirstMenuAdAdmob);
    visit("SecondMenuAdAdmob", values.SecondMenuAdAdmob);
    visit("thirdMenuAdAdmob", values.thirdMenuAdAdmob);
    visit("FourthMenuAdAdmob", values.FourthMenuAdAdmob);
    visit("FiveMenuAdAdmob", values.FiveMenuAdAdmob);
    visit("SixMenuAdAdmob", values.SixMenuAdAdmob);
    visit("IsOtherAds", values.IsOtherAds);
    visit("IsExitAds", values.IsExitAds);
    visit("IsPauesAds", values.IsPauesAds);
    visit("IsFailAds", values.IsFailAds);
    visit("IsShowAdtext", values.IsShowAdtext);
    visit("IsCompleteAds", values.IsCompleteAds);
    visit("ConvterMaxAdToAdmobAd", values.ConvterMaxAdToAdmobAd);
    visit("GamePlayAdTime", values.GamePlayAdTime);
    visit("israteus", values.israteus);
}

}  // namespace

RemoteValues readRemoteValues(const RemoteConfiguration& configuration) {
    RemoteValues values;
    // T follows from the field, so GamePlayAdTime is read with get<float> and israteus with
    // get<std::string>. Every field is overwritten, so the initialisers in RemoteValues do not
    // stand in for a missing key.
    forEachValue(values, [&]<class T>(const char* key, T& value) { value = configuration.get<T>(key); });
    return values;
}

ConfigValues builtInConfiguration() {
    // Two values depart from the initialisers: FirstAppOpen goes from true to false, and
    // GamePlayAdTime from 60 to 180 seconds. The rest keep theirs, so AdInter is still true.
    // Designated initialisers have to follow the order of declaration.
    RemoteValues values{.FirstAppOpen = false, .GamePlayAdTime = 180};
    ConfigValues configuration;
    forEachValue(values, [&](const char* key, const auto& value) { configuration[key] = value; });
    return configuration;
}

}  // namespace tocalune
